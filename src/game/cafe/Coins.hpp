#pragma once
// The coins a customer drops: money it paid (Money_ObjBounce) and café points it gave
// (Cafe_ObjBounce). A coin hops up beside its customer and settles (a Bounce on the same object);
// a finger held over it collects it with a sound, or it collects itself silently after 8 s
// (JidouKaisyu). Collected, it flies to its place on the score display in a second and adds its
// amount to what the display shows. The amount is in the game state from the moment the coin
// dropped, so a coin lost with the café view changes no total.
#include "engine/object.hpp"

namespace whisk {

class Bounce;
class ScoreManager;

class ObjBounce : public engine::Component {
  public:
    static constexpr int Bounces = 2;
    static constexpr float Fly_Seconds = 1;

    bool _tap_chk = true;  // collected by the player, so it sounds
    engine::Ref<Bounce> _bounce;
    engine::Ref<ScoreManager> _scoreManager;

    ObjBounce();
    // Hops from where it stands, dx a frame sideways, settling on the floor height ground.
    void Syoki_Set(float dx, float ground);
    // The finger is held over it.
    void Tap_Drag();
    void AutoGet();
    // It has reached the score display.
    void CompleteHandler();
    // On its way to the score display.
    bool Flying() const;

  protected:
    void awake() override;
    void start() override;
    virtual bool money() const = 0;
    virtual int amount() const = 0;

  private:
    void fly();
};

class Money_ObjBounce : public ObjBounce {
  public:
    int _kingku = 0;

    Money_ObjBounce();
    void Kingaku_Set(int nam) { _kingku = nam; }

  protected:
    bool money() const override { return true; }
    int amount() const override { return _kingku; }
};

class Cafe_ObjBounce : public ObjBounce {
  public:
    int _point = 0;

    Cafe_ObjBounce();
    void Point_Set(int nam) { _point = nam; }

  protected:
    bool money() const override { return false; }
    int amount() const override { return _point; }
};

// Collects its coin by itself once the coin has lain _cntMax seconds untouched.
class JidouKaisyu : public engine::Component {
  public:
    float _cnt = 0;
    float _cntMax = 8;
    bool _move = true;

    JidouKaisyu();

  protected:
    void update() override;
};

}  // namespace whisk
