// Drawing's costs at 720 x 1280 in the software renderer: one busy frame (300 sprites, 60 texts),
// its listing alone, and a frame of one text that does not change (counted layouts and pictures
// per frame should be 0).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/gfx/camera.hpp"
#include "engine/gfx/emoji.hpp"
#include "engine/gfx/render.hpp"
#include "engine/gfx/sprite_renderer.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"

namespace {

using engine::GameObject;
namespace ui = engine::ui;

// Emoji pictures of about a figure's size, or plain squares where the font is missing.
std::vector<engine::Sprite> figures() {
    engine::EmojiFont font;
    std::vector<engine::Sprite> out;
    for (const char* e : {"🐱", "🐈", "🍰", "🍩", "☕", "🧁", "🐭", "🧶"}) {
        auto image = font.render(e, 96);
        if (!image) {
            // The fallback keeps the 96 by 96 size of the emoji pictures and fills a square of 80
            // inset by 8 on each side (8 + 80 + 8 = 96), so the scene's geometry does not depend
            // on the font.
            image = engine::Image(96, 96);
            image->fill(8, 8, 80, 80, 200, 120, 80, 255);
        }
        // The fallback above has filled an empty result, so the dereference holds for every entry
        // and the list has eight sprites either way.
        out.push_back(engine::Sprite::whole(engine::Texture::make(std::move(*image))));
    }
    return out;
}

// 300 sprites over the camera's view and 60 texts in rows, as a busy café screen has.
void busy_scene(engine::Engine& eng) {
    GameObject& cam = eng.create("Main Camera");
    cam.set_tag(engine::Camera::kMainTag);
    cam.add<engine::Camera>();
    std::vector<engine::Sprite> sprites = figures();
    for (int i = 0; i < 300; ++i) {
        GameObject& o = eng.create("Figure" + std::to_string(i));
        // The integer division i / 15 gives the row: 20 rows of 15, x from -3.4 to 3.32 and y from
        // -6 to 5.78. Figure 17, for instance, is column 2 of row 1, at (-2.44, -5.38).
        o.transform().local_position = {float(i % 15) * 0.48f - 3.4f, float(i / 15) * 0.62f - 6.0f,
                                        float(i % 7)};
        // A negative x scale mirrors the figure; as a row holds 15, the mirrored ones fall in
        // columns 0, 5 and 10.
        if (i % 5 == 0) o.transform().local_scale = {-1, 1};
        // The eight sprites are taken in turn, so the 300 figures share eight textures.
        auto& sr = o.add<engine::SpriteRenderer>(sprites[size_t(i) % sprites.size()]);
        sr.sorting_order = i % 3;
    }
    GameObject& canvas = ui::create_canvas(eng, "Canvas").object();
    for (int i = 0; i < 60; ++i) {
        // Two columns centred at -180 and 180 leave a gap of 20 between boxes 340 wide; 30 rows
        // run from y 600 down to -560. The number in each string makes all 60 texts different.
        float x = float(i % 2) * 360 - 180, y = 600 - float(i / 2) * 40;
        auto& t = ui::create(canvas, "Text" + std::to_string(i), {340, 40}, {x, y})
                      .add<ui::Text>(
                          "料理 " + std::to_string(i) + " <color=#d0602a>¥1,200</color> 🍰", 26);
        t.language = i % 5;
    }
}

void BM_BusyFrameSoftware(benchmark::State& state) {
    engine::Engine eng;
    busy_scene(eng);
    engine::FramePainter painter;
    engine::DrawList list;
    auto renderer = engine::Renderer::software(engine::kScreenWidth, engine::kScreenHeight);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    painter.paint(eng, list);  // first frame: layouts, pictures and uploads
    renderer->render(list);
    for (auto _ : state) {
        painter.paint(eng, list);
        renderer->render(list);
    }
    // The list is reused from frame to frame, so this is the item count of the last one painted.
    state.counters["items"] = double(list.items.size());
}
// Each repetition calls the function again and so builds a new engine and scene; that setup stays
// untimed because timing starts with the state loop.
BENCHMARK(BM_BusyFrameSoftware)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_BusyFrameListingOnly(benchmark::State& state) {
    engine::Engine eng;
    busy_scene(eng);
    engine::FramePainter painter;
    engine::DrawList list;
    // An untimed first paint keeps the first layouts out of the measured frames.
    painter.paint(eng, list);
    for (auto _ : state) painter.paint(eng, list);
}
BENCHMARK(BM_BusyFrameListingOnly)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_UnchangedTextFrame(benchmark::State& state) {
    engine::Engine eng;
    GameObject& canvas = ui::create_canvas(eng, "Canvas").object();
    ui::create(canvas, "Line", {600, 200})
        .add<ui::Text>(
            "「いらっしゃいませ！」店長はにっこり笑った。今日のおすすめは<color=#d0602a>"
            "ふわふわのパンケーキ</color>です。🥞",
            30);
    engine::FramePainter painter;
    engine::DrawList list;
    auto renderer = engine::Renderer::software(engine::kScreenWidth, engine::kScreenHeight);
    painter.paint(eng, list);
    renderer->render(list);
    // The reset has to follow the first paint and render, whose own layout and picture would
    // otherwise be counted: one layout over 1,000 iterations would show as 0.001 rather than 0.
    engine::reset_text_stats();
    for (auto _ : state) {
        painter.paint(eng, list);
        renderer->render(list);
    }
    engine::TextStats s = engine::text_stats();
    state.counters["layouts_per_frame"] = double(s.layouts) / double(state.iterations());
    state.counters["pictures_per_frame"] = double(s.renders) / double(state.iterations());
}
BENCHMARK(BM_UnchangedTextFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
