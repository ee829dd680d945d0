#pragma once
// Panels that slide in from the sides when the controller starts and slide out at a press of
// the pointer, after which the controller's object goes (once, however often it is pressed).
#include <vector>

#include "engine/object.hpp"

namespace whisk {

class UIController : public engine::Component {
  public:
    std::vector<engine::ObjectRef> Left;   // come from and go to x = -EDGE
    std::vector<engine::ObjectRef> Right;  // come from and go to x = +EDGE
    float EDGE = 5;
    float TIME = 5;  // seconds of a slide

    void fadeIn();
    void fadeOut();
    // In: from the edge to where it stands; out: from where it stands to the edge.
    void moveAction(engine::GameObject* pObj, bool isIn, bool isLeft);
    void DestroySelf();

  protected:
    void start() override;
    void update() override;

  private:
    bool _leaving = false;
};

}  // namespace whisk
