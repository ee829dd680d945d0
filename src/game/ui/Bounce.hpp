#pragma once
// Self-driven motion, stepped every frame: a hop that loses height at each bounce, a circle
// round a centre, a widening swirl, and a swaying rise (or sink) that ends its object.
#include "engine/object.hpp"

namespace whisk {

// Steps per frame: dy += g x frame time, then x by dx and y by dy. Falling below ground costs
// a bounce; with none left, or too little height in the bounce, it stops.
class Bounce : public engine::Component {
  public:
    float px = 0, py = 0;
    int cnt = 999;  // bounces left
    float dx = 0.01f;
    float dy = 0.02f;
    float ground = 0;
    float g = -0.3f;
    float _objZ = 0;
    bool _move = false;

  protected:
    void start() override;
    void update() override;
};

// Round (px, py) at radius, rot in degrees, turning rot_speed degrees a second.
class Circle_motion : public engine::Component {
  public:
    float px = 0, py = 0;
    float rot = 0;
    float rot_speed = 50;
    float radius = 2;
    float _objZ = 0;

  protected:
    void update() override;
};

// As Circle_motion, turning rot_speed degrees a frame while the radius grows henka a second.
class Circle_Swirl : public engine::Component {
  public:
    float px = 0, py = 0;
    float rot = 0;
    float rot_speed = 5;
    float henka = 0.3f;
    float radius = 0;
    float _objZ = 0;

  protected:
    void update() override;
};

// Sways between start x - habaWidth and start x + habaWidth while it rises (or sinks) at
// _speedY; past habaHeight from the start its object is destroyed.
class YuraYuraUpDown : public engine::Component {
  public:
    float habaWidth = 0;
    float habaHeight = 0;
    float _speedY = 0;
    float _speedX = 0;
    float syokiX = 0, syokiY = 0;
    bool _up = true;
    bool _left = true;
    bool _rundom = false;  // draws the sway speed from _speedX -/+ _rundom_haba
    float _rundom_haba = 0;

    void my_Destroy();

  protected:
    void awake() override;
    void update() override;
};

}  // namespace whisk
