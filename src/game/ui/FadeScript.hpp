#pragma once
// Colour fades over a picture (a UI graphic or a screen overlay on the object).
//
// FadeScript is the screen fade: FadeIn covers the screen in _speed seconds, tells _obj
// "FadeScript_In_end" so it can change what lies beneath, uncovers it again in as long and
// tells "FadeScript_Out_end". FadeIN covers the screen in Gamen_Speed seconds, then shows its
// loading indicator and changes the scene by _nam; FadeOUT uncovers the screen when it starts and
// then hides itself.
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/tween/tween.hpp"

namespace whisk {

class FadeScript : public engine::Component {
  public:
    engine::ObjectRef _obj;  // told of the midpoint and the end; one without handlers ignores it
    float _speed = 0.5f;     // seconds of each half
    engine::Color _color{0, 0, 0, 1};  // its alpha is the fade's

    // A new fade replaces one still running.
    void FadeIn();
    void FadeOut();
    void SetValue(float alpha);

  private:
    engine::Tween fade_;
};

class FadeIN : public engine::Component {
  public:
    engine::Color _color{0, 0, 0, 1};
    engine::ObjectRef _load;  // the loading indicator
    // Once covered: 1 the game scene and 2 the ending story, both through the state holder's
    // scene change; 3 the game scene at once, the sound playing on.
    int _nam = 0;

    void FadeIn();

  protected:
    void start() override;

  private:
    void covered();
};

class FadeOUT : public engine::Component {
  public:
    engine::Color _color{0, 0, 0, 1};

    void FadeOut();

  protected:
    void start() override;
};

}  // namespace whisk
