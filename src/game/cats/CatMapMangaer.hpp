#pragma once
// The visiting cat's icon on the live town map, at the spot the visit chose. While the wait
// runs it shows an hourglass and the time left; then the cat: its own face when it was met
// before, a stranger's face when it may be met, or a lock while the player's recipes are not
// good enough for it (from the sixth visit on). A tap on a cat that may be met opens the card
// game through the map; a tap on a locked one explains what it waits for.
#include <array>

#include "engine/object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"

namespace whisk {

class CatMapMangaer : public engine::Component {
  public:
    static constexpr int Help_Cat = 23;  // the icon, the tutorial's target

    CatMapMangaer();

    engine::ObjectRef _btn_cat;  // the icon, a button
    engine::Ref<engine::ui::Image> _catImage;
    engine::Ref<engine::ui::Text> _textTime;   // the countdown
    engine::ObjectRef _timeObj;                // its plate
    std::array<engine::ObjectRef, 5> _target;  // the map's spots
    engine::ObjectRef _mapMainManager;         // the live map, which opens the card game
    bool _move = false;                        // the icon follows the visit state
    bool _catPut = false;                      // a tap opens the card game
    int _icon = 0;                             // the picture shown: "cat_icon-01_" and this number

    // Places the icon for the visit as it stands.
    void Syoki_Set();
    void Btn_Cat();

  protected:
    void update() override;

  private:
    void text_put();
    void image_set();
    // Lets the visitor be met once the player's recipes are good enough for it.
    void cat_put_chk();
};

// The icon "Btn_Cat" with its countdown "CatTime" among the map's spots, placed at once; a tap
// that may open the card game sends Btn_Cat_In to `map`.
CatMapMangaer& CatMap_Put(engine::GameObject& spots, engine::GameObject& map);

}  // namespace whisk
