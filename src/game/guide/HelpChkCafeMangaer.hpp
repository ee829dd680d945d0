#pragma once
// The first café introduction: the assistant shows the empty café and sends the chef to the
// kitchen (dialogues 11 to 15), then the pointer's finger goes to the menu button. The
// director's café check starts it, once, while MyHelp[0] is still 0; it is the only one that
// asks for its first dialogue.
#include "engine/object.hpp"

namespace whisk {

class CharManager;
class HelpMangaer;

class HelpChkCafeMangaer : public engine::Component {
  public:
    engine::Ref<HelpMangaer> _HelpMangaer;
    engine::Ref<CharManager> _charManager;
    int _ugoki = 0;

    HelpChkCafeMangaer();

    // Starts the introduction while it is due and the box is free.
    void Help_Start();
    void CharSerifu_End();

  private:
    bool serifu(int nam, int ugoki);
};

}  // namespace whisk
