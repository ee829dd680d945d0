#pragma once
// The befriending game, played with the visiting cat in the town map's place for it. Sixteen
// cards are dealt face down; the player turns two at a time, and every pair of one picture
// earns the cat two hearts, which fly to the heart gauge. Hearts carry over from visit to
// visit; when they reach the cat's maximum the cat joins the café (level 1) and the next
// visitor of the order starts its wait. A try that is no pair costs a miss; out of misses, an
// advert may buy three more once a visit, and otherwise the cat walks off (the wait restarts).
// A board cleared short of the maximum adds the misses left as bonus hearts.
//
// The flow, step by step (the delays are the game's own, on game time):
//   Syoki          deal; a cat met before is ready at once, a new one walks in (3 s) and the
//                  assistant speaks of it (dialogue 62) before the board opens
//   Btn_Card_Tap   a face-down card turns up; the second of a try closes the board, and the
//                  try is judged 1 s later: a pair 0.2 s later leaves (icons fly, 0.1 s), a miss
//                  0.2 s later turns back (0.5 s)
//   Hart_Get       a flying icon arrives: the cat is happy, hearts rise, and the cat is
//                  collected when its hearts have reached the maximum (dialogue 126)
//   game_over      out of misses: the advert's offer (1 s, once a visit) or the farewell (125)
//   game_clear     the last pair turned by itself: the bonus (2 s), then the check (2.5 s)
#include <array>
#include <vector>

#include "engine/gfx/animator.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/guide/CharManager.hpp"
#include "game/ui/Bar.hpp"
#include "game/ui/TweenBasic.hpp"

namespace whisk {

class HelpMangaer;
class MapTimeMangaer;
class MenuManager;

// One card of the board: its back and its face, turned by squeezing one to nothing and opening
// the other.
class CatCard : public engine::Component {
  public:
    // Flip states: 0 at rest, 1 the back closing, 2 the face opening, 3 the face closing, 4 the
    // back opening.
    engine::ObjectRef _cardUra;
    engine::ObjectRef _cardOmote;  // with the picture "Omote/IconImage"
    int _move = 0;
    float _speed = 10;  // horizontal scale a second
    float _my_scale = 1;

    CatCard();

    // Starts turning the card up; false (and nothing done) unless it was at rest.
    bool Card_Open();
    void Card_Close();
    // Face down, full size, at rest.
    void Syoki_Set();
    // Shows its back at rest: the only state in which it may be picked.
    bool Ura_Chk() const;

  protected:
    void update() override;

  private:
    void faces(float x);
};

class CatGetMangaer;

// A picture that leaves a pair for the heart gauge: it waits 1 s, flies there in a straight
// line at 600 canvas pixels a second, tells the game and is gone.
class Icon_Move : public engine::Component {
  public:
    engine::ObjectRef _target;
    int _syu = 0;
    engine::Ref<CatGetMangaer> _catGetMangaer;

    void Move_Start(int icon);

  private:
    void fly();
    void arrive();
};

// One heart picture: one of its pictures, at a size of its own, chosen when it is shown.
class SpriteHart : public engine::Component {
  public:
    std::vector<engine::Sprite> _hartObj;

  protected:
    void on_enable() override;
};

// The burst of hearts when a cat is collected: _hart_max hearts, 0.2 s apart, rising from
// random places along the cat.
class Get_Hart_Gloop : public engine::Component {
  public:
    int _hart_max = 15;
    int _small = -120;
    int _big = 120;

    void Syoki_Set();
};

class CatGetMangaer : public engine::Component {
  public:
    // The board takes taps.
    static inline bool Card_Tap = false;

    CatGetMangaer();

    // ---- state of the visit ----
    int _cat_Serect = -1;
    std::vector<int> _card_nam = std::vector<int>(16, 0);  // icon of each board position
    int _card_cnt = 0;                                     // cards still on the board
    std::vector<int> _card_Open;                           // positions turned in this try
    int _nokori_cnt = 0;                                   // misses left
    int _nokori_koukoku = 3;                               // misses an advert gives
    bool _koukoku_Chk = false;                             // the offer is used up
    bool _cat_get_chk = false;                             // collected in this visit
    int _ugoki = 0;      // the dialogue playing: 1 first meeting, 2 farewell, 3 collected
    float _cat_cnt = 0;  // seconds left of the idle pose
    bool _cat_move = false;
    std::vector<int> _taikityu{1, 2, 3, 6};
    std::vector<int> _nekoasobi{4, 5, 7};
    int _target_Max = 5;

    // ---- the screen's parts ----
    std::array<engine::Ref<CatCard>, 16> _cards;
    std::array<engine::Ref<engine::ui::Image>, 16> _cardIcons;
    engine::ObjectRef _catStand;          // holds the cat's figure
    engine::ObjectRef _catObj;            // the figure of this visit
    engine::Vec3 _entry, _centre, _exit;  // the cat's points on the stand
    engine::ObjectRef _hartPoint;         // where the hearts rise
    engine::ObjectRef _gameGloop;         // the hearts' layer
    engine::ObjectRef _iconGloop;         // the flying icons' layer
    engine::ObjectRef _iconTarget;        // where they fly: the gauge's heart
    engine::Ref<Bar> _hartBar;
    engine::Ref<engine::ui::Text> _nokoriText;
    engine::Ref<TweenPoyon> _nokoriPoyon;
    engine::ObjectRef _btnExit;
    engine::ObjectRef _clearPanel;
    engine::Ref<engine::ui::Text> _clearText;
    engine::ObjectRef _getPanel;
    engine::Ref<Get_Hart_Gloop> _hartGloop;
    engine::Ref<CharManager> _charManager;
    engine::ObjectRef _mapMainManager;  // told Cat_Out when the game returns to the map
    engine::Ref<MapTimeMangaer> _mapTimeMangaer;
    engine::Ref<MenuManager> _menuManager;  // shows the cat room's mark for the cat collected
    engine::Ref<HelpMangaer> _helpMangaer;  // the first cat collected leads to the cat room

    // ---- operations ----
    void Syoki();
    void Btn_Card_Tap(int nam);
    void Btn_Exit();
    // The advert service: the reward earned, or the advert that could not be shown (it failed,
    // or the one found ready had gone by the time the player said yes: "Ad_Move_NoAd").
    void Ad_Move_End();
    void Ad_Move_Ng();
    void CharSerifu_End();
    // A flying icon has arrived.
    void Hart_Get(int cnt);

  protected:
    void update() override;

  private:
    int hart_max() const;
    int& hart_cnt();
    void cat_put();
    void card_set();
    void nokori_cnt_set(bool chk);
    void card_hantei();
    void card_ok();
    void card_kieru();
    void card_ng();
    void card_close();
    void card_syoki();
    void icon_Pre(int position, int icon);
    void game_over();
    void koukoku_put();
    void game_End_Start();
    void game_clear();
    void nokori_Bou();
    void time_Start();
    bool cat_natuki();
    void cat_get();
    void cat_taiki(bool keep_pose = false);
    void cat_pose(int pose);
    void cat_poyon();
    void hart_put();
    void bar_set();
    // The advert service: a rewarded advert ready (one is asked for when none is), showing it
    // for three more misses, and the interstitial at the end of a visit.
    bool ad_ready();
    void ad_reward_start();
    void interstitial();
    // The dialogue box is asked until it takes the request: a request the box drops (it is
    // busy) would leave the game waiting for an end that never comes.
    void serifu(int nam);
    engine::Routine serifu_later(int nam);
};

// The card game's screen inside `place` (the town map's "CatGetMangaer"): the ground, the
// board of cards "Card_0" ... "Card_15", the cat's stand, the heart gauge "HartBar", the misses
// "Nokori", the leave button "Btn_Exit" and the bonus and collected panels. `map` is told
// Cat_Out when a visit ends; `timer` starts the next wait.
CatGetMangaer& CatGet_Put(engine::GameObject& place, engine::GameObject& map, CharManager* box,
                          MapTimeMangaer* timer);

}  // namespace whisk
