#include "game/kitchen/TapRyouri.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "game/guide/HelpTarget.hpp"
#include "game/kitchen/CookingTime.hpp"
#include "game/state/AudioManager.hpp"
#include "game/ui/Layout.hpp"

namespace whisk {

using engine::GameObject;
namespace ui = engine::ui;

TapRyouri::TapRyouri() {
    answer("Ryouri_Tap", &TapRyouri::Ryouri_Tap);
    expose("px", &TapRyouri::px);
    expose("py", &TapRyouri::py);
    expose("dx", &TapRyouri::dx);
    expose("dy", &TapRyouri::dy);
    expose("ground", &TapRyouri::ground);
    expose("g", &TapRyouri::g);
    expose("bund_Max", &TapRyouri::bund_Max);
    expose("_move", &TapRyouri::_move);
    expose("_kigu", &TapRyouri::_kigu);
    expose("_ryouri", &TapRyouri::_ryouri);
}

void TapRyouri::Syoki_Set(engine::Vec3 zahyou, int kigu, CookingTime* cook, bool move, int ryouri) {
    engine::Random& random = engine().random();
    _kigu = kigu;
    _cookingTime = cook;
    _ryouri = ryouri;
    _objZ = zahyou.z;
    _move = move;
    if (move) {
        px = zahyou.x;
        dx = random.range(-0.006f, 0.006f);
        ground = zahyou.y + random.range(-0.09f, 0.09f);
        py = ground;
    } else {
        px = zahyou.x + random.range(-0.6f, 0.6f);
        py = zahyou.y + random.range(-0.09f, 0.09f);
        ground = py;
    }
    place();
}

void TapRyouri::update() {
    if (!_move) return;
    // Steps per frame, as the bounce was tuned; only gravity takes the frame's time.
    dy += g * engine().time().delta;
    px += dx;
    py += dy;
    if (py < ground) {
        py = ground;
        dy *= -0.9f;
        if (--bund_Max <= 0) _move = false;
    }
    place();
}

void TapRyouri::place() {
    transform().local_position = {px * Tani, py * Tani, _objZ};
}

void TapRyouri::Ryouri_Tap() {
    if (taken_) return;
    taken_ = true;
    _move = false;
    if (auto* image = object().get<ui::Image>()) image->raycast_target = false;
    AudioManager::SE("SE14");
    const engine::Vec3 at = transform().local_position;
    path1 = {at.x + 0.2f * Tani, at.y + 1.0f * Tani, at.z};
    path2 = _moveEnd ? _moveEnd->transform().position() : transform().position();
    auto& tw = engine::tweens(engine());
    tw.move_local_to(object(), path1,
                     {.duration = 0.5f,
                      .ease = engine::Ease::easeOutQuad,
                      .on_complete = engine::weak_call(*this, [](TapRyouri& t) {
                          engine::tweens(t.engine())
                              .move_to(t.object(), t.path2,
                                       {.duration = 0.8f,
                                        .ease = engine::Ease::easeInQuad,
                                        .on_complete = engine::weak_call(t, &TapRyouri::arrived)});
                      })});
}

void TapRyouri::arrived() {
    if (CookingTime* cook = _cookingTime.get()) {
        cook->Ryouri_Get(_kigu);
        cook->Ryouri_Uketori(_ryouri);
    }
    object().destroy();
}

void RyouriSweep::update() {
    const engine::Input& in = engine().input();
    if (!in.pointer_held() && !in.pointer_released_this_frame()) return;
    const engine::Vec2 to = in.pointer_position();
    const engine::Vec2 from = to - in.pointer_delta();
    // Hit tests only where the finger passes near a token: a finger scrolling the recipe list
    // or pressing a button far from every token costs nothing.
    const engine::Rect path{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
                            std::abs(to.y - from.y)};
    bool near = false;
    for (const auto& child : object().children()) {
        const auto* token = child->get<TapRyouri>();
        if (!token || token->Taken() || !child->active_in_hierarchy()) continue;
        const engine::Rect r = ui::rect_of(*child).world_bounds();
        near = near || (r.x <= path.x + path.w && path.x <= r.x + r.w && r.y <= path.y + path.h &&
                        path.y <= r.y + r.h);
    }
    if (!near) return;
    // Points along the path no further apart than a token's half width, each tested against
    // the canvases as they stand this frame (listed once for the whole path).
    const float step = TapRyouri::Tani / 4;
    const int points = 1 + static_cast<int>(std::ceil((to - from).length() / step));
    const std::vector<ui::CanvasEntry> canvases = ui::collect_canvases(engine());
    std::vector<TapRyouri*> taken;
    for (int i = 0; i < points; ++i) {
        const float t = points > 1 ? static_cast<float>(i) / static_cast<float>(points - 1) : 1;
        const engine::Vec2 p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        // Topmost first: tokens lying on one another are all under the finger; anything else
        // covers what lies beneath it.
        bool covered = false;
        for (auto c = canvases.rbegin(); c != canvases.rend() && !covered; ++c) {
            for (auto g = c->graphics.rbegin(); g != c->graphics.rend(); ++g) {
                if (!g->blocks || !g->graphic->raycast_target) continue;
                if (g->clip && !g->clip->contains(p)) continue;
                if (!g->graphic->hit(g->matrix.inverse().apply(p))) continue;
                GameObject& o = g->graphic->object();
                TapRyouri* token = o.parent() == &object() ? o.get<TapRyouri>() : nullptr;
                if (!token) {
                    covered = true;
                    break;
                }
                if (std::find(taken.begin(), taken.end(), token) == taken.end())
                    taken.push_back(token);
            }
        }
    }
    for (TapRyouri* token : taken) token->Ryouri_Tap();
}

TapRyouri& TapRyouri_Put(GameObject& node, int kigu, int n, int ryouri) {
    GameObject& o =
        ui::create(node, "Ryouri" + std::to_string(kigu) + "_" + std::to_string(n), {128, 128});
    o.transform().local_scale = {0.5f, 0.5f};
    layout::Picture(o, "RyouriSprite", "RyouriSprite_" + std::to_string(ryouri), true);
    // The tutorial's finger shows the first cooking's portions to be swept up; the slot lets
    // it go on once its last token is in.
    Help_Target(o, Help_Tokens, HelpTarget::Itself);
    return o.add<TapRyouri>();
}

}  // namespace whisk
