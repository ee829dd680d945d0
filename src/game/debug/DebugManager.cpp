/*
 * Builds the debug panel's objects and carries out what its controls ask for. Debug_Put creates
 * the canvas, tab, card and pages and stores references to them in the component; the buttons name
 * an operation, and the constructor ties those names to methods. Most operations change
 * DateManager's static state, directly or through DebugRules, and end in syoki, which rewrites the
 * panel from that state and drops anything typed. A typed number takes two steps: a Text method
 * parses it into a my_ field, then a button applies it. The page 4 consoles are refreshed by watch
 * on each update while the panel is active.
 */
#include "game/debug/DebugManager.hpp"

#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/value.hpp"
#include "game/cafe/CafeManager.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/debug/DebugRules.hpp"
#include "game/screens/MenuManager.hpp"
#include "game/screens/MenuRyouri.hpp"
#include "game/state/AudioManager.hpp"
#include "game/ui/Layers.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

using D = DateManager;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

constexpr int kFood99 = 18;  // the food Btn_Food99 fills: pancakes
constexpr int kDrink99 = 0;  // the drink Btn_Drink99 fills: hot coffee
// Last dish index of the left console on page 2; the right one starts at the next index, 31.
constexpr int kFirstColumnLast = 30;

// The entry shows the value in play, greyed, until something is typed.
void show_value(const engine::Ref<ui::InputField>& f, const std::string& value) {
    ui::InputField* field = f.get();
    if (!field) return;
    // Cleared without a notification, because the change handler set by typed_to would otherwise
    // run and parse the empty text as if it had been typed.
    field->set_text_without_notify("");
    if (ui::Text* hint = field->placeholder.get()) hint->text = value;
}

// A page button's face: lit for the page shown.
engine::Sprite page_face(bool lit) {
    // Both states share one size, matching the 128 by 60 page buttons made in Debug_Put, so
    // switching pages changes only the fill.
    return PanelSprite({.width = 128,
                        .height = 60,
                        .fill = lit ? palette::Caramel : palette::CreamLight,
                        .line_width = 3,
                        .radius = 14});
}

}  // namespace

// The names given to answer are the strings the controls pass to bind, so renaming an operation
// means changing the string in both places. Operations that take an index or a count also state
// the range of their argument.
DebugManager::DebugManager() {
    expose("my_speed", &DebugManager::my_speed);
    expose("my_money", &DebugManager::my_money);
    expose("my_cafe", &DebugManager::my_cafe);
    expose("my_lv", &DebugManager::my_lv);
    answer("Btn_Debug", &DebugManager::Btn_Debug);
    // Both ends belong to the range: with Pages at 5 the argument runs from 0 to 4, the valid
    // indexes of _screen and _btn_page.
    answer("Btn_Page", &DebugManager::Btn_Page, engine::ArgRange{0, Pages - 1});
    answer("Btn_Exit", &DebugManager::Btn_Exit);
    answer("Btn_CafeOpen_OnOff", &DebugManager::Btn_CafeOpen_OnOff);
    answer("Btn_My_Ryouri_Auto", &DebugManager::Btn_My_Ryouri_Auto);
    answer("Btn_Auto", &DebugManager::Btn_Auto);
    // One argument per equipment, the same indexes equipment_page hands to its buttons and syoki
    // uses for _kigu_Text.
    answer("Btn_Kigu_OnOff", &DebugManager::Btn_Kigu_OnOff, engine::ArgRange{0, D::_kiguCnt - 1});
    const engine::ArgRange books{0, D::Recipe_Book_Max - 1};
    answer("Btn_Recipe_On", &DebugManager::Btn_Recipe_On, books);
    answer("Btn_Recipe_Off", &DebugManager::Btn_Recipe_Off, books);
    answer("Btn_Kaihatu_Ryouri_On", &DebugManager::Btn_Kaihatu_Ryouri_On);
    answer("Btn_Kaihatu_Ryouri_Off", &DebugManager::Btn_Kaihatu_Ryouri_Off);
    answer("Btn_Zairyou_Get_On", &DebugManager::Btn_Zairyou_Get_On);
    answer("Btn_Zairyou_Get_Off", &DebugManager::Btn_Zairyou_Get_Off);
    answer("Btn_Food99", &DebugManager::Btn_Food99);
    answer("Btn_Drink99", &DebugManager::Btn_Drink99);
    answer("Btn_Ryouri_Clear", &DebugManager::Btn_Ryouri_Clear);
    answer("Btn_Food_Clear", &DebugManager::Btn_Food_Clear);
    answer("Btn_Drink_Clear", &DebugManager::Btn_Drink_Clear);
    answer("Btn2_Dai_Food_Clear", &DebugManager::Btn2_Dai_Food_Clear);
    answer("Btn2_Dai_Drink_Clear", &DebugManager::Btn2_Dai_Drink_Clear);
    // A number of tables, not an index, so the range starts at 1 where the ones above start at 0.
    answer("Btn2_Dai_Food", &DebugManager::Btn2_Dai_Food,
           engine::ArgRange{1, D::Desk_Food_Hanbai_Max});
    answer("Btn2_Dai_Drink", &DebugManager::Btn2_Dai_Drink,
           engine::ArgRange{1, D::Desk_Drink_Hanbai_Max});
    answer("Btn_Saisei_05", &DebugManager::Btn_Saisei_05);
    answer("Btn_Saisei_1", &DebugManager::Btn_Saisei_1);
    answer("Btn_Saisei_2", &DebugManager::Btn_Saisei_2);
    answer("Btn_Saisei_10", &DebugManager::Btn_Saisei_10);
    answer("Btn_Saisei_100", &DebugManager::Btn_Saisei_100);
    answer("TextSpeed", &DebugManager::TextSpeed);
    answer("Btn_Saisei_Input", &DebugManager::Btn_Saisei_Input);
    answer("TextOkane", &DebugManager::TextOkane);
    answer("Btn_Okane", &DebugManager::Btn_Okane);
    answer("TextCafePoint", &DebugManager::TextCafePoint);
    answer("Btn_CafePoint", &DebugManager::Btn_CafePoint);
    answer("TextCafeLevel", &DebugManager::TextCafeLevel);
    answer("Btn_CafeLevel", &DebugManager::Btn_CafeLevel);
    answer("Btn3_Riset", &DebugManager::Btn3_Riset);
    answer("Btn4_Riset", &DebugManager::Btn4_Riset);
    answer("screenn4_btn_BtnPut", &DebugManager::screenn4_btn_BtnPut);
    answer("screen4HelpOn", &DebugManager::screen4HelpOn);
    answer("screen4HelpOff", &DebugManager::screen4HelpOff);
    answer("screen4BtnCat", &DebugManager::screen4BtnCat);
    answer("Btn_Clear", &DebugManager::Btn_Clear);
    answer("Btn_Title", &DebugManager::Btn_Title);
    answer("Android_Exit", &DebugManager::Android_Exit);
}

// Looks up the screens once and keeps references to them; code that uses one tests it first and
// skips that step when it is empty. The panel, its pages and its page buttons are all switched off
// here, so Btn_Debug has to switch each of them on again.
void DebugManager::start() {
    _dateMangaer = DateManager::Live();
    _menuManager = engine().find_component<MenuManager>();
    _menuRyouri = engine().find_component<MenuRyouri>();
    _cafeManager = engine().find_component<CafeManager>();
    _cafeTimeManger = engine().find_component<CafeTimeManger>();
    syoki();
    _panel.set_active(false);
    for (const engine::ObjectRef& page : _screen) page.set_active(false);
    for (const engine::ObjectRef& button : _btn_page) button.set_active(false);
}

void DebugManager::update() {
    // The texts watch fills are built anew on each call, so that work is skipped while the panel
    // is closed.
    if (Open()) watch();
}

// Openness is not stored separately: the panel object's own active flag is the answer, and an
// empty reference counts as closed.
bool DebugManager::Open() const {
    const GameObject* panel = _panel.get();
    return panel && panel->active_self();
}

// ---- opening and paging ----

void DebugManager::Btn_Debug() {
    AudioManager::SE("SE0");
    _panel.set_active(true);
    for (const engine::ObjectRef& button : _btn_page) button.set_active(true);
    // Opening starts at page 0, whichever page was last shown. Btn_Exit switched every page off,
    // so this call is also what makes one visible, and it fills the texts.
    Btn_Page(0);
}

// Shows page n and lights its button by comparing each index with n. A value outside 0 to 4 would
// match none and leave the card without a page, which is why the argument range is declared in the
// constructor.
void DebugManager::Btn_Page(int n) {
    for (int i = 0; i < Pages; ++i) {
        const size_t k = static_cast<size_t>(i);
        _screen[k].set_active(i == n);
        GameObject* button = _btn_page[k].get();
        // The face is null when the button reference is empty and also when the object has no
        // image; either way only the repainting is skipped.
        if (ui::Image* face = button ? button->get<ui::Image>() : nullptr)
            face->set_sprite(page_face(i == n));
    }
    // This also throws away a number typed but not yet applied, so changing pages cancels a
    // pending entry.
    syoki();
    // Fills the watched texts at once rather than leaving them until the next update.
    watch();
}

// Switching the panel off makes Open false, which stops the per-frame refresh. Pages and buttons
// are switched off one by one as well, matching what Btn_Debug and Btn_Page switch on.
void DebugManager::Btn_Exit() {
    AudioManager::SE("SE0");
    for (const engine::ObjectRef& page : _screen) page.set_active(false);
    for (const engine::ObjectRef& button : _btn_page) button.set_active(false);
    _panel.set_active(false);
}

// ---- the operations ----

void DebugManager::Btn_CafeOpen_OnOff() {
    // Any value but 1 counts as closed: 1 becomes 0, while 0 or another number becomes 1.
    D::CafeOpen = D::CafeOpen == 1 ? 0 : 1;
    syoki();
}

void DebugManager::Btn_My_Ryouri_Auto() {
    D::My_Ryouri_Auto = !D::My_Ryouri_Auto;
    syoki();
}

void DebugManager::Btn_Auto() {
    // The same flag as Btn_My_Ryouri_Auto, so pressing one button and then the other brings back
    // the first setting. Both captions are rewritten by syoki.
    Btn_My_Ryouri_Auto();
}

void DebugManager::Btn_Kigu_OnOff(int n) {
    DebugRules::Kigu_OnOff(n);
    syoki();
}

void DebugManager::Btn_Recipe_On(int n) {
    // The wanted state is passed outright, unlike the equipment buttons, which have a single
    // operation for both directions.
    DebugRules::Recipe(n, true);
    syoki();
}

void DebugManager::Btn_Recipe_Off(int n) {
    DebugRules::Recipe(n, false);
    syoki();
}

void DebugManager::Btn_Kaihatu_Ryouri_On() {
    DebugRules::Kaihatu_All(true);
    syoki();
}

void DebugManager::Btn_Kaihatu_Ryouri_Off() {
    DebugRules::Kaihatu_All(false);
    syoki();
}

void DebugManager::Btn_Zairyou_Get_On() {
    DebugRules::Zairyou_All(true);
    syoki();
}

void DebugManager::Btn_Zairyou_Get_Off() {
    DebugRules::Zairyou_All(false);
    syoki();
}

void DebugManager::Btn_Food99() {
    // Stock changes go through board_changed instead of plain syoki, because the dish board and
    // the café's opening depend on the stock too.
    DebugRules::Stock_Full(kFood99);
    board_changed();
}

void DebugManager::Btn_Drink99() {
    DebugRules::Stock_Full(kDrink99);
    board_changed();
}

void DebugManager::Btn_Ryouri_Clear() {
    // The first flag covers food and the second drink, as the two narrower clears below show.
    DebugRules::Stock_Clear(true, true);
    board_changed();
}

void DebugManager::Btn_Food_Clear() {
    DebugRules::Stock_Clear(true, false);
    board_changed();
}

void DebugManager::Btn_Drink_Clear() {
    DebugRules::Stock_Clear(false, true);
    board_changed();
}

void DebugManager::Btn2_Dai_Food_Clear() {
    // The tables page has its own clear buttons under their own names; they share the code of the
    // dishes page so that both act alike.
    Btn_Food_Clear();
}

void DebugManager::Btn2_Dai_Drink_Clear() {
    Btn_Drink_Clear();
}

void DebugManager::Btn2_Dai_Food(int n) {
    // The first argument picks the kind, true for food and false for drink; n is the number of
    // tables.
    DebugRules::Desk_Max(true, n);
    // The board's table count is reset before board_changed calls Desk_Riset_Set on the same
    // board, so the board is set up with the new number of tables.
    if (MenuRyouri* board = _menuRyouri.get()) board->Desk_Cnt_Riset();
    board_changed();
}

void DebugManager::Btn2_Dai_Drink(int n) {
    DebugRules::Desk_Max(false, n);
    if (MenuRyouri* board = _menuRyouri.get()) board->Desk_Cnt_Riset();
    board_changed();
}

// The speed is written both to the game state and to the engine before syoki runs, since syoki
// shows the engine's scale and would otherwise display the old one. No check is made here: the
// presets pass constants, and Btn_Saisei_Input checks the typed value first.
void DebugManager::speed(float s) {
    D::My_timeScale = s;
    engine().set_time_scale(s);
    syoki();
}

void DebugManager::Btn_Saisei_05() {
    speed(0.5f);
}

void DebugManager::Btn_Saisei_1() {
    speed(1);
}

void DebugManager::Btn_Saisei_2() {
    speed(2);
}

void DebugManager::Btn_Saisei_10() {
    speed(10);
}

void DebugManager::Btn_Saisei_100() {
    speed(100);
}

void DebugManager::TextSpeed(std::string text) {
    // Runs at every change of the field, so each keystroke replaces the previous result and a
    // half-typed number may be refused for a moment. What counts is the result for the text as it
    // stands when the button is pressed.
    my_speed = DebugRules::Speed_Entry(text).value_or(0);
}

// An entry that was refused changes nothing, and the field shows the value in play again.
void DebugManager::Btn_Saisei_Input() {
    // The value is 0 when nothing has been typed since the last syoki, so a press on an untouched
    // field ends in the refusing branch.
    if (DebugRules::Speed_Ok(my_speed)) {
        // speed ends with syoki itself, so only the other branch has to call it.
        speed(my_speed);
    } else {
        syoki();
    }
}

void DebugManager::TextOkane(std::string text) {
    // Accepted numbers start at 0, which leaves -1 free to mean that nothing usable was typed. The
    // upper bound is the largest int, the type of my_money.
    my_money = DebugRules::Whole_Entry(text, 0, std::numeric_limits<int>::max()).value_or(-1);
}

void DebugManager::Btn_Okane() {
    if (DebugRules::Money_Ok(my_money)) D::MoneyPoint = my_money;
    // Runs after a refusal as well: the field is emptied and shows the money in play, changed or
    // not.
    syoki();
}

void DebugManager::TextCafePoint(std::string text) {
    my_cafe = DebugRules::Whole_Entry(text, 0, std::numeric_limits<int>::max()).value_or(-1);
}

void DebugManager::Btn_CafePoint() {
    // Points follow the same rule as money, so the same check serves both.
    if (DebugRules::Money_Ok(my_cafe)) D::CafePoint = my_cafe;
    syoki();
}

void DebugManager::TextCafeLevel(std::string text) {
    // Levels start at 1, so here 0 can stand for a refused entry, where money and points need -1.
    my_lv = DebugRules::Whole_Entry(text, 1, D::CafeLevel_Max).value_or(0);
}

void DebugManager::Btn_CafeLevel() {
    if (DebugRules::Level_Ok(my_lv)) D::CafeLevel = my_lv;
    syoki();
}

void DebugManager::Btn3_Riset() {
    // The stock lists are written by syoki and not by the per-frame watch, so they stay as they
    // were while the game runs on; this button reads them again.
    syoki();
}

void DebugManager::Btn4_Riset() {
    // The same reading again for the cooking slots on page 3, which also stand still between two
    // calls of syoki.
    syoki();
}

void DebugManager::screenn4_btn_BtnPut() {
    DebugRules::Menu_All();
    // Only the tabs are shown again: setting the whole switcher up anew would open the café over
    // whichever screen is showing.
    if (MenuManager* menu = _menuManager.get()) menu->Menu_Hyouji();
    syoki();
}

void DebugManager::screen4HelpOn() {
    // The flag list itself is not among syoki's texts; with the panel open, watch shows the new
    // values at the next update.
    DebugRules::Help_All(1);
    syoki();
}

void DebugManager::screen4HelpOff() {
    DebugRules::Help_All(0);
    syoki();
}

void DebugManager::screen4BtnCat() {
    // The cats are made ready in the state before any of them is seated below.
    DebugRules::Cats_Ready();
    // Seated through the floor's own rule, so that each cat takes a spot and the café opens or
    // closes by it: slots 0 to 3 hold cats 4, 1, 2 and 3.
    if (CafeTimeManger* floor = _cafeTimeManger.get()) {
        // Empties the slots before the four cats are seated. An entry of N_Seki that is 0 or more
        // is passed on as the cat to send out, and a negative one is skipped as a free slot. The
        // size test keeps the index inside N_Seki should it hold fewer entries than there are
        // slots.
        for (int slot = 0; slot < CafeTimeManger::Slots; ++slot) {
            if (static_cast<size_t>(slot) < D::N_Seki.size() &&
                D::N_Seki[static_cast<size_t>(slot)] >= 0)
                floor->Cat_Cafe_Out(D::N_Seki[static_cast<size_t>(slot)]);
        }
        for (int cat : {4, 1, 2, 3}) floor->Cat_Cafe_In(cat);
    }
    // The café view makes its cats' figures as it opens: built again, it shows the cats just
    // seated.
    if (CafeManager* cafe = _cafeManager.get(); cafe && cafe->Open_Chk()) {
        // Closed and opened again only if it was open, so the operation never brings up a café
        // view that was not showing.
        cafe->Main_Close();
        cafe->Main_Open();
    }
    syoki();
}

void DebugManager::Btn_Clear() {
    // Checked before anything is deleted: without a game state to start afresh, the store is left
    // as it is.
    DateManager* root = _dateMangaer.get();
    if (!root) {
        engine::log("debug menu: no game state is held, so the save is not reset");
        return;
    }
    // The store is emptied before Data_syoki, because the first-run state is saved as it starts;
    // the other order would delete that new save.
    engine().store().delete_all();
    root->Data_syoki();
    // Every screen is built again on the new state; the sound comes after the reload stopped
    // what was playing.
    root->ScreenChange(2);
    AudioManager::SE("SE0");
}

void DebugManager::Btn_Title() {
    DateManager* root = _dateMangaer.get();
    // Without a state the button does nothing, neither saving nor changing the screen.
    if (!root) return;
    // Saved while the game screen is still up, before the change to the title, so that edits made
    // in the panel are kept.
    DateManager::DateSaveAll();
    root->ScreenChange(1);
}

void DebugManager::Android_Exit() {
    // Acts only when both conditions hold at the moment of the call: the platform is Android and
    // the Back key is down. On other platforms the call has no effect.
    engine::Engine& eng = engine();
    if (eng.device().platform() == engine::Platform::Android &&
        eng.input().held(engine::Key::Back)) {
        eng.device().quit();
    }
}

void DebugManager::board_changed() {
    // Without a dish board only this step is skipped; the café and the panel are still brought up
    // to date.
    if (MenuRyouri* board = _menuRyouri.get()) board->Desk_Riset_Set();
    CafeManager::Cafe_Open_Close();
    // Comes last because its texts include whether the café is open, which the call above may just
    // have changed.
    syoki();
}

// ---- the texts ----

void DebugManager::syoki() {
    // Every text is written whichever page is showing, so a page is already filled when it is
    // switched to. Operations call this after their change, since it shows only what the state
    // holds at that moment.
    layout::Set_Text(_cafeOpen_Text, DebugRules::CafeOpen_Text());
    // The speed shown is the one the engine is running at, not the stored My_timeScale.
    show_value(_speed_text, engine::Value::format_number(engine().time().scale));
    show_value(_moneyPoint_text, std::to_string(D::MoneyPoint));
    show_value(_cafePoint_text, std::to_string(D::CafePoint));
    show_value(_cafeLv_text, std::to_string(D::CafeLevel));
    // The fields were emptied without a notification, so the Text methods did not run and the
    // parsed numbers have to be dropped here. Left in place, an old number would be applied by the
    // next press although its field looks empty.
    my_speed = 0;
    my_money = -1;
    my_cafe = -1;
    my_lv = 0;
    layout::Set_Text(_ryouri_Auto, DebugRules::Ryouri_Auto_Text());
    layout::Set_Text(_jidou, DebugRules::Jidou_Text());
    for (int k = 0; k < D::_kiguCnt; ++k)
        layout::Set_Text(_kigu_Text[static_cast<size_t>(k)], DebugRules::Kigu_Text(k));
    layout::Set_Text(_book_nam, DebugRules::Book_List());
    // The dishes are split in two at index 30: 0 to 30 go to the left console and 31 up to
    // Kaihatu_Max - 1 to the right.
    layout::Set_Text(_ryourNam[0], DebugRules::Dish_List(0, kFirstColumnLast));
    layout::Set_Text(_ryourNam[1], DebugRules::Dish_List(kFirstColumnLast + 1, D::Kaihatu_Max - 1));
    layout::Set_Text(_dai_food_text, DebugRules::Dai_Food_Text());
    layout::Set_Text(_dai_drink_text, DebugRules::Dai_Drink_Text());
    // All four columns come from one call, so they describe the slots at the same moment. Their
    // order is name, state, time and dish, the order of the columns in tables_page.
    const auto slots = DebugRules::Slot_Columns();
    layout::Set_Text(_text_Kigu_Name, slots[0]);
    layout::Set_Text(_text_Kigu_Jyoutai, slots[1]);
    layout::Set_Text(_text_Kigu_Time, slots[2]);
    layout::Set_Text(_text_Kigu_Ryouri, slots[3]);
}

void DebugManager::watch() {
    // Holds the texts that change as the game runs, kept apart from syoki so that the refresh on
    // every frame does not empty an entry while someone is typing in it.
    layout::Set_Text(_kyakuUgoki, DebugRules::Floor_States());
    const CafeManager* cafe = _cafeManager.get();
    // With no café view found, the text is built as if the view were closed.
    layout::Set_Text(_text_screen4, DebugRules::Cafe_Text(cafe && cafe->Get_cafeObj_Open()));
    layout::Set_Text(_myHelp, DebugRules::Help_List());
}

// ---- the panel ----

namespace {

constexpr int kJapanese = 0;  // the menu's own words are Japanese in every language of the game

// A rectangle under parent, placed from its centre.
GameObject& box(GameObject& parent, std::string name, Vec2 size, Vec2 at = {}) {
    return ui::create(parent, std::move(name), size, at);
}

ui::Text& text(GameObject& o, std::string words, float size, uint32_t colour, bool bold = false,
               bool japanese = true) {
    // Common base of the panel's texts. Callers pass japanese as false for numbers and for lists
    // of the game's own names, and the label's language is then left alone.
    ui::Text& t = layout::Label(o, std::move(words), size, colour, bold);
    // Lets a text that is too long for its box be drawn smaller, down to size 12, instead of at
    // its full size.
    t.best_fit = true;
    t.min_size = 12;
    if (japanese) t.language = kJapanese;
    return t;
}

// A caption left-aligned in its row.
ui::Text& caption(GameObject& parent, std::string name, Vec2 size, Vec2 at, std::string words,
                  float font = 24, uint32_t colour = palette::Cocoa) {
    // Returned by reference so that a caller can keep it for later writing, as tables_page does
    // with the two table counts; most callers ignore it.
    ui::Text& t =
        text(box(parent, std::move(name), size, at), std::move(words), font, colour, true);
    t.h_align = engine::HAlign::Left;
    return t;
}

constexpr float kLip = 7;  // PanelSprite's lip, in pixels

// The three colours of a button. A lip of 0 means no lip at all, and button then gives the words
// the whole height. The defaults make the plain cream button.
struct ButtonLook {
    uint32_t fill = palette::CreamLight;
    uint32_t lip = palette::WoodLight;
    uint32_t ink = palette::Cocoa;
};
constexpr ButtonLook kStrong{palette::Caramel, palette::CaramelDeep, palette::CreamLight};
constexpr ButtonLook kDanger{palette::Cocoa, palette::WoodDark, palette::CreamLight};
// Small buttons stay flat: a lip's gloss would cross their words.
constexpr ButtonLook kFlat{palette::CreamLight, 0, palette::Cocoa};
// Marks the "on" row of recipe books against the kFlat "off" row. Its ink stays dark, unlike
// kStrong, which has light words on the same fill.
constexpr ButtonLook kFlatStrong{palette::Caramel, 0, palette::Cocoa};

// A button that sends the operation to the menu, with its caption; returns the caption.
ui::Text& button(GameObject& parent, GameObject& menu, std::string name, Vec2 size, Vec2 at,
                 std::string words, std::string op, engine::Value arg = {}, ButtonLook look = {},
                 float font = 22, bool japanese = true) {
    // Builds the object, its face, its binding and its label. The menu argument is the object
    // carrying DebugManager, while parent is merely where the button is placed.
    GameObject& b = box(parent, std::move(name), size, at);
    b.add<ui::Image>(PanelSprite({.width = static_cast<int>(size.x),
                                  .height = static_cast<int>(size.y),
                                  .fill = look.fill,
                                  .line_width = 3,
                                  .radius = 14,
                                  .lip = look.lip}));
    // Only the operation's name is stored with the argument, so op must be one of the names
    // answered in the DebugManager constructor. Operations without a parameter keep the empty
    // default.
    b.add<ui::Button>().bind(menu, std::move(op), std::move(arg));
    // The words sit on the face, above the lip.
    const float lip = look.lip ? kLip : 0;
    // A 212 by 64 button with a lip gets a label of 196 by 47 (64 - 7 - 10), raised by 3.5 to sit
    // centred on the face. A flat 38 by 52 book button gets 22 by 42 with no shift.
    return text(box(b, "Label", {size.x - 16, size.y - lip - 10}, {0, lip / 2}), std::move(words),
                font, look.ink, true, japanese);
}

// A dark box holding the text NAME: light, left-aligned, from the top, as a console shows it.
ui::Text& console(GameObject& parent, std::string name, Vec2 size, Vec2 at, float font,
                  bool japanese) {
    // The plain name belongs to the text inside, and the box takes the "_Box" suffix. The name is
    // copied here because it is moved into the text further down.
    GameObject& back = box(parent, name + "_Box", size, at);
    layout::Look(back, PanelSprite({.width = static_cast<int>(size.x),
                                    .height = static_cast<int>(size.y),
                                    .fill = palette::Cocoa,
                                    .line = palette::WoodDark,
                                    .line_width = 2,
                                    .radius = 12}));
    // The text starts empty and is filled by syoki or watch. It is 24 narrower and 20 lower than
    // the box, a margin of 12 at the sides and 10 above and below.
    ui::Text& t = text(box(back, std::move(name), {size.x - 24, size.y - 20}), "", font,
                       palette::CreamLight, false, japanese);
    t.h_align = engine::HAlign::Left;
    t.v_align = engine::VAlign::Top;
    return t;
}

// An entry of a number: what is typed in cocoa, the value in play greyed while it is empty.
ui::InputField& entry(GameObject& parent, std::string name, Vec2 size, Vec2 at) {
    // Needs three parts under one name: the face, a text for what is typed and another for the
    // placeholder. show_value later writes the value in play into the placeholder.
    GameObject& f = box(parent, std::move(name), size, at);
    f.add<ui::Image>(PanelSprite({.width = static_cast<int>(size.x),
                                  .height = static_cast<int>(size.y),
                                  .fill = palette::CreamLight,
                                  .line = palette::WoodMid,
                                  .line_width = 3,
                                  .radius = 10}));
    const Vec2 inner{size.x - 28, size.y - 14};
    // Both texts take the same rectangle, so the typed number appears exactly where the greyed
    // value was.
    ui::Text& typed = text(box(f, "Text", inner), "", 26, palette::Cocoa, false, false);
    ui::Text& hint = text(box(f, "Placeholder", inner), "", 26, palette::WoodLight, false, false);
    typed.h_align = hint.h_align = engine::HAlign::Left;
    ui::InputField& field = f.add<ui::InputField>();
    field.text_component = &typed;
    field.placeholder = &hint;
    // Room enough for the largest int, 2147483647, which has ten digits.
    field.character_limit = 12;
    return field;
}

// What was typed reaches the menu's operation as it changes.
void typed_to(ui::InputField& field, DebugManager& menu, void (DebugManager::*op)(std::string)) {
    // The handler keeps a reference to the component instead of a bare pointer and tests it at
    // each call, so a change arriving once the component is gone is ignored.
    field.on_value_changed([ref = engine::Ref<DebugManager>(&menu), op](const std::string& t) {
        if (DebugManager* m = ref.get()) (m->*op)(t);
    });
}

// Page 0: the café, the speed and the totals; the way out to the title and the save reset.
void basics_page(GameObject& page, GameObject& root, DebugManager& m) {
    // These three captions start empty because they show the state itself: syoki writes them
    // through the references stored here.
    m._cafeOpen_Text = &button(page, root, "Btn_CafeOpen_OnOff", {212, 100}, {-228, 470}, "",
                               "Btn_CafeOpen_OnOff");
    m._ryouri_Auto =
        &button(page, root, "Btn_My_Ryouri_Auto", {212, 100}, {0, 470}, "", "Btn_My_Ryouri_Auto");
    m._jidou = &button(page, root, "Btn_Auto", {212, 100}, {228, 470}, "", "Btn_Auto");

    // One row of label, entry and apply button. ref, typed and apply must belong to the same
    // value, or the number typed in one row would be parsed or applied as another.
    struct Row {
        float y;
        const char* words;
        const char* field;
        engine::Ref<ui::InputField> DebugManager::*ref;
        void (DebugManager::*typed)(std::string);
        const char* apply;
    };
    const Row rows[] = {
        {350, "ゲーム速度", "speed_text", &DebugManager::_speed_text, &DebugManager::TextSpeed,
         "Btn_Saisei_Input"},
        {170, "所持金", "moneyPoint_text", &DebugManager::_moneyPoint_text,
         &DebugManager::TextOkane, "Btn_Okane"},
        {90, "カフェポイント", "cafePoint_text", &DebugManager::_cafePoint_text,
         &DebugManager::TextCafePoint, "Btn_CafePoint"},
        {10, "カフェレベル", "cafeLv_text", &DebugManager::_cafeLv_text,
         &DebugManager::TextCafeLevel, "Btn_CafeLevel"},
    };
    for (const Row& r : rows) {
        caption(page, std::string(r.field) + "_Label", {200, 64}, {-232, r.y}, r.words);
        ui::InputField& field = entry(page, r.field, {276, 64}, {14, r.y});
        // Stores the entry in the component's field chosen by the row, which is how syoki finds it
        // again to show the value in play.
        m.*r.ref = &field;
        typed_to(field, m, r.typed);
        // The apply string serves twice, as the button's object name and as the operation it
        // calls.
        button(page, root, r.apply, {172, 64}, {246, r.y}, "決定", r.apply, {}, kStrong, 24);
    }
    const std::pair<const char*, const char*> speeds[] = {{"Btn_Saisei_05", "×0.5"},
                                                          {"Btn_Saisei_1", "×1"},
                                                          {"Btn_Saisei_2", "×2"},
                                                          {"Btn_Saisei_10", "×10"},
                                                          {"Btn_Saisei_100", "×100"}};
    // Buttons 124 wide set 136 apart, leaving gaps of 12: their centres run -272, -136, 0, 136 and
    // 272. The row sits between the speed entry and the money entry.
    for (int i = 0; i < 5; ++i) {
        const auto& [op, words] = speeds[i];
        button(page, root, op, {124, 60}, {-272 + 136.f * static_cast<float>(i), 270}, words, op);
    }
    // The limits are written out as words, so they must be changed by hand together with the
    // checks; the level's upper bound in code is D::CafeLevel_Max.
    caption(page, "Entry_Rule", {664, 40}, {0, -64},
            "数字だけ。速度は0より大きく100まで、レベルは1〜99、所持金とポイントは0以上", 18,
            palette::WoodDark);

    caption(page, "Clear_Note", {664, 40}, {0, -384}, "セーブを消すと元に戻せません", 18,
            palette::WoodDark);
    button(page, root, "Btn_Title", {320, 90}, {-170, -460}, "タイトルへ", "Btn_Title", {}, kStrong,
           28);
    button(page, root, "Btn_Clear", {320, 90}, {170, -460}, "セーブを消す", "Btn_Clear", {},
           kDanger, 28);
}

// Page 1: the equipment, the recipe books, the developed dishes and the ingredients.
void equipment_page(GameObject& page, GameObject& root, DebugManager& m) {
    caption(page, "Kigu_Heading", {664, 44}, {0, 510}, "調理器具");
    // Two columns filled row by row, even indexes on the left and odd ones on the right. Equipment
    // 5, for example, lands at x 170 and y 450 - 66 * 2 = 318.
    for (int k = 0; k < D::_kiguCnt; ++k) {
        const Vec2 at{k % 2 == 0 ? -170.f : 170.f, 450 - 66.f * static_cast<float>(k / 2)};
        // The caption is kept because syoki writes the equipment's text into it; k is both the
        // index of the reference and the argument of the button.
        m._kigu_Text[static_cast<size_t>(k)] =
            &button(page, root, "Btn_Kigu_OnOff" + std::to_string(k), {330, 58}, at, "",
                    "Btn_Kigu_OnOff", k, {}, 20, false);
    }

    caption(page, "Book_Heading", {664, 44}, {0, 190}, "レシピ本");
    m._book_nam = &console(page, "book_nam", {128, 340}, {-276, -10}, 19, false);
    // Two passes give two rows, "on" at y 130 and "off" at y 64, with the same book numbers below
    // each other.
    for (int on = 1; on >= 0; --on) {
        const float y = on ? 130.f : 64.f;
        caption(page, on ? "Book_On_Label" : "Book_Off_Label", {48, 52}, {-182, y},
                on ? "オン" : "オフ", 20);
        for (int b = 0; b < D::Recipe_Book_Max; ++b) {
            const std::string op = on ? "Btn_Recipe_On" : "Btn_Recipe_Off";
            // The object name has the book number appended, such as "Btn_Recipe_On3", while the
            // operation keeps its plain name and receives the 3 as its argument. Buttons are 38
            // wide and 42 apart, so book 3 sits at x -8.
            button(page, root, op + std::to_string(b), {38, 52},
                   {-134 + 42.f * static_cast<float>(b), y}, std::to_string(b), op, b,
                   on ? kFlatStrong : kFlat, 20);
        }
    }
    button(page, root, "Btn_Kaihatu_Ryouri_On", {250, 64}, {-75, -30}, "料理を全部開発",
           "Btn_Kaihatu_Ryouri_On");
    button(page, root, "Btn_Kaihatu_Ryouri_Off", {250, 64}, {182, -30}, "開発を全部なし",
           "Btn_Kaihatu_Ryouri_Off");
    button(page, root, "Btn_Zairyou_Get_On", {250, 64}, {-75, -110}, "材料を全部入手",
           "Btn_Zairyou_Get_On");
    button(page, root, "Btn_Zairyou_Get_Off", {250, 64}, {182, -110}, "材料を全部なし",
           "Btn_Zairyou_Get_Off");
}

// Page 2: the stock of every dish.
void dishes_page(GameObject& page, GameObject& root, DebugManager& m) {
    button(page, root, "Btn3_Riset", {212, 64}, {-228, 500}, "更新", "Btn3_Riset");
    // This caption and the next spell out the dish numbers and the amount, so they have to follow
    // kFood99 and kDrink99 if those change.
    button(page, root, "Btn_Food99", {212, 64}, {0, 500}, "料理18を99個", "Btn_Food99");
    button(page, root, "Btn_Drink99", {212, 64}, {228, 500}, "飲み物0を99個", "Btn_Drink99");
    button(page, root, "Btn_Ryouri_Clear", {212, 64}, {-228, 428}, "在庫を全部0",
           "Btn_Ryouri_Clear");
    button(page, root, "Btn_Food_Clear", {212, 64}, {0, 428}, "料理の在庫0", "Btn_Food_Clear");
    button(page, root, "Btn_Drink_Clear", {212, 64}, {228, 428}, "飲み物の在庫0",
           "Btn_Drink_Clear");
    // Two consoles of 330 at x -171 and 171 leave a gap of 12 between them. Index 0 gets the first
    // range of dishes in syoki, index 1 the rest.
    m._ryourNam[0] = &console(page, "ryourNam0", {330, 780}, {-171, 2}, 17, false);
    m._ryourNam[1] = &console(page, "ryourNam1", {330, 780}, {171, 2}, 17, false);
}

// Page 3: the serving tables and the cooking slots.
void tables_page(GameObject& page, GameObject& root, DebugManager& m) {
    // The first pass builds the food row at y 500, the second the drink row at y 420; the
    // operation names differ only in the word held by kind.
    for (int food = 1; food >= 0; --food) {
        const float y = food ? 500.f : 420.f;
        const std::string kind = food ? "Food" : "Drink";
        (food ? m._dai_food_text : m._dai_drink_text) =
            &caption(page, food ? "dai_food_text" : "dai_drink_text", {180, 60}, {-242, y}, "");
        const std::string op = "Btn2_Dai_" + kind;
        for (int n = 1; n <= 5; ++n) {
            // For food and n = 3 this makes the object "Btn2_Dai_Food3" calling Btn2_Dai_Food with
            // 3.
            button(page, root, op + std::to_string(n), {60, 60},
                   {-112 + 68.f * static_cast<float>(n - 1), y}, std::to_string(n), op, n, kFlat,
                   24);
        }
        button(page, root, op + "_Clear", {120, 60}, {272, y}, "在庫0", op + "_Clear");
    }

    caption(page, "Slot_Heading", {400, 56}, {-132, 330}, "調理スロット");
    button(page, root, "Btn4_Riset", {150, 56}, {257, 330}, "更新", "Btn4_Riset");
    // One dark box behind all four columns; each column is a text of its own, so the fields line
    // up whatever the width of their letters.
    GameObject& slots = box(page, "Slots_Box", {664, 250}, {0, 138});
    layout::Look(slots, PanelSprite({.width = 664,
                                     .height = 250,
                                     .fill = palette::Cocoa,
                                     .line = palette::WoodDark,
                                     .line_width = 2,
                                     .radius = 12}));
    struct Column {
        const char* heading;
        const char* name;
        float width;
        engine::Ref<ui::Text> DebugManager::*ref;
    };
    const Column columns[] = {
        {"器具", "text_Kigu_Name", 236, &DebugManager::_text_Kigu_Name},
        {"状態", "text_Kigu_Jyoutai", 70, &DebugManager::_text_Kigu_Jyoutai},
        {"開始時刻", "text_Kigu_Time", 250, &DebugManager::_text_Kigu_Time},
        {"料理", "text_Kigu_Ryouri", 76, &DebugManager::_text_Kigu_Ryouri},
    };
    // The left edge of the next column. The first is 236 wide, so its centre is -320 + 118 = -202,
    // and the second starts at -320 + 236 + 8 = -76.
    float x = -320;
    for (const Column& c : columns) {
        const float centre = x + c.width / 2;
        // The heading lies on the page and the column inside the box, but both are centred at x 0,
        // so one centre value lines them up.
        caption(page, std::string(c.name) + "_Heading", {c.width, 36}, {centre, 282}, c.heading, 18,
                palette::WoodDark);
        ui::Text& t = text(box(slots, c.name, {c.width, 226}, {centre, 0}), "", 19,
                           palette::CreamLight, false, false);
        t.h_align = engine::HAlign::Left;
        t.v_align = engine::VAlign::Top;
        m.*c.ref = &t;
        x += c.width + 8;
    }
}

// Page 4: what the café floor and the tutorial are doing, and the switches around them.
void watch_page(GameObject& page, GameObject& root, DebugManager& m) {
    const std::pair<const char*, const char*> buttons[] = {
        {"screenn4_btn_BtnPut", "タブを全部"},
        {"screen4HelpOn", "ヘルプを全部1"},
        {"screen4HelpOff", "ヘルプを全部0"},
        {"screen4BtnCat", "猫4匹を席へ"},
    };
    // Buttons 160 wide at steps of 168 put the centres at -252, -84, 84 and 252.
    for (int i = 0; i < 4; ++i) {
        const auto& [op, words] = buttons[i];
        button(page, root, op, {160, 64}, {-252 + 168.f * static_cast<float>(i), 500}, words, op,
               {}, {}, 20);
    }
    caption(page, "Floor_Heading", {380, 40}, {-142, 440}, "客と猫の状態", 20);
    // This console and the two below are written by watch, not by syoki, so they follow the game
    // while the panel is open.
    m._kyakuUgoki = &console(page, "kyakuUgoki", {380, 240}, {-142, 300}, 18, true);
    caption(page, "Cafe_Heading", {380, 40}, {-142, 150}, "カフェ", 20);
    m._text_screen4 = &console(page, "text_screen4", {380, 380}, {-142, -55}, 17, true);
    caption(page, "Help_Heading", {276, 40}, {194, 440}, "MyHelp", 20);
    m._myHelp = &console(page, "myHelp", {276, 760}, {194, 40}, 17, false);
}

}  // namespace

void Debug_Put(engine::Engine& eng, const BuildContext& /*ctx*/) {
    GameObject& root = ui::create_canvas(eng, "DebugManager", layer::Debug).object();
    // Added before any control is built, since the controls bind to this root object and the page
    // builders store their references in the component.
    DebugManager& m = root.add<DebugManager>();

    // A tab at the screen's right edge, its visible 34 pixels clear of every screen's controls:
    // between the cat room's beds and its sign, beside the credits' buttons.
    GameObject& tab = box(root, "Btn_Debug", {64, 120}, {358, -120});
    tab.add<ui::Image>(PanelSprite({.width = 64,
                                    .height = 120,
                                    .fill = palette::Cocoa,
                                    .line = palette::CreamLight,
                                    .line_width = 3,
                                    .radius = 18}));
    tab.add<ui::Button>().bind(root, "Btn_Debug");
    // The tab reaches from x 326 to 390 and the screen ends at 360, so the visible part is centred
    // at 343. The shift of -15 from the tab's centre at 358 puts the word there.
    text(box(tab, "Label", {26, 108}, {-15, 0}), "デ\nバ\nッ\nグ", 18, palette::CreamLight, true);

    // The panel dims the game behind it and takes every touch there.
    GameObject& panel = layout::Stretched(root, "DebugPanel");
    panel.add<ui::Image>().color = engine::Color::rgb(palette::Cocoa, 0.6f);
    // Kept for opening and closing; the panel is built switched on, and start is what hides it.
    m._panel = panel.ref();
    GameObject& card = box(panel, "Card", {696, 1252}, {0, 0});
    layout::Look(card, PanelSprite({.width = 696, .height = 1252, .radius = 28}));
    caption(card, "Title", {400, 60}, {-128, 584}, "デバッグメニュー", 32);
    // The object name differs from its operation here: "Btn_Debug_Exit" calls Btn_Exit.
    button(card, root, "Btn_Debug_Exit", {150, 60}, {262, 584}, "閉じる", "Btn_Exit");

    static constexpr std::array<const char*, DebugManager::Pages> kPages{"基本", "器具・本", "料理",
                                                                         "台・調理", "監視"};
    // Button and page get the same index, which Btn_Page relies on to light one and show the
    // other. A further page needs a higher Pages, a name in kPages and a builder call below.
    for (int i = 0; i < DebugManager::Pages; ++i) {
        const size_t k = static_cast<size_t>(i);
        GameObject& b = box(card, "Btn_Page" + std::to_string(i), {128, 60},
                            {-272 + 136.f * static_cast<float>(i), 508});
        // Page 0 is lit from the start, the same page Btn_Debug opens with.
        b.add<ui::Image>(page_face(i == 0));
        b.add<ui::Button>().bind(root, "Btn_Page", i);
        text(box(b, "Label", {112, 44}, {0, 3}), kPages[k], 22, palette::Cocoa, true);
        m._btn_page[k] = b.ref();
        // The pages all lie on the same spot of the card, so just one may be active at a time;
        // Btn_Page sees to that.
        m._screen[k] = box(card, "Page" + std::to_string(i), {680, 1080}, {0, -70}).ref();
    }
    // The builders run after the loop because they need the page objects it made, which is also
    // why the references are used here without a test. The order of the calls decides which
    // content belongs to which page button.
    basics_page(*m._screen[0].get(), root, m);
    equipment_page(*m._screen[1].get(), root, m);
    dishes_page(*m._screen[2].get(), root, m);
    tables_page(*m._screen[3].get(), root, m);
    watch_page(*m._screen[4].get(), root, m);
}

}  // namespace whisk
