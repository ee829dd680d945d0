#pragma once
// An animator: an integer parameter (such as "Ugoki" or "Tyouri") picks a clip, a sequence of
// frames or a single pose, which it shows on the sprite renderer or UI image of its object.
//
//   auto& anim = figure.add<engine::Animator>("Ugoki");
//   anim.add_clip(0, engine::AnimationClip::sequence({walk1, walk2}, 6));
//   anim.add_clip(1, engine::AnimationClip::pose(sitting));
//   anim.set_integer("Ugoki", 1);
//
// A new value starts its clip from the first frame; setting the value it already has changes
// nothing. A value without a clip leaves the picture as it is. Frames advance on game time.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/sprite.hpp"
#include "engine/object.hpp"

namespace engine {

struct AnimationClip {
    std::vector<Sprite> frames;
    float fps = 8;
    bool loop = true;  // otherwise it stays on its last frame

    static AnimationClip pose(Sprite sprite) { return {{std::move(sprite)}, 0, false}; }
    static AnimationClip sequence(std::vector<Sprite> frames, float fps, bool loop = true) {
        return {std::move(frames), fps, loop};
    }
};

class Animator : public Component {
  public:
    explicit Animator(std::string parameter = "Ugoki") : parameter_(std::move(parameter)) {}

    void add_clip(int value, AnimationClip clip);
    const std::string& parameter() const { return parameter_; }
    // Another name than the parameter's is logged and ignored.
    void set_integer(std::string_view name, int value);
    int get_integer(std::string_view name) const;
    int value() const { return value_; }

    std::shared_ptr<Component> clone() const override;
    bool is_behaviour() const override { return false; }

  protected:
    void update() override;

  private:
    void show();

    std::string parameter_;
    std::map<int, AnimationClip> clips_;
    int value_ = 0;
    int frame_ = 0;
    float clock_ = 0;
    bool shown_ = false;
};

}  // namespace engine
