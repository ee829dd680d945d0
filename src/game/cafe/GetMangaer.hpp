#pragma once
// The reward pop-ups of the café view, one at a time: 1 money and 2 café points earned while the
// player was away, 3 a cat's level-up, 4 the café's level-up and 5 a new ingredient. Each slides
// in (TweenInsert), stays a moment and slides out again; a tap sends it out at once. When it has
// gone the clock goes on with its chain (CafeTimeManger::Get_hyouji_end). While pop-ups 2-5
// show, the customers' order waits stand still (CafeTimeManger::Get_Move_Chk).
#include <array>
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/state/BuildContext.hpp"

namespace whisk {

class CafeTimeManger;
class ScoreManager;
class GetMangaer;

// A pop-up's slide: from its hidden place to where it shows in `speed` seconds, a stay of
// `stopTime` seconds, and back, reporting CompleteOut(_my_Number) when it has gone.
class TweenInsert : public engine::Component {
  public:
    float speed = 0.35f;
    engine::Ease ease_in = engine::Ease::easeOutBack;
    engine::Ease ease_out = engine::Ease::easeInBack;
    std::array<engine::Vec3, 2> path{};  // the shown place, the hidden place (local)
    float stopTime = 1.6f;
    engine::Ref<GetMangaer> _getMangaer;
    int _my_Number = 0;

    TweenInsert();
    void Move_In_Start(int nam);
    // Slides out now (a tap on the pop-up).
    void Move_Out_Start();

  private:
    // Out after the stay, or at once (leaving: a tap sent it).
    void slide_out(float delay);
    engine::Tween tween_;
    bool leaving_ = false;
};

class GetMangaer : public engine::Component {
  public:
    static constexpr int Money = 1;
    static constexpr int Cafe = 2;
    static constexpr int Cat = 3;
    static constexpr int Level = 4;
    static constexpr int Zairyou = 5;

    std::vector<bool> _moveChk = std::vector<bool>(6, false);  // pop-up n is on screen
    engine::ObjectRef _moneyPoint;
    engine::Ref<engine::ui::Text> _moneyPointText;
    engine::ObjectRef _cafePoint;
    engine::Ref<engine::ui::Text> _cafePointText;
    engine::ObjectRef _cat_levelUp;
    engine::Ref<engine::ui::Text> _cat_Lv_text;
    engine::Ref<engine::ui::Text> _cat_Name_text;
    engine::Ref<engine::ui::Image> _cat_Image;
    engine::ObjectRef _levelUp;
    engine::Ref<engine::ui::Text> _levelUpText;
    engine::ObjectRef _kaihou_Zairyou;
    engine::Ref<engine::ui::Text> _kaihou_Text;
    engine::Ref<engine::ui::Image> _zairyouImage;
    std::array<engine::Ref<TweenInsert>, 6> _insert;  // by pop-up
    engine::Ref<CafeTimeManger> _cafeTimeMangaer;

    GetMangaer();

    // Each shows its pop-up; false when the pop-up is missing, so the chain goes on at once.
    bool Money_Put(int nam);
    bool Cafe_Put(int nam);
    // The cat's level-up to `level`, the level that level-up reached.
    bool Cat_Level_Put(int cat_syu, int level);
    // The café's next level, CafeLevel_Mae => CafeLevel_Mae + 1.
    bool Level_Put();
    bool Zairyou_Kaihou(int nam);
    void CompleteOut(int nam);
    bool Showing() const;

  protected:
    void start() override;

  private:
    bool show(int nam);
    engine::GameObject* popup(int nam) const;
};

// The pop-ups, hidden, as the canvas "GetMangaer" (tagged "CafeUIMangaer") under the café view's
// canvas: "Get_Money", "Get_Cafe", "Get_Cat", "Get_Level" and "Get_Zairyou", each a card with
// its heading, picture and words ("GetText"); the café's clock is found when they start.
void Get_Build(engine::GameObject& parent, const BuildContext& ctx);

}  // namespace whisk
