/*
 * Builds the cooking panel and runs its equipment tabs, which choose whose dishes the list below
 * shows. TyouriCanvas_Put creates the objects and hands the manager references to the parts that
 * change. Tab_Set then paints the tabs from what is owned, and Syoki marks the slots in use. A
 * press goes through Btn_Kigu, which switches the list and lets Tab_Serect move the highlight.
 * _before_Btn_Nam holds the chosen tab and has to agree with the highlighted one, since the next
 * switch uses it to find the tab to repaint.
 */
#include "game/kitchen/BtnKiguManager.hpp"

#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/kitchen/Conpleet.hpp"
#include "game/kitchen/CookMainManagaer.hpp"
#include "game/kitchen/CookRules.hpp"
#include "game/kitchen/RyouriItemTableView.hpp"
#include "game/state/AudioManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

using D = DateManager;
using engine::GameObject;
namespace ui = engine::ui;

// A number outside the array reads as -1, the level of a locked slot; a negative one becomes a
// huge size_t and fails the same test.
int level_of(int kigu) {
    return static_cast<size_t>(kigu) < D::Kigu_Level.size()
               ? D::Kigu_Level[static_cast<size_t>(kigu)]
               : -1;
}

// States 1 (cooking) and 2 both count as in use; a slot outside the array counts as free.
bool busy(int kigu) {
    const int state = static_cast<size_t>(kigu) < D::Kigu_Jyoutai.size()
                          ? D::Kigu_Jyoutai[static_cast<size_t>(kigu)]
                          : -1;
    return state == 1 || state == 2;
}

void set_background(const engine::Ref<ui::Image>& image, const engine::Sprite& sprite) {
    if (ui::Image* i = image.get()) i->set_sprite(sprite);
}

}  // namespace

// TyouriCanvas_Put binds the buttons to \"Btn_Kigu\" and \"Btn_Exit\" by these strings, so both
// ends must change together.
BtnKiguManager::BtnKiguManager() {
    answer("Syoki", &BtnKiguManager::Syoki);
    answer("Btn_Kigu", &BtnKiguManager::Btn_Kigu);
    answer("Btn_Exit", &BtnKiguManager::Btn_Exit);
    expose("_before_Btn_Nam", &BtnKiguManager::_before_Btn_Nam);
}

void BtnKiguManager::awake() {
    Tab_Set();
}

// Tab 0 is the chosen one from the start (Tab_Set); a list opened before the tabs' first frame
// has chosen its own by then.
void BtnKiguManager::start() {
    Syoki();
}

// Repaints every tab from the current levels. The lock and the equipment picture are opposites, so
// exactly one of them is switched on for each slot.
void BtnKiguManager::Tab_Set() {
    for (int i = 0; i < Kigu_Cnt; ++i) {
        const auto s = static_cast<size_t>(i);
        const bool owned = CookRule::Kigu_Owned(i);
        _lookObj[s].set_active(!owned);
        _kiguObj[s].set_active(owned);
        set_background(_btn_haikei[s], owned ? btn_kigu_on : btn_kigu_off);
        if (GameObject* stars = _starAll[s].get()) {
            stars->set_active(owned);
            if (owned) start_Set(level_of(i), *stars);
        }
    }
    // The chosen tab keeps its colour.
    if (CookRule::Kigu_Owned(_before_Btn_Nam))
        set_background(_btn_haikei[static_cast<size_t>(_before_Btn_Nam)], btn_kigu_aka);
}

void BtnKiguManager::Syoki() {
    for (int i = 0; i < Kigu_Cnt; ++i) _stopObj[static_cast<size_t>(i)].set_active(busy(i));
}

// Level 3 shows S1 to S3 and hides S4 and S5; 0 or less hides all five, and a level above 5 shows
// no more than five.
void BtnKiguManager::start_Set(int lv, GameObject& obj) {
    for (int k = 1; k <= 5; ++k) {
        if (GameObject* star = obj.find("S" + std::to_string(k))) star->set_active(k <= lv);
    }
}

// Moves the highlight only; loading the list is left to Btn_Kigu. The old tab is repainted before
// the new one, so choosing the same tab twice still leaves it highlighted.
void BtnKiguManager::Tab_Serect(int nam) {
    if (nam < 0 || nam >= Kigu_Cnt) return;
    if (CookRule::Kigu_Owned(_before_Btn_Nam))
        set_background(_btn_haikei[static_cast<size_t>(_before_Btn_Nam)], btn_kigu_on);
    set_background(_btn_haikei[static_cast<size_t>(nam)], btn_kigu_aka);
    _before_Btn_Nam = nam;
}

void BtnKiguManager::Btn_Kigu(int nam) {
    // A locked tab or the one already chosen does nothing, not even a sound, so the list is not
    // set up again needlessly.
    if (nam < 0 || nam >= Kigu_Cnt || !CookRule::Kigu_Owned(nam) || nam == _before_Btn_Nam) return;
    if (RyouriItemTableViewController* list = _ryouriController.get()) list->Syokiset(nam);
    Tab_Serect(nam);
    AudioManager::SE("SE0");
}

void BtnKiguManager::Btn_Exit() {
    if (CookMainManagaer* main = _cookMainManagaer.get()) main->Btn_Cook_End();
    // The panel is hidden, not destroyed, so the tabs, the list and the chosen tab are still there
    // at the next opening. It closes even if the main manager is gone.
    _tyouriCanvasObj.set_active(false);
}

// ---- the panel ----

BtnKiguManager& TyouriCanvas_Put(GameObject& screen) {
    GameObject& panel = layout::Stretched(screen, "TyouriCanvas");
    // The panel covers the kitchen and takes every touch that lands on it.
    panel.add<ui::Image>().color = engine::Color::rgb(palette::Cream);
    // The tabs' manager holds the tabs; the close button is its too.
    GameObject& row = layout::Stretched(panel, "BtnKiguManager");
    // The manager sits on the row, so the tabs and the close button all bind to the row, although
    // the close button lies in the header.
    BtnKiguManager& tabs = row.add<BtnKiguManager>();
    tabs._tyouriCanvasObj = &panel;
    tabs.btn_kigu_on = MySpriteSheetManager::Picture("UI", "btn_kigu_on");
    tabs.btn_kigu_off = MySpriteSheetManager::Picture("UI", "btn_kigu_off");
    tabs.btn_kigu_aka = MySpriteSheetManager::Picture("UI", "btn_kigu_aka");

    GameObject& header = ui::create(panel, "Header", {720, 96}, {0, 592});
    header.add<ui::Image>().color = engine::Color::rgb(palette::Caramel);
    GameObject& title = ui::create(header, "Title", {400, 80});
    layout::Label(title, Language1::Gengo(24), 40, palette::CreamLight, true);
    GameObject& exit = ui::create(header, "BtnExit", {168, 72}, {262, 0});
    exit.add<ui::Image>(PanelSprite({.width = 168,
                                     .height = 72,
                                     .fill = palette::CreamLight,
                                     .line_width = 3,
                                     .radius = 20,
                                     .lip = palette::WoodLight}));
    exit.add<ui::Button>().bind(row, "Btn_Exit");
    GameObject& exit_label = ui::create(exit, "Label", {150, 60}, {0, 3});
    layout::Label(exit_label, Language1::Gengo(2), 28, palette::Cocoa, true).best_fit = true;

    Conpleet_Put(panel, {0, 508});

    const engine::Sprite lock = MySpriteSheetManager::Picture("UI", "look");
    const engine::Sprite star = MySpriteSheetManager::Picture("UI", "star_On");
    for (int i = 0; i < BtnKiguManager::Kigu_Cnt; ++i) {
        const auto s = static_cast<size_t>(i);
        // Four tabs to a row, at x -261, -87, 87 and 261. With a width of 168 and a step of 174
        // the gap is 6, the same as between the rows (110 apart, 104 high).
        const float x = -261 + 174.f * static_cast<float>(i % 4);
        const float y = i < 4 ? 404 : 294;
        GameObject& tab = ui::create(row, "BtnKigu" + std::to_string(i), {168, 104}, {x, y});
        tabs._btn_haikei[s] = &tab.add<ui::Image>(tabs.btn_kigu_on);
        // The slot number travels with the press and arrives as nam in Btn_Kigu.
        tab.add<ui::Button>().bind(row, "Btn_Kigu", i);
        GameObject& kigu = ui::create(tab, "kigu", {76, 76}, {0, 12});
        layout::Picture(kigu, "kigu_all", "kigu_all_" + std::to_string(i));
        tabs._kiguObj[s] = &kigu;
        GameObject& look = ui::create(tab, "look", {52, 52}, {0, 4});
        layout::Look(look, lock);
        tabs._lookObj[s] = &look;
        GameObject& stars = ui::create(tab, "Star", {110, 22}, {0, -34});
        for (int k = 0; k < 5; ++k) {
            // start_Set finds the stars by these names, S1 to S5, so they count from 1 while k
            // counts from 0. Five stars of 22 fill the 110 of their holder.
            GameObject& st = ui::create(stars, "S" + std::to_string(k + 1), {22, 22},
                                        {-44 + 22.f * static_cast<float>(k), 0});
            layout::Look(st, star);
        }
        tabs._starAll[s] = &stars;
        // The mark sits flush in the tab's upper right corner: 62 + 22 is half the width of 168,
        // and 30 + 22 half the height of 104.
        GameObject& stop = ui::create(tab, "stop", {44, 44}, {62, 30});
        layout::Picture(stop, "Kitchen", "Kigu_Stop");
        tabs._stopObj[s] = &stop;
    }

    tabs._ryouriController = &RyouriList_Put(panel, {700, 840}, {0, -212});
    // The link goes both ways: the tabs switch the list, and the list can reach the tabs.
    tabs._ryouriController->_btnKiguManager = &tabs;
    return tabs;
}

}  // namespace whisk
