#pragma once
// The pointer on the 2-D world: Raycast2DObject tells the figure under the pointer that it is
// held over (every frame of the hold) or tapped (on the frame of the release), and CursorChk
// keeps its object under the finger.
#include <string_view>

#include "engine/math.hpp"
#include "engine/object.hpp"

namespace whisk {

class Raycast2DObject : public engine::Component {
  public:
    // The operations sent to the object of the hit area under the pointer; an object without
    // them ignores the call.
    static constexpr std::string_view Drag_Name = "Tap_Drag";
    static constexpr std::string_view Tap_Name = "Tap_Obj";

  protected:
    void update() override;

  private:
    void probe(std::string_view op);
};

class CursorChk : public engine::Component {
  public:
    // Puts the object at the world point under the screen point, z 0.
    void tapMove(engine::Vec2 xy);

  protected:
    void update() override;
};

}  // namespace whisk
