#pragma once
// The tutorial's director. It looks for guidance that is due whenever a screen opens (Syoki_Set,
// with the screen's number) and whenever one of its conversations ends (CharSerifu_End, by its
// step _ugoki), and hands pointing steps to the pointer (HelpMangaer). What is due is the
// game state's MyHelp flags (HelpRules). While the pointer's overlay shows, screens' checks and
// the other screens' one-time hints (Set_Char_Start) wait.
//
// The screens stand on floors above the tutorial: what it needs to know of them or have them do
// comes through HelpScreens, which the game scene's wiring fills in once everything is built.
#include <functional>

#include "engine/object.hpp"

namespace whisk {

class CharManager;
class HelpChkCafeMangaer;
class HelpMangaer;

struct HelpScreens {
    // Which screen is up; an unset answer reads false.
    std::function<bool()> cafe_up;       // the café view is built
    std::function<bool()> kitchen_open;  // the cooking or the development screen
    std::function<bool()> cat_room_open;
    std::function<bool()> map_open;
    std::function<bool()> menu_out;         // the menu panel with the tabs is out
    std::function<bool()> closed_sign_due;  // the café emptied while closed: the sign waits
    // What the tutorial has the screens do; an unset action does nothing.
    std::function<void()> pop_up_still;  // the café's order waits no longer wait for a pop-up
    std::function<void()> first_dish;    // slot 0 of the kitchen finishes at once
    std::function<void(int)> seat_cat;   // the café floor seats the cat on its first free seat
};

class HelpChkMangaer : public engine::Component {
  public:
    // The screens' numbers for Syoki_Set.
    static constexpr int Cafe = 0;
    static constexpr int Kitchen = 1;
    static constexpr int Map = 2;
    static constexpr int Cat_Room = 3;  // no guidance of its own

    engine::Ref<HelpMangaer> _HelpMangaer;
    engine::Ref<HelpChkCafeMangaer> _helpChkCafe;
    engine::Ref<CharManager> _charManager;
    engine::ObjectRef _helpObj;  // the pointer's overlay
    int _ugoki = 0;
    HelpScreens _gamen;

    HelpChkMangaer();

    // The check of screen nam, unless the overlay or a conversation shows.
    void Syoki_Set(int nam);
    // The check of the screen that is up: the café, else the kitchen, else the cat room, else
    // the map.
    void HelpChk();
    // Dialogue cr for the director, its board kept when chk is 1; its end runs step ugo. False
    // when the box is busy: then the request is lost and the step stays what it was, so the
    // conversation showing still ends in its own step.
    bool Char_Start(int cr, int ugo, int chk);
    // The same for the other screens' one-time hints, only while the overlay is hidden.
    bool Set_Char_Start(int cr, int ugo, int chk);
    void CharSerifu_End();
    // The pointer's overlay shows.
    bool Help_Active() const;

  private:
    // Step 0, then the check of the screen that is up; a board a conversation kept up for what
    // would follow goes when nothing follows.
    void check();
    void pointing(int nam);
};

}  // namespace whisk
