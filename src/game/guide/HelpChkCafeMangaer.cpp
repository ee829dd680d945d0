#include "game/guide/HelpChkCafeMangaer.hpp"

#include "game/guide/CharManager.hpp"
#include "game/guide/HelpMangaer.hpp"
#include "game/guide/HelpRules.hpp"

namespace whisk {

HelpChkCafeMangaer::HelpChkCafeMangaer() {
    answer("Help_Start", &HelpChkCafeMangaer::Help_Start);
    answer("CharSerifu_End", &HelpChkCafeMangaer::CharSerifu_End);
    expose("_ugoki", &HelpChkCafeMangaer::_ugoki);
}

bool HelpChkCafeMangaer::serifu(int nam, int ugoki) {
    CharManager* box = _charManager.get();
    if (!box || !box->Syoki_Set(nam, object(), true)) return false;
    _ugoki = ugoki;
    return true;
}

void HelpChkCafeMangaer::Help_Start() {
    // While a conversation shows, its own chain goes on: asking now would only be dropped.
    const CharManager* box = _charManager.get();
    if (!HelpRule::Due(HelpRule::Intro) || !box || box->_serihu_Put) return;
    serifu(11, 1);
}

void HelpChkCafeMangaer::CharSerifu_End() {
    switch (_ugoki) {
        case 1:
        case 2:
        case 3:
        case 4:
            // The empty café, the cats in hiding, and off to the kitchen: 12 to 15.
            serifu(11 + _ugoki, _ugoki + 1);
            break;
        case 5:
            _ugoki = 0;
            if (HelpMangaer* pointer = _HelpMangaer.get()) pointer->Help_Start(0);
            break;
        default:
            break;
    }
}

}  // namespace whisk
