#pragma once
// The cooking screen: the eight pieces of equipment on their counters, each with its progress
// bar and countdown, the tokens of finished batches, the cook button that opens the recipe
// list, and the develop button. Its root carries this manager and the slots' CookingTime, and
// is tagged "CookMainManager".
#include "engine/engine.hpp"
#include "engine/object.hpp"

namespace whisk {

class BtnKiguManager;
class Conpleet;
class CookManager;
class RyouriItemTableViewController;

class CookMainManagaer : public engine::Component {
  public:
    static constexpr const char* Template = "CookMain";
    static constexpr const char* Tag = "CookMainManager";

    engine::ObjectRef tyouriCanvasObj;  // the recipe list's panel
    engine::Ref<BtnKiguManager> _btnKiguManager;
    engine::Ref<RyouriItemTableViewController> _ryouriController;
    engine::Ref<Conpleet> _conpleet;
    engine::Ref<CookManager> _cookManager;  // the kitchen screen it belongs to

    CookMainManagaer();

    // The cook button: the recipe list of equipment 0 over the whole screen.
    void Btn_Cook_Start();
    // A press on equipment nam: its recipe list.
    void Btn_Kigu(int nam);
    // The recipe list closed.
    void Btn_Cook_End();
    // The develop button, for the kitchen screen.
    void Btn_Kaihatu_Open();

  protected:
    void start() override;

  private:
    void list_Open(int nam);
};

// Registers the template of the cooking screen.
void install_cook_main(engine::Engine& eng);

}  // namespace whisk
