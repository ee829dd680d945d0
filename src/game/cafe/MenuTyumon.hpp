#pragma once
// What the customers say and what stands on their tables: the order bubble above a waiting
// customer (its dishes and the time left to serve it), the speech bubbles of unhappy customers,
// and the dishes served to each table.
#include <array>
#include <vector>

#include "engine/gfx/sprite_renderer.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/Bar.hpp"

namespace whisk {

class CafeTimeManger;
class MenuTyumon;

// The order bubbles of the four seats.
class MenuTyumonMangaer : public engine::Component {
  public:
    std::array<engine::Vec2, 4> _zaXY;  // where each seat's bubble stands (its tail's tip)
    std::array<engine::ObjectRef, 4> _menyuTumonObj;
    std::array<engine::Ref<MenuTyumon>, 4> _menuTyumon;
    engine::Ref<CafeTimeManger> _cafeTimeManger;

    // Raises the bubble of the seat's order; removes it.
    void Pre_Put(int nam);
    void Destroy_menyu(int nam);

  protected:
    void start() override;
};

// One order bubble: a picture of each dish ordered and not yet served, side by side, over the
// bar of the time left.
class MenuTyumon : public engine::Component {
  public:
    std::vector<engine::ObjectRef> _ryouriObj;
    std::vector<int> _ryouriNam;
    engine::Ref<engine::ui::RectTransform> _hukidashi;
    engine::Ref<engine::ui::Image> _hukidashi_image;
    engine::ObjectRef _tail;
    engine::Ref<engine::ui::Image> _bar_frame;
    int _hukidashi_widht = 80;  // one picture's place, in canvas pixels
    int _hukidashi_height = 100;
    int _space = 5;

    void Syoki_Set(int nam);
    void image_put(int nam);
    void ryouri_Sprite(int nam);
    // Sizes the bubble to its pictures and places them.
    void hukidashi_Set();

    // The layout of n pictures: the bubble's width and the x of picture i, in whole pixels
    // (halves cut as the integer arithmetic cuts them).
    static int Width(int n, int width, int space);
    static int Picture_X(int i, int n, int width, int space);
};

// The wait bar of an order bubble: the seat's timer against the order's waiting time.
class Bar_Tyumon_Get : public engine::Component {
  public:
    engine::Ref<CafeTimeManger> _cafeTimeManger;
    engine::Ref<Bar> _bar;
    int _myNumber = -1;

    void Syoki(int nam);

  protected:
    void update() override;
};

// The speech bubbles of the four seats: a text of the interface table for as long as the
// customer's state lasts.
class HukidashiMangaer : public engine::Component {
  public:
    std::array<engine::ObjectRef, 4> _hukiObj;
    std::array<engine::Ref<engine::ui::Text>, 4> _hukiText;
    engine::Ref<CafeTimeManger> _cafeTimeMangaer;
    std::array<float, 4> _time_Cnt{};
    int _basyo = 0;

    void Set_hukidashi(int basyo, int serihu);

  protected:
    void start() override;
    void update() override;
};

// The dishes on the four tables: one dish in the middle, two side by side; empty plates once
// eaten.
class RyouriGloop : public engine::Component {
  public:
    // Per table: slot 0 left, 1 right, 2 centre.
    std::array<std::array<engine::Ref<engine::SpriteRenderer>, 3>, 4> _tukue;

    void Desk_Ryouri_Put(int nam);
    void Desk_Ryouri_Clear(int nam);
    void Desk_Ryouri_Destroy(int nam);

  protected:
    void start() override;

  private:
    void show(int nam, const char* sheet);
};

}  // namespace whisk
