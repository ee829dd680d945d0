#pragma once
// The logo scene: the maker's logo shows for a moment, the advert service is asked for its first
// advert and banner, and then the title loads. The scene's Language_Serect_Syokai settles the
// language meanwhile.
#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "game/state/BuildContext.hpp"

namespace whisk {

class LogoMangaer : public engine::Component {
  public:
    bool chk = false;      // the move to the title has started
    float _splash = 1.5f;  // seconds the logo shows before anything moves

  protected:
    void start() override;
    void update() override;

  private:
    float shown_ = 0;
};

// The logo scene: the splash on cream, its manager and the first-start language choice.
void Logo_Put(engine::Engine& eng, const BuildContext& ctx);

}  // namespace whisk
