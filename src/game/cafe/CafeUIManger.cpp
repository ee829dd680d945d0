#include "game/cafe/CafeUIManger.hpp"

#include "engine/engine.hpp"
#include "game/cafe/CafeManager.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/guide/CharManager.hpp"
#include "game/screens/MenuManager.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {
namespace {

using D = DateManager;

constexpr size_t kKitchenHelp = 12;  // MyHelp: the kitchen was pointed out
constexpr size_t kCatRoomHelp = 10;  // MyHelp: the cat room was introduced

void flag(std::vector<int>& flags, size_t i, int value) {
    if (i < flags.size()) flags[i] = value;
}

int flag_of(const std::vector<int>& flags, size_t i) {
    return i < flags.size() ? flags[i] : 0;
}

}  // namespace

void CafeUIManger::start() {
    _charManager = engine().find_component<CharManager>();
    _menuManager = engine().find_component<MenuManager>();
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
    const bool ryouri = CafeManager::Cafe_OpenChk_Ryouri();
    const bool neko = CafeManager::Cafe_OpenChk_Neko();
    CafeManager::Cafe_Open_Close();
    CharManager* box = _charManager.get();
    MenuManager* menu = _menuManager.get();
    if (!ryouri) {
        if (box) box->Syoki_Set(Serifu_No_Dish, object(), false);
        flag(D::Menu_Btn, 1, 1);
        if (menu) menu->Menu_Hyouji();
        if (flag_of(D::MyHelp, kKitchenHelp) == 0) {
            if (box) box->Syoki_Set(Serifu_Kitchen_Help, object(), true);
            flag(D::MyHelp, kKitchenHelp, 1);
        }
    } else if (neko) {
        CafeTimeManger::Cafe_closed_btn = false;
        _closedBtn = false;
        _btn_Close.set_active(false);
    } else if (flag_of(D::MyHelp, kCatRoomHelp) != 0) {
        if (box) box->Syoki_Set(Serifu_No_Cat, object(), false);
        flag(D::Menu_Btn, 2, 1);
        if (menu) menu->Menu_Hyouji();
    } else if (box) {
        box->Syoki_Set(Serifu_Cat_Help, object(), false);
    }
    if (menu) menu->New_cafe_chk();
}

}  // namespace whisk
