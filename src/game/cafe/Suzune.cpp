#include "game/cafe/Suzune.hpp"

#include "engine/engine.hpp"
#include "engine/gfx/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/cafe/CafeView.hpp"
#include "game/cafe/KoukokuBaitoMangaer.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/SpriteLayer.hpp"

namespace whisk {
namespace {

using T = CafeTimeManger;

constexpr int kStanding = 0;
constexpr int kWalking = 1;
constexpr int kServing = 2;
// Floor units a second: she hurries to a table and strolls between her places.
constexpr float kToSeat = 20;
constexpr float kStroll = 3;
constexpr float kPause = 2;  // seconds at a table, and now and then at a waiting place

}  // namespace

Suzune::Suzune() {
    answer("obj_move", &Suzune::obj_move, engine::ArgRange{0, 5});
    answer("sayu", &Suzune::sayu_op, engine::ArgRange{0, 1});
    answer("CompleteHandler", &Suzune::CompleteHandler);
    answer("next_ugoki", &Suzune::next_ugoki);
    expose("_move_target", &Suzune::_move_target);
    expose("_ugoki", &Suzune::_ugoki);
}

void Suzune::awake() {
    if (auto* manager = engine().find_component<KoukokuBaitoMangaer>())
        manager->Suzune_Set(object());
}

void Suzune::on_enable() {
    // A seat asked for before she was shown is no longer waiting for her.
    T::Suzune_Goto = -1;
    obj_move(Wait_A);
}

void Suzune::update() {
    const int seat = T::Suzune_Goto;
    if (seat == -1) return;
    T::Suzune_Goto = -1;
    if (seat >= 0 && seat < Seats) obj_move(seat);
}

void Suzune::ugoki(int n) {
    if (engine::Animator* a = _animator.get()) a->set_integer("Ugoki", n);
}

void Suzune::obj_move(int nam) {
    if (nam < 0 || nam >= static_cast<int>(_target.size())) return;
    cancel_invokes();
    ugoki(kWalking);
    _move_target = nam;
    _ugoki = nam < Seats;
    const engine::Vec3 from = transform().local_position;
    const engine::Vec3 to = _target[static_cast<size_t>(nam)];
    // The art faces left: a walk to the right is drawn mirrored.
    sayu(to.x > from.x);
    const float distance = (to.xy() - from.xy()).length();
    engine::tweens(engine()).move_local_to(
        object(), to,
        {.duration = distance / (_ugoki ? kToSeat : kStroll),
         .on_complete = engine::weak_call(*this, &Suzune::CompleteHandler)});
}

void Suzune::sayu(bool chk) {
    transform().local_scale.x = chk ? -1.f : 1.f;
}

void Suzune::CompleteHandler() {
    if (_ugoki) {
        // Serving, facing the table: the seats 0 and 2 have theirs to the left.
        ugoki(kServing);
        sayu(_move_target == 1 || _move_target == 3);
        invoke(kPause, [this] { next_ugoki(); });
        return;
    }
    switch (engine().frame_draw(3)) {
        case 2:
            ugoki(kWalking);
            next_ugoki();
            break;
        case 0:
            sayu(false);
            ugoki(kStanding);
            next_ugoki();
            break;
        default:
            sayu(true);
            ugoki(kStanding);
            invoke(kPause, [this] { next_ugoki(); });
            break;
    }
}

void Suzune::next_ugoki() {
    obj_move(_move_target == Wait_A ? Wait_B : Wait_A);
}

void Suzune_Put(engine::GameObject& floor) {
    engine::GameObject& root = floor.create_child("Suzune");
    Suzune& suzune = root.add<Suzune>();
    const float to_floor = 1 / cafe_view::Floor_Scale;
    // At the front corner of each seat's table, on its customer's side.
    for (int s = 0; s < Suzune::Seats; ++s) {
        const engine::Vec2 desk = cafe_view::Desk_Position(s);
        const float side = s % 2 == 0 ? 0.35f : -0.35f;
        suzune._target[static_cast<size_t>(s)] = {(desk.x + side) * to_floor,
                                                  (desk.y - 0.38f) * to_floor, 0};
    }
    // Her two places in the aisle between the tables.
    suzune._target[Suzune::Wait_A] = {-0.2f * to_floor, -1.9f * to_floor, 0};
    suzune._target[Suzune::Wait_B] = {0.3f * to_floor, -2.5f * to_floor, 0};
    root.transform().local_position = suzune._target[Suzune::Wait_A];

    engine::GameObject& body = root.create_child("Body");
    body.transform().local_scale = {to_floor, to_floor};
    auto& picture = body.add<engine::SpriteRenderer>();
    body.add<SpriteLayer>();
    auto& anim = body.add<engine::Animator>("Ugoki");
    auto pose = [](const char* name) { return MySpriteSheetManager::Picture("Suzune", name); };
    anim.add_clip(kStanding, engine::AnimationClip::pose(pose("Suzune_Stand")));
    anim.add_clip(kWalking,
                  engine::AnimationClip::sequence({pose("Suzune_Walk0"), pose("Suzune_Walk1")}, 6));
    anim.add_clip(kServing, engine::AnimationClip::pose(pose("Suzune_Serve")));
    anim.set_integer("Ugoki", kStanding);
    picture.set_sprite(pose("Suzune_Stand"));
    suzune._animator = &anim;
}

}  // namespace whisk
