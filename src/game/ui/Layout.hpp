#pragma once
// The small pieces every screen built in code is made of, so that screens look and behave alike:
// stretched layers, pictures from the built sheets, labels in the palette's colours, buttons with
// their touch sound, the loading paws. Colours come from game/ui/Palette.hpp.
#include <string>
#include <string_view>

#include "engine/gfx/sprite.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "engine/value.hpp"
#include "game/state/BuildContext.hpp"

namespace whisk::layout {

// A UI child that fills its parent's rectangle.
engine::GameObject& Stretched(engine::GameObject& parent, std::string name);
// A picture of a built sheet on the object, or a plain colour when the sheets are not built
// (tests of the flow); it takes no pointer hits unless `hits` is set.
engine::ui::Image& Picture(engine::GameObject& o, std::string_view sheet, std::string_view name,
                           bool hits = false);
// A sprite shown as it is, taking no hits.
engine::ui::Image& Look(engine::GameObject& o, const engine::Sprite& sprite);
// A text centred in its rectangle, taking no hits.
engine::ui::Text& Label(engine::GameObject& o, std::string text, float size, uint32_t colour,
                        bool bold = false);
// Shows the text on a label kept by reference, unless the label is gone.
void Set_Text(const engine::Ref<engine::ui::Text>& label, std::string text);
// A button that plays the touch sound and then sends the operation to the target.
engine::ui::Button& Button(engine::GameObject& o, const BuildContext& ctx,
                           engine::GameObject& target, std::string operation,
                           engine::Value argument = {});
// The paw prints that light up one after another while something loads.
engine::GameObject& Loading_Paws(engine::GameObject& parent, engine::Vec2 position);

}  // namespace whisk::layout
