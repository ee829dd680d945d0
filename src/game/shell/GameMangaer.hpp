#pragma once
// The story scene: the opening (Story_Move 0) or the ending (Story_Move 1), each with its
// background and music.
#include <array>

#include "engine/object.hpp"

namespace whisk {

class GameMangaer : public engine::Component {
  public:
    explicit GameMangaer(std::array<engine::ObjectRef, 2> haikei);

    std::array<engine::ObjectRef, 2> _haikei;  // [0] the opening's background, [1] the ending's

  protected:
    void start() override;
};

}  // namespace whisk
