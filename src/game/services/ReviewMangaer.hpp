#pragma once
// The prompt that asks the player to rate the game in the app store. The café arms it when it
// reaches RevieLevel (ReviewCnt 0 -> 1); from then on every start of the app counts (DateManager),
// and the prompt shows at each start of the game screen while the count is a multiple of
// ReviewHyo, and once after the story ending (Review_Ending). Its three buttons rate now (the
// store page opens; the prompt comes back 30 starts later), not now, and never: ReviewMax, saved
// at once so that no kill can bring the prompt back.
#include "engine/engine.hpp"
#include "game/state/BuildContext.hpp"

namespace whisk {

// Whether the prompt shows at a start of the game screen: the count is due, or else the story
// ending asked for it, in which case the request is used up (Review_Ending cleared).
bool Review_Start_Chk();
// The café's milestone: at RevieLevel with the prompt not yet armed, arms it (ReviewCnt = 1);
// true when it did, and the prompt should show now.
bool Review_Arm_Chk();

class ReviewMangaer : public engine::Component {
  public:
    engine::ObjectRef _reviewObj;  // the prompt panel

    ReviewMangaer();
    // Shows the prompt now.
    void Review_Set();
    // The café's call at its level milestones: arms the prompt and shows it at RevieLevel.
    void Review_Arm();
    // Rate now: the store page, then the prompt hides; it returns 30 starts later.
    void BtnOk();
    // Not now.
    void BtnNg();
    // Never again.
    void BtnNido();

  protected:
    void start() override;
};

// The review button of the credits screen: shows the prompt of its scene.
class BtnReview : public engine::Component {
  public:
    engine::Ref<ReviewMangaer> _reviewMangaer;

    BtnReview();
    void Btn_Review();

  protected:
    void start() override;
};

// Builds the prompt, hidden, as the top-level canvas "ReviewMangaer" over the screens: the panel
// "Review" with the thanks, the request, the cat's word on five stars and the buttons
// "Review_BtnOk", "Review_BtnNg" and "Review_BtnNido".
void Review_Put(engine::Engine& eng, const BuildContext& ctx);

}  // namespace whisk
