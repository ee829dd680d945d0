#pragma once
// The recipe list's panel and its row of eight equipment tabs. A tab shows its equipment with
// the equipment's level as stars, or a lock while the equipment is not owned, and a mark while
// that equipment's slot is busy (cooking, or done and waiting to be collected). Pressing the
// tab of owned equipment lists its dishes.
#include <array>

#include "engine/gfx/sprite.hpp"
#include "engine/object.hpp"
#include "engine/ui/graphic.hpp"

namespace whisk {

class CookMainManagaer;
class CookingTime;
class RyouriItemTableViewController;

class BtnKiguManager : public engine::Component {
  public:
    static constexpr int Kigu_Cnt = 8;

    engine::Ref<CookingTime> _cookingTime;
    std::array<engine::ObjectRef, Kigu_Cnt> _stopObj;  // the busy marks
    engine::Ref<RyouriItemTableViewController> _ryouriController;
    engine::ObjectRef _tyouriCanvasObj;  // the recipe list's panel
    engine::Sprite btn_kigu_on, btn_kigu_off, btn_kigu_aka;
    std::array<engine::Ref<engine::ui::Image>, Kigu_Cnt> _btn_haikei;  // the tabs' backgrounds
    std::array<engine::ObjectRef, Kigu_Cnt> _lookObj;                  // their locks
    std::array<engine::ObjectRef, Kigu_Cnt> _kiguObj;                  // their equipment
    engine::Ref<CookMainManagaer> _cookMainManagaer;
    std::array<engine::ObjectRef, Kigu_Cnt> _starAll;  // star groups, stars "S1" to "S5"
    int _before_Btn_Nam = 0;

    BtnKiguManager();

    // Each tab as owned (its equipment and level stars) or locked.
    void Tab_Set();
    // The busy marks.
    void Syoki();
    // A tab pressed: lists the dishes of owned equipment that is not listed already.
    void Btn_Kigu(int nam);
    // Closes the recipe list.
    void Btn_Exit();
    // Shows the first lv stars of a star group.
    static void start_Set(int lv, engine::GameObject& obj);
    // Marks tab nam as the chosen one.
    void Tab_Serect(int nam);

  protected:
    void awake() override;
    void start() override;
};

// The recipe list's panel "TyouriCanvas" under the cooking screen, with its close button, the
// statistics ("Conpleet"), the tabs "BtnKigu0" ... "BtnKigu7" on their manager's object
// "BtnKiguManager", and the list "RyouriItemTableViewController".
BtnKiguManager& TyouriCanvas_Put(engine::GameObject& screen);

}  // namespace whisk
