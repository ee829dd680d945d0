#pragma once
// The logo scene: the maker's logo shows for a moment, the language is chosen on the first start,
// the advert service is asked for its first advert and banner, and then the title loads.
#include "engine/object.hpp"

namespace whisk {

class LogoMangaer : public engine::Component {
  public:
    bool chk = false;      // the move to the title has started
    float _splash = 1.5f;  // seconds the logo shows before anything moves

  protected:
    void start() override;
    void update() override;

  private:
    void language_start();
    float shown_ = 0;
};

}  // namespace whisk
