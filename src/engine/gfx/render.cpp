/*
 * Turns the scene into an ordered list of screen quads, then draws that list through SDL. The
 * world and the canvases have y up; corners and clips reach the list with y down, so the drawing
 * half knows nothing of cameras or objects. Settling comes before listing, because the list reads
 * the transforms as they stand once the grids are laid out. Listing and the drawn flags share one
 * view test and compose matrices the same way. SDL copies of textures live in a cache keyed by
 * texture id, refilled when the version changes and pruned after a render.
 */
#include "engine/gfx/render.hpp"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/engine.hpp"
#include "engine/gfx/camera.hpp"
#include "engine/gfx/overlay.hpp"
#include "engine/log.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/grid_layout.hpp"

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;

// Flips y about the screen height: y = 0, the bottom edge, becomes kScreenHeight, and y =
// kScreenHeight becomes 0.
Vec2 to_sdl(Vec2 screen) {
    return {screen.x, float(kScreenHeight) - screen.y};
}

// Clamping first makes colours outside 0..1 saturate instead of wrapping round; adding 0.5 rounds,
// so 0.5 gives 128.
uint8_t byte(float v) {
    return uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

// Rectangles that only touch count as overlapping, so a sprite exactly on the edge of the view is
// kept.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// A sprite found by one walk of the scene. The pointer is borrowed, so an entry must not outlive
// the listing that made it.
struct WorldSprite {
    SpriteRenderer* renderer;
    Affine matrix;
    float z;
};

void collect_sprites(GameObject& o, const Affine& parent, float parent_z,
                     std::vector<WorldSprite>& out) {
    // Stops the walk here, so an inactive or destroyed object hides its whole subtree.
    if (!o.active_self() || o.destroyed()) return;
    Affine m = parent * Affine::local(o.transform());
    // Depth is a plain sum of offsets that no rotation or scale touches: a child at z 3 under a
    // parent at z 2 lies at 5.
    float z = parent_z + o.transform().local_position.z;
    for (const auto& c : o.components()) {
        auto* sr = dynamic_cast<SpriteRenderer*>(c.get());
        if (sr && sr->enabled() && !sr->destroyed() && sr->sprite()) out.push_back({sr, m, z});
    }
    // Children come after their parent's own sprites; the stable sort in list() keeps this order
    // between equals.
    for (const auto& ch : o.children()) collect_sprites(*ch, m, z, out);
}

}  // namespace

// ---- Affine ----

Affine Affine::local(const Transform& t) {
    // Most objects are not turned; the same values come without the trigonometry.
    float c = 1, s = 0;
    if (t.local_rotation != 0) {
        float r = t.local_rotation * kDegToRad;
        c = std::cos(r), s = std::sin(r);
    }
    // The first two values are the turned and scaled x axis, the next two the y axis. A quarter
    // turn with scale (2, 1) gives about (0, 2, -1, 0), so the point (1, 0) lands on (0, 2).
    return {c * t.local_scale.x, s * t.local_scale.x, -s * t.local_scale.y,
            c * t.local_scale.y, t.local_position.x,  t.local_position.y};
}

Affine Affine::inverse() const {
    float det = a * d - b * c;
    // A zero scale on either axis flattens the map and nothing can undo it; the zero map sends
    // each point to the origin instead of dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new translation is the old one sent through the inverted axes and negated: scale 2 with
    // tx 10 gives 0.5 and -5, so x = 10 goes back to 0.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// The product applies n first and m second, which is why callers write parent * local.
Affine operator*(const Affine& m, const Affine& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
}

// ---- PaintContext ----

void PaintContext::quad(const std::shared_ptr<Texture>& texture, Rect source, Rect local,
                        Color color) {
    // The group alpha is multiplied in before the test below, so a fully faded group adds no items
    // at all.
    color.a *= alpha_;
    // Only a zero size is dropped. A negative one passes: its corners come out swapped and
    // render() draws it mirrored.
    if (color.a <= 0 || local.w == 0 || local.h == 0) return;
    // Only textured quads need a source; fill() passes an empty one on purpose.
    if (texture && (source.w <= 0 || source.h <= 0)) return;
    DrawItem item;
    item.texture = texture;
    item.source = source;
    item.color = color;
    // The order matters: render() takes the width from corners 0 and 3, and the height from
    // corners 0 and 1.
    item.corners[0] = to_sdl(matrix_.apply({local.x, local.y}));
    item.corners[1] = to_sdl(matrix_.apply({local.x, local.y + local.h}));
    item.corners[2] = to_sdl(matrix_.apply({local.x + local.w, local.y + local.h}));
    item.corners[3] = to_sdl(matrix_.apply({local.x + local.w, local.y}));
    // With y down a rectangle starts at its top edge, so y = 100 with h = 50 becomes kScreenHeight
    // - 150.
    if (clip_)
        item.clip = Rect{clip_->x, kScreenHeight - (clip_->y + clip_->h), clip_->w, clip_->h};
    list_.items.push_back(std::move(item));
}

// ---- FramePainter ----

namespace {

// Counts the ancestors, so a parent's number is always smaller than its child's; settle() sorts by
// it.
int depth(const GameObject& o) {
    int d = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

// The corners of the sprite in the world, and whether they overlap the camera's view.
bool in_view(const SpriteRenderer& sr, const Affine& matrix, const Rect& view, Vec2 (&world)[4]) {
    const Sprite& s = sr.sprite();
    // A scale of zero or less falls back to 100 and keeps the division below sound.
    float ppu = s.pixels_per_unit > 0 ? s.pixels_per_unit : 100;
    float w = s.rect.w / ppu, h = s.rect.h / ppu;
    // Places the pivot on the object's origin: 200 pixels at 100 per unit are 2 units wide, and a
    // pivot x of 0.5 starts them at -1.
    float x0 = -s.pivot.x * w, y0 = -s.pivot.y * h;
    world[0] = matrix.apply({x0, y0});
    world[1] = matrix.apply({x0, y0 + h});
    world[2] = matrix.apply({x0 + w, y0 + h});
    world[3] = matrix.apply({x0 + w, y0});
    // Tests the box around the corners, so a turned sprite just outside a corner of the view may
    // still pass; that costs a draw but loses no sprite.
    return overlaps(view, bounds_of(world));
}

// The object's map to the world, composed from the top down as the list composes it, so both
// round alike.
Affine world_map(const GameObject& o) {
    const GameObject* p = o.parent();
    // The topmost ancestor's own transform is left out, because list() starts from the identity at
    // the children of the scene roots.
    Affine above = p && p->parent() ? world_map(*p) : Affine{};
    return above * Affine::local(o.transform());
}

// Whether a camera that shows `view` draws the renderer (no camera: no view, nothing drawn).
bool seen_in(const std::optional<Rect>& view, const SpriteRenderer& sr) {
    if (!view || !sr.sprite() || sr.destroyed() || !sr.active_and_enabled()) return false;
    // collect_sprites skips everything below a destroyed object, so a destroyed ancestor has to
    // count here too.
    for (const GameObject* o = &sr.object(); o; o = o->parent()) {
        if (o->destroyed()) return false;
    }
    Vec2 world[4];
    return in_view(sr, world_map(sr.object()), *view, world);
}

std::optional<Rect> main_view(const Engine& engine) {
    const Camera* camera = Camera::main(engine);
    return camera ? std::optional<Rect>(camera->view()) : std::nullopt;
}

}  // namespace

// Answers from the transforms as they are at the call, without laying out the grids first.
// SpriteRenderer::drawn uses it for its first answer.
bool FramePainter::seen(const Engine& engine, const SpriteRenderer& sr) {
    return seen_in(main_view(engine), sr);
}

void FramePainter::settle(Engine& engine) {
    if (!ui::GridLayout::live().empty()) {
        // Outer grids first: an inner grid lays out within the cell the outer one gave it.
        std::vector<std::pair<int, ui::GridLayout*>> grids;
        for (ui::GridLayout* g : ui::GridLayout::live()) {
            // The live list spans engines, so grids of another one are left to that engine's own
            // settle.
            if (g->object().engine() == &engine) grids.emplace_back(depth(g->object()), g);
        }
        // Grids of equal depth keep the order of the live list.
        std::stable_sort(grids.begin(), grids.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        for (auto& [d, g] : grids) {
            if (!g->destroyed() && !g->object().destroyed()) g->apply();
        }
    }
    // Taken after the grids are applied, so the flags describe the layout that will be listed.
    const std::optional<Rect> view = main_view(engine);
    for (const SpriteRenderer* sr : SpriteRenderer::asked_) {
        // Renderers of other engines keep their flag until their own engine settles.
        if (sr->object().engine() == &engine) sr->drawn_ = seen_in(view, *sr);
    }
}

void FramePainter::list(Engine& engine, DrawList& out) const {
    out.clear();
    Camera* camera = Camera::main(engine);
    // Without a camera the world is left out, but the canvases and overlays are still listed over
    // this fallback colour.
    out.background = camera ? camera->background : Color::rgb(0xf6ecdc);

    std::vector<ui::CanvasEntry> canvases = ui::collect_canvases(engine);
    auto paint_canvas = [&](ui::CanvasEntry& canvas) {
        for (auto& g : canvas.graphics) {
            // The context keeps a reference to the matrix, so the canvas entry must stay in place
            // while its graphic paints.
            PaintContext ctx(out, g.matrix, g.alpha, g.clip);
            g.graphic->paint(ctx);
        }
    };
    // Shared by both canvas loops, and it relies on the canvases being sorted by sort_order: with
    // -5, -1, 0, 3 the first loop stops at 2 and the rest wait until the world is listed.
    size_t next = 0;
    for (; next < canvases.size() && canvases[next].canvas->sort_order < 0; ++next) {
        paint_canvas(canvases[next]);
    }

    if (camera) {
        std::vector<WorldSprite> sprites;
        for (GameObject* root : {&engine.scene_root(), &engine.persistent_root()}) {
            // The roots' own transforms are not applied; their children start from the identity
            // and depth 0.
            for (const auto& top : root->children()) collect_sprites(*top, {}, 0, sprites);
        }
        std::stable_sort(sprites.begin(), sprites.end(), [](const auto& x, const auto& y) {
            if (x.renderer->sorting_order != y.renderer->sorting_order) {
                return x.renderer->sorting_order < y.renderer->sorting_order;
            }
            // Larger z is farther away, so it is listed earlier and covered by what is nearer.
            return x.z > y.z;
        });
        Rect view = camera->view();
        for (const WorldSprite& ws : sprites) {
            SpriteRenderer& sr = *ws.renderer;
            Vec2 world[4];
            // in_view also fills `world`, so the corners tested here are the very ones mapped to
            // the screen below.
            if (!in_view(sr, ws.matrix, view, world) || sr.color.a <= 0) continue;
            const Sprite& s = sr.sprite();
            DrawItem item;
            item.texture = s.texture;
            item.source = s.rect;
            item.color = sr.color;
            for (int i = 0; i < 4; ++i) item.corners[i] = to_sdl(camera->world_to_screen(world[i]));
            out.items.push_back(std::move(item));
        }
    }

    for (; next < canvases.size(); ++next) paint_canvas(canvases[next]);

    std::vector<ScreenOverlay*> overlays;
    for (ScreenOverlay* o : engine.find_components<ScreenOverlay>()) {
        if (o->active_and_enabled() && o->color.a > 0) overlays.push_back(o);
    }
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](auto* x, auto* y) { return x->order < y->order; });
    for (ScreenOverlay* o : overlays) {
        DrawItem item;
        item.color = o->color;
        float w = kScreenWidth, h = kScreenHeight;
        // Written directly with y down, in the usual order from bottom-left, so they must not go
        // through to_sdl.
        item.corners[0] = {0, h};
        item.corners[1] = {0, 0};
        item.corners[2] = {w, 0};
        item.corners[3] = {w, h};
        out.items.push_back(std::move(item));
    }
}

// ---- Renderer ----

Renderer::Renderer(SDL_Renderer* target) : target_(target) {
    // A null target leaves an object that draws nothing; render() and read_pixels() test for it
    // again.
    if (!target_) return;
    SDL_RendererInfo info;
    // If SDL cannot describe the renderer, `info` is not read and pixels are converted as for the
    // software one.
    convert_ = SDL_GetRendererInfo(target_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    // One white pixel, stretched and tinted, stands for a solid quad that is turned or mirrored,
    // since SDL's rectangle fill cannot rotate.
    white_ = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white_) {
        uint32_t px = 0xffffffff;
        SDL_UpdateTexture(white_, nullptr, &px, 4);
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
}

std::unique_ptr<Renderer> Renderer::software(int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        log("cannot make a drawing surface: ", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        log("cannot make a software renderer: ", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto out = std::make_unique<Renderer>(r);
    // Setting the surface also marks the SDL renderer as owned, which the destructor goes by.
    out->surface_ = surface;
    return out;
}

Renderer::~Renderer() {
    // Textures go before the renderer they belong to, and the surface after the renderer that
    // draws into it. A target passed in from outside must therefore still exist at this point.
    for (auto& [id, c] : cache_) SDL_DestroyTexture(c.texture);
    if (white_) SDL_DestroyTexture(white_);
    if (surface_) {
        SDL_DestroyRenderer(target_);
        SDL_FreeSurface(surface_);
    }
}

SDL_Texture* Renderer::upload(Texture& texture) {
    if (auto it = cache_.find(texture.id());
        it != cache_.end() && it->second.version == texture.version()) {
        // Marks the copy as used in this render, which keeps prune() from counting it as idle.
        it->second.drawn = renders_;
        return it->second.texture;
    }
    const Image& image = texture.image();
    // No pixels to send: the caller skips the item.
    if (image.empty()) return nullptr;
    Cached& c = cache_[texture.id()];
    // An SDL texture has a fixed size, so a resized picture needs a new one, while one of the same
    // size is refilled in place.
    if (c.texture && (c.w != image.width || c.h != image.height)) {
        SDL_DestroyTexture(c.texture);
        c.texture = nullptr;
    }
    if (!c.texture) {
        c.texture =
            SDL_CreateTexture(target_, convert_ ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32,
                              SDL_TEXTUREACCESS_STATIC, image.width, image.height);
        if (!c.texture) {
            log("cannot make a texture of ", image.width, " x ", image.height, ": ",
                SDL_GetError());
            // Removes the half-made entry, so the cache keeps no entry without a texture and the
            // next draw tries again.
            cache_.erase(texture.id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(c.texture,
                                texture.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        c.w = image.width;
        c.h = image.height;
    }
    if (convert_) {
        // The software renderer blends fastest from its own pixel format.
        std::vector<uint8_t> argb(image.pixels.size());
        SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                          image.width * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(), image.width * 4);
        SDL_UpdateTexture(c.texture, nullptr, argb.data(), image.width * 4);
    } else {
        // A GPU takes the pixels as they are, without a second copy in main memory.
        SDL_UpdateTexture(c.texture, nullptr, image.pixels.data(), image.width * 4);
    }
    c.version = texture.version();
    // A weak reference: the cache does not keep a texture alive, and prune() notices when it has
    // gone.
    c.owner = texture.weak_from_this();
    c.drawn = renders_;
    // The renderer holds them now; a texture that can make them again lets them go.
    texture.release_pixels();
    return c.texture;
}

void Renderer::prune() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        std::shared_ptr<Texture> owner = it->second.owner.lock();
        // A reloadable texture last drawn in render 10 is kept through render 130 and leaves in
        // render 131. One that cannot make its pixels again stays as long as its owner lives.
        if (!owner || (owner->reloadable() && it->second.drawn + kIdleRenders < renders_)) {
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

void Renderer::make_pixels(const DrawList& list) {
    std::vector<const Texture*> wanted;
    for (const DrawItem& item : list.items) {
        const Texture* t = item.texture.get();
        if (!t || t->holds_pixels()) continue;
        if (auto it = cache_.find(t->id());
            it != cache_.end() && it->second.version == t->version())
            continue;
        // Each texture is listed once even if many items use it: image() fills the texture without
        // a lock, so two threads must not work on the same one.
        if (std::find(wanted.begin(), wanted.end(), t) == wanted.end()) wanted.push_back(t);
    }
    if (wanted.size() < 2) return;  // one is made where it is uploaded
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic counter hands each index to one thread, and whoever finishes early takes the
        // next picture.
        for (size_t i; (i = next++) < wanted.size();) wanted[i]->image();
    };
    std::vector<std::thread> helpers;
    // The calling thread counts as one of the n: 3 pictures on 8 cores start 2 helpers.
    // hardware_concurrency may report 0, hence the minimum of 1.
    const size_t n =
        std::min<size_t>(wanted.size(), std::max(1u, std::thread::hardware_concurrency()));
    for (size_t i = 1; i < n; ++i) {
        helpers.emplace_back([&work] {
            work();
            SDL_TLSCleanup();  // what decoding left with SDL, for a thread it did not start
        });
    }
    work();
    // The helpers use this function's locals, and upload() reads the pixels next, so all must
    // finish before returning.
    for (std::thread& h : helpers) h.join();
}

void Renderer::render(const DrawList& list) {
    if (!target_) return;
    // Counted before any upload, so copies used now carry this render's number.
    ++renders_;
    make_pixels(list);
    const Color& bg = list.background;
    // Matches the empty `clip` below; from there SDL is told only when an item's clip differs from
    // the previous one.
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawColor(target_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
    SDL_RenderClear(target_);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    std::optional<Rect> clip;
    for (const DrawItem& item : list.items) {
        if (item.clip != clip) {
            clip = item.clip;
            if (clip) {
                SDL_Rect r{int(std::lround(clip->x)), int(std::lround(clip->y)),
                           int(std::lround(clip->w)), int(std::lround(clip->h))};
                if (r.w <= 0 || r.h <= 0) r = {0, 0, 0, 0};
                SDL_RenderSetClipRect(target_, &r);
            } else {
                SDL_RenderSetClipRect(target_, nullptr);
            }
        }
        if (clip && (clip->w <= 0 || clip->h <= 0)) continue;
        const Vec2* c = item.corners;
        // The bottom and left edges, whose lengths are the drawn size whatever the rotation.
        Vec2 u = c[3] - c[0], v = c[1] - c[0];
        float w = u.length(), h = v.length();
        if (w <= 0 || h <= 0) continue;
        // The sign tells the handedness: an upright 10 x 20 quad has u = (10, 0) and v = (0, -20),
        // giving -200, not mirrored.
        bool mirrored = u.x * v.y - u.y * v.x > 0;
        // SDL flips before it rotates, so a mirrored quad's angle is measured from the reversed
        // edge: u = (-10, 0) gives 0 degrees plus a flip, not half a turn.
        float angle = mirrored ? std::atan2(-u.y, -u.x) : std::atan2(u.y, u.x);
        float degrees = angle / kDegToRad;
        bool upright = std::abs(degrees) < 0.01f && !mirrored;
        float cx = (c[0].x + c[2].x) / 2, cy = (c[0].y + c[2].y) / 2;
        uint8_t r = byte(item.color.r), g = byte(item.color.g), b = byte(item.color.b),
                a = byte(item.color.a);
        // Tested before upload(), so an item whose alpha rounds to 0 does not keep a copy in use.
        if (a == 0) continue;
        SDL_Texture* tex = item.texture ? upload(*item.texture) : nullptr;
        // A texture without pixels is skipped, as it would otherwise be drawn as a solid block.
        if (item.texture && !tex) continue;
        SDL_Rect src{};
        if (tex) {
            src = {int(std::lround(item.source.x)), int(std::lround(item.source.y)),
                   int(std::lround(item.source.w)), int(std::lround(item.source.h))};
        }
        if (upright) {
            // Snapped to whole pixels, so neighbouring pieces meet without seams.
            int x0 = int(std::lround(cx - w / 2)), x1 = int(std::lround(cx + w / 2));
            int y0 = int(std::lround(cy - h / 2)), y1 = int(std::lround(cy + h / 2));
            SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
            if (dst.w <= 0 || dst.h <= 0) continue;
            if (!tex) {
                SDL_SetRenderDrawColor(target_, r, g, b, a);
                SDL_RenderFillRect(target_, &dst);
                continue;
            }
            // The tint stays on the SDL texture, which several items may share, so it is set
            // before each copy.
            SDL_SetTextureColorMod(tex, r, g, b);
            SDL_SetTextureAlphaMod(tex, a);
            SDL_RenderCopy(target_, tex, &src, &dst);
            continue;
        }
        SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
        SDL_Texture* t = tex ? tex : white_;
        if (!t) continue;
        SDL_SetTextureColorMod(t, r, g, b);
        SDL_SetTextureAlphaMod(t, a);
        // The null centre turns the quad about the middle of dst. SDL's angles run clockwise on
        // screen, as atan2 does with y down.
        SDL_RenderCopyExF(target_, t, tex ? &src : nullptr, &dst, degrees, nullptr,
                          mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    SDL_RenderSetClipRect(target_, nullptr);
    // The renderer's copies are the big part of the memory pictures take: those nobody draws
    // any more leave at once.
    prune();
}

Image Renderer::read_pixels() const {
    int w = 0, h = 0;
    // Without a target or a usable size the result is an empty image.
    if (!target_ || SDL_GetRendererOutputSize(target_, &w, &h) != 0 || w <= 0 || h <= 0) return {};
    Image out(w, h);
    SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), w * 4);
    return out;
}

}  // namespace engine
