#include "game/state/DateManager.hpp"

#include <limits>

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

constexpr D::Range kFlag{0, 1};
constexpr D::Range kCount{0, std::numeric_limits<int>::max()};
constexpr D::Range kAny{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr D::Range kDishNumber{0, D::Kaihatu_Max - 1};
constexpr D::Range kKiguNumber{0, D::_kiguCnt - 1};

std::vector<D::Field> saved_fields() {
    constexpr int kDishes = D::Kaihatu_Max;
    constexpr int kBooks = D::Recipe_Book_Max;
    constexpr D::Range kDish{-1, kDishes - 1};  // a dish number, -1 for none
    constexpr D::Range kCat{-1, D::Neko_Cnt - 1};
    // One row per saved field: name, key, elements (0 = a single value), the values it may hold,
    // first-run values, rest.
    return {
        {"Baito_Time", "baito_Time", 0, &D::Baito_Time},
        {"Baito_Time_End", "baito_Time_End", 0, &D::Baito_Time_End},
        {"Baito_Ugoki", "baito_Ugoki", 0, &D::Baito_Ugoki, {{0, 2}}, {2}},
        {"Cook_Time", "cook_Time", 0, &D::Cook_Time},
        {"Cook_Ugoki", "cook_Ugoki", 0, &D::Cook_Ugoki, {kFlag}, {1}},
        // Read but replaced by the current version: any number will do.
        {"Ver_save", "ver_save", 0, &D::Ver_save, {kAny}, {D::ver_gen}},
        {"Menu_Btn", "menu_Btn", D::Menu_Btn_Cnt, &D::Menu_Btn, {kFlag}, {1}, 0},
        {"Story", "story", 2, &D::Story, {kFlag}, {}, 0},
        {"MyHelp", "myHelp", D::myHelp_Cnt, &D::MyHelp, {kFlag}, {}, 0},
        {"CafePoint", "cafePoint", 0, &D::CafePoint, {kCount}, {0}},
        {"CafeLevel", "cafeLevel", 0, &D::CafeLevel, {{1, D::CafeLevel_Max}}, {1}},
        {"CafeLevel_Mae", "cafeLevel_Mae", 0, &D::CafeLevel_Mae, {{1, D::CafeLevel_Max}}, {1}},
        {"MoneyPoint", "moneyPoint", 0, &D::MoneyPoint, {kCount}, {0}},
        {"Pool_Money", "pool_Money", 0, &D::Pool_Money, {kCount}, {0}},
        {"Pool_Point", "pool_Point", 0, &D::Pool_Point, {kCount}, {0}},
        {"Kigu_Jyoutai", "kigu_Jyoutai", D::_kiguCnt, &D::Kigu_Jyoutai, {{-1, 2}}, {0}, -1},
        {"Kigu_Level", "kigu_Level", D::_kiguCnt, &D::Kigu_Level, {{-1, 5}}, {1}, -1},
        {"Kigu_Time", "kigu_Time", D::_kiguCnt, &D::Kigu_Time},
        {"Kigu_Ryouri", "kigu_Ryouri", D::_kiguCnt, &D::Kigu_Ryouri, {kDish}, {}, -1},
        {"Kigu_Ryouri_Cnt", "kigu_Ryouri_Cnt", D::_kiguCnt, &D::Kigu_Ryouri_Cnt, {kCount}, {}, 0},
        {"Kaihatu_Ryouri", "kaihatu_Ryouri", kDishes, &D::Kaihatu_Ryouri, {{0, 5}}, {1}, 0},
        // The starting dish counts toward its second star.
        {"Ryouri_LevelUp_Cnt",
         "ryouri_LevelUp_Cnt",
         kDishes,
         &D::Ryouri_LevelUp_Cnt,
         {kCount},
         {D::Syoki_Ryouri_LevelUp},
         0},
        {"Zairyou_Get", "zairyou_Get", D::Zairyou_Max, &D::Zairyou_Get, {{-1, 1}}, {1}, -1},
        // One chair design and one desk design so far (number 0); negative for none.
        {"My_Chair", "my_Chairt", D::_chair_Cnt, &D::My_Chair, {{-2, 0}}, {0}, -1},
        {"My_Desk", "my_Desk", D::_desk_Cnt, &D::My_Desk, {{-1, 0}}, {0}, -1},
        {"My_Background", "my_Background", D::_background_Cnt, &D::My_Background, {{0, 0}}, {}, 0},
        // Read by nothing in the game.
        {"My_CatItem", "my_CatItem", D::_catItem_Cnt, &D::My_CatItem, {kAny}, {}, 0},
        {"Recipe_Book", "recipe_Book", kBooks, &D::Recipe_Book, {{-1, 2}}, {1}, -1},
        {"Interior_deskSet",
         "interior_deskSet",
         D::Interior_deskSet_Max,
         &D::Interior_deskSet,
         {{-1, 1}},
         {0},
         -1},
        {"Neko_Level", "neko_Level", D::Neko_Cnt, &D::Neko_Level, {{-2, 5}}, {}, -2},
        {"Neko_Level_Cnt", "neko_Level_Cnt", D::Neko_Cnt, &D::Neko_Level_Cnt, {kCount}, {}, 0},
        {"Neko_Tai_Cnt",
         "neko_Tai_Cnt",
         D::Neko_Cnt,
         &D::Neko_Tai_Cnt,
         {{0, D::Syoki_Neko_Tai}},
         {},
         D::Syoki_Neko_Tai},
        {"Neko_Hart_Cnt", "neko_Hart_Cnt", D::Neko_Cnt, &D::Neko_Hart_Cnt, {kCount}, {}, 0},
        {"Neko_Map_Time", "neko_Map_Time", 0, &D::Neko_Map_Time},
        // The map's state, the visiting cat and the spot (of five) it sits on.
        {"Neko_Map_Date",
         "neko_Map_Date",
         D::Neko_Map_Date_Max,
         &D::Neko_Map_Date,
         {{-1, 2}, kCat, {-1, 4}},
         {0},
         -1},
        {"Neko_Gohan_Time", "neko_Gohan_Time", D::Neko_Cnt, &D::Neko_Gohan_Time},
        {"Neko_Map_Cnt", "neko_Map_Cnt", 0, &D::Neko_Map_Cnt, {{0, D::Neko_Cnt - 1}}, {0}},
        {"Ryouri_Cnt", "ryouri_Cnt", kDishes, &D::Ryouri_Cnt, {{0, D::Ryouri_Cnt_Max}}, {}, 0},
        {"N_Seki", "n_Seki", D::N_Seki_Cnt, &D::N_Seki, {kCat}, {}, -1},
        // Seconds carried between two settlements of time away, either way.
        {"KeikaTime", "keikaTime", 0, &D::KeikaTime, {kAny}, {0}},
        {"CafeOpen", "cafeOpen", 0, &D::CafeOpen, {kFlag}, {0}},
        {"Desk_Food_Max",
         "desk_Food_Max",
         0,
         &D::Desk_Food_Max,
         {{1, D::Desk_Food_Hanbai_Max}},
         {1}},
        {"Desk_Drink_Max",
         "desk_Drink_Max",
         0,
         &D::Desk_Drink_Max,
         {{1, D::Desk_Drink_Hanbai_Max}},
         {2}},
        {"New_Recipe_Book", "new_Recipe_Book", kBooks, &D::New_Recipe_Book, {kFlag}, {}, 0},
        {"New_Kigu", "new_Kigu", D::_kiguCnt, &D::New_Kigu, {kFlag}, {}, 0},
        // The first desk set is on sale from the start, with its "new" mark.
        {"New_Interior_deskSet",
         "new_Interior_deskSet",
         D::Interior_deskSet_Max,
         &D::New_Interior_deskSet,
         {kFlag},
         {1},
         0},
        // The slot on sale is the one at the current count: drink slot 2, food slot 1.
        {"New_Desk_Drink",
         "new_Desk_Drink",
         D::Desk_Drink_Hanbai_Max,
         &D::New_Desk_Drink,
         {kFlag},
         {0, 0, 1},
         0},
        {"New_Desk_Food",
         "new_Desk_Food",
         D::Desk_Food_Hanbai_Max,
         &D::New_Desk_Food,
         {kFlag},
         {0, 1},
         0},
        {"New_Cat", "new_Cat", 0, &D::New_Cat, {kFlag}, {0}},
        {"ReviewCnt", "reviewCnt", 0, &D::ReviewCnt, {{0, D::ReviewMax}}, {0}},
        {"Snd", kSndKey, 0, &D::Snd, {kFlag}, {1}},
    };
}

std::vector<D::Field> run_fields() {
    return {
        {"LoadCheck", "", 0, &D::LoadCheck},
        {"Word", "", 0, &D::Word, {{0, 4}}},
        // Anything but 0 and 1 plays no story.
        {"Story_Move", "", 0, &D::Story_Move, {kAny}},
        {"Desk_Food", "", 0, &D::Desk_Food, {kDishNumber}},
        {"Desk_Drink", "", 0, &D::Desk_Drink, {kDishNumber}},
        {"Kari_Food", "", 0, &D::Kari_Food, {kKiguNumber}},
        {"Kari_Drink", "", 0, &D::Kari_Drink, {kKiguNumber}},
        {"My_timeScale", "", 0, &D::My_timeScale},
        {"My_Ryouri_Auto", "", 0, &D::My_Ryouri_Auto},
        {"Review_Ending", "", 0, &D::Review_Ending},
    };
}

void set_syoki(const D::Field& f) {
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, int>) {
                *p = f.syoki_at(0);
            } else if constexpr (std::is_same_v<T, std::string>) {
                p->clear();
            } else if constexpr (std::is_same_v<T, std::vector<int>>) {
                p->assign(static_cast<size_t>(f.count), 0);
                for (size_t i = 0; i < p->size(); ++i) (*p)[i] = f.syoki_at(i);
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                p->assign(static_cast<size_t>(f.count), "");
            }
        },
        f.ref);
}

// What was wrong with the elements of one field as it loaded, for its one log line:
// "save: CafeLevel = 200 outside 1..99; using 1",
// "save: Neko_Level[3] missing, [5] = 9 outside -2..5; using their first-run values".
class Faults {
  public:
    explicit Faults(const D::Field& f) : field_(f) {}
    void add(size_t i, const std::string& what) {
        if (field_.count == 0)
            text_ = " " + what;
        else
            text_ += (text_.empty() ? "[" : ", [") + std::to_string(i) + "] " + what;
        ++count_;
    }
    void missing(size_t i) {
        ++missing_;
        add(i, "missing");
    }
    void report() const {
        if (count_ == 0) return;
        if (field_.count == 0) {
            std::string first = std::visit(
                [&](auto* p) {
                    using T = std::remove_pointer_t<decltype(p)>;
                    if constexpr (std::is_same_v<T, std::string>) return std::string("\"\"");
                    return std::to_string(field_.syoki_at(0));
                },
                field_.ref);
            engine::log("save: ", field_.name, text_, "; using ", first);
        } else if (missing_ == static_cast<size_t>(field_.count)) {
            engine::log("save: ", field_.name, " missing; using its first-run values");
        } else {
            engine::log("save: ", field_.name, text_, "; using ",
                        count_ > 1 ? "their first-run values" : "its first-run value");
        }
    }

  private:
    const D::Field& field_;
    std::string text_;
    size_t count_ = 0, missing_ = 0;
};

// A whole number from the store, or its first-run value when it is missing, of another kind or
// outside its range; a 64-bit number is checked whole, never cut to an int first.
int load_int(const D::Field& f, std::string_view key, size_t i, Faults& faults) {
    const engine::StoreValue* v = store().find(key);
    const int64_t* n = v ? std::get_if<int64_t>(v) : nullptr;
    const D::Range range = f.range_at(i) ? *f.range_at(i) : kAny;
    if (n && range.holds(*n)) return static_cast<int>(*n);
    if (!v) {
        faults.missing(i);
    } else if (!n) {
        faults.add(i, "is not a whole number");
    } else {
        faults.add(i, "= " + std::to_string(*n) + " outside " + std::to_string(range.min) + ".." +
                          std::to_string(range.max));
    }
    return f.syoki_at(i);
}

std::string load_string(std::string_view key, size_t i, Faults& faults) {
    const engine::StoreValue* v = store().find(key);
    if (const std::string* text = v ? std::get_if<std::string>(v) : nullptr) return *text;
    if (v)
        faults.add(i, "is not a text");
    else
        faults.missing(i);
    return {};
}

void load_field(const D::Field& f) {
    Faults faults(f);
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, int>) {
                *p = load_int(f, f.key, 0, faults);
            } else if constexpr (std::is_same_v<T, std::string>) {
                *p = load_string(f.key, 0, faults);
            } else if constexpr (std::is_same_v<T, std::vector<int>>) {
                p->assign(static_cast<size_t>(f.count), 0);
                for (size_t i = 0; i < p->size(); ++i) {
                    (*p)[i] = load_int(f, DateSaveLoad::Key(f.key, static_cast<int>(i)), i, faults);
                }
            } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                p->assign(static_cast<size_t>(f.count), "");
                for (size_t i = 0; i < p->size(); ++i) {
                    (*p)[i] = load_string(DateSaveLoad::Key(f.key, static_cast<int>(i)), i, faults);
                }
            }
        },
        f.ref);
    faults.report();
}

// Any key of the field in the store.
bool stored(const D::Field& f) {
    if (f.count == 0) return store().has(f.key);
    for (int i = 0; i < f.count; ++i) {
        if (store().has(DateSaveLoad::Key(f.key, i))) return true;
    }
    return false;
}

bool flagged() {
    return store().get_int(D::kFlgKey) == 1;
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
    // By name only the four scenes; the call itself still stops the sound for any number.
    answer("ScreenChange", &DateManager::ScreenChange, engine::ArgRange{1, 4});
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
    // A stored language outside the tables reads as the device's, as on a first start.
    Word_Change(MyFunction::Hani_Chk(kMyWordKey, Stored_Word(store()), 0, 4,
                                     Device_Word(engine().device().language())));
    if (flagged()) {
        data_load();
    } else if (Stored_State()) {
        // A save that lost its flag still holds the player's game: never first-run values over
        // it. The copy is kept at the start of the run; a state written since gets one now.
        if (!copy_kept_) Keep_Unflagged_Copy();
        data_load();
        store().set_int(kFlgKey, 1);
        DateSaveAll();
    } else {
        Data_syoki();
    }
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

bool DateManager::Stored_State() {
    for (const Field& f : Saved_Fields()) {
        // The title writes the sound setting before any state exists.
        if (f.key != kSndKey && stored(f)) return true;
    }
    return false;
}

void DateManager::Keep_Unflagged_Copy() {
    copy_kept_ = true;
    const std::string copy = store().keep_copy("unflagged");
    engine::log("save: the save holds a game without \"", kFlgKey, "\" = 1; ",
                copy.empty() ? "no copy could be kept" : "a copy was kept as " + copy,
                ", and the game is loaded from what it holds");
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
    copy_kept_ = false;
    // Before the title's sound switch or the language choice write to the store.
    if (!flagged() && Stored_State()) Keep_Unflagged_Copy();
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
