#pragma once
// The cooking screen's advert button: from café level 7, watching a rewarded advert finishes
// every dish cooking at once. It is not always there: it flies in when an advert is ready, stays
// 60 seconds, wanders off, and comes back 1200 seconds later if an advert is ready then. Its
// timing is saved (DateManager::Cook_Ugoki: 1 shown, 0 hidden; Cook_Time: when it last went in
// or out), so a hidden period goes on while the kitchen is closed and the game is not running;
// a shown one starts afresh when the screen opens. The seconds are the wall clock's, whatever
// the game's speed.
//
// BtnCookKoukoku keeps the time, asks and grants the reward; BtnCook flies the button between its
// three way-points: 0 out of sight, 1 a place it wanders by, 2 where it is shown.
#include <array>
#include <cstdint>

#include "engine/math.hpp"
#include "engine/object.hpp"

namespace whisk {

class AdMobManager;
class BtnCook;
class CookingTime;

class BtnCookKoukoku : public engine::Component {
  public:
    engine::Ref<CookingTime> _cookingTime;
    engine::Ref<BtnCook> _btnCook;
    engine::Ref<AdMobManager> _adMobManager;
    int64_t _old_Time = 0;  // ticks: when the shown or hidden period began

    BtnCookKoukoku();

    // The button's press: with something cooking, the offer; otherwise that nothing is.
    void Btn_Put();
    // From the advert service: the reward, a failure to show, no advert ready.
    void Ad_Move_End();
    void Ad_Move_Ng();
    void Ad_Move_NoAd();
    void hyouji();
    void hihyouji();
    void put_chk();
    // Every slot that is cooking finishes at the next frame.
    void cook_end();

  protected:
    void start() override;
    void update() override;

  private:
    // The button's first period, from the moment the café's level allows it.
    void cycle_start();
    bool advert_ready();
    void cannot_show();
    bool _active = false;  // the café has reached level 7 while the screen is up
};

class BtnCook : public engine::Component {
  public:
    static constexpr float In_Speed = 100;  // canvas pixels a second
    static constexpr float Out_Speed = 50;

    std::array<engine::Vec3, 3> _target{};
    int _nam = 0;  // the way-point it heads for

    BtnCook();

    void Move_In();
    void Move_Out();
    void Zahyou_Syoki();

  private:
    void fly(int to, float speed);
    void arrived();
    bool _out = false;  // wandering off
};

// The button "BtnCook_Koukoku" on the cooking screen, with its keeper "BtnCookKoukoku".
void BtnCookKoukoku_Put(engine::GameObject& screen, CookingTime& cook);

}  // namespace whisk
