#pragma once
// What the simulated advert network shows, drawn in the game's own frame and art: the banner strip
// along the bottom of the screen (layer::Banner) and the full-screen advert card (layer::Advert)
// with its countdown and close mark, over every scene. Each advert is one of the made-up products
// of the game's world (a cat-toy maker, a bakery, a tea), in the player's language; a test advert
// says so. The view follows the network every frame (engine::Ads::banner, full_screen) and hands
// the player's close, by the mark or the back key, back to it.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/ads.hpp"
#include "engine/engine.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/state/BuildContext.hpp"
#include "game/state/SingletonBehaviour.hpp"

namespace whisk {

class AdNetworkView : public SingletonBehaviour<AdNetworkView> {
  public:
    static constexpr std::string_view Type_Name = "AdNetworkView";
    // The products the network takes turns with.
    static constexpr int Product_Count = 3;

    // The banner strip.
    engine::ObjectRef _banner;
    engine::Ref<engine::ui::Image> _banner_back, _banner_picture;
    engine::Ref<engine::ui::Text> _banner_tag, _banner_name, _banner_line;
    // The full-screen card.
    engine::ObjectRef _card, _close, _art;
    engine::Ref<engine::ui::Image> _card_back, _card_picture, _progress;
    engine::Ref<engine::ui::Text> _card_tag, _card_name, _card_line, _card_count;

    AdNetworkView();
    // The close mark.
    void Btn_Close();

  protected:
    void awake() override;
    void late_update() override;

  private:
    // What a piece shows: its product, whether it is a test advert, in which language.
    struct Shown {
        int product = -1;
        bool test = false;
        int word = -1;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    void show_banner();
    void show_card();
    Shown banner_shown_, card_shown_;
    double bob_ = 0;  // seconds the card has shown, for its product's sway
};

// The simulated network as the settings describe it (Settings: AdFillPercent, AdLatencySeconds,
// AdFailPercent, AdClosePercent, AdRewardedSeconds), taking turns with the products shown here.
engine::AdNetworkSettings Ad_Network_Settings(uint32_t seed);

// Builds the view, kept for the run: the top-level canvas "AdNetwork" (layer::Advert), where the
// card "Ad_Card" with its close mark "Ad_Card_Close" is built the first time an advert fills the
// screen, and the canvas "AdBanner" (layer::Banner) with the strip "Ad_Banner".
void AdNetworkView_Put(engine::Engine& eng, const BuildContext& ctx);

}  // namespace whisk
