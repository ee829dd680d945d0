/*
 * Runs the tutorial as a loop between the dialogue box and the pointer. A check picks a
 * conversation and stores in _ugoki the step to run when it ends; CharSerifu_End reads that step
 * and starts another conversation, hands over to the pointer or checks again. The pointer comes
 * back through Char_Start once its target is pressed. Both sides share _ugoki, so it must change
 * only together with a conversation the box accepted, or when check() clears it.
 */
#include "game/guide/HelpChkMangaer.hpp"

#include "engine/engine.hpp"
#include "game/guide/CharManager.hpp"
#include "game/guide/HelpChkCafeMangaer.hpp"
#include "game/guide/HelpMangaer.hpp"
#include "game/guide/HelpRules.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {
namespace {

// The test for an unset function comes first because calling an empty std::function throws.
bool ask(const std::function<bool()>& question) {
    return question && question();
}

}  // namespace

HelpChkMangaer::HelpChkMangaer() {
    answer("Syoki_Set", &HelpChkMangaer::Syoki_Set, engine::ArgRange{Cafe, Cat_Room});
    answer("HelpChk", &HelpChkMangaer::HelpChk);
    answer("CharSerifu_End", &HelpChkMangaer::CharSerifu_End);
    expose("_ugoki", &HelpChkMangaer::_ugoki);
}

bool HelpChkMangaer::Help_Active() const {
    const engine::GameObject* overlay = _helpObj.get();
    return overlay && overlay->active_in_hierarchy();
}

void HelpChkMangaer::Syoki_Set(int nam) {
    // While a conversation shows, what the check found could not be said, and some rows mark
    // their guidance done as they find it: the check waits for the screen's next opening.
    const CharManager* box = _charManager.get();
    if (Help_Active() || (box && box->_serihu_Put)) return;
    HelpCheck found;
    switch (nam) {
        case Cafe: {
            // A copy, not a reference: Cafe_Check may change Menu_Btn itself, and the comparison
            // below needs the state from before.
            const std::vector<int> tabs = DateManager::Menu_Btn;
            found = HelpRule::Cafe_Check(ask(_gamen.closed_sign_due));
            // A row that shows tabs (every one at café level 6) shows them on the tab bar now:
            // otherwise they stayed hidden until the next start, the cat room's with them.
            if (DateManager::Menu_Btn != tabs) {
                const HelpMangaer* pointer = _HelpMangaer.get();
                if (engine::GameObject* menu = pointer ? pointer->_menuManager.get() : nullptr) {
                    menu->send("Menu_Hyouji");
                }
            }
            break;
        }
        case Kitchen:
            found = HelpRule::Kitchen_Check();
            break;
        case Map:
            found = HelpRule::Map_Check();
            break;
        default:
            return;
    }
    // The introduction talks as its own caller and keeps its own step, so _ugoki here stays
    // untouched.
    if (found.kind == HelpCheck::Intro) {
        if (HelpChkCafeMangaer* intro = _helpChkCafe.get()) intro->Help_Start();
    } else if (found.kind == HelpCheck::Serifu) {
        Char_Start(found.serifu, found.ugoki, found.bood ? 1 : 0);
    }
}

void HelpChkMangaer::HelpChk() {
    if (ask(_gamen.cafe_up)) {
        Syoki_Set(Cafe);
    } else if (ask(_gamen.kitchen_open)) {
        Syoki_Set(Kitchen);
    } else if (ask(_gamen.cat_room_open)) {
        Syoki_Set(Cat_Room);
    } else if (ask(_gamen.map_open)) {
        Syoki_Set(Map);
    }
}

// The step is written only after the box accepts. Writing it earlier would make the conversation
// still showing end in the wrong step.
bool HelpChkMangaer::Char_Start(int cr, int ugo, int chk) {
    CharManager* box = _charManager.get();
    if (!box || !box->Syoki_Set(cr, object(), chk == 1)) return false;
    _ugoki = ugo;
    return true;
}

// The overlay test sits here and not in Char_Start, because the pointer's step 26 calls Char_Start
// with the overlay still up.
bool HelpChkMangaer::Set_Char_Start(int cr, int ugo, int chk) {
    if (Help_Active()) return false;
    return Char_Start(cr, ugo, chk);
}

// The step is cleared before HelpChk, which may set a new one. The board goes only if neither a
// conversation nor the overlay came of it.
void HelpChkMangaer::check() {
    _ugoki = 0;
    HelpChk();
    CharManager* box = _charManager.get();
    if (box && !box->_serihu_Put && !Help_Active()) box->Bood_Release();
}

void HelpChkMangaer::pointing(int nam) {
    if (HelpMangaer* pointer = _HelpMangaer.get()) pointer->Help_Start(nam);
}

void HelpChkMangaer::CharSerifu_End() {
    switch (_ugoki) {
        case 7:
            pointing(1);
            break;
        case 8:
            pointing(2);
            break;
        case 9:
            pointing(3);
            break;
        case 10:
            pointing(5);
            break;
        case 11:
            pointing(6);
            break;
        case 12:
            pointing(9);
            break;
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
            // Steps 13 to 17 point at 11 to 15. For example, 13 starts pointing step 11, whose
            // press plays dialogue 26 with step 14, which points at 12.
            pointing(_ugoki - 2);
            break;
        case 18:
            pointing(18);
            HelpRule::Done(HelpRule::Kaihatu);
            break;
        case 19:
        case 36:
        case 40:
        case 48:
            check();
            break;
        case 20:
        case 21:
        case 22:
        case 23:
        case 24:
        case 25:
        case 26:
        case 27:
            // Luna comes out and the chef takes the café on: 34 to 41, one after another.
            Char_Start(_ugoki + 14, _ugoki + 1, 1);
            break;
        case 28:
            HelpRule::Done(HelpRule::Kuro);
            check();
            break;
        case 35:
            // Pointing raises the overlay first, so the check that follows just clears the step.
            pointing(19);
            check();
            break;
        case 37:
            pointing(22);
            break;
        case 38:
            pointing(24);
            break;
        case 39:
            pointing(25);
            break;
        case 41:
            pointing(27);
            break;
        case 42:
            pointing(28);
            break;
        case 46:
            pointing(30);
            break;
        case 47:
            pointing(32);
            break;
        case 43:
            // Dialogue 70 carries step 0, so its end lands in the default branch and checks again.
            // While it shows, the check below finds nothing new to start.
            Char_Start(70, 0, 0);
            HelpRule::Done(HelpRule::All_Menu);
            check();
            break;
        default:
            if (_ugoki == 0) check();
            break;
    }
}

}  // namespace whisk
