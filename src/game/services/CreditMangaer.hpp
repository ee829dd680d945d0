#pragma once
// The credits screen, the fifth screen of the game scene: who made the game, the fonts and the
// soundfont with their licences, and the buttons that reach outside the game (the review prompt,
// the maker's games, support, the privacy policy, sharing a picture of the screen). The screen
// switcher opens it with credit_Open and closes it with Main_Close; it is built from the template
// "CreditMain" when it opens and removed when it closes.
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/gfx/image.hpp"
#include "engine/ui/text.hpp"
#include "game/state/BuildContext.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {

class CreditMangaer : public engine::Component {
  public:
    static constexpr const char* Template = "CreditMain";

    std::string _creditMainManagerPre = Template;  // the template of the screen
    engine::ObjectRef _creditMainManager;          // the open screen, while it is open

    CreditMangaer();
    void Main_Open();
    void credit_Open();
    void Main_Close();
    bool Open_Chk() const;
};

// The maker's page of games (VorlindeHP), the support page and the privacy policy.
class BtnVorlinde : public engine::Component {
  public:
    BtnVorlinde();
    void Btn_Vorlinde();
};

class BtnSupport : public engine::Component {
  public:
    BtnSupport();
    void Btn_Support();
};

class BtnPrivacy : public engine::Component {
  public:
    BtnPrivacy();
    void Btn_Privacy();
};

// Shares a picture of the screen as it is at the tap. The finished frame is kept as a PNG in the
// private folder "shares" of the per-user data folder, under a name no one can know before, and
// a short confirmation shows on the screen.
class TweetSet : public engine::Component {
  public:
    engine::ObjectRef _message;  // the confirmation
    engine::Ref<engine::ui::Text> _messageText;
    std::string _payload;  // where the last picture was kept

    TweetSet();
    void BtnTweet();

  private:
    void share(const engine::Image& frame);
};

// The screen's host, "CreditMangaer", on the screens' layer (the screen is closed until opened).
void Credit_Put(engine::Engine& eng, const BuildContext& ctx);
// Registers the template "CreditMain".
void install_credits(engine::Engine& eng, const BuildContext& ctx);
// The pages the credits screen and the review prompt open, and the banner's server, for the
// runner's get and set (they come from the settings and are not saved).
std::vector<DateManager::Field> Service_Script_Fields();

}  // namespace whisk
