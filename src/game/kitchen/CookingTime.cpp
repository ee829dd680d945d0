/*
 * Runs the cooking slots on wall-clock ticks and turns finished batches into tokens to collect.
 * Slots are queued by Ryouri_Yoyaku, started together by Ryouri_KiguSet, finished by cooking_Time
 * in the frame they become due, and emptied portion by portion through Ryouri_Get, whose last call
 * sets the slot back to idle. The lasting state lives in DateManager's static arrays; the
 * component keeps parsed start ticks and token places, which start() and syoki() derive from it
 * and from the anchors.
 */
#include "game/kitchen/CookingTime.hpp"

#include <cstddef>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/guide/HelpChkMangaer.hpp"
#include "game/guide/HelpMangaer.hpp"
#include "game/guide/HelpRules.hpp"
#include "game/kitchen/BtnKiguManager.hpp"
#include "game/kitchen/CookRules.hpp"
#include "game/kitchen/TapRyouri.hpp"
#include "game/state/MyFunction.hpp"
#include "game/state/WallTime.hpp"
#include "game/ui/Bar.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/TweenBasic.hpp"

namespace whisk {
namespace {

using D = DateManager;

// The slot arrays of a loaded or created state; a game scene reached without one (a
// developer's shortcut) has none, and the kitchen then shows its slots as locked.
bool ready() {
    const size_t n = static_cast<size_t>(DateManager::_kiguCnt);
    return D::Kigu_Jyoutai.size() >= n && D::Kigu_Level.size() >= n && D::Kigu_Time.size() >= n &&
           D::Kigu_Ryouri.size() >= n && D::Kigu_Ryouri_Cnt.size() >= n;
}

bool valid(int nam) {
    return nam >= 0 && nam < DateManager::_kiguCnt && ready();
}

// Indexes without a check, so ready() or valid() must have passed first. The result is a
// reference: writing through it changes the shared state itself.
template <typename T>
T& slot(std::vector<T>& values, int i) {
    return values[static_cast<size_t>(i)];
}

// A batch of 10 shows its last token after 9 * 0.04 = 0.36 seconds.
constexpr float kTokenGap = 0.04f;  // seconds between two tokens of a batch
constexpr int kCooking = 1;
constexpr int kDone = 2;

}  // namespace

CookingTime::CookingTime() {
    answer("Ryouri_Yoyaku", &CookingTime::Ryouri_Yoyaku);
    answer("Ryouri_KiguSet", &CookingTime::Ryouri_KiguSet);
    answer("Kigu_Riset", &CookingTime::Kigu_Riset);
    answer("Ryouri_Put", &CookingTime::Ryouri_Put);
    answer("Ryouri_Get", &CookingTime::Ryouri_Get);
    answer("syoki", &CookingTime::syoki);
    expose("_ryouri_List", &CookingTime::_ryouri_List);
}

std::vector<DateManager::Field> CookingTime::Script_Fields() {
    return {{"Bar_Time", "", 0, &Bar_Time, {}}};
}

void CookingTime::start() {
    for (int i = 0; i < Kigu_Cnt; ++i) {
        const auto s = static_cast<size_t>(i);
        if (engine::GameObject* anchor = ryoXY[s].get()) {
            _ryoX[s] = anchor->transform().local_position.x / TapRyouri::Tani;
            _ryoY[s] = anchor->transform().local_position.y / TapRyouri::Tani;
        }
    }
    _helpChkMangaer = engine().find_component<HelpChkMangaer>();
    _helpMangaer = engine().find_component<HelpMangaer>();
    // Has to follow the anchor loop: a slot already done puts its tokens down at once, at the
    // places read there.
    syoki();
}

void CookingTime::syoki() {
    for (int i = 0; i < Kigu_Cnt; ++i) ryouri_Start(i);
}

void CookingTime::kigu_Anime(int nam, int tyouri) {
    if (engine::Animator* a = _kiguAni[static_cast<size_t>(nam)].get())
        a->set_integer("Tyouri", tyouri);
}

void CookingTime::bar_Show(int nam, bool on) {
    _barObj[static_cast<size_t>(nam)].set_active(on);
}

// Brings the slot's look in line with its stored state; it starts no cooking by itself.
// Ryouri_KiguSet therefore writes the time and state first and calls this afterwards.
void CookingTime::ryouri_Start(int i) {
    if (i < 0 || i >= Kigu_Cnt) return;
    const auto s = static_cast<size_t>(i);
    // ready() stands first so that the state array is not indexed when it is too short.
    const bool shown = ready() && CookRule::Kigu_Owned(i) && slot(D::Kigu_Jyoutai, i) != -1;
    _kiguObj[s].set_active(shown);
    _kiguAki[s].set_active(!shown);
    if (!shown) {
        bar_Show(i, false);
        return;
    }
    int& state = slot(D::Kigu_Jyoutai, i);
    const int dish = slot(D::Kigu_Ryouri, i);
    Bar* bar = _barMove[s].get();
    auto bar_picture = [&] {
        if (engine::ui::Image* image = _ryouriImg[s].get()) {
            image->set_sprite(MySpriteSheetManager::Picture(
                "RyouriSprite", "RyouriSprite_" + std::to_string(dish)));
        }
    };
    if (state == kCooking) {
        bar_Show(i, true);
        bar_picture();
        const int64_t now = engine().now_ticks();
        std::string& stored = slot(D::Kigu_Time, i);
        std::optional<int64_t> started = MyFunction::Time_Parse(stored);
        if (!started) {
            // A damaged start would leave the slot cooking for ever: it starts again from now.
            engine::log("cooking slot ", i, ": the start \"", stored,
                        "\" is not a moment; cooking again from now");
            // Stored as well as used, so that the next opening counts from this same moment.
            stored = WallTime::Stamp(now);
            started = now;
        }
        // cooking_Time compares with these ticks, not with the stored text; left at 0, the batch
        // would count as due in the next frame.
        _start_Time[s] = *started;
        if (bar) {
            bar->SetBar(CookRule::Cook_Seconds(dish));
            bar->SetCnt(CookRule::Elapsed(*started, now));
            bar->Poyon(true);
        }
        kigu_Anime(i, 1);
    } else if (state == kDone && slot(D::Kigu_Ryouri_Cnt, i) > 0) {
        bar_Show(i, true);
        bar_picture();
        if (bar) {
            // Ten of ten is just a full bar; the cooking time no longer matters here.
            bar->SetBar(10);
            bar->SetCnt(10);
        }
        kigu_Anime(i, 2);
        ryouri_Put_kako(i);
    } else {
        bar_Show(i, false);
        kigu_Anime(i, 0);
        // With no portion left there is no token whose collection could free the slot, so it goes
        // back to idle here.
        if (state == kDone) state = 0;
    }
}

void CookingTime::update() {
    cooking_Time();
}

void CookingTime::cooking_Time() {
    if (!ready()) return;
    const int64_t now = engine().now_ticks();
    for (int i = 0; i < Kigu_Cnt; ++i) {
        const auto s = static_cast<size_t>(i);
        if (slot(D::Kigu_Jyoutai, i) != kCooking || !CookRule::Kigu_Owned(i)) continue;
        const int dish = slot(D::Kigu_Ryouri, i);
        const float elapsed = CookRule::Elapsed(_start_Time[s], now);
        Bar* bar = _barMove[s].get();
        if (CookRule::Cooked(elapsed, dish)) {
            if (bar) {
                bar->SetMax();
                bar->Poyon(false);
            }
            kigu_Anime(i, 2);
            // Leaving the cooking state makes the batch count once: the next frame skips this
            // slot.
            slot(D::Kigu_Jyoutai, i) = kDone;
            ryouri_Put(i);
            _start_Time[s] = 0;
            slot(D::Kigu_Time, i).clear();
            Bar_Time[s].clear();
        } else {
            if (bar) bar->SetCnt(elapsed);
            Bar_Time[s] = CookRule::Countdown(elapsed, dish);
        }
    }
}

void CookingTime::ryouri_Put(int nam) {
    const int dish = slot(D::Kigu_Ryouri, nam);
    const int n = CookRule::Batch_Size(nam, dish);
    // The whole batch is the slot's at once; the tokens that pop out one by one only show it.
    slot(D::Kigu_Ryouri_Cnt, nam) += n;
    for (int k = 0; k < n; ++k) {
        // The delay grows with k, so a batch of 3 appears after 0, 0.04 and 0.08 seconds.
        invoke(static_cast<float>(k) * kTokenGap, [this, nam] { ryouri_Set(nam, 1, true); });
    }
}

void CookingTime::ryouri_Put_kako(int nam) {
    // Only the portions no token shows yet, so that refreshing a slot again adds none.
    int shown = 0;
    if (engine::GameObject* node = _ryouriPut.get()) {
        for (const auto& child : node->children()) {
            const auto* token = child->get<TapRyouri>();
            shown += token && token->_kigu == nam && !child->destroyed() ? 1 : 0;
        }
    }
    // With 5 portions uncollected and 2 tokens lying there, 3 are added; a difference of zero or
    // less adds none, as the loop in ryouri_Set does not run.
    ryouri_Set(nam, slot(D::Kigu_Ryouri_Cnt, nam) - shown, false);
}

void CookingTime::ryouri_Set(int nam, int n, bool move) {
    engine::GameObject* node = _ryouriPut.get();
    if (!node) return;
    const auto s = static_cast<size_t>(nam);
    const int dish = slot(D::Kigu_Ryouri, nam);
    for (int k = 0; k < n; ++k) {
        // The running number goes on from batch to batch, so a slot's new tokens do not repeat the
        // numbers of those still lying there.
        TapRyouri& token = TapRyouri_Put(*node, nam, tokens_[s]++, dish);
        token._moveEnd = _ryouriMoveEnd;
        token.Syoki_Set({_ryoX[s], _ryoY[s], 0}, nam, this, move, dish);
    }
}

// Takes the number as it comes; Ryouri_KiguSet skips invalid ones when it works through the queue.
void CookingTime::Ryouri_Yoyaku(int nam) {
    _ryouri_List.push_back(nam);
}

void CookingTime::Ryouri_KiguSet() {
    // One stamp for the whole queue, so slots queued together start at the same moment.
    const std::string now = WallTime::Stamp(engine().now_ticks());
    for (int nam : _ryouri_List) {
        if (!valid(nam)) continue;
        slot(D::Kigu_Time, nam) = now;
        slot(D::Kigu_Jyoutai, nam) = kCooking;
        ryouri_Start(nam);
        if (TweenPoyon* pulse = _kiguPoyon[static_cast<size_t>(nam)].get()) pulse->PoyonStart();
    }
    _ryouri_List.clear();
}

// Sets state and display to idle but leaves the uncollected count, the dish and the stored start
// as they are.
void CookingTime::Kigu_Riset(int nam) {
    if (!valid(nam)) return;
    bar_Show(nam, false);
    if (Bar* bar = _barMove[static_cast<size_t>(nam)].get()) bar->Poyon(false);
    kigu_Anime(nam, 0);
    slot(D::Kigu_Jyoutai, nam) = 0;
    Bar_Time[static_cast<size_t>(nam)].clear();
    if (BtnKiguManager* tabs = _btnKiguManager.get()) tabs->Syoki();
}

void CookingTime::Ryouri_Put(int nam) {
    if (!valid(nam)) return;
    // Counted from tick 0, the elapsed time exceeds the cooking time, so cooking_Time finishes the
    // batch on its usual path.
    if (slot(D::Kigu_Jyoutai, nam) == kCooking) _start_Time[static_cast<size_t>(nam)] = 0;
}

void CookingTime::Ryouri_Get(int nam) {
    if (!valid(nam)) return;
    int& left = slot(D::Kigu_Ryouri_Cnt, nam);
    --left;
    if (left > 0) return;
    Kigu_Riset(nam);
    // Until the chain after the first development is over, a slot emptied lets the tutorial
    // go on (the first cooking's tokens, the first developed dish cooked).
    if (!HelpRule::Due(HelpRule::Kuro)) return;
    if (HelpMangaer* help = _helpMangaer.get()) help->Btn_Put();
}

void CookingTime::Ryouri_Uketori(int dish) {
    // The booking has to be the first operand: it must happen for each portion, whether or not the
    // assistant still has something to say.
    if (!CookRule::Ryouri_Uketori(dish) || !HelpRule::Due(HelpRule::Dish_LevelUp)) return;
    // The first star a dish earns: the assistant tells what stars bring.
    HelpRule::Done(HelpRule::Dish_LevelUp);
    if (HelpChkMangaer* help = _helpChkMangaer.get()) help->Set_Char_Start(82, 48, 1);
}

void Bar_TimePut::update() {
    if (engine::ui::Text* t = _text_time.get()) {
        // A negative _nam turns into a huge unsigned number, fails the size check and gives an
        // empty label.
        const auto n = static_cast<size_t>(_nam);
        t->text = n < CookingTime::Bar_Time.size() ? CookingTime::Bar_Time[n] : "";
    }
}

}  // namespace whisk
