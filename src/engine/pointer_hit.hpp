#pragma once
// 2-D hit areas for world objects, a box or a circle in the object's local space (so they
// move, turn and scale with it). A hit area counts only while enabled on an active object:
// switch it with set_enabled. Point tests take world points; turn a screen point into one with
// the main camera (Camera::screen_to_world).
#include <memory>

#include "engine/math.hpp"
#include "engine/object.hpp"

namespace engine {

class HitArea : public Component {
  public:
    Vec2 offset;  // the area's centre in local space

    virtual bool contains(Vec2 world) const = 0;

    // The hit area at a world point that is drawn topmost: the highest sorting order of the
    // sprite renderer on its object, then the nearest z, then the latest in hierarchy order.
    // Null when none contains it.
    static HitArea* at(const Engine& engine, Vec2 world);
};

class BoxHitArea : public HitArea {
  public:
    Vec2 size{1, 1};

    bool contains(Vec2 world) const override;
    std::shared_ptr<Component> clone() const override {
        return std::make_shared<BoxHitArea>(*this);
    }
};

class CircleHitArea : public HitArea {
  public:
    // Scaled by the larger of the object's world scales.
    float radius = 0.5f;

    bool contains(Vec2 world) const override;
    std::shared_ptr<Component> clone() const override {
        return std::make_shared<CircleHitArea>(*this);
    }
};

}  // namespace engine
