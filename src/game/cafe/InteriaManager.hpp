#pragma once
// The café's interior as the player has it: the wall, floor and rug designs, a chair and a desk
// for every seat that has them, and the two doors, drawn from the game state when the café view
// is built (a purchase shows the next time the view is built). The entrance door opens for
// half a second whenever a customer comes in or goes out, the cat door whenever a cat leaves;
// opening again while open starts the half second again.
#include <array>
#include <string>

#include "engine/gfx/sprite.hpp"
#include "engine/gfx/sprite_renderer.hpp"
#include "engine/object.hpp"

namespace whisk {

class InteriaManager : public engine::Component {
  public:
    engine::Ref<engine::SpriteRenderer> _floor;
    engine::Ref<engine::SpriteRenderer> _rug;
    engine::Ref<engine::SpriteRenderer> _wall;
    std::array<engine::Ref<engine::SpriteRenderer>, 4> _chair;  // by seat
    std::array<engine::Ref<engine::SpriteRenderer>, 4> _desk;

    // The picture names of the state's designs.
    static std::string Wall_Name();
    static std::string Floor_Name();
    static std::string Rug_Name();
    // "" for a seat without one.
    static std::string Chair_Name(int seat);
    static std::string Desk_Name(int seat);

    void Syoki();

  protected:
    void awake() override { Syoki(); }
};

class Interia_Door : public engine::Component {
  public:
    static constexpr int Background = 5;  // My_Background's entry of the entrance door

    engine::Ref<engine::SpriteRenderer> _door;
    engine::Sprite _open;
    engine::Sprite _close;
    int _nam = 0;         // the design
    float _time_cnt = 0;  // seconds left open
    float _time_max = 0.5f;

    Interia_Door();
    void Door_Open();
    void door_Close();
    bool Is_Open() const { return open_; }

  protected:
    // The door of My_Background's entry, its pictures named after their sheets.
    Interia_Door(int background, std::string close_sheet, std::string open_sheet);
    void awake() override;
    void update() override;

  private:
    int background_;
    std::string close_sheet_, open_sheet_;
    bool open_ = false;
};

class Interia_Door_Neko : public Interia_Door {
  public:
    static constexpr int Background = 4;  // My_Background's entry of the cat door

    Interia_Door_Neko();
};

}  // namespace whisk
