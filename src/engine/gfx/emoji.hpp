#pragma once
// Emoji pictures from the colour emoji font. Its glyphs are bitmaps about 128 pixels high, so
// they are for pictures up to about that size; larger art is drawn as SVG.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gfx/image.hpp"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class EmojiFont {
  public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    // The font's own bitmap size; it is drawn at this size and then scaled down.
    static constexpr int kNativeSize = 109;

    explicit EmojiFont(std::string path = kDefaultPath);
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    bool available() const { return font_ != nullptr; }
    const std::string& path() const { return path_; }
    // One emoji (a UTF-8 sequence, which may join several code points) fitted into a size x size
    // square, centred; nothing when the font is missing or has no glyph for it. Safe to call
    // from several threads.
    std::optional<Image> render(std::string_view utf8, int size);

  private:
    std::string path_;
    TTF_Font* font_ = nullptr;
    std::mutex mutex_;
};

}  // namespace engine
