#pragma once
// The part-timer: from café level 8 the player may hire the assistant for a shift of 7 minutes
// by watching a rewarded advert. While she works, a customer whose wait runs out is served from
// stock (CafeTimeManger, customer state 5), a dish served by hand brings a tip and a café point
// more, what is earned while the player is on another screen waits in the pools, and time away
// is settled on return (cafe/Houchi.hpp). After the shift she rests for 40 minutes before she
// can be hired again.
//
// The manager lives on the game scene's own object, outside every screen's content, so the
// shift and the rest run out on whatever screen is shown. It reads the state every frame
// (DateManager::Baito_Ugoki: 0 resting, 1 working, 2 ready; Baito_Time_End), so a change made
// elsewhere (the settlement at a resume) shows at once. Its panel on the café slides out from the
// right edge and tucks away again: the state's badge, its label and the countdown, pink while
// she works and pale turquoise while she rests. The figure (Suzune) walks the café view while she
// works; the view hands it over when it is built.
//
// Hiring: the panel's press asks (the first time after the assistant has explained it), and
// "Yes" shows a rewarded advert through the advert service. With none ready, or when it fails to
// show, the player is told so (Language1 110) and the service loads another.
#include <array>
#include <cstdint>
#include <string>

#include "engine/engine.hpp"
#include "engine/gfx/animator.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ui/text.hpp"
#include "game/state/BuildContext.hpp"

namespace whisk {

class AdMobManager;
class CharManager;

class KoukokuBaitoMangaer : public engine::Component {
  public:
    static constexpr int Resting = 0;
    static constexpr int Working = 1;
    static constexpr int Ready = 2;

    engine::ObjectRef _suzuneObj;       // the figure in the café view, while the view is up
    engine::ObjectRef _btn_koukokuObj;  // the sliding panel
    engine::Ref<engine::ui::Text> _text_Setumei;
    engine::Ref<engine::ui::Text> _text_Cnt;
    std::array<engine::Vec3, 2> _target{};  // the panel: 0 tucked away, 1 out
    engine::Ref<CharManager> _charManager;
    engine::Ref<engine::Animator> _ani;  // the badge: "Ugoki" 0 resting, 1 working, 2 ready
    int64_t _endTime = 0;                // ticks: the end of the shift or of the rest
    bool _open_chk = false;              // the panel is out or going out
    engine::Ref<AdMobManager> _adMobManager;

    KoukokuBaitoMangaer();

    // Shows the panel for the state it finds, out for a moment.
    void Syoki();
    // True once the shift or the rest is over; until then the countdown shows what is left.
    // maxTime is not used.
    bool time_keisan(float maxTime = 0);
    void baito_Ok();
    void baito_start();
    void baito_end();
    void tween_move();
    void tween_open();
    void tween_close();
    void Btn_Baito();
    // The hiring question.
    void massege();
    void CharSerifu_End();
    // From the advert service: the reward, a failure to show, no advert ready.
    void Ad_Move_End();
    void Ad_Move_Ng();
    void Ad_Move_NoAd();
    // The café view's figure of the part-timer, handed over when the view is built.
    void Suzune_Set(engine::GameObject& figure);

  protected:
    void start() override;
    void update() override;

  private:
    // The panel's badge, label and countdown for the state.
    void look();
    void tuck_later(float seconds);
    void cannot_show();
    int64_t end_ticks();

    bool _started = false;  // the café has reached the part-timer's level
    int _shown = -1;        // the state the panel shows
    std::string _end_text;  // Baito_Time_End as _endTime was read from it
};

// The part-timer's place in the game scene: the canvas "KoukokuBaitoMangaer" over the café,
// under its dish board, with the manager and its panel "Btn_Baito" on it.
void Baito_Put(engine::Engine& eng, const BuildContext& ctx);

}  // namespace whisk
