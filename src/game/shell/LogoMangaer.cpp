#include "game/shell/LogoMangaer.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui/text.hpp"
#include "game/catalogue/LanguageChoice.hpp"
#include "game/shell/DateManager.hpp"
#include "game/shell/MyFunction.hpp"

namespace whisk {

void LogoMangaer::start() {
    engine::set_log_output(false);
    language_start();
}

// The language is settled before the title is built, so the title shows in it. A stored
// language outside the tables counts as none: the device's is chosen as on a first start.
void LogoMangaer::language_start() {
    auto& store = engine().store();
    const std::string& locale = engine().device().language();
    int syokai = store.get_int(kMyWordSyokaiKey);
    const int stored = store.get_int(kMyWordKey);
    if (syokai == 1 &&
        MyFunction::Hani_Chk(kMyWordKey, stored, 0, 4, Device_Word(locale)) != stored) {
        syokai = 0;
    }
    const LanguageStart choice = Language_Serect_Syokai(syokai, stored, locale);
    if (choice.Choose) {
        store.set_int(kMyWordSyokaiKey, 1);
        store.set_int(kMyWordKey, choice.Word);
        store.flush();
        engine::log(kSyokaiLogLine);
    }
    DateManager::Word = choice.Word;
    engine::ui::set_text_language(DateManager::Word);
}

void LogoMangaer::update() {
    shown_ += engine().time().unscaled_delta;
    if (shown_ < _splash || chk) return;
    chk = true;
    invoke(0.5f, [this] {
        // Without the advert service the game goes on without adverts.
        if (engine::GameObject* ads = engine().find_with_tag("AdMobManager")) {
            ads->send("RequestAndLoadRewardedAd");
            ads->send("Banner_Show", 0);
        }
        engine().load_scene("Title");
    });
}

}  // namespace whisk
