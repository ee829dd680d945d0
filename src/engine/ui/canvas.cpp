/*
 * Flattens the object tree into canvases, each with its graphics in drawing order, and builds
 * canvas objects. The walk carries matrix, alpha, hit blocking and clip down from parent to child,
 * so each entry can be used without going back up the tree. EventSystem reads the result backwards
 * to find the topmost hit.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/graphic.hpp"

namespace engine::ui {
namespace {

// Passed by value, so a change made at one object reaches its descendants but not its siblings.
// The canvas is an index because `out` may reallocate as it grows; -1 means none yet.
struct WalkState {
    int canvas = -1;
    Affine matrix;
    float alpha = 1;
    bool blocks = true;
    std::optional<Rect> clip;
};

std::optional<Rect> intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->w, b.x + b.w), y1 = std::min(a->y + a->h, b.y + b.h);
    // Rectangles that do not meet give a zero size, not an empty optional, which would mean no
    // clipping.
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void walk(GameObject& o, WalkState s, std::vector<CanvasEntry>& out) {
    if (!o.active_self() || o.destroyed()) return;
    s.matrix = s.matrix * Affine::local(o.transform());
    const auto& components = o.components();
    // Canvases and groups are read before the graphics, so component order on an object does not
    // matter. Alphas multiply: 0.5 inside 0.5 gives 0.25.
    for (const auto& c : components) {
        if (!c->enabled() || c->destroyed()) continue;
        if (auto* canvas = dynamic_cast<Canvas*>(c.get())) {
            out.push_back({canvas, {}});
            s.canvas = int(out.size()) - 1;
        } else if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
            s.alpha *= group->group_alpha;
            s.blocks = s.blocks && group->blocks_raycasts;
        }
    }
    if (s.canvas >= 0) {
        for (const auto& c : components) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && g->enabled() && !g->destroyed()) {
                out[size_t(s.canvas)].graphics.push_back({g, s.matrix, s.alpha, s.blocks, s.clip});
            }
        }
    }
    // Set after this object's own graphics were added, so the mask clips only its descendants. A
    // rotated mask clips to the upright bounds of its corners.
    auto* mask = o.get<RectMask>();
    auto* rt = o.get<RectTransform>();
    if (mask && mask->enabled() && rt) {
        Rect r = rt->rect();
        Vec2 p[4] = {s.matrix.apply({r.x, r.y}), s.matrix.apply({r.x, r.y + r.h}),
                     s.matrix.apply({r.x + r.w, r.y + r.h}), s.matrix.apply({r.x + r.w, r.y})};
        s.clip = intersect(s.clip, bounds_of(p));
    }
    for (const auto& ch : o.children()) walk(*ch, s, out);
}

}  // namespace

void Canvas::awake() {
    EventSystem::of(engine());
    for (GameObject* p = object().parent(); p; p = p->parent()) {
        // A nested canvas keeps its own rectangle.
        if (p->get<Canvas>()) return;
    }
    rect_of(object()).stretch();
}

Canvas& create_canvas(Engine& engine, std::string name, int sort_order) {
    GameObject& o = engine.create(std::move(name));
    o.add<RectTransform>();
    Canvas& c = o.add<Canvas>();
    c.sort_order = sort_order;
    return c;
}

GameObject& create(GameObject& parent, std::string name, Vec2 size, Vec2 position) {
    GameObject& o = parent.create_child(std::move(name));
    RectTransform& rt = rect_of(o);
    rt.set_size_delta(size);
    rt.set_anchored_position(position);
    return o;
}

bool interactable_in_groups(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (c->blocks_controls()) return false;
        }
    }
    return true;
}

std::vector<CanvasEntry> collect_canvases(Engine& engine) {
    std::vector<CanvasEntry> out;
    for (GameObject* root : {&engine.scene_root(), &engine.persistent_root()}) {
        for (const auto& top : root->children()) walk(*top, {}, out);
    }
    // Stable, so equal orders keep the walk's order, with the scene's canvases before the
    // persistent ones.
    std::stable_sort(out.begin(), out.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        return a.canvas->sort_order < b.canvas->sort_order;
    });
    return out;
}

}  // namespace engine::ui
