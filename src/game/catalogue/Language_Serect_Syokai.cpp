#include "game/catalogue/Language_Serect_Syokai.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui/text.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/LanguageChoice.hpp"
#include "game/state/MyFunction.hpp"

namespace whisk {

void Language_Serect_Syokai::start() {
    auto& store = engine().store();
    const std::string& locale = engine().device().language();
    int syokai = store.get_int(kMyWordSyokaiKey);
    const int stored = Stored_Word(store);
    // A stored language outside the tables is a damaged store: choose again from the device,
    // as on a first start, rather than show every text empty.
    if (syokai == 1 &&
        MyFunction::Hani_Chk(kMyWordKey, stored, 0, 4, Device_Word(locale)) != stored) {
        syokai = 0;
    }
    const LanguageStart choice = Syokai_Choice(syokai, stored, locale);
    if (choice.Choose) {
        store.set_int(kMyWordSyokaiKey, 1);
        store.set_int(kMyWordKey, choice.Word);
        store.flush();
        engine::log(kSyokaiLogLine);
    }
    Word_Change(choice.Word);
}

}  // namespace whisk
