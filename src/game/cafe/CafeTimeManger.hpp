#pragma once
// The café clock: four customer seats and four cat slots, stepped every frame of the game scene
// whether or not the café view is shown. Each seat runs a customer through its visit (arrive,
// sit, read the menu, order, wait, eat, pay, play with a cat, leave) and each slot a cat through
// its day on the floor (rest at a spot, move to another, play with a customer, tire, leave for
// the cat room). The figures of the café view (Kyaku, Cat) follow this state and report the end
// of their walks; with the view down every walk ends by its fallback timer instead.
//
// The floor state is shared by every floor object and outlives a reload of the game scene within
// a run; nothing of it is saved. A reload starts every seat free (or chairless) with no orders;
// cats stay, as their slots are game state (DateManager::N_Seki).
//
// Timers count seconds of scaled game time. Amounts are credited by one rule (credit_cafe,
// credit_money): into the game state's totals, or, while the player is elsewhere and the
// part-timer works, into the pools that a pop-up will show on return. The pools are the saved
// fields themselves (DateManager::Pool_Money, Pool_Point), so that every save holds them.
//
// Time away while the part-timer works (the game closed, or the app suspended) is settled when
// the game scene starts and when the app resumes (load_date, cafe/Houchi.hpp).
#include <array>
#include <vector>

#include "engine/object.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {

class CafeManager;
class HelpChkMangaer;
class FadeIN;
class GetMangaer;
class MenuManager;
class MenuRyouri;
class ReviewMangaer;
class ScoreManager;

class CafeTimeManger : public engine::Component {
  public:
    static constexpr int Seats = 4;     // customer seats
    static constexpr int Slots = 4;     // cat slots, the same as DateManager::N_Seki
    static constexpr int Spots = 6;     // cat spots on the floor
    static constexpr int States = 28;   // entries of the timer tables
    static constexpr int Entrance = 0;  // waypoint of the entrance
    static constexpr int Cat_Door = 19;

    // ---- the floor state (shown to scripts under these names) ----
    static inline int K_Seki_Cnt = Seats;
    // Per seat: -2 no chair, -1 free, 0-3 the kind of the customer seated there.
    static inline std::vector<int> K_Seki = std::vector<int>(Seats, -2);
    static inline std::vector<int> K_Ugoki = std::vector<int>(Seats, 0);  // customer state 0-26
    // Waypoint the customer walks to: 0 the entrance, 1-4 the seats, 7-12 beside the cat spots.
    static inline std::vector<int> K_Target = std::vector<int>(Seats, 0);
    // Dishes each seat has ordered and not yet been served, and those served to its table.
    static inline std::vector<int> K_Menu0, K_Menu1, K_Menu2, K_Menu3;
    static inline std::vector<int> T_Menu0, T_Menu1, T_Menu2, T_Menu3;
    static inline std::vector<bool> Tap_Syudou = std::vector<bool>(Seats, false);  // by hand
    static inline std::vector<int> Cat_Kyaku = std::vector<int>(Slots, -1);        // claiming seat
    static inline std::vector<int> Kyaku_Cat = std::vector<int>(Seats, -1);        // claimed slot
    static inline std::vector<int> N_Ugoki = std::vector<int>(Slots, 0);           // cat state 0-11
    // The spot each slot's cat holds or walks to; -1 for a slot without a cat.
    static inline std::vector<int> N_Target = std::vector<int>(Slots, -1);
    static inline std::vector<int> Cat_ikisaki{13, 14, 15, 16, 17, 18};  // waypoint of each spot
    // Facing of each figure: true faces right (the art faces left and is mirrored).
    static inline std::vector<bool> Kyaku_muki{false, true, false, true};
    static inline std::vector<bool> Cat_muki{false, true, false, true};
    static inline int Suzune_Goto = -1;          // seat the part-timer is sent to
    static inline bool Cafe_closed_btn = false;  // the café emptied while closed: the sign is due
    static inline bool Get_Move_Chk = false;     // a reward pop-up shows: order waits stand still

    // A seat's lists: 0, 1 and 2 name their own seat, any other number seat 3.
    static std::vector<int>& K_Menu(int seat);
    static std::vector<int>& T_Menu(int seat);

    // The floor state and the game-state fields it is read with, for the runner's get and set.
    static std::vector<DateManager::Field> Script_Fields();

    // ---- the clock's own state ----
    std::vector<float> _move_Max_kyaku;  // timer of each customer state
    std::vector<float> _kyaku_Cnt = std::vector<float>(Seats, 0);
    std::vector<float> _move_Max_cat;  // timer of each cat state
    std::vector<float> _cat_Cnt = std::vector<float>(Slots, 0);
    std::vector<int> _cat_ikisaki_hai{0, 1, 2, 3, 4, 5};  // spots, reshuffled at each choice
    std::vector<bool> _cat_aki = std::vector<bool>(Spots, true);  // the spot is free
    float _put_Max_kyaku = 1;                                     // seconds between two arrivals
    float _put_Cnt_kyaku = 0;
    float _tyumon_Max = 15;  // seconds a seated customer waits for its order
    std::vector<int> _money_get = std::vector<int>(Seats, 0);       // just paid, for its coin
    std::vector<int> _neko_cafePoint = std::vector<int>(Seats, 0);  // just earned from a cat
    std::vector<int> _money_kari = std::vector<int>(Seats, 0);      // a served customer will pay
    std::vector<int> _cafe_kari = std::vector<int>(Seats, 0);       // and give after eating
    // Earned while the player was elsewhere and the part-timer worked, not yet shown.
    int& _pool_money = DateManager::Pool_Money;
    int& _pool_cafe = DateManager::Pool_Point;
    // Cats whose level-up pop-up is due, each with the level that level-up reached.
    std::vector<int> _pool_cat_lvUP;
    std::vector<int> _pool_cat_lv;
    std::vector<int> _kaihou_List;  // ingredients the last level unlocked, their pop-ups due
    // The settlement of the time away: seconds a step, the food and drink cycle, the cat slots
    // in the order they play and the place in it.
    float _keika_Time = 30;
    int _houchi_manyu_cnt = 0;
    std::vector<int> _houchi_cat_narabi{0, 1, 2, 3};
    int _houchi_cat_cnt = 0;

    engine::Ref<CafeManager> _cafeManager;
    engine::Ref<MenuRyouri> _menuRyouri;
    // Found at the start.
    engine::Ref<ScoreManager> _scoreManager;
    engine::Ref<MenuManager> _menuManager;
    engine::Ref<ReviewMangaer> _reviewMangaer;
    engine::Ref<HelpChkMangaer> _helpChkMangaer;  // the tutorial: its checks and hints
    engine::Ref<GetMangaer> _getMangaer;          // the café view's pop-ups, while it is up
    // The cover that leads to the ending story.
    engine::ObjectRef _fadeIN_Obj;
    engine::Ref<FadeIN> _fadeIN;

    CafeTimeManger();

    // One frame of the floor: arrivals (or the emptying check while closed), then the seats,
    // then the cat slots.
    void Floor_Step(float dt);
    void kyaku_Put(float dt);
    void kya_Put_Chk();
    void kyaku_Move(float dt);
    void cat_move(float dt);

    // A state and its timer from the table.
    void Kyaku_ugoki(int seki, int nam);
    void Cat_ugoki(int seki, int nam);
    float Get_kyaku_Cnt(int nam) const;
    float Get_Kyaku_Time(int basyo) const { return Get_kyaku_Cnt(basyo); }
    float Get_tyumon_Max() const { return _tyumon_Max; }
    // The café view is up.
    bool View_Up() const;

    // ---- orders and serving ----
    // The seat's customer chooses its order from the dishes offered; false when it can't.
    bool menuRistGet(int nam);
    // A dish of the list with stock that no order reserves, drawn at random; -1 for none.
    int ryouri_list(const std::vector<int>& desk);
    // Serves the whole order from stock; false, using nothing, when a dish has run out.
    bool menyu_tukue_set(int nam);
    // Uses one unit of the dish's stock.
    void Ryouri_Cnt_Chk(int ryo);
    // What the seat's customer pays for its served dishes, tips included.
    int ryouri_money(int nam) const;
    // Café points of the seat's served dishes; coll 0 (completed by hand) adds the part-timer's
    // bonus of one a dish.
    int CafePoint_Chk_Menyu(int nam, int coll) const;
    void k_menu_syoki(int nam);
    void t_menu_syoki(int nam);

    // ---- cats ----
    void cat_Put();
    // Chooses a free spot for the slot's cat; start_chk 1 keeps the spot held so far taken.
    void cat_zahyou(int i, int start_chk);
    // One play with the cat: its café points (of the level before a level-up), and the cat
    // tires and counts towards its next level.
    int point_neko(int cat_syu);
    int CafePoint_Chk_Neko(int nam);
    // The cat room seats a cat in the first free slot (-1 when none is free), or takes it out.
    int Cat_Cafe_In(int cat);
    void Cat_Cafe_Out(int cat);

    // ---- the time away (cafe/Houchi.cpp) ----
    // Settles what the part-timer sold while the player was away into the pools.
    void load_date();
    // One step's sales from stock into the pools; false when nothing could be sold.
    bool houchi_manyu();
    // One cat's play into the café-point pool; false once no cat is left on the floor.
    bool houchi_cat();

    // Every seat waiting for its order gets at least half the waiting time again.
    void Kyaku_Bar();
    // The save at a pause, a resume and the quit.
    void save_end();
    // The part-timer's moment (Baito_Time) brought up to now while she rests or works: the café
    // ran up to here, so time away counts from now.
    void baito_time_now();

    // ---- the reward pop-ups ----
    // The café view is up: its pop-ups, then whatever is due from the start of the chain.
    void Syoki_Set();
    // The chain shows one pop-up at a time, each going on with the next when it has slid out:
    // what was earned away (money_put, cafe_put), the cats' level-ups (neko_levelUp_put), each
    // café level with its unlocks (Cafe_lv_up_put, Kaihou_Zairyou), then the milestones.
    enum class Get_From { Money, Neko, Level };
    // A chain started while another runs waits for it: the running chain, when it ends, runs
    // once more from its start, so nothing it would show is lost and nothing runs twice.
    void Get_Start(Get_From from);
    void money_put();
    void cafe_put();
    void neko_levelUp_put();
    void Cafe_lv_up_put();
    void kaihou_chk();
    void Kaihou_Zairyou();
    void Get_hyouji_end(int nam);
    // The café view has closed with its pop-ups: the chain starts again when it opens.
    void Get_Close();
    bool Get_Busy() const { return _get_busy; }
    // The ending: everything earned is folded into the state and saved, the floor stands still
    // under the cover, and the story plays.
    void Ending_Start();

    // ---- the crediting rule ----
    void credit_cafe(int a);
    void credit_money(int a);

  protected:
    void awake() override;
    void start() override;
    void update() override;
    void on_application_pause(bool paused) override;
    void on_application_quit() override;
    void on_destroy() override;

  private:
    void get_end();
    bool claimed(int seat) const;
    bool cat_claim(int seat);
    void cat_release(int seat);
    // The slot's cat is gone: its spot is free and its claim dropped.
    void slot_empty(int slot);
    void cat_in_op(int cat) { Cat_Cafe_In(cat); }
    bool _get_busy = false;     // a chain runs
    bool _get_waiting = false;  // a chain was asked for meanwhile
    bool _ending = false;       // the ending's cover has started
};

}  // namespace whisk
