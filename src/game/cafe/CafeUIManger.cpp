/*
 * Polls the clock's static flag each frame to raise the sign, and turns a tap on it into either an
 * opening or a word from the assistant. The clock's flag and the local latch work as a pair, so
 * one emptying is handled once. A finished word comes back through CharSerifu_End, which may start
 * the tutorial.
 */
#include "game/cafe/CafeUIManger.hpp"

#include <utility>

#include "engine/engine.hpp"
#include "game/cafe/CafeManager.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/guide/CharManager.hpp"
#include "game/guide/HelpChkMangaer.hpp"
#include "game/guide/HelpRules.hpp"
#include "game/screens/MenuManager.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {
namespace {

using D = DateManager;

// The tabs, by Menu_Btn's index (the screen's number less one).
constexpr size_t kKitchenTab = 1;
constexpr size_t kCatRoomTab = 3;

// An index past the end of Menu_Btn is ignored; kCatRoomTab, 3, is screen 4.
void unlock(size_t tab) {
    if (tab < D::Menu_Btn.size()) D::Menu_Btn[tab] = 1;
}

}  // namespace

void CafeUIManger::start() {
    _charManager = engine().find_component<CharManager>();
    _menuManager = engine().find_component<MenuManager>();
    _helpChkMangaer = engine().find_component<HelpChkMangaer>();
    // The clock's flag is static and can outlast this view; with the latch clear, the first update
    // raises the sign again.
    _closedBtn = false;
    _btn_Close.set_active(D::CafeOpen != 1);
}

void CafeUIManger::update() {
    if (_closedBtn || !CafeTimeManger::Cafe_closed_btn) return;
    _btn_Close.set_active(true);
    _closedBtn = true;
    if (MenuManager* menu = _menuManager.get()) menu->New_cafe_chk();
}

void CafeUIManger::Btn_Close() {
    // Both checks are read before Cafe_Open_Close runs, so the branches judge the state at the
    // tap.
    const bool ryouri = CafeManager::Cafe_OpenChk_Ryouri();
    const bool neko = CafeManager::Cafe_OpenChk_Neko();
    CafeManager::Cafe_Open_Close();
    CharManager* box = _charManager.get();
    MenuManager* menu = _menuManager.get();
    HelpChkMangaer* help = _helpChkMangaer.get();
    if (!ryouri) {
        // The first time, the tutorial's longer word follows once this one is read: asked while
        // this one shows, it would be lost.
        _kitchenHelp = box && box->Syoki_Set(Serifu_No_Dish, object(), false) &&
                       HelpRule::Due(HelpRule::No_Dish);
        unlock(kKitchenTab);
        if (menu) menu->Menu_Hyouji();
    } else if (neko) {
        // Flag and latch must clear together: a flag left set would raise the sign next frame, a
        // latch left set would miss the next emptying.
        CafeTimeManger::Cafe_closed_btn = false;
        _closedBtn = false;
        _btn_Close.set_active(false);
    } else if (!HelpRule::Due(HelpRule::Gohan)) {
        if (box) box->Syoki_Set(Serifu_No_Cat, object(), false);
        unlock(kCatRoomTab);
        if (menu) menu->Menu_Hyouji();
    } else if (help) {
        help->Set_Char_Start(Serifu_Cat_Help, 46, 0);
    }
    if (menu) menu->New_cafe_chk();
}

void CafeUIManger::CharSerifu_End() {
    if (!std::exchange(_kitchenHelp, false)) return;
    HelpChkMangaer* help = _helpChkMangaer.get();
    // The rule is done only if the help really started; otherwise it stays due for a later tap.
    if (help && help->Set_Char_Start(Serifu_Kitchen_Help, 48, 1)) {
        HelpRule::Done(HelpRule::No_Dish);
    }
}

}  // namespace whisk
