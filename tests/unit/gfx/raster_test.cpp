// What the software renderer puts on the screen, animators, and the UI text's cache.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/engine.hpp"
#include "engine/gfx/animator.hpp"
#include "engine/gfx/camera.hpp"
#include "engine/gfx/overlay.hpp"
#include "engine/gfx/render.hpp"
#include "engine/gfx/sprite_renderer.hpp"
#include "engine/log.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"

namespace {

using engine::Color;
using engine::Engine;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

struct Rgb {
    int r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
};

// Lets a failed EXPECT_EQ print the colours. gtest finds it through the argument's type, so it
// must stay in the namespace of Rgb.
std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// The pixel at a screen point (y up).
Rgb pixel(const engine::Image& shot, float x, float y) {
    // Image rows count from the top, so y is turned over: in a shot 1280 rows high, y 640 reads
    // row 639. Fractions of a pixel are cut off.
    const uint8_t* p = shot.at(int(x), engine::kScreenHeight - 1 - int(y));
    return {p[0], p[1], p[2]};
}

engine::Sprite two_colours() {
    engine::Image image(2, 1);
    image.fill(0, 0, 1, 1, 255, 0, 0, 255);
    image.fill(1, 0, 1, 1, 0, 0, 255, 255);
    auto texture = engine::Texture::make(image);
    // Smoothing would blend red into blue around the seam once each texel is stretched over 100
    // pixels, and the tests compare exact colours.
    texture->smooth = false;
    engine::Sprite s = engine::Sprite::whole(texture);
    s.pixels_per_unit = 1;  // 2 x 1 world units: 200 x 100 screen pixels
    return s;
}

// The centre is given in screen points whatever the parent is: the parent's own origin is
// subtracted to get the local offset. A child centred at (360, 300) in a window centred there gets
// the offset (0, 0).
ui::Image& rect(GameObject& parent, Vec2 centre, Vec2 size, Color color) {
    Vec2 origin = parent.transform().to_world({0, 0});
    GameObject& o = ui::create(parent, "Rect", size, centre - origin);
    auto& image = o.add<ui::Image>();
    image.color = color;
    return image;
}

// Holds one engine with a main camera at the world's origin, so world (0, 0) falls on screen point
// (360, 640). The black background makes any place where nothing was drawn read as (0, 0, 0).
class Raster : public testing::Test {
  protected:
    Raster() {
        GameObject& cam = eng.create("Main Camera");
        cam.set_tag(engine::Camera::kMainTag);
        cam.add<engine::Camera>().background = Color::rgb(0x000000);
    }
    // Paints the engine's present state into the list, draws the list and reads the result back.
    // It takes no engine step, so no game time passes between two shots. The list keeps the last
    // frame, which lets a test hand the same frame to a second renderer.
    engine::Image shot() {
        painter.paint(eng, list);
        renderer->render(list);
        return renderer->read_pixels();
    }
    Engine eng;
    engine::FramePainter painter;
    engine::DrawList list;
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::software(720, 1280);
};

TEST_F(Raster, TheFrameShowsWorldAndCanvasesInOrder) {
    // shot() uses the renderer without checking it, so the test has to stop here if there is none.
    ASSERT_TRUE(renderer);
    GameObject& plain = eng.create("Plain");
    // At 100 pixels a unit, x -2 is screen x 160: the sprite covers 60 to 260, red up to 160 and
    // blue after it. The mirrored one covers 460 to 660 with its halves swapped.
    plain.transform().local_position = {-2, 0, 0};
    plain.add<engine::SpriteRenderer>(two_colours());
    GameObject& mirrored = eng.create("Mirrored");
    mirrored.transform().local_position = {2, 0, 0};
    mirrored.transform().local_scale = {-1, 1};
    mirrored.add<engine::SpriteRenderer>(two_colours());

    GameObject& under = ui::create_canvas(eng, "Under", -1).object();
    rect(under, {110, 640}, {40, 40}, Color::rgb(0xff00ff));  // beneath the red half
    GameObject& over = ui::create_canvas(eng, "Over").object();
    rect(over, {610, 660}, {40, 40}, Color::rgb(0x00ff00));  // above the red half
    auto& bar = rect(over, {360, 1000}, {100, 100}, Color::rgb(0x00ff00));
    // The bar spans x 310 to 410, so half of it ends at 360: 340 is filled and 380 shows the
    // background.
    bar.fill = ui::Image::Fill::Horizontal;
    bar.fill_amount = 0.5f;
    GameObject& window = rect(over, {360, 300}, {100, 100}, Color::rgb(0x202020)).object();
    window.add<ui::RectMask>();
    // Three times as wide as its window, from x 210 to 510. Without the mask it would cover the
    // point at x 250 that is checked below.
    rect(window, {360, 300}, {300, 100}, Color::rgb(0xffff00));

    engine::Image s = shot();
    EXPECT_EQ(pixel(s, 110, 640), (Rgb{255, 0, 0}));  // the sprite's left half, over the canvas
    EXPECT_EQ(pixel(s, 210, 640), (Rgb{0, 0, 255}));
    EXPECT_EQ(pixel(s, 510, 640), (Rgb{0, 0, 255}));  // mirrored: blue on the left
    // Below the green square, which covers y 640 to 680, so the sprite's red half still shows
    // here.
    EXPECT_EQ(pixel(s, 610, 620), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixel(s, 610, 660), (Rgb{0, 255, 0}));   // the canvas over the world
    EXPECT_EQ(pixel(s, 340, 1000), (Rgb{0, 255, 0}));  // the filled half of the bar
    EXPECT_EQ(pixel(s, 380, 1000), (Rgb{0, 0, 0}));
    EXPECT_EQ(pixel(s, 360, 300), (Rgb{255, 255, 0}));
    EXPECT_EQ(pixel(s, 250, 300), (Rgb{0, 0, 0}));  // clipped by the mask

    GameObject& fade = eng.create("Fade");
    fade.add<engine::ScreenOverlay>().color = {1, 1, 1, 0.5f};
    s = shot();
    // Half white over a channel at 0 gives 127.5, rounded to 128, while red is already at 255 and
    // stays there.
    EXPECT_EQ(pixel(s, 110, 640), (Rgb{255, 128, 128}));
    EXPECT_EQ(pixel(s, 700, 20), (Rgb{128, 128, 128}));
}

// A texture whose pixels a source can make again holds them only until a renderer has them;
// several that must be made for one frame are made side by side, each once.
TEST_F(Raster, TexturesMadeAgainGiveTheirPixelsToTheRenderer) {
    ASSERT_TRUE(renderer);
    // Atomic because the sources of several textures may run at the same time on different
    // threads.
    std::atomic<int> made{0};
    auto source = [&made](uint8_t red) {
        // The red value is copied, since the parameter is gone by the time the texture calls its
        // source; the counter outlives both textures' use of it and is shared.
        return [&made, red] {
            ++made;
            auto image = std::make_shared<engine::Image>(2, 2);
            image->fill(0, 0, 2, 2, red, 0, 0, 255);
            return std::shared_ptr<const engine::Image>(std::move(image));
        };
    };
    // Starts with a size and a source but no pixels, so the first frame that draws it has to call
    // the source.
    auto left = std::make_shared<engine::Texture>(2, 2, nullptr, source(200));
    auto right = std::make_shared<engine::Texture>(2, 2, nullptr, source(100));
    for (auto [texture, x] : {std::pair{left, -2.f}, std::pair{right, 2.f}}) {
        GameObject& o = eng.create("Piece");
        o.transform().local_position = {x, 0, 0};
        engine::Sprite s = engine::Sprite::whole(texture);
        // Two pixels at two per unit make one world unit, so the pieces cover x 110 to 210 and 510
        // to 610.
        s.pixels_per_unit = 2;
        o.add<engine::SpriteRenderer>(s);
    }

    engine::Image s = shot();
    EXPECT_EQ(pixel(s, 160, 640), (Rgb{200, 0, 0}));
    EXPECT_EQ(pixel(s, 560, 640), (Rgb{100, 0, 0}));
    EXPECT_EQ(made, 2);
    EXPECT_FALSE(left->holds_pixels());
    EXPECT_FALSE(right->holds_pixels());
    shot();
    EXPECT_EQ(made, 2);  // uploaded once

    // Another renderer (a capture in the window) has them made again.
    auto other = engine::Renderer::software(720, 1280);
    other->render(list);
    EXPECT_EQ(pixel(other->read_pixels(), 160, 640), (Rgb{200, 0, 0}));
    EXPECT_EQ(made, 4);

    // Not drawn for a while, the renderer lets its copy go and has it made when drawn again.
    eng.find("Piece")->set_active(false);
    // Runs one render more than the idle limit. The right piece is still drawn in each of them, so
    // its copy stays in use.
    for (uint64_t i = 0; i <= engine::Renderer::kIdleRenders; ++i) shot();
    eng.find_path("Piece")->set_active(true);
    EXPECT_EQ(pixel(shot(), 160, 640), (Rgb{200, 0, 0}));
    // One more, not two: only the piece that was hidden had lost its copy.
    EXPECT_EQ(made, 5);
}

TEST(RawImage, TakesPngBytes) {
    Engine eng;
    GameObject& canvas = ui::create_canvas(eng, "Canvas").object();
    auto& raw = ui::create(canvas, "Banner").add<ui::RawImage>();
    EXPECT_FALSE(raw.set_png("not a picture"));
    // Refused bytes leave the picture without a texture.
    EXPECT_EQ(raw.texture, nullptr);

    engine::Image banner(64, 16);
    banner.fill(0, 0, 64, 16, 10, 20, 30, 255);
    auto path = std::filesystem::temp_directory_path() / "whisk-raw-image-test.png";
    ASSERT_TRUE(banner.save_png(path.string()));
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    // The file is already removed, so the picture can come only from the bytes in memory.
    ASSERT_TRUE(raw.set_png(bytes));
    raw.set_native_size();
    EXPECT_EQ(raw.rect().size(), (Vec2{64, 16}));
    EXPECT_EQ(raw.texture->image().at(5, 5)[2], 30);
}

TEST(Animation, TheParameterPicksAClipThatRunsOnGameTime) {
    Engine eng;
    // The sprites are never drawn here, so the rectangle's x is free to carry a letter, which
    // shown() reads back.
    auto frame = [](char name) {
        engine::Sprite s = engine::Sprite::whole(engine::Texture::make(engine::Image(1, 1)));
        s.rect.x = float(name);  // tells the frames apart
        return s;
    };
    GameObject& o = eng.create("Pot");
    auto& sr = o.add<engine::SpriteRenderer>();
    auto& anim = o.add<engine::Animator>("Tyouri");
    anim.add_clip(0, engine::AnimationClip::pose(frame('A')));
    // Ten frames a second: each frame lasts 0.1 s and the loop 0.3 s.
    anim.add_clip(1, engine::AnimationClip::sequence({frame('B'), frame('C'), frame('D')}, 10));
    anim.add_clip(2, engine::AnimationClip::sequence({frame('E'), frame('F')}, 10, false));
    auto shown = [&] { return char(sr.sprite().rect.x); };
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) eng.step(1.f / 60);
    };

    run(1);
    EXPECT_EQ(shown(), 'A');
    anim.set_integer("Tyouri", 1);
    // The new clip's first frame shows at once, before any engine step.
    EXPECT_EQ(shown(), 'B');
    run(7);  // 0.117 s
    EXPECT_EQ(shown(), 'C');
    anim.set_integer("Tyouri", 1);  // the same value goes on
    run(15);                        // 0.367 s: round the loop once
    // 22 steps since the clip began make 0.367 s, which is 0.067 s into the second round. Had
    // setting the same value restarted the clip, 0.25 s would show D.
    EXPECT_EQ(shown(), 'B');
    anim.set_integer("Tyouri", 2);
    run(60);
    EXPECT_EQ(shown(), 'F');  // not looping: it holds its last frame

    engine::take_log_lines();
    // The animator was made for the parameter Tyouri; another name leaves the value alone and logs
    // one line.
    anim.set_integer("Ugoki", 0);
    EXPECT_EQ(anim.value(), 2);
    EXPECT_EQ(engine::take_log_lines().size(), 1u);

    // With game time stopped a new value still picks its clip, but the 30 steps do not move it
    // past its first frame.
    eng.set_time_scale(0);
    anim.set_integer("Tyouri", 1);
    run(30);
    EXPECT_EQ(shown(), 'B');
}

TEST(UiText, AnUnchangedTextCostsNoLayoutAndNoDrawing) {
    Engine eng;
    GameObject& canvas = ui::create_canvas(eng, "Canvas").object();
    auto& text =
        ui::create(canvas, "Label", {300, 80}).add<ui::Text>("ねこ🐱 <color=#ff0000>cat</color>");
    text.language = engine::kTextJapanese;
    engine::FramePainter painter;
    engine::DrawList list;
    // Paints one frame and returns how many layouts and how many drawings of text that frame alone
    // needed, as the counters are reset first.
    auto costs = [&] {
        engine::reset_text_stats();
        painter.paint(eng, list);
        auto s = engine::text_stats();
        return std::pair{s.layouts, s.renders};
    };
    // Text cached by an earlier test would make the first paint cheaper than one layout and one
    // drawing.
    engine::clear_text_caches();
    EXPECT_EQ(costs(), (std::pair<uint64_t, uint64_t>{1, 1}));
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(costs(), (std::pair<uint64_t, uint64_t>{0, 0}));
    text.color.a = 0.5f;  // a fade only modulates the picture
    EXPECT_EQ(costs(), (std::pair<uint64_t, uint64_t>{0, 0}));
    EXPECT_FLOAT_EQ(list.items[0].color.a, 0.5f);
    // The layout covers the whole text, so showing fewer characters only needs the picture drawn
    // again.
    text.visible_characters = 3;
    EXPECT_EQ(costs(), (std::pair<uint64_t, uint64_t>{0, 1}));
    text.text = "いぬ";
    EXPECT_EQ(costs(), (std::pair<uint64_t, uint64_t>{1, 1}));

    text.text = "ねこ🐱 <color=#ff0000>cat</color>";
    // Tags do not count and the emoji counts as one: three characters, a space and three letters.
    // The limit of 3 set above still holds, so the shown text stops after the emoji.
    EXPECT_EQ(text.character_count(), 7);
    EXPECT_EQ(text.shown_text(), "ねこ🐱");
}

}  // namespace
