/*
 * Shows the current visit on the town map as one button whose picture, place and countdown follow
 * the shared visit state. In Neko_Map_Date, entry 0 is the state (0 or less for no visit, 1 for
 * waiting, 2 for a cat that can be tapped), entry 1 picks a known cat's face and entry 2 the spot.
 * Syoki_Set() places the icon, update() watches for the end of the wait, and image_set() picks the
 * picture and decides whether a tap opens the card game or explains the lock.
 */
#include "game/cats/CatMapMangaer.hpp"

#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/cats/CatRules.hpp"
#include "game/cats/MapTimeMangaer.hpp"
#include "game/guide/HelpTarget.hpp"
#include "game/kitchen/Conpleet.hpp"
#include "game/state/AudioManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/ui/AlertView.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

using D = DateManager;

// A missing entry reads as -1, which Syoki_Set() takes as no visit and hides the icon.
int map_date(size_t i) {
    return i < D::Neko_Map_Date.size() ? D::Neko_Map_Date[i] : -1;
}

// The visitor of the visit under way, by the arrival order.
int visitor() {
    const int n = D::Neko_Map_Cnt;
    return n >= 0 && n < D::Neko_Cnt ? D::Neko_Map_Put[static_cast<size_t>(n)] : -1;
}

// A cat outside the array counts as -2, the level of a visitor still locked.
int level_of(int cat) {
    return cat >= 0 && static_cast<size_t>(cat) < D::Neko_Level.size()
               ? D::Neko_Level[static_cast<size_t>(cat)]
               : -2;
}

}  // namespace

CatMapMangaer::CatMapMangaer() {
    answer("Syoki_Set", &CatMapMangaer::Syoki_Set);
    answer("Btn_Cat", &CatMapMangaer::Btn_Cat);
    expose("_move", &CatMapMangaer::_move);
    expose("_catPut", &CatMapMangaer::_catPut);
    expose("_icon", &CatMapMangaer::_icon);
}

// Can be called again whenever the visit changes. _catPut is set to true before image_set(), which
// clears it for a locked cat; the other way round, the lock would be lost.
void CatMapMangaer::Syoki_Set() {
    const int state = map_date(0);
    if (state <= 0) {
        _btn_cat.set_active(false);
        _move = false;
        return;
    }
    const int spot = map_date(2);
    // With an unknown spot or a missing marker the icon simply keeps its last position.
    if (spot >= 0 && static_cast<size_t>(spot) < _target.size() && _btn_cat) {
        if (engine::GameObject* at = _target[static_cast<size_t>(spot)].get()) {
            _btn_cat->transform().local_position = at->transform().local_position;
        }
    }
    _btn_cat.set_active(true);
    _move = true;
    _catPut = true;
    image_set();
    if (state == 1) text_put();
}

// Polls the state while _move is set. Once it is no longer 1, the part below runs a single time,
// since clearing _move stops further updates until the next Syoki_Set().
void CatMapMangaer::update() {
    if (!_move) return;
    if (map_date(0) == 1) {
        text_put();
        return;
    }
    // The wait has just ended while the map is shown.
    _move = false;
    image_set();
    if (_textTime) _textTime->text.clear();
    _timeObj.set_active(false);
}

void CatMapMangaer::text_put() {
    _timeObj.set_active(true);
    if (_textTime) _textTime->text = CatRules::Time_Text(MapTimeMangaer::Time_keika);
}

// Picture 0 stands for the wait. A visitor at level 0 shows its own face, entry 1 plus 2, so a
// stored 3 gives picture 5. Others get 1, the stranger, or 12 when locked.
void CatMapMangaer::image_set() {
    int icon = 0;
    if (map_date(0) != 1) {
        const int cat = visitor();
        if (level_of(cat) == 0) {
            icon = map_date(1) + 2;
        } else {
            // This must come before the test for -2 below, as it may raise the visitor to -1 and
            // so open the card game in the same pass.
            cat_put_chk();
            icon = 1;
            if (level_of(cat) == -2) {
                _catPut = false;
                icon = 12;
            }
        }
    }
    _icon = icon;
    if (_catImage) {
        _catImage->set_sprite(
            MySpriteSheetManager::Picture("cat_icon-01", "cat_icon-01_" + std::to_string(icon)));
    }
}

// Changes only level -2, and only to -1. The new level is kept in the shared state, so a visitor
// once let in isn't locked again if the recipe average later drops.
void CatMapMangaer::cat_put_chk() {
    const int cat = visitor();
    if (level_of(cat) != -2) return;
    if (CatRules::Cat_Put_Chk(D::Neko_Map_Cnt, Conpleet::My_Conpleet(), Conpleet::My_Average())) {
        D::Neko_Level[static_cast<size_t>(cat)] = -1;
    }
}

void CatMapMangaer::Btn_Cat() {
    // Taps during the wait do nothing, although the icon is already a button.
    if (map_date(0) != 2) return;
    if (_catPut) {
        if (_mapMainManager) _mapMainManager->send("Btn_Cat_In");
        return;
    }
    AlertViewOptions options;
    options.okButtonTitle = Language1::Gengo(9);
    options.okButtonDelegate = [] { AudioManager::SE("SE0"); };
    MasegeAlertViewController::Show(CatRules::Cat_Lock_Text(D::Neko_Map_Cnt), options);
}

CatMapMangaer& CatMap_Put(engine::GameObject& spots, engine::GameObject& map) {
    namespace ui = engine::ui;
    CatMapMangaer& icon = spots.add<CatMapMangaer>();
    icon._mapMainManager = map.ref();
    for (size_t i = 0; i < icon._target.size(); ++i) {
        icon._target[i] = spots.find("CatSpot" + std::to_string(i));
    }

    engine::GameObject& btn = ui::create(spots, "Btn_Cat", {128, 128});
    // A soft shadow under the badge, as everything that stands on the ground has.
    ui::create(btn, "Kage", {112, 24}, {0, -58})
        .add<ui::Image>(ShadowSprite(96, 12, 6, 8))
        .raycast_target = false;
    icon._catImage =
        &layout::Picture(ui::create(btn, "Icon", {128, 128}), "cat_icon-01", "cat_icon-01_0", true);
    // The press goes to the spots object rather than the button, because that is where the
    // CatMapMangaer component was added.
    btn.add<ui::Button>().bind(spots, "Btn_Cat");
    Help_Target(btn, CatMapMangaer::Help_Cat);
    icon._btn_cat = btn.ref();

    engine::GameObject& plate = ui::create(btn, "CatTime", {196, 46}, {0, -84});
    plate
        .add<ui::Image>(PanelSprite({.width = 196,
                                     .height = 46,
                                     .fill = palette::CreamLight,
                                     .line_width = 3,
                                     .radius = 23}))
        .raycast_target = false;
    auto& time =
        layout::Label(ui::create(plate, "Text", {180, 40}, {0, 1}), "", 24, palette::Cocoa, true);
    time.best_fit = true;
    time.min_size = 14;
    icon._textTime = &time;
    icon._timeObj = plate.ref();
    plate.set_active(false);

    // Comes last: it needs the spots, picture and text set above, and it may show the countdown
    // plate that was just hidden.
    icon.Syoki_Set();
    return icon;
}

}  // namespace whisk
