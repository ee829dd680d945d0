#pragma once
// The eight cooking slots, one per piece of equipment, on the wall clock. A slot stores the
// moment it started (DateManager::Kigu_Time), so cooking goes on while the kitchen is closed or
// the game is not running; while the cooking screen exists, every frame settles what has become
// due. A finished batch goes into the slot's uncollected count whole at that moment
// (Kigu_Ryouri_Cnt), and its tokens only show it: closing the kitchen, or the game ending,
// while they pop out loses no portion, and they lie on the counter again next time.
//
// Slot states (DateManager::Kigu_Jyoutai): -1 locked, 0 idle, 1 cooking, 2 done. A slot of
// equipment that is not owned (Kigu_Level below 1) stays out of sight and untimed.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/gfx/animator.hpp"
#include "engine/object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {

class Bar;
class BtnKiguManager;
class HelpChkMangaer;
class HelpMangaer;
class TweenPoyon;

class CookingTime : public engine::Component {
  public:
    static constexpr int Kigu_Cnt = DateManager::_kiguCnt;
    template <typename T>
    using PerSlot = std::array<T, Kigu_Cnt>;

    PerSlot<engine::ObjectRef> _kiguObj;
    PerSlot<engine::Ref<engine::Animator>> _kiguAni;  // "Tyouri": 0 idle, 1 cooking, 2 done
    PerSlot<engine::Ref<TweenPoyon>> _kiguPoyon;
    PerSlot<engine::ObjectRef> _kiguAki;  // the empty place shown where equipment is not owned
    PerSlot<engine::ObjectRef> _barObj;
    PerSlot<engine::Ref<Bar>> _barMove;
    PerSlot<engine::Ref<engine::ui::Image>> _ryouriImg;  // the dish on the bar
    PerSlot<int64_t> _start_Time{};                      // ticks; 0: finish at the next frame
    PerSlot<engine::ObjectRef> ryoXY;                    // where the slot's tokens come out
    PerSlot<float> _ryoX{}, _ryoY{};                     // their places, kitchen units
    std::vector<int> _ryouri_List;                       // slots waiting to start
    engine::ObjectRef _ryouriPut;                        // the token node
    engine::ObjectRef _ryouriMoveEnd;                    // where collected tokens fly
    engine::Ref<BtnKiguManager> _btnKiguManager;
    engine::Ref<HelpChkMangaer> _helpChkMangaer;  // the first star's word
    engine::Ref<HelpMangaer> _helpMangaer;        // told when a slot's last token is in

    // The remaining time of each cooking slot as H:MM:SS, "" while it is not cooking.
    static inline std::vector<std::string> Bar_Time = std::vector<std::string>(Kigu_Cnt);

    CookingTime();

    void Ryouri_Yoyaku(int nam);
    // Starts every slot waiting in the queue now; the caller has set its Kigu_Ryouri.
    void Ryouri_KiguSet();
    void Kigu_Riset(int nam);
    // Finishes slot nam at the next frame, if it is cooking.
    void Ryouri_Put(int nam);
    // A token of slot nam reached the serving table.
    void Ryouri_Get(int nam);
    // A collected portion of the dish into stock, and towards its next star.
    void Ryouri_Uketori(int dish);
    void syoki();

    // The shared fields scripts reach (Bar_Time).
    static std::vector<DateManager::Field> Script_Fields();

  protected:
    void start() override;
    void update() override;

  private:
    void ryouri_Start(int i);
    void cooking_Time();
    void ryouri_Put(int nam);
    void ryouri_Put_kako(int nam);
    void ryouri_Set(int nam, int n, bool move);
    void kigu_Anime(int nam, int tyouri);
    void bar_Show(int nam, bool on);

    PerSlot<int> tokens_{};  // tokens made for each slot, for their names
};

// The remaining-time label of one slot: shows CookingTime::Bar_Time[_nam] every frame.
class Bar_TimePut : public engine::Component {
  public:
    int _nam = 0;
    engine::Ref<engine::ui::Text> _text_time;

    Bar_TimePut() { expose("_nam", &Bar_TimePut::_nam); }

  protected:
    void update() override;
};

}  // namespace whisk
