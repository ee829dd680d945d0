/*
 * Keeps the café's customers and cats in step with the state tables of CafeTimeManger. Each figure
 * looks up its seat's or slot's state in update() and, when it has changed, reacts once: an
 * animation value, a walk, a bubble, dishes, a sound or a coin. Walks are tweens, and their end
 * reports the next state back, through Kyaku_ugoki for a customer and straight into N_Ugoki for a
 * cat, so the figures also drive the visit forward. CharPutManager supplies the seat, the
 * waypoints and the way to bubbles, tables and doors; without a valid seat and clock the set-up
 * stops early. A dish served by hand is matched against the order in Kyaku::Serve().
 */
#include "game/cafe/Kyaku.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/gfx/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/cafe/CharPutManager.hpp"
#include "game/cafe/Coins.hpp"
#include "game/cafe/LevelRules.hpp"
#include "game/cafe/MenuTyumon.hpp"
#include "game/screens/MenuRyouri.hpp"
#include "game/state/AudioManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/ui/SpriteLayer.hpp"

namespace whisk {
namespace {

using T = CafeTimeManger;

// A negative index turns into a huge one here, so the range checks have to come before the cast.
size_t at(int i) {
    return static_cast<size_t>(i);
}

// The speech bubbles' texts (Language1).
constexpr int kNoCat = 64;
constexpr int kWrongDish = 65;
constexpr int kTooSlow = 66;
constexpr int kSoldOut = 67;

// A figure bobs a little while it walks; its art has one walking pose.
constexpr float kBob = 0.14f;  // floor units
// Radians a second. The absolute sine touches the ground every pi / 11, about 0.29 seconds, which
// gives some 3.5 bobs a second.
constexpr float kBobRate = 11;

// Lifts the drawn body and leaves the figure's own position to the walk tween, so the two don't
// overwrite each other. Standing still resets the time as well as the height, and the next walk
// starts from the ground.
void bob(const engine::ObjectRef& body, bool walking, float& time, float dt) {
    engine::GameObject* b = body.get();
    if (!b) return;
    time = walking ? time + dt : 0;
    b->transform().local_position.y = walking ? kBob * std::abs(std::sin(time * kBobRate)) : 0;
}

}  // namespace

// ---- customers ----

Kyaku::Kyaku() {
    answer("Tap_Obj", &Kyaku::Tap_Obj);
    expose("_myNamber", &Kyaku::_myNamber);
    expose("_oldUgoki", &Kyaku::_oldUgoki);
    expose("_speed", &Kyaku::_speed);
}

// Has to run before start(), whose syoki() needs the seat and the clock. The clock is taken from
// put as it is at this moment, so put must already have its own.
void Kyaku::Set_MyNamber(int nam, const std::vector<engine::Vec3>& target, CharPutManager& put) {
    _myNamber = nam;
    _target = target;
    _charPutManager = &put;
    _cafeTimeManger = put._cafeTimeManger;
}

void Kyaku::start() {
    syoki();
}

// Brings a new figure into line with a visit that may be long under way: the marks are hidden, the
// facing is set, passing states are moved on, and only then is the table laid.
void Kyaku::syoki() {
    Destroy_yorokobi();
    Destroy_ikari();
    _speed = 5;
    const int s = _myNamber;
    T* clock = _cafeTimeManger.get();
    if (s < 0 || s >= T::Seats || !clock) return;
    const int target = T::K_Target[at(s)];
    sayu_chk(target == 2 || target == 4 || target == 7 || target == 9 || target == 11);
    // A figure made mid-visit skips what it would have shown on the way.
    switch (T::K_Ugoki[at(s)]) {
        // A walk in is taken as finished: 2 is what CompleteHandler() reports at its end, just as
        // 15 below is for the walk out of state 14.
        case 1:
            clock->Kyaku_ugoki(s, 2);
            break;
        // In react(), states 9, 10 and 13 drop coins and 16 opens a speech bubble. They are passed
        // on as 23, 22, 24 and 25, for which react() has no case, so reopening the view doesn't
        // show these again.
        case 9:
            clock->Kyaku_ugoki(s, 23);
            break;
        case 10:
            clock->Kyaku_ugoki(s, 22);
            break;
        case 13:
            clock->Kyaku_ugoki(s, 24);
            break;
        case 14:
            clock->Kyaku_ugoki(s, 15);
            break;
        case 16:
            clock->Kyaku_ugoki(s, 25);
            break;
        default:
            break;
    }
    if (CharPutManager* put = _charPutManager.get()) {
        if (RyouriGloop* tables = put->_ryouriGloop.get()) {
            // Read again because the calls above may have moved the state on. Up to state 8, and
            // in 20, the dishes are drawn full; from 9 on the empty plates take their place.
            const int state = T::K_Ugoki[at(s)];
            if (state < 9 || state == 20)
                tables->Desk_Ryouri_Put(s);
            else
                tables->Desk_Ryouri_Clear(s);
        }
    }
}

// The state comes first, so a walk that begins in this frame bobs in it too. Both the walking pose
// (value 0) and a running tween are needed for the bobbing.
void Kyaku::update() {
    move_kyaku();
    bob(_body, _animator && _animator->value() == 0 && engine::tweens(engine()).running(object()),
        _walk_time, engine().time().delta);
}

// Compares states instead of being told of changes: a state that comes and goes between two frames
// is never reacted to. _oldUgoki starts at -1, so a new figure reacts to whatever state it finds.
void Kyaku::move_kyaku() {
    const int s = _myNamber;
    if (s < 0 || s >= T::Seats) return;
    const int state = T::K_Ugoki[at(s)];
    if (state == _oldUgoki) return;
    // The state reacted to, not the one the reaction led to: a walk that ends at once (a
    // figure made where it was going) still shows the state it arrives in.
    _oldUgoki = state;
    react(state);
}

// Runs once for each change of state, which is why one-time effects such as coins and sounds can
// sit here. The managers are optional: without them the animation and the walks still work.
void Kyaku::react(int state) {
    const int s = _myNamber;
    CharPutManager* put = _charPutManager.get();
    MenuTyumonMangaer* bubbles = put ? put->_menuTyumonMangaer.get() : nullptr;
    RyouriGloop* tables = put ? put->_ryouriGloop.get() : nullptr;
    auto ugoki = [&](int n) {
        if (engine::Animator* a = _animator.get()) a->set_integer("Ugoki", n);
    };
    switch (state) {
        case 0:
            ugoki(7);
            door_open();
            AudioManager::SE("SE4");
            break;
        // The state goes along as the walk's purpose; CompleteHandler() turns 1 into 2 and 11 into
        // 18.
        case 1:
        case 11:
            ugoki(0);
            move_loot(state);
            break;
        case 2:
            ugoki(1);
            break;
        case 3:
            ugoki(2);
            break;
        case 4:
            ugoki(3);
            if (bubbles) bubbles->Pre_Put(s);
            break;
        case 5:
            if (bubbles) bubbles->Destroy_menyu(s);
            break;
        case 6:
            // Served by hand, the customer's coin fell at the serving; this one is for a
            // customer served when its wait ran out.
            if (!T::Tap_Syudou[at(s)]) cafePoint_Set(s, 1, 1);
            break;
        // 7 is what Serve() sets after a wrong dish; 26 looks the same on screen.
        case 7:
        case 26:
            hukidashi(kWrongDish);
            ugoki(15);
            break;
        case 8:
            ugoki(6);
            break;
        // The points coin falls first, then the dishes are swapped for their empty plates, which
        // are drawn from the same T_Menu list.
        case 9:
            ugoki(5);
            cafePoint_Set(s, 1, 2);
            if (tables) tables->Desk_Ryouri_Clear(s);
            break;
        case 10:
            moneyPoint_Set(s);
            ugoki(17);
            break;
        case 12:
            ugoki(_nekoasobi[at(engine().random().range(0, 3))]);
            break;
        case 13:
            cafePoint_Set(s, 2, 0);
            ugoki(18);
            break;
        // A customer may leave with its order still open, so the bubble and the dishes are taken
        // away here, before the walk, whatever the earlier states did.
        case 14:
            if (bubbles) bubbles->Destroy_menyu(s);
            if (tables) tables->Desk_Ryouri_Destroy(s);
            ugoki(0);
            move_loot(state);
            break;
        case 15:
            if (put) put->Destroy_Obj_kyaku(s);
            door_open();
            if (tables) tables->Desk_Ryouri_Destroy(s);
            break;
        case 16:
            hukidashi(kTooSlow);
            ugoki(15);
            break;
        case 17:
            hukidashi(kNoCat);
            ugoki(16);
            break;
        case 18:
            ugoki(7);
            break;
        case 19:
            ugoki(15);
            break;
        // Serve() lays the table itself; this puts the dishes out for a meal that did not come
        // through it.
        case 20:
            ugoki(13);
            if (tables) tables->Desk_Ryouri_Put(s);
            break;
        case 21:
            hukidashi(kSoldOut);
            ugoki(14);
            break;
        default:
            break;
    }
}

// Walks in a straight line to the waypoint K_Target names, so the target has to be set before the
// state turns to 1, 11 or 14. With no such waypoint no tween starts, and no arrival is reported
// from here.
void Kyaku::move_loot(int nam) {
    const int s = _myNamber;
    const int target = T::K_Target[at(s)];
    if (target < 0 || at(target) >= _target.size()) return;
    _path = {transform().local_position, _target[at(target)]};
    muki_chk(_path);
    // Only x and y count for the duration, which keeps the pace even: 10 floor units at speed 5
    // take 2 seconds.
    const engine::Vec2 d = _path[1].xy() - _path[0].xy();
    engine::tweens(engine()).move_local_to(
        object(), _path[1],
        {.duration = d.length() / _speed,
         .on_complete = engine::weak_call(*this, [nam](Kyaku& k) { k.CompleteHandler(nam); })});
}

// nam is the state that started the walk, not the one the seat is in now. The 15 reported after a
// walk out is the state in which react() has the figure removed.
void Kyaku::CompleteHandler(int nam) {
    const int s = _myNamber;
    T* clock = _cafeTimeManger.get();
    if (!clock) return;
    switch (nam) {
        case 1:
            clock->Kyaku_ugoki(s, 2);
            break;
        case 14:
            clock->Kyaku_ugoki(s, 15);
            break;
        case 11: {
            clock->Kyaku_ugoki(s, 18);
            const int target = T::K_Target[at(s)];
            if (target == 7 || target == 9 || target == 11) sayu_chk(false);
            if (target == 8 || target == 10 || target == 12) sayu_chk(true);
            break;
        }
        default:
            break;
    }
}

// The art faces left, so facing right mirrors it with a scale of -1. The facing is also noted by
// seat in Kyaku_muki, outside the figure. Any other x scale on the object is overwritten.
void Kyaku::sayu_chk(bool migi) {
    if (_myNamber >= 0 && _myNamber < T::Seats) T::Kyaku_muki[at(_myNamber)] = migi;
    transform().local_scale.x = migi ? -1.f : 1.f;
}

// A walk from x 2 to x 5 faces right; a walk straight up or down, with equal x, faces left.
void Kyaku::muki_chk(const std::array<engine::Vec3, 2>& path) {
    sayu_chk(path[1].x > path[0].x);
}

// Goes by seat number to CharPutManager instead of straight to this figure's Serve().
void Kyaku::Tap_Obj() {
    if (CharPutManager* put = _charPutManager.get()) put->Serve(_myNamber);
}

// Works only in state 4 and with a dish picked. True means that the dish was put on the table, not
// that it was the right one: a wrong dish also returns true, after sending the customer into state
// 7.
bool Kyaku::Serve() {
    const int s = _myNamber;
    CharPutManager* put = _charPutManager.get();
    T* clock = _cafeTimeManger.get();
    Serect_Ryouri* selection = put ? put->_serect_Ryouri.get() : nullptr;
    if (s < 0 || s >= T::Seats || !clock || !selection) return false;
    const int dish = selection->Get_serect_Ryouri();
    if (T::K_Ugoki[at(s)] != 4 || dish == -1) return false;

    // The dish is on the table and counted before it is compared with the order, so a wrong one is
    // used up like a right one.
    std::vector<int>& served = T::T_Menu(s);
    served.push_back(dish);
    clock->Ryouri_Cnt_Chk(dish);
    RyouriGloop* tables = put->_ryouriGloop.get();
    if (tables) tables->Desk_Ryouri_Put(s);

    // Each ordered dish found on the table is crossed off; the entry after a crossed-off one
    // is not looked at in the same pass.
    std::vector<int>& order = T::K_Menu(s);
    // With 3 and 5 ordered and 5 served, index 0 stays and index 1 is erased, leaving 3. With 3
    // ordered twice and one 3 served, index 0 is erased, i moves to 1, the size is now 1 and the
    // loop ends, so the second 3 is still open.
    bool match = false;
    for (size_t i = 0; i < order.size(); ++i) {
        if (std::find(served.begin(), served.end(), order[i]) != served.end()) {
            order.erase(order.begin() + static_cast<std::ptrdiff_t>(i));
            match = true;
        }
    }
    MenuTyumonMangaer* bubbles = put->_menuTyumonMangaer.get();
    if (match) {
        _yorokobi.set_active(true);
        invoke(1, [this] { Destroy_yorokobi(); });
        // Part of the order is still open: Pre_Put() builds the bubble anew from K_Menu, which now
        // lacks the dish just served, and the state stays at 4 for the next one.
        if (!order.empty()) {
            if (bubbles) bubbles->Pre_Put(s);
            AudioManager::SE("SE15");
        } else {
            clock->Kyaku_ugoki(s, 6);
            if (bubbles) bubbles->Destroy_menyu(s);
            cafePoint_Set(s, 1, 0);
            // The total rises at once by the same value the coin carries; the coin only brings it
            // to the display.
            DateManager::CafePoint += clock->CafePoint_Chk_Menyu(s, 0);
            AudioManager::SE("SE15");
            // Set after the change to state 6, yet in time: react() sees that state at the next
            // update and, finding the flag, drops no second coin.
            T::Tap_Syudou[at(s)] = true;
        }
    } else {
        _ikari.set_active(true);
        invoke(2, [this] { Destroy_ikari(); });
        clock->Kyaku_ugoki(s, 7);
        if (bubbles) bubbles->Destroy_menyu(s);
        AudioManager::SE("SE16");
    }
    return true;
}

void Kyaku::Destroy_yorokobi() {
    _yorokobi.set_active(false);
}

void Kyaku::Destroy_ikari() {
    _ikari.set_active(false);
}

void Kyaku::door_open() {
    CharPutManager* put = _charPutManager.get();
    if (engine::GameObject* door = put ? put->_door.get() : nullptr) door->send("Door_Open");
}

void Kyaku::hukidashi(int serihu) {
    CharPutManager* put = _charPutManager.get();
    if (HukidashiMangaer* h = put ? put->_hukidashiMangaer.get() : nullptr) {
        h->Set_hukidashi(_myNamber, serihu);
    }
}

// The coin's size follows the amount, but its label gets the amount itself. An amount past the
// last threshold gives an index one beyond the thresholds, so it is held to the last template
// there is.
void Kyaku::moneyPoint_Set(int nam) {
    T* clock = _cafeTimeManger.get();
    if (!clock || nam < 0 || nam >= T::Seats || _money.empty()) return;
    const int a = clock->_money_get[at(nam)];
    const size_t k = at(LevelRules::Money_Coin(a));
    coin(_money[std::min(k, _money.size() - 1)], a, "Kingaku_Set", -0.2f);
}

// syu 1 takes the value of the served dishes, any other syu that of the cat at this seat. A value
// of 3 picks template 2; a value above the number of templates takes the last one and still shows
// its own number.
void Kyaku::cafePoint_Set(int nam, int syu, int coll) {
    T* clock = _cafeTimeManger.get();
    if (!clock || nam < 0 || nam >= T::Seats || _cafeP.empty()) return;
    const int v =
        syu == 1 ? clock->CafePoint_Chk_Menyu(nam, coll) : clock->_neko_cafePoint[at(nam)];
    // Cafe_Coin(0) is -1, which at() would make a huge index and the clamp would turn into the
    // biggest coin.
    if (v <= 0) return;
    coin(_cafeP[std::min(at(LevelRules::Cafe_Coin(v)), _cafeP.size() - 1)], v, "Point_Set", -0.1f);
}

// The coin is hung on the floor, two levels above the customer, so it neither mirrors with the
// figure nor vanishes with it. The customer's local position is used there unchanged, which holds
// as long as the group in between has no offset or scale of its own.
void Kyaku::coin(const std::string& templ, int amount, const char* op, float dz) {
    // Nothing is worth a coin of nothing.
    if (amount <= 0) return;
    engine::GameObject* gloop = object().parent();
    engine::GameObject* floor = gloop ? gloop->parent() : nullptr;
    if (!floor) return;
    engine::GameObject* made = engine().instantiate(templ, floor);
    if (!made) return;
    const engine::Vec3 p = transform().local_position;
    made->transform().local_position = {p.x, p.y + 1, p.z + dz};
    made->transform().local_scale = {1, 1};
    if (auto* r = made->get_in_children<engine::SpriteRenderer>(true)) {
        // In front of its customer, whose feet set the order of what stands there.
        r->sorting_order = SpriteLayer::Order(transform().position().y) + 1;
    }
    // The amount and the hop are set before the coin is switched on, so it is first seen complete.
    made->send(op, amount);
    if (ObjBounce* hop = made->get<ObjBounce>()) hop->Syoki_Set(0, p.y);
    made->set_active(true);
}

// ---- cats ----

Cat::Cat() {
    expose("_myNamber", &Cat::_myNamber);
    expose("_oldUgoki", &Cat::_oldUgoki);
    expose("_speed", &Cat::_speed);
}

// Remembers which cat sits in the slot, since move_cat() uses that number to notice that the slot
// has changed hands. Unlike a customer, a cat has no start(), so syoki() is called from here.
void Cat::Syoki_Set(int nam, const std::vector<engine::Vec3>& target, CharPutManager& put) {
    _myNamber = nam;
    _target = target;
    _charPutManager = &put;
    _cafeTimeManger = put._cafeTimeManger;
    if (nam >= 0 && at(nam) < DateManager::N_Seki.size()) _syu = DateManager::N_Seki[at(nam)];
    syoki();
}

void Cat::syoki() {
    _speed = 2.3f;
    _set = true;
    const int i = _myNamber;
    T* clock = _cafeTimeManger.get();
    if (i < 0 || i >= T::Slots || !clock) return;
    // Two steps lead to a place: N_Target holds a spot, and Cat_ikisaki turns the spot into a
    // waypoint. A spot out of range gives -1, which matches no waypoint below.
    const int spot = T::N_Target[at(i)];
    const int wp = spot >= 0 && spot < T::Spots ? T::Cat_ikisaki[at(spot)] : -1;
    sayu_chk(wp == 13 || wp == 15 || wp == 17);
    switch (T::N_Ugoki[at(i)]) {
        case 9:
            // On its way out when the view opens: it is gone at once.
            clock->Cat_ugoki(i, 10);
            if (CharPutManager* put = _charPutManager.get()) put->Destroy_Obj_cat(i);
            break;
        case 1:
            // The walk is taken as done; 2 is also what CompleteHandler() writes on arrival at a
            // spot.
            clock->Cat_ugoki(i, 2);
            break;
        default:
            break;
    }
}

void Cat::update() {
    move_cat();
    bob(_body, _animator && _animator->value() == 0 && engine::tweens(engine()).running(object()),
        _walk_time, engine().time().delta);
}

// The check on the cat comes before the state, because slots are only positions in N_Seki: when
// the list changes, slot 2 may hold another cat, and this figure must not act out that one's
// state.
void Cat::move_cat() {
    const int i = _myNamber;
    if (!_set || i < 0 || i >= T::Slots) return;
    // The cat this figure shows is no longer on the floor: the figure goes too.
    if (at(i) >= DateManager::N_Seki.size() || DateManager::N_Seki[at(i)] != _syu) {
        if (CharPutManager* put = _charPutManager.get()) put->Destroy_Obj_cat(i);
        return;
    }
    const int state = T::N_Ugoki[at(i)];
    if (state == _oldUgoki) return;
    _oldUgoki = state;
    react(state);
}

void Cat::react(int state) {
    const int i = _myNamber;
    auto ugoki = [&](int n) {
        if (engine::Animator* a = _animator.get()) a->set_integer("Ugoki", n);
    };
    switch (state) {
        case 0:
        case 5:
            ugoki(1);
            break;
        case 1:
            ugoki(0);
            move_loot(0);
            break;
        case 2:
            ugoki(_taikityu[at(engine().random().range(0, 4))]);
            break;
        case 3: {
            ugoki(_nekoasobi[at(engine().random().range(0, 3))]);
            const int spot = T::N_Target[at(i)];
            const int wp = spot >= 0 && spot < T::Spots ? T::Cat_ikisaki[at(spot)] : -1;
            // Of waypoints 13 to 18 the odd ones face right: 15 does, 16 doesn't. At other
            // waypoints the cat keeps the facing it arrived with.
            if (wp >= 13 && wp <= 18) sayu_chk(wp % 2 == 1);
            AudioManager::SE("SE" + std::to_string(engine().frame_draw(4) + 7));
            break;
        }
        case 8:
            ugoki(10);
            break;
        case 9:
            ugoki(0);
            move_loot(1);
            break;
        default:
            break;
    }
}

// The second argument of walk_to() is a code for CompleteHandler(): 9 for leaving by the door, 1
// for reaching a spot.
void Cat::move_loot(int nam) {
    const int i = _myNamber;
    if (nam == 1) {
        if (at(T::Cat_Door) < _target.size()) walk_to(_target[at(T::Cat_Door)], 9);
        return;
    }
    const int spot = T::N_Target[at(i)];
    if (spot < 0 || spot >= T::Spots) return;
    const int wp = T::Cat_ikisaki[at(spot)];
    if (wp >= 0 && at(wp) < _target.size()) walk_to(_target[at(wp)], 1);
}

void Cat::walk_to(engine::Vec3 to, int state) {
    _path = {transform().local_position, to};
    muki_chk(_path);
    const engine::Vec2 d = _path[1].xy() - _path[0].xy();
    engine::tweens(engine()).move_local_to(
        object(), to,
        {.duration = d.length() / _speed,
         .on_complete = engine::weak_call(*this, [state](Cat& c) { c.CompleteHandler(state); })});
}

// Writes the slot's state directly instead of calling Cat_ugoki. After the walk to the door the
// state becomes 10 first, and then the figure is removed.
void Cat::CompleteHandler(int nam) {
    const int i = _myNamber;
    if (i < 0 || i >= T::Slots) return;
    CharPutManager* put = _charPutManager.get();
    if (nam == 9) {
        if (engine::GameObject* door = put ? put->_nekoDoor.get() : nullptr) {
            door->send("Door_Open");
        }
        T::N_Ugoki[at(i)] = 10;
        if (put) put->Destroy_Obj_cat(i);
    } else if (nam == 1) {
        T::N_Ugoki[at(i)] = 2;
    }
}

// Mirrors the left-facing art as for customers, and notes the facing by slot in Cat_muki.
void Cat::sayu_chk(bool migi) {
    if (_myNamber >= 0 && _myNamber < T::Slots) T::Cat_muki[at(_myNamber)] = migi;
    transform().local_scale.x = migi ? -1.f : 1.f;
}

void Cat::muki_chk(const std::array<engine::Vec3, 2>& path) {
    sayu_chk(path[1].x > path[0].x);
}

}  // namespace whisk
