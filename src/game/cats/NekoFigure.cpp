/*
 * Builds a cat's figure from five pose pictures and switches between them through the animator's
 * integer "Ugoki". The clips change the picture, and NekoSize then fits the rectangle to it in
 * late_update, after the frame's updates. Neko_Ugoki changes the pose of a finished figure.
 */
#include "game/cats/NekoFigure.hpp"

#include <array>

#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/SpriteSources.hpp"

namespace whisk {

void NekoSize::late_update() {
    auto* image = object().get<engine::ui::Image>();
    if (image && image->sprite()) {
        engine::ui::RectTransform& rt = engine::ui::rect_of(object());
        // The size is written only when it differs, so a figure that holds its pose leaves the
        // rectangle alone.
        if (rt.size() != image->sprite().size()) rt.set_size(image->sprite().size());
    }
}

engine::GameObject& NekoFigure_Put(engine::GameObject& parent, std::string name, int cat,
                                   engine::Vec2 position, bool hits) {
    using engine::AnimationClip;
    auto pose = [cat](int p) {
        return MySpriteSheetManager::Picture(
            "Neko", "Neko_" + std::to_string(cat) + "_" + kNekoPoses[static_cast<size_t>(p)]);
    };
    // kNekoPoses: Walk, Sit, Play, Sleep, Eat.
    const engine::Sprite walk = pose(0), sit = pose(1), play = pose(2), sleep = pose(3),
                         eat = pose(4);

    // Created at the size of the sitting picture, the one the starting pose Stand shows.
    engine::GameObject& o = engine::ui::create(parent, std::move(name), sit.size(), position);
    engine::ui::rect_of(o).set_pivot({0.5f, 0});
    o.add<engine::ui::Image>(sit).raycast_target = hits;
    auto& anim = o.add<engine::Animator>("Ugoki");
    anim.add_clip(0, AnimationClip::pose(walk));
    for (int n : {1, 3}) anim.add_clip(n, AnimationClip::pose(sit));
    for (int n : {2, 10}) anim.add_clip(n, AnimationClip::pose(sleep));
    anim.add_clip(4, AnimationClip::sequence({play, sit}, 3));
    for (int n : {5, 6}) anim.add_clip(n, AnimationClip::pose(play));
    anim.add_clip(7, AnimationClip::sequence({play, walk}, 4));
    anim.add_clip(Neko_Pose::Eat, AnimationClip::pose(eat));
    anim.set_integer("Ugoki", Neko_Pose::Stand);
    o.add<NekoSize>();
    return o;
}

void Neko_Ugoki(engine::GameObject* figure, int pose) {
    // A null figure is accepted and ignored, as is one without an animator, so callers need not
    // check.
    if (!figure) return;
    if (auto* anim = figure->get<engine::Animator>()) anim->set_integer("Ugoki", pose);
}

}  // namespace whisk
