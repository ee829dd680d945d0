#pragma once
// Reading a layout back as text, line by line, for the text tests.
#include <string>
#include <vector>

#include "engine/text/text.hpp"
#include "engine/text/utf8.hpp"

namespace text_test {

// Each line's glyphs as UTF-8, spaces included, line breaks left out.
inline std::vector<std::string> lines_of(const engine::TextLayout& layout) {
    std::vector<std::string> out;
    for (const engine::TextLine& line : layout.lines) {
        std::u32string text;
        for (size_t r = line.first_run; r < line.first_run + line.run_count; ++r) {
            const engine::TextRun& run = layout.runs[r];
            for (size_t g = run.first_glyph; g < run.first_glyph + run.glyph_count; ++g) {
                const engine::TextGlyph& glyph = layout.glyphs[g];
                text += layout.text.substr(size_t(glyph.first_char), size_t(glyph.chars));
            }
        }
        out.push_back(engine::text_detail::to_utf8(text));
    }
    return out;
}

inline engine::TextStyle style(int language, float size = 32) {
    engine::TextStyle s;
    s.language = language;
    s.size = size;
    return s;
}

}  // namespace text_test
