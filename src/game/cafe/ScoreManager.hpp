#pragma once
// The score display along the top of the game screen: the money and the café level with its
// points towards the next level. It shows values of its own, which coins raise as they land
// (the game state was credited when the coins dropped), so the totals rise as the player sees
// them arrive; Gen_Date catches up with the state where nothing flies (a purchase, the café
// view closing). The shown café points drive the café level (LevelRules::Level_Up), and a level
// gained while the café is shown continues the reward pop-ups.
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/state/BuildContext.hpp"

namespace whisk {

class CafeManager;
class CafeTimeManger;
class TweenPoyon;

class ScoreManager : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> _moneyText;
    engine::Ref<TweenPoyon> _moneyPoyon;
    int _moneyPoint = 0;  // the money shown
    engine::Ref<engine::ui::Text> _cafeText;
    engine::Ref<TweenPoyon> _cafePoyon;
    int _cafePoint = 0;  // the café points shown
    engine::Ref<engine::ui::Text> _cafeLV;
    engine::Ref<engine::ui::Image> _cafeBar;  // the shown points as a share of the level's cost
    // Where the coins land: the money coin (tagged "ScoreZahyouMoney") and the level badge
    // ("ScoreZahyouCafe").
    engine::ObjectRef _cafeObj;
    engine::ObjectRef _moneyObj;
    engine::Ref<CafeManager> _cafeManager;
    engine::Ref<CafeTimeManger> _cafeTimeManger;

    ScoreManager();

    // Everything shown from the game state.
    void all_Set();
    void MoneyPoint_Gen();
    void CafePoint_Gen();
    void level_Gen();
    // Takes the state's totals where the shown ones differ, with a bounce.
    void Gen_Date();
    // A coin or a pop-up brings its amount to what is shown.
    void MoneyPoint_Set(int nam);
    void CafePoint_Set(int nam);
    // Levels up by the shown points, then shows them.
    void cafe_point_text();
    // The screen point a coin flies to.
    engine::Vec2 Landing(bool money) const;

  protected:
    void start() override;
};

// The display as the canvas "ScoreManager" (tagged "ScoreManager") over the screens.
void Score_Put(engine::Engine& eng, const BuildContext& ctx);

}  // namespace whisk
