#pragma once
// The recipe development screen, which takes the cooking screen's place while it is open. The
// player puts up to four ingredients on the plates, turns the wheel to a piece of owned
// equipment and presses develop: the outcome is decided and recorded at the press, then the
// plates fly into the equipment, it works for a moment, the screen blacks out, and at full cover
// a panel shows the dish the combination makes, or a failure. Its root carries this manager;
// the screen's controls sit on "KaihatuCanvasManager".
//
// Phases: selecting (the plates can change; develop works once the ingredient list was last
// closed with something on a plate), animating (from the press, under a blocker), the result
// panel, then selecting again with empty plates and develop off.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {

class CharManager;
class CookManager;
class FadeScript;
class Kigu_All;
class Particle_Fall_Up;
class RecipeBookAllMangaer;
class RecipeMemoMangaer;
class TweenPoyonPoyon;
class ZairyouItemTableViewController;
class ZairyouSerect;
class Zairyou_Osara;

class KaihatuMainManager : public engine::Component {
  public:
    static constexpr const char* Tag = "KaihatuMainManager";
    static constexpr int Kigu_Cnt = 8;
    // Seconds the equipment works before the blackout.
    static constexpr float Tyouri_Time = 1.5f;
    // The tutorial's targets: the ingredient list's button and the develop button.
    static constexpr int Help_Zairyou = 14;
    static constexpr int Help_Kaihatu = 15;
    // The develop button works. Off whenever a development screen is made.
    static inline bool KaihatuBtn_onoff = false;

    std::vector<int> _recipi_Set;  // the combination tried: 100 + equipment, then ingredients
    engine::Ref<ZairyouSerect> _zairyouSerect;
    engine::Ref<Kigu_All> _kigu_All;
    engine::Ref<Zairyou_Osara> _zairyou_Osara;
    engine::ObjectRef ToumeiObj;  // the blocker while the plates fly and the result shows
    engine::Ref<ZairyouItemTableViewController> _zairyouController;
    engine::ObjectRef _kaihatu_Ok, _kaihatu_Ng;  // the result panels
    engine::Ref<engine::ui::Text> _recipi_Name;
    engine::Ref<engine::ui::Image> _ryouri_Img;
    engine::Ref<CharManager> _charManager;
    int _cook_recipi = -1;  // the dish found, -1 for none
    int _zairyou_Cnt = 0;   // plates arrived
    bool _sudeni = false;   // the dish had been developed before
    engine::Ref<TweenPoyonPoyon> _btn_kaihatu_poyon;
    std::array<engine::Ref<TweenPoyonPoyon>, Kigu_Cnt> _kigu_poyon;  // by equipment
    engine::ObjectRef _btn_kaihatu_off;                              // shows the develop button off
    engine::Ref<FadeScript> _fadeScript;
    engine::Ref<Particle_Fall_Up> _particle_ok, _particle_ng;
    engine::ObjectRef _btn_Zairyou;  // opens the ingredient list
    engine::ObjectRef _gazouBtn;     // shown while no plate holds anything
    engine::Ref<RecipeBookAllMangaer> _recipeBookAllMangaer;
    engine::Ref<RecipeMemoMangaer> _recipeMemo;
    engine::Ref<TweenPoyonPoyon> _btn_left_poyon, _btn_right_poyon;
    engine::Ref<CookManager> _cookManager;  // the kitchen the screen belongs to
    std::vector<int> _kanryou;              // books this press completed, told when it closes

    KaihatuMainManager();

    // The screen's shared fields, for scripts: KaihatuBtn_onoff, Zairyou_Chk, MoveSpeed.
    static std::vector<DateManager::Field> Script_Fields();

    void Btn_Kaihatu_Start();
    void Btn_kaihatu_Ok();
    void Btn_kaihatu_Ng();
    // The close button: back to the cooking screen.
    void Btn_kaihatu_Exit();
    // A plate has arrived in the equipment.
    void Zairyou_Move_End();
    // The blackout covers the screen: the result is shown under it.
    void FadeScript_In_end();

  protected:
    void awake() override;
    void start() override;

  private:
    void list_Set();
    void Recipi_Chk();
    void ryouri_riset();
    void anten_start();
    void serifu(int nam);
    engine::Routine serifu_later(int nam);
};

// The screen's controls: the ingredient list opens and closes here.
class KaihatuCanvasManager : public engine::Component {
  public:
    engine::ObjectRef zairyouSerect;  // the ingredient list's panel
    engine::Ref<ZairyouSerect> _zairyouSerectScprit;
    engine::Ref<Zairyou_Osara> _zairyou_Osara;
    engine::Ref<TweenPoyonPoyon> _btn_kaihatu_poyon;
    engine::ObjectRef _btn_kaihatu_off;
    engine::ObjectRef _btn_Zairyou;
    engine::ObjectRef _gazouBtn;
    engine::Ref<TweenPoyonPoyon> _btn_left_poyon, _btn_right_poyon;

    KaihatuCanvasManager();

    void Btn_ZairyouSerect();
    void Btn_ZairyouExit();

  protected:
    void awake() override;
    void start() override;
};

// A result panel's banner: the words of the game's own text `key` in the player's language,
// each time the panel is shown.
class Kaihatu_Banner : public engine::Component {
  public:
    explicit Kaihatu_Banner(std::string key) : key_(std::move(key)) {}
    engine::Ref<engine::ui::Text> _moji;

  protected:
    void on_enable() override;

  private:
    std::string key_;
};

class Kaihatu_OK : public Kaihatu_Banner {
  public:
    Kaihatu_OK() : Kaihatu_Banner("Kaihatu_OK") {}
};

class Kaihatu_NG : public Kaihatu_Banner {
  public:
    Kaihatu_NG() : Kaihatu_Banner("Kaihatu_NG") {}
};

// Registers the development screen's template (CookManager::Kaihatu_Template) and the
// templates of its confetti.
void install_kaihatu(engine::Engine& eng);

}  // namespace whisk
