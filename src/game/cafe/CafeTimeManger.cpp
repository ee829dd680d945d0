#include "game/cafe/CafeTimeManger.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/engine.hpp"
#include "game/cafe/CafeManager.hpp"
#include "game/cafe/GetMangaer.hpp"
#include "game/cafe/LevelRules.hpp"
#include "game/cafe/ScoreManager.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/guide/HelpChkMangaer.hpp"
#include "game/guide/HelpRules.hpp"
#include "game/screens/FoodDrinkMangaer.hpp"
#include "game/screens/MenuManager.hpp"
#include "game/screens/MenuRyouri.hpp"
#include "game/services/ReviewMangaer.hpp"
#include "game/state/MyFunction.hpp"
#include "game/state/WallTime.hpp"
#include "game/ui/FadeScript.hpp"

namespace whisk {
namespace {

using D = DateManager;
using T = CafeTimeManger;

// Seconds of each customer state; entry 4 becomes the order wait.
constexpr std::array<float, T::States> kKyakuTimes{
    1, 10, 0.5f, 1.5f, 15, 0, 2, 4, 3, 2, 2, 5, 3, 2, 5, 5, 5, 4, 5, 5, 2, 5, 5, 5, 5, 5, 5, 5};
// Seconds of each cat state.
constexpr std::array<float, T::States> kCatTimes{3, 20, 10, 5, 5, 0, 5, 5, 5, 20, 5, 5, 5, 5,
                                                 5, 5,  5,  5, 5, 5, 5, 5, 5, 5,  5, 5, 5, 5};

size_t at(int i) {
    return static_cast<size_t>(i);
}

// Stock and star level of a dish; a number that names no dish has neither.
int stock(int dish) {
    return dish >= 0 && dish < D::Kaihatu_Max && at(dish) < D::Ryouri_Cnt.size()
               ? D::Ryouri_Cnt[at(dish)]
               : 0;
}
int level(int dish) {
    return dish >= 0 && dish < D::Kaihatu_Max && at(dish) < D::Kaihatu_Ryouri.size()
               ? D::Kaihatu_Ryouri[at(dish)]
               : 0;
}
int rieki(int lv, int dish) {
    if (lv < 1 || lv > static_cast<int>(DateLoad::Ryouri_Rieki.size())) return 0;
    return DateLoad::Ryouri_Rieki[at(lv - 1)][at(dish)];
}

// The tip a customer served by hand adds while the part-timer works, by the running total.
int tip(int total) {
    if (total < 250) return 10;
    if (total < 500) return 30;
    if (total < 1000) return 50;
    if (total < 1500) return 100;
    return 200;
}

bool baito_works() {
    return D::Baito_Ugoki == 1;
}

int cat_in(int slot) {
    return slot >= 0 && at(slot) < D::N_Seki.size() ? D::N_Seki[at(slot)] : -1;
}

}  // namespace

std::vector<int>& CafeTimeManger::K_Menu(int seat) {
    switch (seat) {
        case 0:
            return K_Menu0;
        case 1:
            return K_Menu1;
        case 2:
            return K_Menu2;
        default:
            return K_Menu3;
    }
}

std::vector<int>& CafeTimeManger::T_Menu(int seat) {
    switch (seat) {
        case 0:
            return T_Menu0;
        case 1:
            return T_Menu1;
        case 2:
            return T_Menu2;
        default:
            return T_Menu3;
    }
}

std::vector<DateManager::Field> CafeTimeManger::Script_Fields() {
    return {
        {"K_Seki_Cnt", "", 0, &K_Seki_Cnt, {}},
        {"K_Seki", "", Seats, &K_Seki, {}},
        {"K_Ugoki", "", Seats, &K_Ugoki, {}},
        {"K_Target", "", Seats, &K_Target, {}},
        {"K_Menu0", "", 0, &K_Menu0, {}},
        {"K_Menu1", "", 0, &K_Menu1, {}},
        {"K_Menu2", "", 0, &K_Menu2, {}},
        {"K_Menu3", "", 0, &K_Menu3, {}},
        {"T_Menu0", "", 0, &T_Menu0, {}},
        {"T_Menu1", "", 0, &T_Menu1, {}},
        {"T_Menu2", "", 0, &T_Menu2, {}},
        {"T_Menu3", "", 0, &T_Menu3, {}},
        {"Tap_Syudou", "", Seats, &Tap_Syudou, {}},
        {"Cat_Kyaku", "", Slots, &Cat_Kyaku, {}},
        {"Kyaku_Cat", "", Seats, &Kyaku_Cat, {}},
        {"N_Ugoki", "", Slots, &N_Ugoki, {}},
        {"N_Target", "", Slots, &N_Target, {}},
        {"Cat_ikisaki", "", Spots, &Cat_ikisaki, {}},
        {"Kyaku_muki", "", Seats, &Kyaku_muki, {}},
        {"Cat_muki", "", Slots, &Cat_muki, {}},
        {"Suzune_Goto", "", 0, &Suzune_Goto, {}},
        {"Cafe_closed_btn", "", 0, &Cafe_closed_btn, {}},
        {"Get_Move_Chk", "", 0, &Get_Move_Chk, {}},
    };
}

CafeTimeManger::CafeTimeManger() {
    expose("_move_Max_kyaku", &T::_move_Max_kyaku);
    expose("_kyaku_Cnt", &T::_kyaku_Cnt);
    expose("_move_Max_cat", &T::_move_Max_cat);
    expose("_cat_Cnt", &T::_cat_Cnt);
    expose("_cat_ikisaki_hai", &T::_cat_ikisaki_hai);
    expose("_cat_aki", &T::_cat_aki);
    expose("_put_Max_kyaku", &T::_put_Max_kyaku);
    expose("_put_Cnt_kyaku", &T::_put_Cnt_kyaku);
    expose("_tyumon_Max", &T::_tyumon_Max);
    expose("_money_get", &T::_money_get);
    expose("_neko_cafePoint", &T::_neko_cafePoint);
    expose("_money_kari", &T::_money_kari);
    expose("_cafe_kari", &T::_cafe_kari);
    expose("_pool_cat_lvUP", &T::_pool_cat_lvUP);
    expose("_pool_cat_lv", &T::_pool_cat_lv);
    expose("_kaihou_List", &T::_kaihou_List);
    expose("_keika_Time", &T::_keika_Time);
    expose("_houchi_manyu_cnt", &T::_houchi_manyu_cnt);
    expose("_houchi_cat_narabi", &T::_houchi_cat_narabi);
    expose("_houchi_cat_cnt", &T::_houchi_cat_cnt);
    answer("Kyaku_Bar", &T::Kyaku_Bar);
    answer("save_end", &T::save_end);
    answer("Cat_Cafe_In", &T::cat_in_op);
    answer("Cat_Cafe_Out", &T::Cat_Cafe_Out);
    answer("Syoki_Set", &T::Syoki_Set);
    answer("load_date", &T::load_date);
}

// ---- life cycle ----

void CafeTimeManger::awake() {
    // Customers never outlive a scene load: every seat starts free or chairless, with no order.
    K_Seki.assign(Seats, -2);
    for (size_t i = 0; i < D::My_Chair.size() && i < K_Seki.size(); ++i) {
        K_Seki[i] = D::My_Chair[i] >= 0 ? -1 : -2;
    }
    K_Ugoki.assign(Seats, 0);
    K_Target.assign(Seats, 0);
    N_Ugoki.assign(Slots, 0);
    N_Target.assign(Slots, -1);
    Kyaku_muki = {false, true, false, true};
    Cat_muki = {false, true, false, true};
    Cat_Kyaku.assign(Slots, -1);
    Kyaku_Cat.assign(Seats, -1);
    Tap_Syudou.assign(Seats, false);
    for (int s = 0; s < Seats; ++s) {
        K_Menu(s).clear();
        T_Menu(s).clear();
    }
    _move_Max_kyaku.assign(kKyakuTimes.begin(), kKyakuTimes.end());
    _move_Max_kyaku[4] = _tyumon_Max;
    _move_Max_cat.assign(kCatTimes.begin(), kCatTimes.end());
    _pool_cat_lvUP.clear();
    _pool_cat_lv.clear();
    _kaihou_List.clear();
}

void CafeTimeManger::start() {
    if (!_menuRyouri) _menuRyouri = engine().find_component<MenuRyouri>();
    if (!_scoreManager) _scoreManager = engine().find_component<ScoreManager>();
    if (!_menuManager) _menuManager = engine().find_component<MenuManager>();
    if (!_reviewMangaer) _reviewMangaer = engine().find_component<ReviewMangaer>();
    if (!_helpChkMangaer) _helpChkMangaer = engine().find_component<HelpChkMangaer>();
    _fadeIN_Obj.set_active(false);
    cat_Put();
}

void CafeTimeManger::update() {
    // Under the ending's cover nothing more is earned or paid: all of it is in the state.
    if (!_ending) Floor_Step(engine().time().delta);
    // A window that has lost its focus goes on running, the café with it: that is no time away
    // for the resume to settle.
    if (engine().in_background()) baito_time_now();
}

void CafeTimeManger::on_application_pause(bool paused) {
    // The time the app spent suspended is time away, settled as a start settles it, and shown
    // at once when the café is.
    if (!paused) {
        load_date();
        if (View_Up()) Syoki_Set();
    }
    save_end();
}

void CafeTimeManger::on_application_quit() {
    save_end();
}

void CafeTimeManger::on_destroy() {
    // The café ran up to here with the scene: a game scene built again later (after the ending
    // story) settles only the time from now.
    if (D::LoadCheck) baito_time_now();
}

void CafeTimeManger::baito_time_now() {
    if (D::Baito_Ugoki == 0 || D::Baito_Ugoki == 1)
        D::Baito_Time = WallTime::Stamp(engine().now_ticks());
}

bool CafeTimeManger::View_Up() const {
    const CafeManager* cafe = _cafeManager.get();
    return cafe && cafe->Get_cafeObj_Open();
}

// ---- the step ----

void CafeTimeManger::Floor_Step(float dt) {
    if (D::CafeOpen == 1)
        kyaku_Put(dt);
    else
        kya_Put_Chk();
    kyaku_Move(dt);
    cat_move(dt);
}

void CafeTimeManger::kyaku_Put(float dt) {
    const auto free = std::find(K_Seki.begin(), K_Seki.end(), -1);
    if (free == K_Seki.end()) return;
    if (_put_Cnt_kyaku > 0) {
        _put_Cnt_kyaku -= dt;
        return;
    }
    const int seat = static_cast<int>(free - K_Seki.begin());
    *free = engine().frame_draw(4);
    _put_Cnt_kyaku = _put_Max_kyaku;
    Kyaku_ugoki(seat, 0);
    K_Target[at(seat)] = Entrance;
}

void CafeTimeManger::kya_Put_Chk() {
    if (Cafe_closed_btn) return;
    const bool empty = std::none_of(K_Seki.begin(), K_Seki.end(), [](int k) { return k >= 0; });
    if (empty && View_Up()) Cafe_closed_btn = true;
}

void CafeTimeManger::Kyaku_ugoki(int seki, int nam) {
    if (seki < 0 || seki >= Seats || nam < 0 || nam >= States) return;
    K_Ugoki[at(seki)] = nam;
    _kyaku_Cnt[at(seki)] = _move_Max_kyaku[at(nam)];
}

void CafeTimeManger::Cat_ugoki(int seki, int nam) {
    if (seki < 0 || seki >= Slots || nam < 0 || nam >= States) return;
    N_Ugoki[at(seki)] = nam;
    _cat_Cnt[at(seki)] = _move_Max_cat[at(nam)];
}

float CafeTimeManger::Get_kyaku_Cnt(int nam) const {
    return nam >= 0 && nam < Seats ? _kyaku_Cnt[at(nam)] : 0;
}

void CafeTimeManger::kyaku_Move(float dt) {
    const HelpChkMangaer* help = _helpChkMangaer.get();
    const bool help_shows = help && help->Help_Active();
    for (int s = 0; s < Seats; ++s) {
        if (K_Seki[at(s)] < 0) continue;
        float& left = _kyaku_Cnt[at(s)];
        // Counts down and tells whether the state's time is over.
        auto expired = [&] {
            left -= dt;
            return left < 0;
        };
        switch (K_Ugoki[at(s)]) {
            case 0:  // at the entrance
                if (expired()) {
                    Kyaku_ugoki(s, 1);
                    K_Target[at(s)] = s + 1;
                    Tap_Syudou[at(s)] = false;
                }
                break;
            case 1:  // walking to the seat; the figure's arrival comes first when it is shown
                if (expired()) Kyaku_ugoki(s, 2);
                break;
            case 2:
                Kyaku_ugoki(s, 3);
                break;
            case 3:  // reading the menu
                if (expired()) Kyaku_ugoki(s, menuRistGet(s) ? 4 : 21);
                break;
            case 4:  // waiting to be served; a reward pop-up or the tutorial stops the wait
                if (!(View_Up() && (Get_Move_Chk || help_shows)) && expired()) K_Ugoki[at(s)] = 5;
                break;
            case 5:  // the wait ran out
                if (D::My_Ryouri_Auto || baito_works()) {
                    if (menyu_tukue_set(s)) {
                        K_Ugoki[at(s)] = 6;
                        Suzune_Goto = s;
                        credit_cafe(CafePoint_Chk_Menyu(s, 2));
                    } else {
                        K_Menu(s).clear();
                        Kyaku_ugoki(s, 19);
                    }
                } else {
                    K_Menu(s).clear();
                    Kyaku_ugoki(s, 16);
                }
                break;
            case 6:  // served
                Kyaku_ugoki(s, 20);
                _cafe_kari[at(s)] += CafePoint_Chk_Menyu(s, 1);
                _money_kari[at(s)] = ryouri_money(s);
                K_Menu(s).clear();
                break;
            case 7:  // served the wrong dish
                Kyaku_ugoki(s, 26);
                K_Menu(s).clear();
                break;
            case 20:  // the dishes on the table
                if (expired()) Kyaku_ugoki(s, 8);
                break;
            case 8:  // eating
                if (expired()) {
                    credit_cafe(CafePoint_Chk_Menyu(s, 2));
                    _cafe_kari[at(s)] = 0;
                    Kyaku_ugoki(s, 9);
                }
                break;
            case 9:
                if (expired()) K_Ugoki[at(s)] = 23;
                break;
            case 23: {  // paying
                const int m = ryouri_money(s);
                credit_money(m);
                _money_get[at(s)] = m;
                _money_kari[at(s)] = 0;
                Kyaku_ugoki(s, 10);
                break;
            }
            case 10:
                if (expired()) K_Ugoki[at(s)] = 22;
                break;
            case 22:  // looking for a cat
                if (cat_claim(s))
                    Kyaku_ugoki(s, 11);
                else
                    Kyaku_ugoki(s, 17);
                break;
            case 11:  // walking to the cat
                if (expired()) K_Ugoki[at(s)] = 18;
                break;
            case 18: {  // beside the cat, which may still be walking to its spot
                const int j = Kyaku_Cat[at(s)];
                // A cat gone from its slot (or the slot given to another cat) plays no more.
                if (!claimed(s))
                    K_Ugoki[at(s)] = 24;
                else if (N_Ugoki[at(j)] != 1) {
                    N_Ugoki[at(j)] = 3;
                    Kyaku_ugoki(s, 12);
                }
                break;
            }
            case 12:  // playing with the cat
                if (expired()) {
                    const int p = CafePoint_Chk_Neko(s);
                    _neko_cafePoint[at(s)] = p;
                    credit_cafe(p);
                    if (claimed(s)) N_Ugoki[at(Kyaku_Cat[at(s)])] = 4;
                    Kyaku_ugoki(s, 13);
                }
                break;
            case 13:
                if (expired()) K_Ugoki[at(s)] = 24;
                break;
            case 24:  // letting the cat go
                cat_release(s);
                K_Ugoki[at(s)] = 25;
                break;
            case 25:  // about to leave
                Kyaku_ugoki(s, 14);
                K_Target[at(s)] = Entrance;
                T_Menu(s).clear();
                break;
            case 14:  // walking out
                if (expired()) Kyaku_ugoki(s, 15);
                break;
            case 15:  // gone: the seat is free for the next customer
                K_Seki[at(s)] = -1;
                break;
            case 16:
            case 17:
            case 19:
            case 21:
            case 26:  // leaving unhappy
                if (expired()) K_Ugoki[at(s)] = 25;
                break;
            default:
                break;
        }
    }
}

// ---- orders and serving ----

void CafeTimeManger::k_menu_syoki(int nam) {
    if (nam >= 0 && nam < Seats) _money_get[at(nam)] = 0;
    K_Menu(nam).clear();
}

void CafeTimeManger::t_menu_syoki(int nam) {
    T_Menu(nam).clear();
}

int CafeTimeManger::ryouri_list(const std::vector<int>& desk) {
    std::array<int, D::Kaihatu_Max> reserved{};
    for (int s = 0; s < Seats; ++s) {
        for (int d : K_Menu(s)) {
            if (d >= 0 && d < D::Kaihatu_Max) ++reserved[at(d)];
        }
    }
    std::vector<int> free;
    for (int d : desk) {
        if (d >= 0 && d < D::Kaihatu_Max && stock(d) - reserved[at(d)] > 0) free.push_back(d);
    }
    if (free.empty()) return -1;
    return free[at(engine().random().range(0, static_cast<int>(free.size())))];
}

bool CafeTimeManger::menuRistGet(int nam) {
    k_menu_syoki(nam);
    t_menu_syoki(nam);
    const int f = ryouri_list(D::Desk_Food);
    const int d = ryouri_list(D::Desk_Drink);
    if (f < 0 && d < 0) return false;
    std::vector<int>& order = K_Menu(nam);
    if (f < 0) {
        order = {d};
    } else if (d < 0) {
        order = {f};
    } else {
        switch (engine().frame_draw(3)) {
            case 2:
                order = {d};
                break;
            case 1:
                order = {f};
                break;
            default:
                order = {f, d};
                break;
        }
    }
    return true;
}

bool CafeTimeManger::menyu_tukue_set(int nam) {
    std::vector<int>& served = T_Menu(nam);
    std::vector<int> use;
    for (int d : K_Menu(nam)) {
        if (stock(d) < 1) return false;
        served.push_back(d);
        use.push_back(d);
    }
    for (int d : use) Ryouri_Cnt_Chk(d);
    return true;
}

void CafeTimeManger::Ryouri_Cnt_Chk(int ryo) {
    if (ryo < 0 || at(ryo) >= D::Ryouri_Cnt.size()) return;
    int& left = D::Ryouri_Cnt[at(ryo)];
    left -= 1;
    if (left <= 0) {
        left = 0;
        // Sold out: the board offers what is left, and the café closes when nothing is.
        FoodDrinkMangaer::FoodDrink_huriwake();
        CafeManager::Cafe_Open_Close();
    }
    if (MenuRyouri* board = _menuRyouri.get()) board->Riset_Cnt(ryo);
}

int CafeTimeManger::ryouri_money(int nam) const {
    const bool tips = baito_works() && nam >= 0 && nam < Seats && Tap_Syudou[at(nam)];
    int total = 0;
    for (int d : T_Menu(nam)) {
        const int lv = level(d);
        if (lv < 1) continue;
        total += rieki(lv, d);
        if (tips) total += tip(total);
    }
    return total;
}

int CafeTimeManger::CafePoint_Chk_Menyu(int nam, int coll) const {
    const std::vector<int>& served = T_Menu(nam);
    int s = 0;
    for (int d : served) s += level(d);
    if (coll == 0 && baito_works()) s += static_cast<int>(served.size());
    return s;
}

// ---- cats ----

void CafeTimeManger::cat_Put() {
    for (int i = 0; i < Slots; ++i) {
        if (cat_in(i) >= 0) cat_zahyou(i, 1);
    }
}

void CafeTimeManger::cat_zahyou(int i, int start_chk) {
    if (i < 0 || i >= Slots) return;
    MyFunction::ShuffleIntAry(_cat_ikisaki_hai);
    for (int k : _cat_ikisaki_hai) {
        if (!_cat_aki[at(k)]) continue;
        const int held = N_Target[at(i)];
        if (start_chk != 1 && held >= 0) _cat_aki[at(held)] = true;
        N_Target[at(i)] = k;
        _cat_aki[at(k)] = false;
        return;
    }
    N_Ugoki[at(i)] = 2;
}

void CafeTimeManger::cat_move(float dt) {
    for (int i = 0; i < Slots; ++i) {
        if (cat_in(i) < 0) continue;
        float& left = _cat_Cnt[at(i)];
        auto expired = [&] {
            left -= dt;
            return left < 0;
        };
        switch (N_Ugoki[at(i)]) {
            case 0:  // just put into the café
                Cat_ugoki(i, 2);
                break;
            case 1:  // walking to its spot; the figure's arrival comes first when it is shown
                if (expired()) {
                    N_Ugoki[at(i)] = 2;
                    left = _move_Max_cat[2] + engine().random().range(0.f, 10.f);
                }
                break;
            case 2:  // resting; a claimed cat waits for its customer
                if (expired() && Cat_Kyaku[at(i)] == -1) {
                    N_Ugoki[at(i)] = 5;
                    left = _move_Max_cat[5] + static_cast<float>(i);
                }
                break;
            case 5:  // about to move
                if (expired()) {
                    Cat_ugoki(i, 1);
                    cat_zahyou(i, 0);
                }
                break;
            case 8:  // tired
                if (expired()) Cat_ugoki(i, 9);
                break;
            case 9:  // walking to the cat door
                if (expired()) Cat_ugoki(i, 10);
                break;
            case 10:  // back to the cat room
                slot_empty(i);
                CafeManager::Cafe_Open_Close();
                N_Ugoki[at(i)] = 11;
                D::New_Cat = 1;
                if (MenuManager* menu = _menuManager.get()) menu->Heya_Cat_Put();
                break;
            default:
                break;
        }
    }
}

int CafeTimeManger::point_neko(int cat_syu) {
    if (cat_syu < 0 || at(cat_syu) >= D::Neko_Level.size() ||
        at(cat_syu) >= D::Neko_Tai_Cnt.size() || at(cat_syu) >= D::Neko_Level_Cnt.size()) {
        return 0;
    }
    const size_t c = at(cat_syu);
    const int lv = D::Neko_Level[c];
    if (lv < 1 || lv > DateLoad::Neko_LevelMax) return 0;
    const int p = DateLoad::Neko_Cafe_Point[at(lv - 1)];
    D::Neko_Tai_Cnt[c] = std::max(0, D::Neko_Tai_Cnt[c] - DateLoad::Neko_Tukare[at(lv - 1)]);
    if (lv == DateLoad::Neko_LevelMax) return p;
    if (++D::Neko_Level_Cnt[c] >= DateLoad::Neko_LevelUp_Max[at(lv - 1)]) {
        _pool_cat_lvUP.push_back(cat_syu);
        _pool_cat_lv.push_back(lv + 1);
        D::Neko_Level[c] = lv + 1;
        D::Neko_Level_Cnt[c] = 0;
    }
    return p;
}

int CafeTimeManger::CafePoint_Chk_Neko(int nam) {
    return claimed(nam) ? point_neko(cat_in(Kyaku_Cat[at(nam)])) : 0;
}

bool CafeTimeManger::claimed(int seat) const {
    if (seat < 0 || seat >= Seats) return false;
    const int j = Kyaku_Cat[at(seat)];
    return j >= 0 && j < Slots && Cat_Kyaku[at(j)] == seat && cat_in(j) >= 0;
}

bool CafeTimeManger::cat_claim(int seat) {
    std::array<int, Slots> order{0, 1, 2, 3};
    MyFunction::ShuffleIntAry(order);
    for (int j : order) {
        if (cat_in(j) < 0 || Cat_Kyaku[at(j)] != -1 || N_Target[at(j)] < 0) continue;
        Cat_Kyaku[at(j)] = seat;
        Kyaku_Cat[at(seat)] = j;
        K_Target[at(seat)] = Cat_ikisaki[at(N_Target[at(j)])] - 6;
        return true;
    }
    return false;
}

void CafeTimeManger::cat_release(int seat) {
    if (View_Up() && !_pool_cat_lvUP.empty()) Get_Start(Get_From::Neko);
    const int j = Kyaku_Cat[at(seat)];
    if (!claimed(seat)) {
        if (j >= 0 && j < Slots && Cat_Kyaku[at(j)] == seat) Cat_Kyaku[at(j)] = -1;
        Kyaku_Cat[at(seat)] = -1;
        return;
    }
    const int c = cat_in(j);
    if (at(c) < D::Neko_Tai_Cnt.size() && D::Neko_Tai_Cnt[at(c)] < 1) {
        // Tired: it rests, then leaves for the cat room, claimed until it has gone.
        N_Ugoki[at(j)] = 8;
        _cat_Cnt[at(j)] = _move_Max_cat[8];
        return;
    }
    N_Ugoki[at(j)] = 5;
    Cat_Kyaku[at(j)] = -1;
    Kyaku_Cat[at(seat)] = -1;
}

void CafeTimeManger::slot_empty(int slot) {
    if (at(slot) < D::N_Seki.size()) D::N_Seki[at(slot)] = -1;
    const int spot = N_Target[at(slot)];
    if (spot >= 0 && spot < Spots) _cat_aki[at(spot)] = true;
    N_Target[at(slot)] = -1;
    Cat_Kyaku[at(slot)] = -1;
}

int CafeTimeManger::Cat_Cafe_In(int cat) {
    for (int i = 0; i < Slots && at(i) < D::N_Seki.size(); ++i) {
        if (D::N_Seki[at(i)] != -1) continue;
        D::N_Seki[at(i)] = cat;
        N_Ugoki[at(i)] = 0;
        Cat_Kyaku[at(i)] = -1;
        N_Target[at(i)] = -1;
        cat_zahyou(i, 1);
        CafeManager::Cafe_Open_Close();
        return i;
    }
    CafeManager::Cafe_Open_Close();
    return -1;
}

void CafeTimeManger::Cat_Cafe_Out(int cat) {
    for (int i = 0; i < Slots && at(i) < D::N_Seki.size(); ++i) {
        if (D::N_Seki[at(i)] != cat || cat < 0) continue;
        slot_empty(i);
        break;
    }
    CafeManager::Cafe_Open_Close();
}

// ---- the café view and the save ----

void CafeTimeManger::Kyaku_Bar() {
    for (int s = 0; s < Seats; ++s) {
        if (K_Ugoki[at(s)] == 4)
            _kyaku_Cnt[at(s)] = std::max(_kyaku_Cnt[at(s)], _tyumon_Max * 0.5f);
    }
}

void CafeTimeManger::save_end() {
    // The save holds what served customers still owe, so that quitting mid-meal loses nothing.
    // The totals in play stay without it: those customers pay once, when they finish.
    const int money = D::MoneyPoint;
    const int cafe = D::CafePoint;
    for (int s = 0; s < Seats; ++s) {
        D::CafePoint += _cafe_kari[at(s)];
        D::MoneyPoint += _money_kari[at(s)];
    }
    baito_time_now();
    D::DateSaveAll();
    D::MoneyPoint = money;
    D::CafePoint = cafe;
}

// With the café shown, the coins bring the amount to the score display as they land; away
// from it nothing flies, so the display catches up at once.
void CafeTimeManger::credit_cafe(int a) {
    if (View_Up()) {
        D::CafePoint += a;
    } else if (baito_works()) {
        _pool_cafe += a;
    } else {
        D::CafePoint += a;
        if (ScoreManager* score = _scoreManager.get()) score->Gen_Date();
    }
}

void CafeTimeManger::credit_money(int a) {
    if (View_Up()) {
        D::MoneyPoint += a;
    } else if (baito_works()) {
        _pool_money += a;
    } else {
        D::MoneyPoint += a;
        if (ScoreManager* score = _scoreManager.get()) score->Gen_Date();
    }
}

// ---- the reward pop-ups ----

void CafeTimeManger::Syoki_Set() {
    _getMangaer = engine().find_component<GetMangaer>();
    Get_Start(Get_From::Money);
}

void CafeTimeManger::Get_Start(Get_From from) {
    // Without the café view nothing can show: all of it stays due until the view opens.
    if (!_getMangaer) return;
    if (_get_busy) {
        _get_waiting = true;
        return;
    }
    _get_busy = true;
    switch (from) {
        case Get_From::Money:
            money_put();
            break;
        case Get_From::Neko:
            neko_levelUp_put();
            break;
        case Get_From::Level:
            Cafe_lv_up_put();
            break;
    }
}

void CafeTimeManger::get_end() {
    _get_busy = false;
    if (std::exchange(_get_waiting, false)) Get_Start(Get_From::Money);
}

void CafeTimeManger::Get_Close() {
    _getMangaer = nullptr;
    _get_busy = false;
    _get_waiting = false;
}

void CafeTimeManger::money_put() {
    if (_pool_money <= 0) {
        cafe_put();
        return;
    }
    const int a = std::exchange(_pool_money, 0);
    D::MoneyPoint += a;
    if (ScoreManager* score = _scoreManager.get()) score->MoneyPoint_Set(a);
    GetMangaer* get = _getMangaer.get();
    if (!get || !get->Money_Put(a)) Get_hyouji_end(GetMangaer::Money);
}

void CafeTimeManger::cafe_put() {
    if (_pool_cafe <= 0) {
        neko_levelUp_put();
        return;
    }
    const int a = std::exchange(_pool_cafe, 0);
    D::CafePoint += a;
    GetMangaer* get = _getMangaer.get();
    const bool shown = get && get->Cafe_Put(a);
    // The display may level up here; the chain comes to the levels once this pop-up is gone.
    if (ScoreManager* score = _scoreManager.get()) score->CafePoint_Set(a);
    if (!shown) Get_hyouji_end(GetMangaer::Cafe);
}

void CafeTimeManger::neko_levelUp_put() {
    if (_pool_cat_lvUP.empty()) {
        Cafe_lv_up_put();
        return;
    }
    const int cat = _pool_cat_lvUP.front();
    _pool_cat_lvUP.erase(_pool_cat_lvUP.begin());
    int level = at(cat) < D::Neko_Level.size() ? D::Neko_Level[at(cat)] : 0;
    if (!_pool_cat_lv.empty()) {
        level = _pool_cat_lv.front();
        _pool_cat_lv.erase(_pool_cat_lv.begin());
    }
    if (HelpRule::Due(HelpRule::Cat_LevelUp)) {
        HelpRule::Done(HelpRule::Cat_LevelUp);
        if (HelpChkMangaer* help = _helpChkMangaer.get()) help->Set_Char_Start(76, 48, 1);
    }
    GetMangaer* get = _getMangaer.get();
    if (!get || !get->Cat_Level_Put(cat, level)) Get_hyouji_end(GetMangaer::Cat);
}

void CafeTimeManger::Cafe_lv_up_put() {
    // Ingredients of a level whose pop-ups the view's closing cut short come first.
    if (!_kaihou_List.empty()) {
        Kaihou_Zairyou();
        return;
    }
    if (D::CafeLevel_Mae < D::CafeLevel) {
        GetMangaer* get = _getMangaer.get();
        const bool shown = get && get->Level_Put();
        kaihou_chk();
        // What the new level brings may be guidance that is due now.
        if (HelpChkMangaer* help = _helpChkMangaer.get()) help->Syoki_Set(HelpChkMangaer::Cafe);
        if (!shown) Get_hyouji_end(GetMangaer::Level);
        return;
    }
    // The milestones, once every level has had its pop-up and its unlocks.
    if (LevelRules::First_Map_Cat()) {
        if (MenuManager* menu = _menuManager.get()) menu->Yajirushi_Put();
    }
    if (ReviewMangaer* review = _reviewMangaer.get()) review->Review_Arm();
    if (!_ending && D::Story.size() > 1 && D::Story[1] == 0 && D::CafeLevel >= D::CafeClear) {
        Ending_Start();
    }
    get_end();
}

void CafeTimeManger::kaihou_chk() {
    _kaihou_List = LevelRules::Kaihou();
}

void CafeTimeManger::Kaihou_Zairyou() {
    if (_kaihou_List.empty()) {
        Cafe_lv_up_put();
        return;
    }
    const int zairyou = _kaihou_List.front();
    _kaihou_List.erase(_kaihou_List.begin());
    GetMangaer* get = _getMangaer.get();
    if (!get || !get->Zairyou_Kaihou(zairyou)) Get_hyouji_end(GetMangaer::Zairyou);
}

void CafeTimeManger::Get_hyouji_end(int nam) {
    switch (nam) {
        case GetMangaer::Money:
            cafe_put();
            break;
        case GetMangaer::Cafe:
            Cafe_lv_up_put();
            break;
        case GetMangaer::Cat:
            neko_levelUp_put();
            break;
        case GetMangaer::Level:
        case GetMangaer::Zairyou:
            Kaihou_Zairyou();
            break;
        default:
            break;
    }
}

void CafeTimeManger::Ending_Start() {
    _ending = true;
    // The customers inside are lost with the scene, so what they owe is theirs no longer: it
    // goes into the totals for good, and a kill during the ending loses none (the pools are
    // saved fields already).
    for (int s = 0; s < Seats; ++s) {
        D::CafePoint += std::exchange(_cafe_kari[at(s)], 0);
        D::MoneyPoint += std::exchange(_money_kari[at(s)], 0);
    }
    baito_time_now();
    D::Review_Ending = true;
    D::DateSaveAll();
    _fadeIN_Obj.set_active(true);
    if (FadeIN* fade = _fadeIN.get()) fade->FadeIn();
}

}  // namespace whisk
