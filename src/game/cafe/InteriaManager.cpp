/*
 * Turns the design numbers kept in DateManager into sprite names and puts those sprites on the
 * café's renderers. For the furniture, Syoki() gets a name for each piece and show() draws or
 * hides it. A door looks up both its pictures in awake(); after that Door_Open(), door_Close() and
 * the countdown in update() swap between them, so awake() has to run before a door is opened.
 */
#include "game/cafe/InteriaManager.hpp"

#include <utility>

#include "engine/engine.hpp"
#include "game/state/DateManager.hpp"
#include "game/ui/MySpriteManager.hpp"

namespace whisk {
namespace {

using D = DateManager;
using M = MySpriteManager;

// Gives -1 for an index outside the list, so a short list reads as "no design" and is never read
// past its end.
int design(const std::vector<int>& designs, int i) {
    return i >= 0 && static_cast<size_t>(i) < designs.size() ? designs[static_cast<size_t>(i)] : -1;
}

std::string named(const std::string& stem, int n) {
    return stem + std::to_string(n);
}

// The sheets' caches, which the screen switcher fills when the game scene loads.
MySpriteSheetManager& cache_of(std::string_view sheet) {
    if (sheet == "Door_Open-01") return M::Sprite_Door_Open_01;
    if (sheet == "Door_Close-01") return M::Sprite_Door_Close_01;
    if (sheet == "NekoDoor_Open-01") return M::Sprite_NekoDoor_Open_01;
    // Any name not matched above ends here, "NekoDoor_Cloce-01" among them, so a further door
    // sheet needs its own line above.
    return M::Sprite_NekoDoor_Cloce_01;
}

void show(const engine::Ref<engine::SpriteRenderer>& piece, MySpriteSheetManager& cache,
          std::string_view sheet, const std::string& name) {
    engine::SpriteRenderer* r = piece.get();
    if (!r) return;
    // An empty name switches the whole object off; a later call with a name switches it on again.
    r->object().set_active(!name.empty());
    if (!name.empty()) r->set_sprite(cache.GetSpriteByName(sheet, name));
}

}  // namespace

std::string InteriaManager::Wall_Name() {
    return named("wall-01_", design(D::My_Background, 0));
}

std::string InteriaManager::Floor_Name() {
    return named("Floor-01_", design(D::My_Background, 1));
}

std::string InteriaManager::Rug_Name() {
    return named("Rug-01_", design(D::My_Background, 2));
}

// A seat with design 4 gives "Chair-01_4"; a negative design gives "", which makes show() hide the
// chair.
std::string InteriaManager::Chair_Name(int seat) {
    const int n = design(D::My_Chair, seat);
    return n < 0 ? "" : named("Chair-01_", n);
}

std::string InteriaManager::Desk_Name(int seat) {
    const int n = design(D::My_Desk, seat);
    return n == -1 ? "" : named("Desk-01_", n);
}

void InteriaManager::Syoki() {
    show(_wall, M::Sprite_Wall_01, "Wall-01", Wall_Name());
    show(_floor, M::Sprite_Floor_01, "Floor-01", Floor_Name());
    show(_rug, M::Sprite_Rug_01, "Rug-01", Rug_Name());
    for (int s = 0; s < 4; ++s) {
        show(_chair[static_cast<size_t>(s)], M::Sprite_Chair_01, "Chair-01", Chair_Name(s));
        show(_desk[static_cast<size_t>(s)], M::Sprite_Desk_01, "Desk-01", Desk_Name(s));
    }
}

// ---- the doors ----

Interia_Door::Interia_Door() : Interia_Door(Background, "Door_Close-01", "Door_Open-01") {}

Interia_Door::Interia_Door(int background, std::string close_sheet, std::string open_sheet)
    : background_(background),
      close_sheet_(std::move(close_sheet)),
      open_sheet_(std::move(open_sheet)) {
    expose("_nam", &Interia_Door::_nam);
    expose("_time_cnt", &Interia_Door::_time_cnt);
    expose("_time_max", &Interia_Door::_time_max);
    answer("Door_Open", &Interia_Door::Door_Open);
    answer("door_Close", &Interia_Door::door_Close);
}

Interia_Door_Neko::Interia_Door_Neko()
    : Interia_Door(Background, "NekoDoor_Cloce-01", "NekoDoor_Open-01") {}

void Interia_Door::awake() {
    if (!_door) _door = object().get<engine::SpriteRenderer>();
    _nam = design(D::My_Background, background_);
    // The sheet name is also the stem of the picture name: design 2 on "Door_Close-01" gives
    // "Door_Close-01_2".
    _close = cache_of(close_sheet_).GetSpriteByName(close_sheet_, named(close_sheet_ + "_", _nam));
    _open = cache_of(open_sheet_).GetSpriteByName(open_sheet_, named(open_sheet_ + "_", _nam));
    door_Close();
}

void Interia_Door::Door_Open() {
    _time_cnt = _time_max;
    open_ = true;
    if (engine::SpriteRenderer* r = _door.get()) r->set_sprite(_open);
}

void Interia_Door::door_Close() {
    open_ = false;
    if (engine::SpriteRenderer* r = _door.get()) r->set_sprite(_close);
}

void Interia_Door::update() {
    _time_cnt -= engine().time().delta;
    // The count goes on falling below zero while the door is shut, so open_ keeps the closed
    // picture from being set again every frame. Door_Open() overwrites the count, so how far it
    // fell does not matter.
    if (_time_cnt < 0 && open_) door_Close();
}

}  // namespace whisk
