#pragma once
// A customer on the café floor. The figure follows its seat's state on the clock: it plays the
// animation of the state, walks between the waypoints and reports its arrival, shows its order
// bubble and speech bubbles, the dishes on its table, its joy and anger, and drops the coins of
// what it pays and gives. A tap on it serves it the dish picked on the dish board.
//
// Animation values ("Ugoki"): 0 walking, 1 seated, 2 reading the menu, 3 waiting, 5 full,
// 6 eating, 7 standing, 8-10 playing with a cat, 13 served, 14 sold out, 15 cross, 16 no cat,
// 17 paid, 18 done playing.
#include <array>
#include <string>
#include <vector>

#include "engine/gfx/animator.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"

namespace whisk {

class CafeTimeManger;
class CharPutManager;

class Kyaku : public engine::Component {
  public:
    int _myNamber = -1;  // the seat
    int _oldUgoki = -1;  // the state last reacted to
    engine::Ref<engine::Animator> _animator;
    engine::ObjectRef _body;  // the drawn figure, bobbing while it walks
    std::vector<engine::Vec3> _target;
    std::array<engine::Vec3, 2> _path;
    float _speed = 5;                 // floor units a second
    engine::ObjectRef _yorokobi;      // joy mark
    engine::ObjectRef _ikari;         // anger mark
    std::vector<std::string> _cafeP;  // café-point coin templates, by value - 1
    std::vector<std::string> _money;  // money coin templates, by size
    std::array<int, 3> _nekoasobi{8, 9, 10};
    engine::Ref<CafeTimeManger> _cafeTimeManger;
    engine::Ref<CharPutManager> _charPutManager;

    Kyaku();

    void Set_MyNamber(int nam, const std::vector<engine::Vec3>& target, CharPutManager& put);
    void syoki();
    void move_kyaku();
    void move_loot(int nam);
    void CompleteHandler(int nam);
    void sayu_chk(bool migi);
    void muki_chk(const std::array<engine::Vec3, 2>& path);
    // Serves the picked dish; false when the customer is not waiting or nothing is picked.
    bool Serve();
    void Tap_Obj();
    void Destroy_yorokobi();
    void Destroy_ikari();
    // Coins: money worth what the seat just paid; café points (syu 1: of the served dishes,
    // by CafeTimeManger::CafePoint_Chk_Menyu(nam, coll); syu 2: of the cat just played with).
    void moneyPoint_Set(int nam);
    void cafePoint_Set(int nam, int syu, int coll);

  protected:
    void start() override;
    void update() override;

  private:
    void react(int state);
    void coin(const std::string& templ, int amount, const char* op, float dz);
    void hukidashi(int serihu);
    void door_open();
    float _walk_time = 0;
};

// A cat on the café floor, following its slot's state: resting, walking between its spots,
// playing with a customer, and leaving through the cat door when tired.
//
// Animation values ("Ugoki"): 0 walking, 1 sitting, 2 asleep, 3 washing, 6 eating, 4, 5 and 7
// playing, 10 tired.
class Cat : public engine::Component {
  public:
    int _myNamber = -1;  // the slot
    int _oldUgoki = -1;
    engine::Ref<engine::Animator> _animator;
    engine::ObjectRef _body;
    std::vector<engine::Vec3> _target;
    std::array<engine::Vec3, 2> _path;
    float _speed = 2.3f;
    int _syu = -1;  // the cat number it shows
    std::array<int, 3> _nekoasobi{4, 5, 7};
    std::array<int, 4> _taikityu{1, 2, 3, 6};
    engine::Ref<CafeTimeManger> _cafeTimeManger;
    engine::Ref<CharPutManager> _charPutManager;

    Cat();

    void Syoki_Set(int nam, const std::vector<engine::Vec3>& target, CharPutManager& put);
    void syoki();
    void move_cat();
    // Walks to its spot (0) or to the cat door (1).
    void move_loot(int nam);
    void CompleteHandler(int nam);
    void sayu_chk(bool migi);
    void muki_chk(const std::array<engine::Vec3, 2>& path);

  protected:
    void update() override;

  private:
    void react(int state);
    void walk_to(engine::Vec3 to, int state);
    float _walk_time = 0;
    bool _set = false;
};

}  // namespace whisk
