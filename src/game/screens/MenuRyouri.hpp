#pragma once
// The dish board: the strip of serving tables along the bottom of the café screen. Every dish in
// stock stands on a table of its kind (FoodDrinkMangaer), drinks first, with the units left; an
// empty table shows, under an hourglass, a dish that is cooking for it. The player serves from
// here: dragging a dish onto a customer, or pressing it (which selects it) and then tapping the
// customer. The cells are rebuilt when the number of tables changes and filled again whenever
// the café screen opens or a dish sells out.
#include <vector>

#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/state/BuildContext.hpp"
#include "game/ui/Draggable.hpp"

namespace whisk {

class CharManager;

// The dish the player picked on the board for the next customer tapped; -1 for none.
class Serect_Ryouri : public engine::Component {
  public:
    int _serect_Ryouri = -1;

    Serect_Ryouri() { expose("_serect_Ryouri", &Serect_Ryouri::_serect_Ryouri); }
    void Ryouri_Serect(int ryo) { _serect_Ryouri = ryo; }
    int Get_serect_Ryouri() const { return _serect_Ryouri; }
};

class MenuRyouri : public engine::Component {
  public:
    static constexpr int Drink = 1;  // kinds of dish (DateLoad::Ryouri_Syurui)
    static constexpr int Food = 2;

    engine::ObjectRef _prePut;  // the cells' parent: the strip's content
    std::vector<engine::ObjectRef> _objAll;
    std::vector<engine::Ref<engine::ui::Text>> _objText;            // "Nokori": units left
    std::vector<engine::ObjectRef> _haikei_nam;                     // "HaikeiCnt": behind the count
    std::vector<engine::Ref<engine::ui::Image>> _ryouri_On_Image;   // the dish, dragged
    std::vector<engine::Ref<engine::ui::Image>> _ryouri_Off_Image;  // a dish cooking, faded
    std::vector<engine::ObjectRef> _sunadokei_Image;                // its hourglass
    std::vector<engine::ObjectRef> _desk_drink;                     // the table of its kind
    std::vector<engine::ObjectRef> _desk_food;
    // Cells at _PosX + (_Width + _padding_Width) x i, _PosY, in the strip's content; the first
    // one clear of the screen switcher's menu button at the left end.
    float _PosX = 190;
    float _PosY = 0;
    float _Width = 128;
    float _padding_Width = 14;
    engine::Ref<engine::ui::RectTransform> _scrollContent;
    engine::Ref<Serect_Ryouri> _serect_Ryouri;
    int _ryouri_cnt = 0;
    std::vector<int> _ryouri_nam;  // the dish on each cell, -1 for none

    MenuRyouri();

    // Builds the cells again: a table for each drink place, then one for each food place.
    void Syoki_Set();
    void menu_Set();
    void food_drink_set(int count);
    void Desk_Cnt_Riset();
    // Fills the cells: the dishes on offer, then the empty tables, some showing what cooks.
    void Desk_Riset_Set();
    void riset_ryouri_ari(const std::vector<int>& list, int syu);
    void riset_ryouri_nashi(const std::vector<int>& list, int max, const std::vector<int>& kari,
                            int syu);
    // After a unit of the dish was used.
    void Riset_Cnt(int ryo);
    // Selects the dish of cell nam.
    void Serect_Ok(int nam);
    // What the café screen does to the board when it opens: the offer sorted from stock again
    // and the cells filled.
    void menu_hyouji();

  protected:
    void start() override;

  private:
    void cell_kind(size_t i, int syu);
    BuildContext ctx_;  // for the hourglasses' touch sound
    friend void MenuRyouri_Put(engine::Engine& eng, const BuildContext& ctx);
};

// On a cell's dish: pressing it selects the dish and makes a floating picture that follows the
// finger 80 pixels above it; let go, the picture flies back, unless a customer took the dish.
class Ryouri_Draggable : public Draggable {
  public:
    int _nam = 0;  // the cell
    engine::Ref<MenuRyouri> _menuRyouri;

    Ryouri_Draggable() { draggingOffset = {0, 80}; }
    void Set_nam(int nam) { _nam = nam; }

    void on_pointer_down(const engine::ui::PointerEvent& e) override;
    void on_begin_drag(const engine::ui::PointerEvent& e) override;
};

// The hourglass of a dish still cooking explains itself once.
class BtnSunadokei : public engine::Component {
  public:
    engine::Ref<CharManager> _charManager;

    BtnSunadokei() { answer("Btn_Put", &BtnSunadokei::Btn_Put); }
    void Btn_Put();

  protected:
    void start() override;
};

// Builds the board as the canvas "MenuRyouri" over the café, its cells named "MenuCell0" ...
// with the dishes "Ryouri_On0" ... and the hourglasses "Sunadokei0" ....
void MenuRyouri_Put(engine::Engine& eng, const BuildContext& ctx);

}  // namespace whisk
