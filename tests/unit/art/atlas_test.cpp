/*
 * Packs solid-colour pictures with Atlas::pack and checks where they land, how pages are sized and
 * that pixels survive. Entries only point at images the test owns, so those must stay in place
 * while they are packed. The checks go from a name through find to a rectangle and page index,
 * then to the page's pixels.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/gfx/atlas.hpp"

namespace {

engine::Image solid(int w, int h, uint8_t tag) {
    engine::Image img(w, h);
    img.fill(0, 0, w, h, tag, uint8_t(255 - tag), uint8_t(w), 255);
    return img;
}

// Grows both rectangles by pad, so neighbours need a gap of twice pad; padded edges may touch.
// With pad 2, a picture ending at x 12 and one starting at 16 both reach 14 and pass, while a
// start at 15 overlaps.
bool overlap(const engine::AtlasRect& a, const engine::AtlasRect& b, int pad) {
    return a.x - pad < b.x + b.w + pad && b.x - pad < a.x + a.w + pad &&
           a.y - pad < b.y + b.h + pad && b.y - pad < a.y + a.h + pad;
}

TEST(Atlas, PacksWithoutOverlapInsidePagesAndKeepsEveryPixel) {
    std::mt19937 gen(7);
    std::vector<engine::Image> images;
    for (int i = 0; i < 120; ++i) {
        images.push_back(solid(4 + int(gen() % 120), 4 + int(gen() % 120), uint8_t(i)));
    }
    std::vector<engine::AtlasEntry> entries;
    for (size_t i = 0; i < images.size(); ++i) {
        // The entry keeps a pointer into images, which is why that vector is filled completely
        // first: a later push_back could move its elements.
        entries.push_back({"s" + std::to_string(i), &images[i], 0.25f, 1.f});
    }
    engine::AtlasOptions options;
    options.max_page_size = 512;  // forces several pages
    options.padding = 2;
    engine::Atlas atlas = engine::Atlas::pack(entries, options);
    ASSERT_EQ(atlas.sprites().size(), images.size());
    // Sides of 4 to 123 average about 63, so 120 pictures need roughly 480,000 pixels against the
    // 262,144 of one 512 page.
    EXPECT_GT(atlas.pages().size(), 1u);

    std::vector<std::pair<int, engine::AtlasRect>> placed;
    for (size_t i = 0; i < images.size(); ++i) {
        const engine::AtlasSprite* s = atlas.find("s" + std::to_string(i));
        ASSERT_NE(s, nullptr);
        const engine::Image& page = atlas.pages()[size_t(s->page)];
        EXPECT_EQ(s->rect.w, images[i].width);
        EXPECT_EQ(s->rect.h, images[i].height);
        EXPECT_GE(s->rect.x, options.padding);
        EXPECT_GE(s->rect.y, options.padding);
        EXPECT_LE(s->rect.x + s->rect.w + options.padding, page.width);
        EXPECT_LE(s->rect.y + s->rect.h + options.padding, page.height);
        EXPECT_FLOAT_EQ(s->pivot_x, 0.25f);
        EXPECT_FLOAT_EQ(s->pivot_y, 1.f);
        EXPECT_EQ(atlas.extract("s" + std::to_string(i)).pixels, images[i].pixels);
        for (const auto& [page_no, other] : placed) {
            // Rectangles on different pages may share coordinates, so only those on the same page
            // are compared.
            if (page_no == s->page) {
                EXPECT_FALSE(overlap(s->rect, other, options.padding));
            }
        }
        placed.emplace_back(s->page, s->rect);
    }
    for (const engine::Image& page : atlas.pages()) {
        EXPECT_LE(page.width, 512);
        EXPECT_LE(page.height, 512);
        // A power of two shares no bit with the number below it: 256 & 255 is 0, but 300 & 299 is
        // not.
        EXPECT_EQ(page.width & (page.width - 1), 0);
        EXPECT_EQ(page.height & (page.height - 1), 0);
    }
}

TEST(Atlas, PaddingRepeatsTheEdgePixels) {
    engine::Image img(3, 2);
    img.fill(0, 0, 3, 2, 10, 20, 30, 255);
    img.fill(2, 0, 1, 2, 200, 100, 50, 255);  // a different right-hand column
    engine::Atlas atlas = engine::Atlas::pack({{"a", &img}}, {64, 2, true});
    const engine::AtlasSprite* s = atlas.find("a");
    ASSERT_NE(s, nullptr);
    const engine::Image& page = atlas.pages()[0];
    for (int d = 1; d <= 2; ++d) {
        // Column 2 is the picture's last, so adding d steps into the padding. Its different colour
        // would expose padding copied from the wrong side.
        EXPECT_EQ(std::memcmp(page.at(s->rect.x + 2 + d, s->rect.y), img.at(2, 0), 4), 0);
        EXPECT_EQ(std::memcmp(page.at(s->rect.x - d, s->rect.y + 1), img.at(0, 1), 4), 0);
        EXPECT_EQ(std::memcmp(page.at(s->rect.x - d, s->rect.y - d), img.at(0, 0), 4), 0);
    }
}

TEST(Atlas, SharesPixelsOfOnePictureAndKeepsTheFirstOfANameGivenTwice) {
    engine::Image a = solid(10, 10, 1), b = solid(20, 20, 2);
    // The second "one" is dropped, so the width stays 10 and not 20, and the null picture gets no
    // sprite. "same" shares the rectangle of "one" but keeps its own pivot.
    engine::Atlas atlas = engine::Atlas::pack(
        {{"one", &a, 0.5f, 0.5f}, {"same", &a, 0.f, 0.f}, {"one", &b}, {"none", nullptr}});
    ASSERT_EQ(atlas.sprites().size(), 2u);
    const engine::AtlasSprite* one = atlas.find("one");
    const engine::AtlasSprite* same = atlas.find("same");
    ASSERT_TRUE(one && same);
    EXPECT_EQ(one->rect.w, 10);
    EXPECT_EQ(one->rect.x, same->rect.x);
    EXPECT_EQ(one->rect.y, same->rect.y);
    EXPECT_FLOAT_EQ(same->pivot_x, 0.f);
    EXPECT_EQ(atlas.find("none"), nullptr);
}

TEST(Atlas, TrimsPagesOrGivesOversizedPicturesTheirOwn) {
    engine::Image big = solid(300, 100, 3), small = solid(30, 30, 4);
    engine::Atlas atlas = engine::Atlas::pack({{"big", &big}, {"small", &small}}, {256, 1, false});
    ASSERT_EQ(atlas.pages().size(), 2u);
    const engine::AtlasSprite* b = atlas.find("big");
    ASSERT_NE(b, nullptr);
    const engine::Image& own = atlas.pages()[size_t(b->page)];
    // 300 plus 1 of padding on both sides is 302, too wide for a 256 page; the next multiple of 4
    // is 304.
    EXPECT_EQ(own.width % 4, 0);
    EXPECT_GE(own.width, 302);
    EXPECT_LT(own.width, 306);
    const engine::Image& shared = atlas.pages()[size_t(atlas.find("small")->page)];
    EXPECT_EQ(shared.width, 32);
    EXPECT_EQ(shared.height, 32);
    EXPECT_EQ(atlas.texture_bytes(), own.bytes() + shared.bytes());
}

}  // namespace
