/*
 * Draws the adverts of the simulated network and passes the player's close back to it. In the late
 * update the view asks engine::Ads for the current banner and the current full-screen advert, then
 * makes the strip and the card match the answers, so neither piece decides for itself when to
 * appear. AdNetworkView_Put builds the canvases and the strip at once, while show_card has the
 * card built when it is first needed. The builders fill the view's references, and the two show
 * methods work through those. Texts, pictures and colours are rewritten only when the product, the
 * test mark or the language has changed.
 */
#include "game/services/AdNetworkView.hpp"

#include <cmath>
#include <string>

#include "engine/ads.hpp"
#include "engine/gfx/camera.hpp"
#include "engine/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/catalogue/GameText.hpp"
#include "game/services/AdMobManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/Settings.hpp"
#include "game/ui/Layers.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

namespace ui = engine::ui;
using engine::GameObject;

// Each product's colours: the card's ground, the strip's and the progress bar's.
struct ProductLook {
    uint32_t ground;
    uint32_t strip;
    uint32_t accent;
};
// The row number is the product number, the same one that stands in the picture and text names. A
// new product needs a row here and a higher Product_Count: a missing row would still compile and
// give black.
constexpr std::array<ProductLook, AdNetworkView::Product_Count> kLooks{{
    {0xfbe3e8, 0xf8d3da, 0xe2887a},  // the cat toys: pink, coral
    {0xfbefd6, 0xf6e1b8, 0xb97a45},  // the bakery: butter, caramel
    {0xe1f2e9, 0xcde9da, 0x7fb8b0},  // the tea: mint, teal
}};

// The picture's resting height in the panel. Ad_Card_Put places it there and show_card sways it
// around the same value, between 162 and 178.
constexpr float kArtY = 170;

// Folds a creative number of either sign into 0 to n - 1, because the result indexes kLooks. The
// second remainder is for negatives: with n = 3, -1 % 3 is -1, then -1 + 3 = 2, and 2 % 3 = 2. For
// 4 the steps give 1, 4 and 1.
int product_of(int creative) {
    const int n = AdNetworkView::Product_Count;
    return ((creative % n) + n) % n;
}

// Product 1 with "Name" looks up "Ad_Product_1_Name".
std::string product_text(int product, std::string_view what) {
    return GameText::Gengo("Ad_Product_" + std::to_string(product) + "_" + std::string(what));
}

// A text with its seconds: "Reward in 12 s".
std::string with_seconds(std::string_view key, double seconds) {
    std::string text = GameText::Gengo(key);
    // Rounding up keeps the countdown from reading 0 while time is left: 11.2 shows 12 and 0.3
    // shows 1.
    const std::string s = std::to_string(static_cast<int>(std::ceil(seconds)));
    // A translation without the placeholder is shown as it stands, and only the first placeholder
    // is replaced.
    if (const size_t at = text.find("{s}"); at != std::string::npos) text.replace(at, 3, s);
    return text;
}

std::string tag_text(bool test) {
    return GameText::Gengo(test ? "Ad_Test_Tag" : "Ad_Tag");
}

// The small "Ad" mark every advert carries.
ui::Text& Ad_Mark(GameObject& parent, engine::Vec2 at) {
    GameObject& pill = ui::create(parent, "Tag", {132, 36}, at);
    layout::Look(
        pill,
        PanelSprite(
            {.width = 132, .height = 36, .fill = 0xf6dc8c, .line_width = 2.5f, .radius = 18}));
    // The label starts empty. The caller keeps the returned reference, and show_banner or
    // show_card writes the tag through it.
    ui::Text& text =
        layout::Label(ui::create(pill, "Text", {118, 30}, {0, 1}), "", 20, palette::Cocoa, true);
    text.best_fit = true;
    text.min_size = 12;
    return text;
}

// The full-screen card: the product's ground over the whole screen, taking every touch. It is
// built the first time an advert fills the screen: its panel and soft shadow are drawn from
// their outlines, which a launch has no time for.
void Ad_Card_Put(GameObject& root, AdNetworkView& view) {
    GameObject& card = layout::Stretched(root, "Ad_Card");
    view._card_back = &card.add<ui::Image>();
    // The shadow is 24 larger than the panel on each side and sits 8 lower. It is created before
    // the panel so that it lies underneath.
    ui::create(card, "Shadow", {640 + 48, 940 + 48}, {0, -48})
        .add<ui::Image>(ShadowSprite(640, 940, 36, 24))
        .raycast_target = false;
    GameObject& panel = ui::create(card, "Panel", {640, 940}, {0, -40});
    layout::Look(panel, PanelSprite({.width = 640, .height = 940, .line_width = 5, .radius = 36}));
    GameObject& art = ui::create(panel, "Picture", {420, 420}, {0, kArtY});
    // Product 0 only fills the place. card_shown_ starts with product -1, so the first show_card
    // after the build sets the real picture, texts and colours.
    view._card_picture = &layout::Look(art, MySpriteSheetManager::Picture("Ads", "Ad_Product_0"));
    view._art = art.ref();
    auto& card_name = layout::Label(ui::create(panel, "Name", {580, 70}, {0, -110}), "", 50,
                                    palette::Cocoa, true);
    card_name.best_fit = true;
    card_name.min_size = 28;
    view._card_name = &card_name;
    auto& card_line =
        layout::Label(ui::create(panel, "Line", {560, 120}, {0, -210}), "", 32, palette::Cocoa);
    card_line.best_fit = true;
    card_line.min_size = 20;
    view._card_line = &card_line;
    GameObject& track = ui::create(panel, "Progress", {520, 22}, {0, -380});
    layout::Look(track, PanelSprite({.width = 520,
                                     .height = 22,
                                     .fill = palette::CreamDeep,
                                     .line_width = 2.5f,
                                     .radius = 11}));
    // The bar is 8 smaller than its track both ways, which leaves a rim of 4 all round. With the
    // horizontal fill, show_card moves it by fill_amount alone and its size stays fixed.
    auto& bar =
        layout::Look(ui::create(track, "Bar", {512, 14}), PanelSprite({.width = 512,
                                                                       .height = 14,
                                                                       .fill = palette::CreamLight,
                                                                       .line_width = 0,
                                                                       .radius = 7}));
    bar.fill = ui::Image::Fill::Horizontal;
    view._progress = &bar;

    // Along the top: the advert's mark, its countdown and the close mark.
    view._card_tag = &Ad_Mark(card, {-262, 560});
    auto& count = layout::Label(ui::create(card, "Count", {380, 56}, {-8, 560}), "", 30,
                                palette::Cocoa, true);
    count.best_fit = true;
    count.min_size = 18;
    view._card_count = &count;
    GameObject& close = ui::create(card, "Ad_Card_Close", {84, 84}, {296, 560});
    close.add<ui::Image>(PanelSprite({.width = 84, .height = 84, .line_width = 4, .radius = 42}));
    // The button finds its operation by name on the root, which holds the view. The name must
    // match the one registered in the constructor.
    close.add<ui::Button>().bind(root, "Btn_Close");
    layout::Label(ui::create(close, "Mark", {84, 84}, {0, 3}), "×", 50, palette::Cocoa, true);
    view._close = close.ref();
    // From here on show_card finds a card and does not build another.
    view._card = card.ref();
}

}  // namespace

engine::AdNetworkSettings Ad_Network_Settings(uint32_t seed) {
    engine::AdNetworkSettings s;
    s.fill_percent = Settings::AdFillPercent;
    s.latency_seconds = Settings::AdLatencySeconds;
    s.fail_percent = Settings::AdFailPercent;
    s.close_percent = Settings::AdClosePercent;
    s.rewarded_seconds = Settings::AdRewardedSeconds;
    // Ties the network's turns to the rows of kLooks. skip_seconds, which show_card reads for an
    // interstitial, is not set here and keeps its default.
    s.creatives = AdNetworkView::Product_Count;
    s.seed = seed;
    return s;
}

AdNetworkView::AdNetworkView() {
    answer("Btn_Close", &AdNetworkView::Btn_Close);
}

void AdNetworkView::awake() {
    Keep_First();
}

void AdNetworkView::Btn_Close() {
    // The card is not hidden here. It goes when show_card next finds no full-screen advert.
    engine::Ads::of(engine()).close_full_screen();
}

void AdNetworkView::late_update() {
    show_banner();
    show_card();
}

void AdNetworkView::show_banner() {
    const auto banner = engine::Ads::of(engine()).banner();
    // banner_shown_ is kept while the strip is hidden, so the same advert coming back in the same
    // language needs no rewriting.
    _banner.set_active(banner.has_value());
    if (!banner) return;
    if (GameObject* strip = _banner.get()) {
        // Distance from the middle of the screen to the middle of the strip when it touches an
        // edge. For a screen 1280 high and a strip 100 high it is 590, so at the bottom the strip
        // spans -640 to -540.
        const float half = (engine::kScreenHeight - banner->size.height) / 2;
        ui::rect_of(*strip).set_anchored_position(
            {0, banner->position == engine::AdPosition::Bottom ? -half : half});
    }
    const int p = product_of(banner->creative);
    // The language is part of the comparison, so a change of language rewrites the texts even
    // though the advert is the same.
    const Shown shown{p, banner->test, DateManager::Word};
    if (shown == banner_shown_) return;
    banner_shown_ = shown;
    if (auto* back = _banner_back.get()) back->color = engine::Color::rgb(kLooks[p].strip);
    if (auto* picture = _banner_picture.get()) {
        picture->set_sprite(
            MySpriteSheetManager::Picture("Ads", "Ad_Product_" + std::to_string(p)));
    }
    if (auto* t = _banner_tag.get()) t->text = tag_text(banner->test);
    if (auto* t = _banner_name.get()) t->text = product_text(p, "Name");
    if (auto* t = _banner_line.get()) t->text = product_text(p, "Line");
}

void AdNetworkView::show_card() {
    engine::Ads& ads = engine::Ads::of(engine());
    const auto screen = ads.full_screen();
    _card.set_active(screen.has_value());
    if (!screen) {
        // The next advert's picture starts its sway from the resting height.
        bob_ = 0;
        return;
    }
    // On the first advert the set_active above had no card to act on, so the new card is switched
    // on here.
    if (!_card) {
        Ad_Card_Put(object(), *this);
        _card.set_active(true);
    }
    // The back key closes what the close mark would, never the game under it.
    if (engine().input().pressed_this_frame(engine::Key::Back)) ads.close_full_screen();

    // Unscaled time keeps the picture swaying when the game's time scale is 0.
    bob_ += engine().time().unscaled_delta;
    const int p = product_of(screen->creative);
    const bool rewarded = screen->format == engine::AdFormat::Rewarded;
    if (const Shown shown{p, screen->test, DateManager::Word}; shown != card_shown_) {
        card_shown_ = shown;
        if (auto* back = _card_back.get()) back->color = engine::Color::rgb(kLooks[p].ground);
        if (auto* picture = _card_picture.get()) {
            picture->set_sprite(
                MySpriteSheetManager::Picture("Ads", "Ad_Product_" + std::to_string(p)));
        }
        if (auto* t = _card_tag.get()) t->text = tag_text(screen->test);
        if (auto* t = _card_name.get()) t->text = product_text(p, "Name");
        if (auto* t = _card_line.get()) t->text = product_text(p, "Line");
        if (auto* bar = _progress.get()) bar->color = engine::Color::rgb(kLooks[p].accent);
    }
    if (GameObject* art = _art.get()) {
        // At 2.2 radians a second one full sway takes about 2.9 seconds.
        art->transform().local_position.y = kArtY + 8 * std::sin(static_cast<float>(bob_) * 2.2f);
    }
    // The countdown and the bar change from frame to frame, so they stay outside the comparison
    // above. A rewarded advert counts down to its reward, an interstitial to the moment it can be
    // closed, after which its text is blank.
    if (auto* t = _card_count.get()) {
        if (rewarded) {
            t->text = screen->earned ? GameText::Gengo("Ad_Reward_Got")
                                     : with_seconds("Ad_Reward_In", screen->seconds_left);
        } else {
            t->text = screen->closable ? "" : with_seconds("Ad_Close_In", screen->seconds_left);
        }
    }
    if (auto* bar = _progress.get()) {
        const double length =
            rewarded ? ads.settings().rewarded_seconds : ads.settings().skip_seconds;
        // The share of the time already played: with 3 of 12 seconds left it is 1 - 0.25 = 0.75. A
        // length of 0 counts as finished, which avoids dividing by zero.
        bar->fill_amount = length > 0 ? static_cast<float>(1 - screen->seconds_left / length) : 1.f;
    }
    // The mark stays hidden until the network says the advert can be closed.
    _close.set_active(screen->closable);
}

// ---- the view ----

void AdNetworkView_Put(engine::Engine& eng, const BuildContext& /*ctx*/) {
    GameObject& root = ui::create_canvas(eng, "AdNetwork", layer::Advert).object();
    AdNetworkView& view = root.add<AdNetworkView>();

    // The banner strip, on its own canvas under the screens' dialogs and pop-ups.
    GameObject& strip_canvas = layout::Stretched(root, "AdBanner");
    strip_canvas.add<ui::Canvas>().sort_order = layer::Banner;
    const engine::AdSize size = AdMobManager::Banner_Size;
    GameObject& strip = ui::create(strip_canvas, "Ad_Banner", {size.width, size.height},
                                   {0, -(engine::kScreenHeight - size.height) / 2});
    auto& strip_back = strip.add<ui::Image>();  // takes the touches that land on the strip
    view._banner_back = &strip_back;
    // The line is 4 high, so a centre 2 below the strip's top keeps it just inside.
    auto& edge =
        ui::create(strip, "Edge", {size.width, 4}, {0, size.height / 2 - 2}).add<ui::Image>();
    edge.color = engine::Color::rgb(palette::Cocoa);
    edge.raycast_target = false;
    // With half its width being 48, the picture starts 64 - 48 = 16 from the strip's left end. The
    // mark below keeps the same margin on the right: 82 - 66 = 16.
    GameObject& thumb = ui::create(strip, "Picture", {96, 96}, {-size.width / 2 + 64, -2});
    view._banner_picture =
        &layout::Look(thumb, MySpriteSheetManager::Picture("Ads", "Ad_Product_0"));
    auto& name = layout::Label(ui::create(strip, "Name", {430, 44}, {-10, 20}), "", 30,
                               palette::Cocoa, true);
    name.h_align = engine::HAlign::Left;
    name.best_fit = true;
    name.min_size = 18;
    view._banner_name = &name;
    auto& line =
        layout::Label(ui::create(strip, "Line", {430, 36}, {-10, -22}), "", 22, palette::Cocoa);
    line.h_align = engine::HAlign::Left;
    line.best_fit = true;
    line.min_size = 14;
    view._banner_line = &line;
    view._banner_tag = &Ad_Mark(strip, {size.width / 2 - 82, 22});
    view._banner = strip.ref();
    // Hidden until show_banner finds a banner.
    strip.set_active(false);
}

}  // namespace whisk
