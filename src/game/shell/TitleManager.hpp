#pragma once
// The title screen. The start button starts the state holder ("RootManager", inactive in the
// scene), which loads or creates the game state half a second later; once it is ready the title
// goes on to the opening story on a first run, to the game afterwards.
#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "game/state/BuildContext.hpp"

namespace whisk {

class TitleManager : public engine::Component {
  public:
    TitleManager(engine::ObjectRef loadObj, engine::ObjectRef rootManger);

    bool _btn_Chk = true;           // the start button still works
    bool _load_chk = false;         // waiting for the state
    engine::ObjectRef _loadObj;     // the loading indicator
    engine::ObjectRef _rootManger;  // this scene's state holder

    void BtnStart();

  protected:
    void awake() override;
    void update() override;
};

// Marks an element of the title shown only in Japanese: in another language it removes itself.
class Title_Chk : public engine::Component {
  protected:
    void awake() override;
};

// The version label: "Ver " and the version.
class Text_Ver : public engine::Component {
  protected:
    void start() override;
};

// The title screen: the art with the tagline, the start button, the sound switch, the version, the
// loading paws, the inactive state holder "RootManager" and the language panel.
void Title_Put(engine::Engine& eng, const BuildContext& ctx);

}  // namespace whisk
