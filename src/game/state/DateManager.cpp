#include "game/state/DateManager.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/state/AudioManager.hpp"
#include "game/state/DateSaveLoad.hpp"
#include "game/state/LanguageChoice.hpp"
#include "game/state/MyFunction.hpp"

namespace whisk {
namespace {

using D = DateManager;

engine::KeyValueStore& store() {
    return engine::Engine::current().store();
}

constexpr std::string_view kSndKey = "snd";

std::vector<D::Field> saved_fields() {
    constexpr int kDishes = D::Kaihatu_Max;
    constexpr int kBooks = D::Recipe_Book_Max;
    // One row per saved field: name, key, elements (0 = a single value), first-run values, rest.
    return {
        {"Baito_Time", "baito_Time", 0, &D::Baito_Time, {}},
        {"Baito_Time_End", "baito_Time_End", 0, &D::Baito_Time_End, {}},
        {"Baito_Ugoki", "baito_Ugoki", 0, &D::Baito_Ugoki, {2}},
        {"Cook_Time", "cook_Time", 0, &D::Cook_Time, {}},
        {"Cook_Ugoki", "cook_Ugoki", 0, &D::Cook_Ugoki, {1}},
        {"Ver_save", "ver_save", 0, &D::Ver_save, {D::ver_gen}},
        {"Menu_Btn", "menu_Btn", D::Menu_Btn_Cnt, &D::Menu_Btn, {1}, 0},
        {"Story", "story", 2, &D::Story, {}, 0},
        {"MyHelp", "myHelp", D::myHelp_Cnt, &D::MyHelp, {}, 0},
        {"CafePoint", "cafePoint", 0, &D::CafePoint, {0}},
        {"CafeLevel", "cafeLevel", 0, &D::CafeLevel, {1}},
        {"CafeLevel_Mae", "cafeLevel_Mae", 0, &D::CafeLevel_Mae, {1}},
        {"MoneyPoint", "moneyPoint", 0, &D::MoneyPoint, {0}},
        {"Pool_Money", "pool_Money", 0, &D::Pool_Money, {0}},
        {"Pool_Point", "pool_Point", 0, &D::Pool_Point, {0}},
        {"Kigu_Jyoutai", "kigu_Jyoutai", D::_kiguCnt, &D::Kigu_Jyoutai, {0}, -1},
        {"Kigu_Level", "kigu_Level", D::_kiguCnt, &D::Kigu_Level, {1}, -1},
        {"Kigu_Time", "kigu_Time", D::_kiguCnt, &D::Kigu_Time, {}},
        {"Kigu_Ryouri", "kigu_Ryouri", D::_kiguCnt, &D::Kigu_Ryouri, {}, -1},
        {"Kigu_Ryouri_Cnt", "kigu_Ryouri_Cnt", D::_kiguCnt, &D::Kigu_Ryouri_Cnt, {}, 0},
        {"Kaihatu_Ryouri", "kaihatu_Ryouri", kDishes, &D::Kaihatu_Ryouri, {1}, 0},
        // The starting dish counts toward its second star.
        {"Ryouri_LevelUp_Cnt",
         "ryouri_LevelUp_Cnt",
         kDishes,
         &D::Ryouri_LevelUp_Cnt,
         {D::Syoki_Ryouri_LevelUp},
         0},
        {"Zairyou_Get", "zairyou_Get", D::Zairyou_Max, &D::Zairyou_Get, {1}, -1},
        {"My_Chair", "my_Chairt", D::_chair_Cnt, &D::My_Chair, {0}, -1},
        {"My_Desk", "my_Desk", D::_desk_Cnt, &D::My_Desk, {0}, -1},
        {"My_Background", "my_Background", D::_background_Cnt, &D::My_Background, {}, 0},
        {"My_CatItem", "my_CatItem", D::_catItem_Cnt, &D::My_CatItem, {}, 0},
        {"Recipe_Book", "recipe_Book", kBooks, &D::Recipe_Book, {1}, -1},
        {"Interior_deskSet",
         "interior_deskSet",
         D::Interior_deskSet_Max,
         &D::Interior_deskSet,
         {0},
         -1},
        {"Neko_Level", "neko_Level", D::Neko_Cnt, &D::Neko_Level, {}, -2},
        {"Neko_Level_Cnt", "neko_Level_Cnt", D::Neko_Cnt, &D::Neko_Level_Cnt, {}, 0},
        {"Neko_Tai_Cnt", "neko_Tai_Cnt", D::Neko_Cnt, &D::Neko_Tai_Cnt, {}, D::Syoki_Neko_Tai},
        {"Neko_Hart_Cnt", "neko_Hart_Cnt", D::Neko_Cnt, &D::Neko_Hart_Cnt, {}, 0},
        {"Neko_Map_Time", "neko_Map_Time", 0, &D::Neko_Map_Time, {}},
        {"Neko_Map_Date", "neko_Map_Date", D::Neko_Map_Date_Max, &D::Neko_Map_Date, {0}, -1},
        {"Neko_Gohan_Time", "neko_Gohan_Time", D::Neko_Cnt, &D::Neko_Gohan_Time, {}},
        {"Neko_Map_Cnt", "neko_Map_Cnt", 0, &D::Neko_Map_Cnt, {0}},
        {"Ryouri_Cnt", "ryouri_Cnt", kDishes, &D::Ryouri_Cnt, {}, 0},
        {"N_Seki", "n_Seki", D::N_Seki_Cnt, &D::N_Seki, {}, -1},
        {"KeikaTime", "keikaTime", 0, &D::KeikaTime, {0}},
        {"CafeOpen", "cafeOpen", 0, &D::CafeOpen, {0}},
        {"Desk_Food_Max", "desk_Food_Max", 0, &D::Desk_Food_Max, {1}},
        {"Desk_Drink_Max", "desk_Drink_Max", 0, &D::Desk_Drink_Max, {2}},
        {"New_Recipe_Book", "new_Recipe_Book", kBooks, &D::New_Recipe_Book, {}, 0},
        {"New_Kigu", "new_Kigu", D::_kiguCnt, &D::New_Kigu, {}, 0},
        // The first desk set is on sale from the start, with its "new" mark.
        {"New_Interior_deskSet",
         "new_Interior_deskSet",
         D::Interior_deskSet_Max,
         &D::New_Interior_deskSet,
         {1},
         0},
        // The slot on sale is the one at the current count: drink slot 2, food slot 1.
        {"New_Desk_Drink",
         "new_Desk_Drink",
         D::Desk_Drink_Hanbai_Max,
         &D::New_Desk_Drink,
         {0, 0, 1},
         0},
        {"New_Desk_Food", "new_Desk_Food", D::Desk_Food_Hanbai_Max, &D::New_Desk_Food, {0, 1}, 0},
        {"New_Cat", "new_Cat", 0, &D::New_Cat, {0}},
        {"ReviewCnt", "reviewCnt", 0, &D::ReviewCnt, {0}},
        {"Snd", kSndKey, 0, &D::Snd, {1}},
    };
}

std::vector<D::Field> run_fields() {
    return {
        {"LoadCheck", "", 0, &D::LoadCheck, {}},
        {"Word", "", 0, &D::Word, {}},
        {"Story_Move", "", 0, &D::Story_Move, {}},
        {"Desk_Food", "", 0, &D::Desk_Food, {}},
        {"Desk_Drink", "", 0, &D::Desk_Drink, {}},
        {"Kari_Food", "", 0, &D::Kari_Food, {}},
        {"Kari_Drink", "", 0, &D::Kari_Drink, {}},
        {"My_timeScale", "", 0, &D::My_timeScale, {}},
        {"My_Ryouri_Auto", "", 0, &D::My_Ryouri_Auto, {}},
        {"Review_Ending", "", 0, &D::Review_Ending, {}},
    };
}

int syoki_at(const D::Field& f, size_t i) {
    return i < f.syoki.size() ? f.syoki[i] : f.rest;
}

void set_syoki(const D::Field& f) {
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, int>) {
                *p = syoki_at(f, 0);
            } else if constexpr (std::is_same_v<T, std::string>) {
                p->clear();
            } else if constexpr (std::is_same_v<T, std::vector<int>>) {
                p->assign(static_cast<size_t>(f.count), 0);
                for (size_t i = 0; i < p->size(); ++i) (*p)[i] = syoki_at(f, i);
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                p->assign(static_cast<size_t>(f.count), "");
            }
        },
        f.ref);
}

void load_field(const D::Field& f) {
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, int>)
                *p = store().get_int(f.key);
            else if constexpr (std::is_same_v<T, std::string>)
                *p = store().get_string(f.key);
            else if constexpr (std::is_same_v<T, std::vector<int>>)
                *p = DateSaveLoad::Load_Int(f.key, f.count);
            else if constexpr (std::is_same_v<T, std::vector<std::string>>)
                *p = DateSaveLoad::Load_String(f.key, f.count);
        },
        f.ref);
}

void save_field(const D::Field& f) {
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, int>)
                store().set_int(f.key, *p);
            else if constexpr (std::is_same_v<T, std::string>)
                store().set_string(f.key, *p);
            else if constexpr (std::is_same_v<T, std::vector<int>>)
                DateSaveLoad::Save_Int(f.key, *p);
            else if constexpr (std::is_same_v<T, std::vector<std::string>>)
                DateSaveLoad::Save_String(f.key, *p);
        },
        f.ref);
}

}  // namespace

const std::vector<DateManager::Field>& DateManager::Saved_Fields() {
    static const std::vector<Field> fields = saved_fields();
    return fields;
}

const std::vector<DateManager::Field>& DateManager::Run_Fields() {
    static const std::vector<Field> fields = run_fields();
    return fields;
}

const DateManager::Field* DateManager::Find_Field(std::string_view name) {
    for (const auto* table : {&Saved_Fields(), &Run_Fields()}) {
        for (const Field& f : *table) {
            if (f.name == name) return &f;
        }
    }
    return nullptr;
}

DateManager::DateManager() {
    answer("ScreenChange", &DateManager::ScreenChange);
}

void DateManager::awake() {
    // A second holder (the title's own copy, met again after a language change) must not load
    // over the state in play.
    if (!Keep_First()) return;
    engine().device().set_keep_awake(true);
}

void DateManager::start() {
    if (Live() != this) return;
    invoke(0.5f, [this] { start_syoki(); });
}

void DateManager::start_syoki() {
    const int flg = store().get_int(kFlgKey);
    // A stored language outside the tables reads as the device's, as on a first start.
    Word_Change(MyFunction::Hani_Chk(kMyWordKey, store().get_int(kMyWordKey), 0, 4,
                                     Device_Word(engine().device().language())));
    if (flg == 1)
        data_load();
    else
        Data_syoki();
    // The counter counts starts only between the prompt's beginning and its end for good.
    if (ReviewCnt > 0 && ReviewCnt < ReviewMax) ++ReviewCnt;
    LoadCheck = true;
}

void DateManager::data_load() {
    for (const Field& f : Saved_Fields()) load_field(f);
    Ver_save = ver_gen;
    held_ = true;
}

void DateManager::Data_syoki() {
    for (const Field& f : Saved_Fields()) set_syoki(f);
    // A sound setting changed before the state existed is the player's and stays.
    Snd = Stored_Snd();
    Ver_save = ver_gen;
    held_ = true;
    store().set_int(kFlgKey, 1);
    DateSaveAll();
}

void DateManager::DateSaveAll() {
    if (!held_) {
        engine::log("the game state was never loaded; nothing is saved");
        return;
    }
    for (const Field& f : Saved_Fields()) save_field(f);
    store().flush();
}

void DateManager::SaveSaveReview() {
    store().set_int("reviewCnt", ReviewCnt);
}

void DateManager::SaveSnd() {
    store().set_int(kSndKey, Snd);
}

int DateManager::Stored_Snd() {
    return store().has(kSndKey) ? store().get_int(kSndKey) : 1;
}

void DateManager::ScreenChange(int stg) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopBGM();
        audio->StopSE();
    }
    static constexpr std::array<std::string_view, 4> kScenes{"Title", "Game", "Story", "Loding2"};
    if (stg >= 1 && stg <= 4) engine().load_scene(kScenes[static_cast<size_t>(stg - 1)]);
}

void DateManager::Start_Values() {
    for (const Field& f : Saved_Fields()) {
        std::visit(
            [](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, std::vector<int>> ||
                              std::is_same_v<T, std::vector<std::string>>)
                    p->clear();
                else
                    *p = T{};
            },
            f.ref);
    }
    Ryouri_Cnt.assign(Kaihatu_Max, 0);
    Snd = Stored_Snd();
    LoadCheck = false;
    held_ = false;
    Word = 0;
    Story_Move = -1;
    Desk_Food.clear();
    Desk_Drink.clear();
    Kari_Food.clear();
    Kari_Drink.clear();
    My_timeScale = 1.0f;
    My_Ryouri_Auto = false;
    Review_Ending = false;
}

}  // namespace whisk
