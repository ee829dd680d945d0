#pragma once
// The development screen's four plates. While the ingredient list is open a plate can be
// selected (its frame shows) and emptied (its remove button); a press on an ingredient puts it
// on the selected plate, or takes it off the plate where it already lies, so each ingredient is
// used once at most. On develop the plates fly into the equipment (Zairyou_Osara, Zairyou_Move)
// and come back to their places when the list is opened again.
#include <array>
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ui/graphic.hpp"
#include "game/kitchen/KaihatuRules.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {

class KaihatuMainManager;
class ZairyouItemTableViewController;

class ZairyouSerect : public engine::Component {
  public:
    static constexpr int Cnt = KaihatuRule::Sara_Cnt;
    // Per ingredient: 1 while it lies on a plate, else 0.
    static inline std::vector<int> Zairyou_Chk = std::vector<int>(DateManager::Zairyou_Max, 0);

    std::array<engine::Ref<engine::ui::Image>, Cnt> _zairyou;  // the ingredient on each plate
    std::array<engine::ObjectRef, Cnt> _serecrtWaku;           // the selection frames
    std::array<engine::ObjectRef, Cnt> _btn_Kesu;              // the remove buttons
    int _serectSara = 0;
    std::vector<int> _serectZairyou = std::vector<int>(Cnt, -1);  // -1 for an empty plate
    engine::Ref<ZairyouItemTableViewController> _zairyouItemTableViewController;
    bool _serect_Chk = false;  // the list is open and plates can be selected

    ZairyouSerect();

    // Every plate empty, plate 0 selected.
    void Syoki();
    // The list opens: the selection goes to the first empty plate (or plate 0).
    void Open_Set();
    void Zairyou_Set(int nam);
    void Sara_Serect(int btn_nam);
    void Btn_Kesu(int btn_nam);
    // The list closes: no plate is selected or can be emptied.
    void Btn_Serect_Exit();
    const std::vector<int>& Get_serectZairyou() const { return _serectZairyou; }
    // Some plate holds an ingredient.
    bool Any() const;

  private:
    void plate_show(int sara);
    void refresh();
};

// The plates' flight on develop: each plate rises and then falls into the equipment.
class Zairyou_Move : public engine::Component {
  public:
    engine::Ref<KaihatuMainManager> _kaihatuMainManager;
    engine::ObjectRef _targetZairyou;  // what the plates fly into
    engine::Vec3 _moveXY;              // its place, in the plates' row

    void Move_Start();

  protected:
    void awake() override;

  private:
    void arrived();
};

class Zairyou_Osara : public engine::Component {
  public:
    std::array<engine::ObjectRef, KaihatuRule::Sara_Cnt> Zairyou;  // the plates that fly
    std::array<engine::Ref<whisk::Zairyou_Move>, KaihatuRule::Sara_Cnt> Zairyou_Move;
    std::array<engine::Vec3, KaihatuRule::Sara_Cnt> zahyou;  // their places in the row

    void Zairyou_Move_Start();
    // Every plate back at its place, at its size.
    void Zairyou_zahyou_Set();

  protected:
    void awake() override;
};

// The ingredient list's panel "ZairyouSerect", hidden, with the list and its close button
// "Btn_ZairyouExit" (bound to `canvas`'s Btn_ZairyouExit and to the plates' Btn_Serect_Exit).
ZairyouSerect& ZairyouSerect_Put(engine::GameObject& screen, engine::GameObject& canvas);
// The row of plates "Zairyou_Osara" at `row`: "Sara0" ... "Sara3", each selectable with its
// frame and its remove button "Kesu0" ..., shown to `serect`, flying into `target` (a point of
// the screen).
Zairyou_Osara& ZairyouOsara_Put(engine::GameObject& screen, ZairyouSerect& serect, engine::Vec2 row,
                                engine::Vec2 target);

}  // namespace whisk
