#pragma once
// Drawing a frame. After each step the app's FramePainter settles the frame (it lays out the
// grids and works out the drawn flags of the sprite renderers that were asked for one), and
// when something is to be drawn it lists what the frame shows, bottom first: canvases with a
// sort order below 0, the world through the main camera, the other canvases, then the screen
// overlays. A Renderer then rasterises the list on an SDL_Renderer, the window's or a software
// one onto a surface (headless runs and captures), so a capture looks the same with or without
// a display.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/image.hpp"
#include "engine/gfx/sprite_renderer.hpp"
#include "engine/gfx/texture.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Engine;

// A 2-D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // The map of a transform's local values (scale, then rotation, then translation).
    static Affine local(const Transform& t);
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine inverse() const;
    friend Affine operator*(const Affine& m, const Affine& n);
};

// One textured (or, without a texture, solid) quadrilateral of the frame.
struct DrawItem {
    std::shared_ptr<Texture> texture;
    Rect source;  // texture pixels, from the top-left corner
    // Screen pixels with y down: where the source's bottom-left, top-left, top-right and
    // bottom-right corners go.
    Vec2 corners[4];
    Color color;               // multiplies the texture
    std::optional<Rect> clip;  // screen pixels with y down
};

struct DrawList {
    Color background;
    std::vector<DrawItem> items;
    void clear() { items.clear(); }
};

// Where a UI graphic paints: its object's map to the canvas, the alpha of its canvas groups and
// the clip of the rect masks above it.
class PaintContext {
  public:
    PaintContext(DrawList& list, const Affine& matrix, float alpha, std::optional<Rect> clip)
        : list_(list), matrix_(matrix), alpha_(alpha), clip_(clip) {}

    // A region of a texture over a rectangle of the object's local space.
    void quad(const std::shared_ptr<Texture>& texture, Rect source, Rect local, Color color);
    // A solid rectangle.
    void fill(Rect local, Color color) { quad(nullptr, {}, local, color); }
    // A screen point in the object's local space.
    Vec2 to_local(Vec2 screen) const { return matrix_.inverse().apply(screen); }

  private:
    DrawList& list_;
    const Affine& matrix_;
    float alpha_;
    std::optional<Rect> clip_;
};

class FramePainter {
  public:
    // Ends the frame's layout, every frame and whether or not anything is drawn: applies the
    // grid layouts and sets the drawn flag of every sprite renderer that has been asked for it.
    // It costs nothing for renderers nobody asks about.
    void settle(Engine& engine);
    // Lists the frame as it stands into `out`, replacing what it held; changes nothing else.
    void list(Engine& engine, DrawList& out) const;
    // Both, as a window's frame does.
    void paint(Engine& engine, DrawList& out) {
        settle(engine);
        list(engine, out);
    }

    // Whether the main camera would draw the renderer now.
    static bool seen(const Engine& engine, const SpriteRenderer& renderer);
};

class Renderer {
  public:
    // Draws on an SDL renderer it does not own.
    explicit Renderer(SDL_Renderer* target);
    // Draws on its own surface of w x h pixels with SDL's software renderer; null when SDL cannot
    // make one.
    static std::unique_ptr<Renderer> software(int w, int h);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears to the list's background and draws its items in order (no present). What the
    // renderer holds of a texture goes when the texture is gone, and also when it was not drawn
    // for kIdleRenders renders and can make its pixels again (it makes them when drawn next).
    void render(const DrawList& list);
    static constexpr uint64_t kIdleRenders = 120;
    // What was drawn, as a picture.
    Image read_pixels() const;

  private:
    struct Cached {
        std::weak_ptr<Texture> owner;
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        int w = 0, h = 0;
        uint64_t drawn = 0;  // the last render that drew it
    };
    // Textures to be uploaded that must first make their pixels (decode a file, say) make them
    // side by side, so a new scene's first frame waits for its slowest picture, not for all.
    void make_pixels(const DrawList& list);
    SDL_Texture* upload(Texture& texture);
    void prune();

    SDL_Renderer* target_ = nullptr;
    bool convert_ = true;  // uploads in the renderer's own format (the software renderer)
    SDL_Surface* surface_ = nullptr;  // the software renderer's, owned
    SDL_Texture* white_ = nullptr;
    std::unordered_map<uint64_t, Cached> cache_;
    uint64_t renders_ = 0;
};

}  // namespace engine
