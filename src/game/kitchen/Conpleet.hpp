#pragma once
// The recipe statistics: how much of the catalogue has been developed, as a whole percentage,
// and the average stars of the developed dishes. The recipe list shows both; the town map's
// visiting cat asks for them (My_Conpleet, My_Average) without any screen.
#include <array>

#include "engine/gfx/sprite.hpp"
#include "engine/object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"

namespace whisk {

class Conpleet : public engine::Component {
  public:
    std::array<engine::Ref<engine::ui::Image>, 5> star_all;  // star1 to star5
    engine::Sprite star_On, star_Harf, star_Off;
    engine::Ref<engine::ui::Text> _rituText;  // the percentage

    Conpleet();

    // Both displays from the state as it is now.
    void Syoki();
    void average_level();
    void recipe_conpleet();

    // Developed dishes (star level above 0) out of all 52, times 100, cut to a whole number.
    static int My_Conpleet();
    // The mean star level of the developed dishes; 0 while none is developed.
    static float My_Average();
    // Star k (1 to 5) of an average: 2 full, 1 half, 0 empty.
    static int Star_Of(float average, int k);
};

// The statistics panel under parent: the completion caption and percentage ("_rituText"),
// the average caption and its five stars ("star1" ... "star5").
Conpleet& Conpleet_Put(engine::GameObject& parent, engine::Vec2 position);

}  // namespace whisk
