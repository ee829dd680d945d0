#pragma once
// The café screen: the open rule, and the café view built when the screen opens and destroyed
// when it closes. The view is two templates: the floor in the world ("CafeMainManager": the room,
// the customers and cats, the dishes on the tables, the coins) and its canvas ("CafeMainCanvas":
// the order and speech bubbles, the seats' drop areas, the closed sign).
//
// The café is open while a dish is offered on the dish board and a cat is on the floor. The rule
// is applied where either can change (a dish selling out, a cat leaving or seated, the closed
// sign), never on a timer; closing stops arrivals only.
#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "game/state/BuildContext.hpp"

namespace whisk {

class CafeTimeManger;
class HelpChkMangaer;
class MenuRyouri;
class ScoreManager;

class CafeManager : public engine::Component {
  public:
    static constexpr const char* View_Template = "CafeMainManager";
    static constexpr const char* Canvas_Template = "CafeMainCanvas";

    engine::ObjectRef _cafeMainManager;  // the live view's floor, or none
    engine::ObjectRef _cafeMainCanvas;   // and its canvas
    bool _cafeObj_Open = false;          // the café view is up
    engine::Ref<CafeTimeManger> _cafeTimeManger;
    engine::Ref<MenuRyouri> _menuRyouri;
    engine::Ref<ScoreManager> _scoreManager;
    engine::Ref<HelpChkMangaer> _helpChkMangaer;  // told when the view comes up

    CafeManager();

    // A dish is offered; a cat is on the floor; CafeOpen from both.
    static bool Cafe_OpenChk_Ryouri();
    static bool Cafe_OpenChk_Neko();
    static void Cafe_Open_Close();

    // Builds the view (once: a second open keeps the view that is up), then lets the tutorial
    // look for the café's guidance.
    void cafe_Open();
    // Opens the café screen: the view, the dish board sorted from stock again, and the reward
    // pop-ups that are due.
    void Main_Open();
    // Removes the view; the score display catches up with what its coins carried.
    void Main_Close();
    bool Get_cafeObj_Open() const { return _cafeObj_Open; }
    bool Open_Chk() const { return static_cast<bool>(_cafeMainManager); }

  protected:
    void start() override;
};

// The game scene's café: the clock "CafeTimeManger" (tagged "Cafe1"), the manager
// "CafeManager" and the ending's cover "EndingFade". The screen switcher opens the café's view
// when the scene starts.
void Cafe_Put(engine::Engine& eng, const BuildContext& ctx);

// Registers the café view's templates and the coins' (cafe/CafeView.hpp).
void install_cafe(engine::Engine& eng, const BuildContext& ctx);

}  // namespace whisk
