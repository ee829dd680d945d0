#pragma once
// The developer's debug menu, in debug builds only (the CMake option WHISK_DEBUG_MENU): a panel
// over the game screen that edits the game state while the game runs. A small button in the
// screen's right edge ("Btn_Debug") opens it; nothing in the game's own flow does. The panel has
// a row of page buttons and five pages, one shown at a time:
//   0 basics: the café open, automatic serving, the game speed, money, café points and level
//     (typed into fields and applied with their buttons), back to the title, the save reset;
//   1 equipment and books: each equipment on or off, each recipe book on or off, every dish
//     developed or none, every ingredient owned or none;
//   2 dishes: the stock of every dish, a full stock of one food and one drink, stock cleared;
//   3 tables and cooking: the number of food and drink tables, the eight cooking slots;
//   4 watch: the customers' and cats' states, the café's figures and flags, the tutorial flags
//     (rewritten every frame while the panel shows), the menu tabs, the tutorial flags all on or
//     off, four cats seated.
// Every control calls one operation of DebugManager; scripts call them by name as well.
#include <array>
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "game/state/BuildContext.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {

class CafeManager;
class CafeTimeManger;
class MenuManager;
class MenuRyouri;

class DebugManager : public engine::Component {
  public:
    static constexpr int Pages = 5;

    engine::ObjectRef _panel;                        // the card behind the pages
    std::array<engine::ObjectRef, Pages> _screen;    // the pages
    std::array<engine::ObjectRef, Pages> _btn_page;  // their buttons
    // The texts the panel shows.
    engine::Ref<engine::ui::Text> _kyakuUgoki;
    engine::Ref<engine::ui::Text> _text_screen4;
    engine::Ref<engine::ui::Text> _myHelp;
    engine::Ref<engine::ui::Text> _book_nam;
    std::array<engine::Ref<engine::ui::Text>, 2> _ryourNam;  // dishes 0-30, 31-51
    engine::Ref<engine::ui::Text> _text_Kigu_Name;
    engine::Ref<engine::ui::Text> _text_Kigu_Jyoutai;
    engine::Ref<engine::ui::Text> _text_Kigu_Time;
    engine::Ref<engine::ui::Text> _text_Kigu_Ryouri;
    std::array<engine::Ref<engine::ui::Text>, DateManager::_kiguCnt> _kigu_Text;
    engine::Ref<engine::ui::Text> _cafeOpen_Text;
    engine::Ref<engine::ui::Text> _ryouri_Auto;
    engine::Ref<engine::ui::Text> _jidou;
    engine::Ref<engine::ui::Text> _dai_food_text;
    engine::Ref<engine::ui::Text> _dai_drink_text;
    // The entries; each shows the value in play while nothing is typed into it.
    engine::Ref<engine::ui::InputField> _speed_text;
    engine::Ref<engine::ui::InputField> _moneyPoint_text;
    engine::Ref<engine::ui::InputField> _cafePoint_text;
    engine::Ref<engine::ui::InputField> _cafeLv_text;
    // What was typed, once it passed its check (DebugRules); otherwise a value the check refuses,
    // so that applying it changes nothing.
    float my_speed = 0;
    int my_money = -1;
    int my_cafe = -1;
    int my_lv = 0;
    // The screens it works on, found when the game screen starts.
    engine::Ref<DateManager> _dateMangaer;
    engine::Ref<MenuManager> _menuManager;
    engine::Ref<MenuRyouri> _menuRyouri;
    engine::Ref<CafeManager> _cafeManager;
    engine::Ref<CafeTimeManger> _cafeTimeManger;

    DebugManager();

    // ---- opening and paging ----
    void Btn_Debug();
    void Btn_Page(int n);
    void Btn_Exit();
    bool Open() const;

    // ---- the operations ----
    void Btn_CafeOpen_OnOff();
    void Btn_My_Ryouri_Auto();
    void Btn_Auto();
    void Btn_Kigu_OnOff(int n);
    void Btn_Recipe_On(int n);
    void Btn_Recipe_Off(int n);
    void Btn_Kaihatu_Ryouri_On();
    void Btn_Kaihatu_Ryouri_Off();
    void Btn_Zairyou_Get_On();
    void Btn_Zairyou_Get_Off();
    void Btn_Food99();
    void Btn_Drink99();
    void Btn_Ryouri_Clear();
    void Btn_Food_Clear();
    void Btn_Drink_Clear();
    void Btn2_Dai_Food_Clear();
    void Btn2_Dai_Drink_Clear();
    void Btn2_Dai_Food(int n);
    void Btn2_Dai_Drink(int n);
    void Btn_Saisei_05();
    void Btn_Saisei_1();
    void Btn_Saisei_2();
    void Btn_Saisei_10();
    void Btn_Saisei_100();
    void TextSpeed(std::string text);
    void Btn_Saisei_Input();
    void TextOkane(std::string text);
    void Btn_Okane();
    void TextCafePoint(std::string text);
    void Btn_CafePoint();
    void TextCafeLevel(std::string text);
    void Btn_CafeLevel();
    void Btn3_Riset();
    void Btn4_Riset();
    void screenn4_btn_BtnPut();
    void screen4HelpOn();
    void screen4HelpOff();
    void screen4BtnCat();
    // Deletes every key of the save store, starts the first-run state (which is saved) and
    // builds the game screen again on it.
    void Btn_Clear();
    // Saves the whole state and goes to the title.
    void Btn_Title();
    void Android_Exit();

    // Every text of the panel from the state.
    void syoki();

  protected:
    void start() override;
    void update() override;

  private:
    void speed(float s);
    // The stock changed: the dish board shows it, and the café opens or closes by it.
    void board_changed();
    void watch();
};

// Builds the menu as the canvas "DebugManager" (the component is on it) on the debug layer: the
// opening button "Btn_Debug" and the panel "DebugPanel", hidden, with the page buttons
// "Btn_Page0" ... and the pages "Page0" ...; each control is named after its operation
// ("Btn_Kigu_OnOff3", "Btn_Recipe_On0", "Btn_Saisei_05"), the close button "Btn_Debug_Exit", the
// entries "speed_text", "moneyPoint_text", "cafePoint_text", "cafeLv_text", and the texts after
// their fields ("kyakuUgoki", "book_nam", "ryourNam0" ...).
void Debug_Put(engine::Engine& eng, const BuildContext& ctx);

}  // namespace whisk
