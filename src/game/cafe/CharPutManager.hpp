#pragma once
// The figures of the café view: a customer figure (Kyaku) for every taken seat and a cat figure
// (Cat) for every cat on the floor when the view is built. Figures follow the clock's state and
// are made again at each opening of the view, catching up with the state they find.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/graphic.hpp"

namespace whisk {

class CafeTimeManger;
class Kyaku;
class Cat;
class MenuTyumonMangaer;
class HukidashiMangaer;
class RyouriGloop;
class Serect_Ryouri;

class CharPutManager : public engine::Component {
  public:
    engine::ObjectRef _kyakuGloop;       // parent of the customer figures
    std::vector<std::string> _kyakuPre;  // their templates, by kind
    std::array<engine::Ref<Kyaku>, 4> _kyaObj;
    engine::ObjectRef _catGloop;
    std::vector<std::string> _catPre;  // by cat number
    std::array<engine::Ref<Cat>, 4> _catObj;
    std::vector<engine::Vec3> _target;  // the waypoints
    engine::ObjectRef _door;            // the entrance door
    engine::ObjectRef _nekoDoor;        // the cat door

    // Found when the view starts.
    engine::Ref<CafeTimeManger> _cafeTimeManger;
    engine::Ref<MenuTyumonMangaer> _menuTyumonMangaer;
    engine::Ref<HukidashiMangaer> _hukidashiMangaer;
    engine::Ref<RyouriGloop> _ryouriGloop;
    engine::Ref<Serect_Ryouri> _serect_Ryouri;

    // A figure for each cat on the floor that has none.
    void cat_Put();
    // A figure for each taken seat that has none, standing at its waypoint.
    void kyaku_Put();
    void Destroy_Obj_kyaku(int nam);
    void Destroy_Obj_cat(int nam);
    // Serves the picked dish to the seat's customer: a dish dropped on the seat.
    bool Drop_Kyaku(int nam);
    // The customer of the seat takes the picked dish. One release of the pointer delivers at
    // most one dish, however its drop and its tap on the figure arrive.
    bool Serve(int nam);

  protected:
    void start() override;
    void update() override;

  private:
    uint64_t _served_frame = UINT64_MAX;
};

// A seat's drop area on the café's canvas. It takes the pointer only while a dish is dragged, so
// taps go through it to the customer figure beneath.
class Ryouri_Droppable : public engine::Component, public engine::ui::DropHandler {
  public:
    int _seki_nam = 0;
    engine::Ref<CharPutManager> _charPutManager;

    void on_drop(const engine::ui::PointerEvent& e) override;

  protected:
    void start() override;
    void update() override;
};

}  // namespace whisk
