#pragma once
// A cat as the cat screens show it: a UI picture standing on the middle of its bottom edge, whose
// animation parameter "Ugoki" picks the pose, with the codes the café floor uses: 0 walking,
// 1 and 3 sitting, 2 and 10 asleep, 4 a happy hop, 5 and 6 up on its paws, 7 a playful trot,
// 9 eating. The picture takes each pose at its own size, so the feet stay where they are.
#include <memory>
#include <string>

#include "engine/gfx/animator.hpp"
#include "engine/object.hpp"

namespace whisk {

struct Neko_Pose {
    static constexpr int Walk = 0;
    static constexpr int Stand = 1;  // after walking in, and in the details panel
    static constexpr int Eat = 9;
};

// Keeps the picture's rectangle at the size of the pose it shows.
class NekoSize : public engine::Component {
  public:
    std::shared_ptr<engine::Component> clone() const override {
        return std::make_shared<NekoSize>(*this);
    }
    bool is_behaviour() const override { return false; }

  protected:
    void late_update() override;
};

// The figure of a cat number under parent, standing at `position`; taps reach it only when
// `hits` is set.
engine::GameObject& NekoFigure_Put(engine::GameObject& parent, std::string name, int cat,
                                   engine::Vec2 position = {}, bool hits = false);

// The figure's pose, when it has one.
void Neko_Ugoki(engine::GameObject* figure, int pose);

}  // namespace whisk
