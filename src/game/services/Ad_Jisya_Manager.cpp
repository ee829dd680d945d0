/*
 * Shows a picture card with a link, taken from a list at a configured address, just above the
 * advert banner. The work runs as a chain: start leads to ad_set, which requests the list; list_in
 * picks one row at random and requests its picture; picture_in puts the card on the screen. A
 * failure on the way ends the chain with the canvas hidden. The chosen row stays in _ad_nam and
 * _ad_url, which the download button and the analytics events use later. AdJisya_Put builds the
 * pieces and gives the manager its references to them.
 */
#include "game/services/Ad_Jisya_Manager.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/analytics.hpp"
#include "engine/clock.hpp"
#include "engine/device.hpp"
#include "engine/gfx/texture.hpp"
#include "engine/log.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/services/AdMobManager.hpp"
#include "game/state/Settings.hpp"
#include "game/ui/Layers.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

// The result is a view into the caller's text and must not outlive it. A text of blanks alone
// gives an empty view.
std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The path must bring its own leading slash. Trailing slashes of the base are dropped, so a base
// with or without them gives the same address.
std::string joined(std::string_view base, std::string_view path) {
    while (base.ends_with('/')) base.remove_suffix(1);
    return std::string(base) + std::string(path);
}

}  // namespace

std::vector<Ad_Jisya_Row> Ad_Jisya_Rows(std::string_view list) {
    std::vector<Ad_Jisya_Row> rows;
    int index = 0;
    for (size_t at = 0; at <= list.size(); ++index) {
        const size_t end = std::min(list.find('\n', at), list.size());
        std::string line(list.substr(at, end - at));
        at = end + 1;
        // Lists with Windows line ends would otherwise carry the carriage return into the link.
        std::erase(line, '\r');
        const size_t first_comma = line.find(',');
        if (first_comma == std::string::npos) continue;  // blank, or no second field
        const size_t second_comma = line.find(',', first_comma + 1);
        // The link is the second field only: it ends at the second comma, or at the line's end
        // when there is none.
        const std::string_view link = trimmed(std::string_view(line).substr(
            first_comma + 1, second_comma == std::string::npos ? std::string::npos
                                                               : second_comma - first_comma - 1));
        // The link comes from a downloaded list and is later handed to the device to open, so a
        // row that fails the engine's check is dropped. The numbers of the rows after it do not
        // shift.
        if (!engine::is_safe_link(link)) continue;
        rows.push_back({index, std::string(link)});
    }
    return rows;
}

std::string Ad_Jisya_List_URL(std::string_view base, int64_t now_ticks) {
    const std::string list = joined(base, "/41/url_text.csv");
    const engine::CivilTime t = engine::civil_from_ticks(now_ticks);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    // The time changes the address from second to second, so a cache that goes by address does not
    // answer with an old list. An address that already has a query gets the time as a further
    // parameter.
    return list + (list.find('?') == std::string::npos ? "?" : "&") + "t=" + stamp;
}

std::string Ad_Jisya_Picture_URL(std::string_view base, int index) {
    return joined(base, "/41/banner_" + std::to_string(index) + ".png");
}

Ad_Jisya_Manager::Ad_Jisya_Manager() {
    // These names are the ones AdJisya_Put gives its buttons, so both places must change together.
    answer("Bnt_DL", &Ad_Jisya_Manager::Bnt_DL);
    answer("Btn_Exit", &Ad_Jisya_Manager::Btn_Exit);
    expose("_ad_url", &Ad_Jisya_Manager::_ad_url);
    expose("_ad_nam", &Ad_Jisya_Manager::_ad_nam);
}

void Ad_Jisya_Manager::start() {
    _canvas.set_active(false);
    engine::KeyValueStore& store = engine().store();
    // The first visit only remembers itself: the banner starts with the second.
    if (store.get_int(kChkKey) == 1)
        ad_set();
    else
        store.set_int(kChkKey, 1);
}

void Ad_Jisya_Manager::ad_set() {
    // An empty address switches the banner off: nothing is requested and the canvas stays hidden,
    // as start left it.
    if (Settings::BannerAddress.empty()) return;
    // The layer stays hidden until there is a picture to show, so that a failure at any step
    // leaves nothing on the screen.
    _ad_jisya.set_active(false);
    // The answer may come after the manager is gone. The callback therefore holds a Ref, which
    // then gives null, and the result is dropped.
    engine::Http::of(engine()).get(
        *this,
        {.url = Ad_Jisya_List_URL(Settings::BannerAddress, engine().now_ticks()),
         .max_bytes = List_Bytes_Max},
        [self = engine::Ref<Ad_Jisya_Manager>(this)](engine::HttpResult r) {
            if (Ad_Jisya_Manager* m = self.get()) m->list_in(std::move(r));
        });
}

void Ad_Jisya_Manager::list_in(engine::HttpResult result) {
    if (!result.ok()) return fail("list", result.error);
    const std::vector<Ad_Jisya_Row> rows = Ad_Jisya_Rows(result.body);
    // A list with more than Row_Max usable rows is refused as a whole, not cut short.
    if (rows.empty() || rows.size() > static_cast<size_t>(Row_Max)) {
        engine::log("URLがない");
        _canvas.set_active(false);
        return;
    }
    const Ad_Jisya_Row& row =
        rows[static_cast<size_t>(engine().random().range(0, static_cast<int>(rows.size())))];
    // This is the row's line number in the list, not its place in rows, since skipped lines leave
    // gaps between the two.
    _ad_nam = row.index;
    _ad_url = row.link;
    engine::Http::of(engine()).get_picture(
        *this,
        {.url = Ad_Jisya_Picture_URL(Settings::BannerAddress, _ad_nam),
         .max_bytes = Picture_Bytes_Max},
        Picture_Side_Max, Picture_Side_Max,
        [self = engine::Ref<Ad_Jisya_Manager>(this)](engine::HttpResult r) {
            if (Ad_Jisya_Manager* m = self.get()) m->picture_in(std::move(r));
        });
}

void Ad_Jisya_Manager::picture_in(engine::HttpResult result) {
    if (!result.ok() || !result.picture) return fail("picture", result.error);
    engine::ui::RawImage* image = _ad_RawImage.get();
    if (!image) return;
    // The sizes are read first because making the texture moves the picture out of the result.
    const float w = float(result.picture->width), h = float(result.picture->height);
    // The smaller ratio fits the whole picture in the box with its proportions kept. In a box of
    // 520 by 128, a picture of 1040 by 128 gives min(0.5, 1) = 0.5 and is shown at 520 by 64.
    // Smaller pictures are enlarged in the same way.
    const float fit = std::min(_picture_box.x / w, _picture_box.y / h);
    image->texture = engine::Texture::make(std::move(*result.picture));
    image->rect().set_size({w * fit, h * fit});
    // Both are needed: start hid the canvas and ad_set hid the card on it.
    _canvas.set_active(true);
    _ad_jisya.set_active(true);
    engine::Analytics::of(engine()).event("Ad_Jisya", {{"Ad_Hyouji", _ad_nam}});
}

void Ad_Jisya_Manager::fail(std::string_view what, const std::string& why) {
    engine::log("banner ", what, ": ", why);
    _canvas.set_active(false);
}

void Ad_Jisya_Manager::Bnt_DL() {
    if (_ad_url.empty()) return;
    // The event is sent only when the device reports that the link was opened.
    if (engine().device().open_url(_ad_url)) {
        engine::Analytics::of(engine()).event("Ad_Jisya", {{"Ad_DL", _ad_nam}});
    }
}

void Ad_Jisya_Manager::Btn_Exit() {
    // Hides the card and its shadow together, as both lie on this canvas.
    _canvas.set_active(false);
}

// ---- the banner ----

void AdJisya_Put(engine::Engine& eng, const BuildContext& ctx) {
    namespace ui = engine::ui;
    using engine::GameObject;
    GameObject& root = ui::create_canvas(eng, "Ad_Jisya_Manager", layer::Banner).object();
    Ad_Jisya_Manager& manager = root.add<Ad_Jisya_Manager>();

    GameObject& layer = layout::Stretched(root, "Ad_Jisya_Canvas");
    manager._canvas = layer.ref();

    // A card along the bottom edge, just above the advert banner: the picture on the left, the
    // download button on the right.
    // The shadow goes first, so that it lies under the card rather than over it.
    const float bottom = -640 + AdMobManager::Banner_Size.height;
    // A gap of 10 above the banner plus half the card's height of 156. With a banner 100 high,
    // bottom is -540 and y is -452, so the card spans -530 to -374.
    const float y = bottom + 10 + 78;
    ui::create(layer, "Ad_Jisya_Shadow", {704 + 40, 156 + 40}, {0, y - 6})
        .add<ui::Image>(ShadowSprite(704, 156, 26, 20))
        .raycast_target = false;
    GameObject& panel = ui::create(layer, "Ad_Jisya", {704, 156}, {0, y});
    panel.add<ui::Image>(PanelSprite({.width = 704, .height = 156, .line_width = 4, .radius = 26}));
    layout::Button(panel, ctx, root, "Bnt_DL");
    manager._ad_jisya = panel.ref();

    GameObject& picture = ui::create(panel, "Ad_RawImage", {520, 128}, {-80, 0});
    auto& raw = picture.add<ui::RawImage>();
    // Touches pass through the picture to the card behind it, whose button also runs Bnt_DL.
    raw.raycast_target = false;
    manager._ad_RawImage = &raw;
    // Must match the size the picture was created with above, because picture_in fits into this
    // box.
    manager._picture_box = {520, 128};

    GameObject& dl = ui::create(panel, "Ad_Jisya_DL", {148, 76}, {264, -4});
    dl.add<ui::Image>(PanelSprite({.width = 148,
                                   .height = 76,
                                   .fill = palette::Caramel,
                                   .line_width = 3,
                                   .radius = 20,
                                   .lip = palette::CaramelDeep}));
    layout::Button(dl, ctx, root, "Bnt_DL");
    auto& caption = layout::Label(ui::create(dl, "Label", {132, 56}, {0, 3}), Language1::Gengo(117),
                                  24, palette::CreamLight, true);
    caption.best_fit = true;
    caption.min_size = 14;

    // The mark ends level with the card's right side (324 + 28 = 352) and stands 12 above its top.
    // Its lower side, 62 - 28 = 34, just meets the top of the download button, -4 + 38 = 34, so
    // the two do not overlap.
    GameObject& close = ui::create(panel, "Ad_Jisya_Exit", {56, 56}, {324, 62});
    close.add<ui::Image>(PanelSprite({.width = 56, .height = 56, .line_width = 3, .radius = 28}));
    layout::Button(close, ctx, root, "Btn_Exit");
    layout::Label(ui::create(close, "Mark", {56, 56}, {0, 2}), "×", 36, palette::Cocoa, true);

    // Stays hidden until picture_in has a picture to show.
    layer.set_active(false);
}

}  // namespace whisk
