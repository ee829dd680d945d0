// The text system's costs: a paragraph laid out and drawn from nothing (fonts open, no glyph
// cached), a changed text whose glyphs are cached, one step of the typewriter, and an unchanged
// text asked for again, as every frame does.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/text.hpp"

namespace {

// About 120 characters of dialogue with coloured words and an emoji, as the story shows them.
const std::string kParagraph =
    "「いらっしゃいませ！今日から<color=#dc143c>このカフェ</color>の店長さんですね。"
    "猫ちゃんたちと一緒に、お客さんをおもてなししましょう🐱」\n"
    "<color=#4682b4>キッチン</color>で料理を作って、メニューに並べてくださいね。"
    "レシピは少しずつ増えていきますよ。";

engine::TextStyle dialogue_style() {
    engine::TextStyle style;
    style.language = engine::kTextJapanese;
    style.size = 32;
    style.color = engine::Color::rgb(0x3c2a1e);
    return style;
}

constexpr float kBoxW = 640, kBoxH = 300;

void BM_ParagraphCold(benchmark::State& state) {
    auto style = dialogue_style();
    for (auto _ : state) {
        state.PauseTiming();
        engine::clear_text_caches();
        state.ResumeTiming();
        auto layout = engine::layout_text(kParagraph, style, kBoxW, kBoxH);
        benchmark::DoNotOptimize(engine::render_text(*layout));
    }
}
BENCHMARK(BM_ParagraphCold)->Unit(benchmark::kMicrosecond);

void BM_ParagraphChangedGlyphsCached(benchmark::State& state) {
    auto style = dialogue_style();
    engine::render_text(*engine::layout_text(kParagraph, style, kBoxW, kBoxH));
    int n = 0;
    for (auto _ : state) {
        // A different text each time (the counter), of the same characters.
        std::string text = kParagraph + std::to_string(n++ % 10000);
        auto layout = engine::layout_text(text, style, kBoxW, kBoxH);
        benchmark::DoNotOptimize(engine::render_text(*layout));
    }
}
BENCHMARK(BM_ParagraphChangedGlyphsCached)->Unit(benchmark::kMicrosecond);

void BM_ParagraphBestFitChanged(benchmark::State& state) {
    auto style = dialogue_style();
    style.size = 48;
    style.best_fit = true;
    int n = 0;
    for (auto _ : state) {
        std::string text = kParagraph + std::to_string(n++ % 10000);
        auto layout = engine::layout_text(text, style, kBoxW, kBoxH);
        benchmark::DoNotOptimize(engine::render_text(*layout));
    }
}
BENCHMARK(BM_ParagraphBestFitChanged)->Unit(benchmark::kMicrosecond);

void BM_TypewriterStep(benchmark::State& state) {
    auto style = dialogue_style();
    auto layout = engine::layout_text(kParagraph, style, kBoxW, kBoxH);
    int total = int(engine::code_point_count(kParagraph));
    engine::render_text(*layout);
    int n = 0;
    for (auto _ : state) {
        // One more character each frame; back to the start of the line at the end.
        n = n % total + 1;
        if (n == 1) {
            state.PauseTiming();
            engine::render_text(*layout, 0);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(engine::render_text(*layout, n));
    }
}
BENCHMARK(BM_TypewriterStep)->Unit(benchmark::kMicrosecond);

void BM_ParagraphUnchanged(benchmark::State& state) {
    auto style = dialogue_style();
    engine::render_text(*engine::layout_text(kParagraph, style, kBoxW, kBoxH));
    auto before = engine::text_stats();
    for (auto _ : state) {
        auto layout = engine::layout_text(kParagraph, style, kBoxW, kBoxH);
        benchmark::DoNotOptimize(engine::render_text(*layout));
    }
    auto after = engine::text_stats();
    state.counters["layouts"] = double(after.layouts - before.layouts);
    state.counters["renders"] = double(after.renders - before.renders);
}
BENCHMARK(BM_ParagraphUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
