#pragma once
// The closed sign of the café view. It hangs while the café is closed when the view is built, and
// goes up again once the floor has emptied while closed. A tap on it opens the café when a dish
// is offered and a cat is on the floor; otherwise the assistant says what is missing, dishes
// first, then cats. The first times, the tutorial says more: after the word on missing dishes,
// and in place of the one on missing cats until the cat room's feeding has been shown.
#include "engine/object.hpp"

namespace whisk {

class CharManager;
class HelpChkMangaer;
class MenuManager;

class CafeUIManger : public engine::Component {
  public:
    static constexpr int Serifu_No_Dish = 85;
    static constexpr int Serifu_No_Cat = 84;
    static constexpr int Serifu_Kitchen_Help = 79;  // the first time dishes are missing
    static constexpr int Serifu_Cat_Help = 74;      // cats missing before feeding is known
    static constexpr int Help_Sign = 9;             // the sign, the tutorial's target

    engine::ObjectRef _btn_Close;  // the sign, a button
    engine::Ref<CharManager> _charManager;
    engine::Ref<MenuManager> _menuManager;  // its café mark and menu buttons follow the sign
    engine::Ref<HelpChkMangaer> _helpChkMangaer;
    bool _closedBtn = false;    // the sign was raised because the floor emptied
    bool _kitchenHelp = false;  // the tutorial's word on missing dishes comes next

    CafeUIManger() {
        answer("Btn_Close", &CafeUIManger::Btn_Close);
        answer("CharSerifu_End", &CafeUIManger::CharSerifu_End);
        expose("_closedBtn", &CafeUIManger::_closedBtn);
    }
    void Btn_Close();
    void CharSerifu_End();

  protected:
    void start() override;
    void update() override;
};

}  // namespace whisk
