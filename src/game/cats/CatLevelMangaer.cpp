/*
 * Turns the saved level, play count and stamina of a cat into gauge values and shows them on small
 * panels that follow figures. The host makes a panel per slot, hands it the figure, cat number and
 * display settings, then has it fill its gauges. From then on the panel runs itself in
 * late_update: it follows the figure, compares the state with the values it last drew, and
 * destroys itself when the figure is gone or its time is up. Slots are therefore read through
 * get() and tested before use.
 */
#include "game/cats/CatLevelMangaer.hpp"

#include <algorithm>

#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/state/DateManager.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

using D = DateManager;
namespace ui = engine::ui;
using engine::GameObject;

// An index outside the vector, negative ones included, reads as 0, so a cat without an entry
// counts as level 0 with no plays and no stamina.
int value_of(const std::vector<int>& v, int i) {
    return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : 0;
}

constexpr uint32_t kLevelColour = 0xf6c94c;  // butter gold
constexpr uint32_t kTaiColour = 0x7fae62;    // leaf

// One small panel: the level on the left, the two gauges on the right.
CatLevelCanvas& level_panel(GameObject& host, int slot) {
    GameObject& o = ui::create(host, "CatLevel" + std::to_string(slot), {150, 50});
    // Inactive while it is being built; it is switched on once the text and both bars are linked.
    o.set_active(false);
    o.add<ui::Image>(PanelSprite({.width = 150,
                                  .height = 50,
                                  .fill = palette::CreamLight,
                                  .line_width = 3,
                                  .radius = 16}))
        .raycast_target = false;
    auto& panel = o.add<CatLevelCanvas>();
    auto& lv = layout::Label(ui::create(o, "Lv", {52, 40}, {-44, 0}), "", 20, palette::Cocoa, true);
    lv.best_fit = true;
    lv.min_size = 12;
    panel._lv_text = &lv;
    panel._bar_Level = &Gauge_Put(o, "Bar_Level", {84, 14}, {22, 9}, kLevelColour).add<Bar>();
    panel._bar_Tai = &Gauge_Put(o, "Bar_Tai", {84, 14}, {22, -10}, kTaiColour).add<Bar>();
    o.set_active(true);
    return panel;
}

}  // namespace

Neko_Gauge Neko_Gauge::Of(int cat) {
    // A missing or zero level becomes 1, which keeps the index level - 1 below from going
    // negative. The table needs an entry for each level under the maximum; the last level never
    // reads it.
    const int level = std::clamp(value_of(D::Neko_Level, cat), 1, DateLoad::Neko_LevelMax);
    Neko_Gauge g{};
    if (level >= DateLoad::Neko_LevelMax) {
        g.level_max = 1;
        g.level_cnt = 1;
        g.level_text = "Max";
    } else {
        g.level_max =
            static_cast<float>(DateLoad::Neko_LevelUp_Max[static_cast<size_t>(level - 1)]);
        g.level_cnt = static_cast<float>(value_of(D::Neko_Level_Cnt, cat));
        g.level_text = std::to_string(level);
    }
    g.tai_max = static_cast<float>(DateLoad::Neko_Tai_Max);
    g.tai_cnt = static_cast<float>(value_of(D::Neko_Tai_Cnt, cat));
    return g;
}

GameObject& Gauge_Put(GameObject& parent, std::string name, engine::Vec2 size,
                      engine::Vec2 position, uint32_t colour) {
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    GameObject& o = ui::create(parent, std::move(name), size, position);
    o.add<ui::Image>(PanelSprite({.width = w,
                                  .height = h,
                                  .fill = palette::CreamDeep,
                                  .line_width = 2,
                                  .radius = static_cast<float>(h) / 2}))
        .raycast_target = false;
    const float inset = 3;
    // With a size of 84 by 14 the fill is 78 by 8 and sits at x = -42 + 3 = -39. The pivot on its
    // left edge keeps that edge in place when the width changes.
    GameObject& fill = ui::create(o, "BarColor", {size.x - 2 * inset, size.y - 2 * inset},
                                  {-size.x / 2 + inset, 0});
    ui::rect_of(fill).set_pivot({0, 0.5f});
    auto& image = fill.add<ui::Image>();
    image.color = engine::Color::rgb(colour);
    image.raycast_target = false;
    return o;
}

// ---- a panel ----

CatLevelCanvas::CatLevelCanvas() {
    expose("_nam", &CatLevelCanvas::_nam);
    expose("_syu", &CatLevelCanvas::_syu);
    expose("_befor_lv", &CatLevelCanvas::_befor_lv);
    expose("_befor_Tai", &CatLevelCanvas::_befor_Tai);
    expose("_visible", &CatLevelCanvas::_visible);
    expose("_visible_Max", &CatLevelCanvas::_visible_Max);
    expose("_visible_Cnt", &CatLevelCanvas::_visible_Cnt);
    expose("plusX", &CatLevelCanvas::plusX);
    expose("plusY", &CatLevelCanvas::plusY);
}

void CatLevelCanvas::bar_syoki_set() {
    if (_syu < 0) return;
    const Neko_Gauge g = Neko_Gauge::Of(_syu);
    if (Bar* bar = _bar_Level.get()) {
        bar->SetBar(g.level_max);
        bar->SetCnt(g.level_cnt);
    }
    if (Bar* bar = _bar_Tai.get()) {
        bar->SetBar(g.tai_max);
        bar->SetCnt(g.tai_cnt);
    }
    if (_lv_text) _lv_text->text = g.level_text == "Max" ? g.level_text : "LV" + g.level_text;
    // The raw level is kept, not the clamped one, because late_update compares against the raw
    // value; a stored 1 for a level of 0 would force a full refresh every frame.
    _befor_lv = value_of(D::Neko_Level, _syu);
    _befor_Tai = static_cast<int>(g.tai_cnt);
}

void CatLevelCanvas::late_update() {
    GameObject* figure = _cat_obj.get();
    if (!figure) {
        object().destroy();
        return;
    }
    const engine::Vec3 feet = figure->transform().position();
    // The offsets are added to the position as they are, so the panel's scale does not change
    // them.
    transform().set_position({feet.x + plusX, feet.y + plusY, feet.z});
    if (_syu >= 0 && (value_of(D::Neko_Tai_Cnt, _syu) != _befor_Tai ||
                      value_of(D::Neko_Level, _syu) != _befor_lv)) {
        bar_syoki_set();
    } else if (_syu >= 0) {
        // Plays counted at the same level and stamina: only the level gauge moves.
        const Neko_Gauge g = Neko_Gauge::Of(_syu);
        if (Bar* bar = _bar_Level.get()) bar->SetCnt(g.level_cnt);
    }
    // Exactly 999 switches the countdown off. The test is for below zero, so a lifetime of 3 with
    // frames of 0.5 reaches 0 on the sixth frame and ends on the seventh.
    if (_visible && _visible_Max != 999) {
        _visible_Cnt -= engine().time().delta;
        if (_visible_Cnt < 0) object().destroy();
    }
}

// ---- the host ----

CatLevelMangaer::CatLevelMangaer() {
    expose("_hai_cnt", &CatLevelMangaer::_hai_cnt);
    expose("_bar_scale", &CatLevelMangaer::_bar_scale);
}

void CatLevelMangaer::Canvas_Put(GameObject& figure, int nam, int syu) {
    if (nam < 0 || nam >= _hai_cnt) return;
    if (_obj.size() < static_cast<size_t>(_hai_cnt)) _obj.resize(static_cast<size_t>(_hai_cnt));
    engine::Ref<CatLevelCanvas>& slot = _obj[static_cast<size_t>(nam)];
    // An occupied slot is only emptied: the new figure and cat number are ignored, so showing
    // another cat there takes a second call or Canvas_Destroy first.
    if (CatLevelCanvas* shown = slot.get()) {
        shown->object().destroy();
        slot = nullptr;
        return;
    }
    CatLevelCanvas& panel = level_panel(object(), nam);
    panel.transform().local_scale = {_bar_scale, _bar_scale};
    panel._nam = nam;
    panel._syu = syu;
    panel._cat_obj = figure.ref();
    panel._visible = _visible;
    panel._visible_Max = _visible_Max;
    panel._visible_Cnt = _visible_Max;
    panel.plusX = plusX;
    panel.plusY = plusY;
    // Must follow the assignment of _syu, since with the default of -1 it returns without filling
    // anything.
    panel.bar_syoki_set();
    // The hidden panel is still stored in the slot, so the next call for that slot removes it
    // instead of showing one.
    if (syu < 0) panel.object().set_active(false);
    slot = &panel;
}

void CatLevelMangaer::Canvas_Destroy(int nam) {
    // Checked against the vector's size, not _hai_cnt, because the vector stays empty until the
    // first Canvas_Put.
    if (nam < 0 || static_cast<size_t>(nam) >= _obj.size()) return;
    if (CatLevelCanvas* shown = _obj[static_cast<size_t>(nam)].get()) shown->object().destroy();
    _obj[static_cast<size_t>(nam)] = nullptr;
}

CatLevelMangaer& CatLevel_Put(GameObject& parent, int slots) {
    GameObject& host = layout::Stretched(parent, "CatLevelMangaer");
    auto& levels = host.add<CatLevelMangaer>();
    levels._hai_cnt = slots;
    return levels;
}

}  // namespace whisk
