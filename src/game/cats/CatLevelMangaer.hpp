#pragma once
// The small panel that follows a cat on the screen with its level and two gauges: plays toward
// the next level (full, with "Max", at the last level) and stamina. The host keeps one panel per
// slot; putting a panel in a slot that holds one takes it away, so a second tap hides it.
#include <memory>
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/Bar.hpp"

namespace whisk {

// The gauges of a cat, as the details panel and the small panel show them.
struct Neko_Gauge {
    float level_max, level_cnt;  // plays toward the next level; 1 of 1 at the last level
    float tai_max, tai_cnt;      // stamina
    std::string level_text;      // the level, or "Max"

    static Neko_Gauge Of(int cat);
};

class CatLevelCanvas : public engine::Component {
  public:
    CatLevelCanvas();

    int _nam = 0;                // the slot
    int _syu = -1;               // the cat number; negative: the panel shows nothing
    engine::ObjectRef _cat_obj;  // the figure it follows
    engine::Ref<Bar> _bar_Tai;
    engine::Ref<Bar> _bar_Level;
    engine::Ref<engine::ui::Text> _lv_text;
    int _befor_lv = 0;
    int _befor_Tai = -1;
    bool _visible = false;     // the panel times out
    float _visible_Max = 999;  // its lifetime in seconds; 999 never
    float _visible_Cnt = 0;
    float plusX = 0, plusY = 0;  // from the figure's feet, in canvas pixels

    // The gauges from the state as it is now.
    void bar_syoki_set();

  protected:
    void late_update() override;
};

class CatLevelMangaer : public engine::Component {
  public:
    CatLevelMangaer();

    int _hai_cnt = 10;  // slots
    std::vector<engine::Ref<CatLevelCanvas>> _obj;
    float _bar_scale = 1;
    // Where the panels stand from their cats and how long they stay (the room's: for good).
    float plusX = 0, plusY = 140;
    bool _visible = false;
    float _visible_Max = 999;

    // Shows the panel of a slot over the figure, or takes it away when the slot holds one.
    void Canvas_Put(engine::GameObject& figure, int nam, int syu);
    void Canvas_Destroy(int nam);
};

// A gauge "NAME" with its fill "BarColor", for Bar and BarMove.
engine::GameObject& Gauge_Put(engine::GameObject& parent, std::string name, engine::Vec2 size,
                              engine::Vec2 position, uint32_t colour);

// The panels' host "CatLevelMangaer" under parent, for `slots` cats.
CatLevelMangaer& CatLevel_Put(engine::GameObject& parent, int slots);

}  // namespace whisk
