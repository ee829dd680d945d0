#pragma once
// The game state: process-wide fields that every screen reads and writes directly. They are
// loaded from the store (or created on the first run) once per run, by the DateManager component
// on the "RootManager" object, and saved whole by DateSaveAll. Saved_Fields() is the one list of
// what is saved: field, store key, element count and first-run value, in the order of the save.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/state/SingletonBehaviour.hpp"

namespace whisk {

class DateManager : public SingletonBehaviour<DateManager> {
  public:
    static constexpr std::string_view Type_Name = "DateManager";

    DateManager();

    // ---- sizes of the saved arrays ----
    static constexpr int Menu_Btn_Cnt = 5;
    static constexpr int myHelp_Cnt = 30;
    static constexpr int _kiguCnt = 8;
    static constexpr int Neko_Map_Date_Max = 3;
    static constexpr int _chair_Cnt = 4;
    static constexpr int _desk_Cnt = 4;
    static constexpr int _background_Cnt = 6;
    static constexpr int _catItem_Cnt = 2;

    // ---- constants and tuning ----
    static constexpr int ver_gen = 1;             // version of the saved state
    static constexpr float Baito_Put_Max = 420;   // seconds the part-timer works once hired
    static constexpr float Baito_Ato_Max = 2400;  // seconds it rests before it can be hired again
    static constexpr int Baito_Lv = 8;  // café level from which the part-timer can be hired
    static constexpr float Cook_Time_Put = 60;   // seconds the advert cooking button stays up
    static constexpr float Cook_Tim_Ato = 1200;  // seconds before it may come back
    static constexpr int CafeLevel_Max = 99;
    static constexpr int CafeClear = 50;    // the café level that brings the ending
    static constexpr int Kaihatu_Max = 52;  // dishes
    static constexpr int Zairyou_Max = 29;  // ingredients
    static constexpr int Neko_Cnt = 10;     // cats
    // The cat number of each town-map arrival, in order.
    static constexpr std::array<int, 10> Neko_Map_Put{4, 9, 1, 2, 6, 5, 8, 7, 0, 3};
    static constexpr float Neko_Gohan_Time_Max = 1200;  // seconds between two meals of a cat
    static constexpr int N_Seki_Cnt = 4;                // cat seats in the café
    static constexpr int Ryouri_Cnt_Max = 99;           // most portions of a dish in stock
    static constexpr int Interior_deskSet_Max = 3;
    static constexpr int Recipe_Book_Max = 11;  // the catalogue's recipe books
    // First-run values that come from the fixed tables (catalogue/DateLoad.cpp checks them there):
    static constexpr int Syoki_Neko_Tai = 20;        // a cat's full stamina
    static constexpr int Syoki_Ryouri_LevelUp = 50;  // portions the first dish needs for star two
    static constexpr int Desk_Food_Hanbai_Max = 5;
    static constexpr int Desk_Drink_Hanbai_Max = 5;
    // A payment picks coin 0-3 by the first threshold it is below, coin 4 at or above all four.
    static constexpr std::array<int, 4> Kingaku{500, 1000, 2000, 3000};
    static constexpr float Gamen_Speed = 1.0f;  // seconds of a screen fade in or out
    // Figures printed in four unlock hints.
    static constexpr int Comp6 = 40;
    static constexpr float Ave7 = 2.0f;
    static constexpr int Comp8 = 60;
    static constexpr float Ave9 = 3.0f;
    // The review prompt.
    static constexpr int ReviewHyo = 30;
    static constexpr int RevieLevel = 9;
    static constexpr int ReviewMax = 1000000000;  // the prompt never comes again
    static constexpr int ReviewSta = 0;
    // Web pages, from the settings (game/state/Settings.hpp); "" when not configured.
    static inline std::string ReviewAndroid;
    static inline std::string VorlindeHP;
    static inline std::string VorlindeSupport;
    static inline std::string VorlindePrivacy;

    // ---- run-time fields, never saved ----
    static inline bool LoadCheck = false;  // the state has been loaded or created
    // Language index: 0 Japanese, 1 English, 2 Simplified Chinese, 3 Traditional Chinese, 4 Korean.
    static inline int Word = 0;
    static inline int Story_Move = -1;  // the story scene plays 0 the opening, 1 the ending
    static inline std::vector<int> Desk_Food;
    static inline std::vector<int> Desk_Drink;
    static inline std::vector<int> Kari_Food;
    static inline std::vector<int> Kari_Drink;
    static inline float My_timeScale = 1.0f;
    static inline bool My_Ryouri_Auto = false;
    static inline bool Review_Ending = false;

    // ---- saved fields, in the order of the save ----
    static inline std::string Baito_Time;
    static inline std::string Baito_Time_End;
    static inline int Baito_Ugoki = 0;
    static inline std::string Cook_Time;
    static inline int Cook_Ugoki = 0;
    static inline int Ver_save = 0;
    static inline std::vector<int> Menu_Btn;
    static inline std::vector<int> Story;
    static inline std::vector<int> MyHelp;
    static inline int CafePoint = 0;
    static inline int CafeLevel = 0;
    static inline int CafeLevel_Mae = 0;
    static inline int MoneyPoint = 0;
    static inline int Pool_Money = 0;
    static inline int Pool_Point = 0;
    static inline std::vector<int> Kigu_Jyoutai;
    static inline std::vector<int> Kigu_Level;
    static inline std::vector<std::string> Kigu_Time;
    static inline std::vector<int> Kigu_Ryouri;
    static inline std::vector<int> Kigu_Ryouri_Cnt;
    static inline std::vector<int> Kaihatu_Ryouri;
    static inline std::vector<int> Ryouri_LevelUp_Cnt;
    static inline std::vector<int> Zairyou_Get;
    static inline std::vector<int> My_Chair;
    static inline std::vector<int> My_Desk;
    static inline std::vector<int> My_Background;
    static inline std::vector<int> My_CatItem;
    static inline std::vector<int> Recipe_Book;
    static inline std::vector<int> Interior_deskSet;
    static inline std::vector<int> Neko_Level;
    static inline std::vector<int> Neko_Level_Cnt;
    static inline std::vector<int> Neko_Tai_Cnt;
    static inline std::vector<int> Neko_Hart_Cnt;
    static inline std::string Neko_Map_Time;
    static inline std::vector<int> Neko_Map_Date;
    static inline std::vector<std::string> Neko_Gohan_Time;
    static inline int Neko_Map_Cnt = 0;
    static inline std::vector<int> Ryouri_Cnt = std::vector<int>(Kaihatu_Max, 0);
    static inline std::vector<int> N_Seki;
    static inline int KeikaTime = 0;
    static inline int CafeOpen = 0;
    static inline int Desk_Food_Max = 0;
    static inline int Desk_Drink_Max = 0;
    static inline std::vector<int> New_Recipe_Book;
    static inline std::vector<int> New_Kigu;
    static inline std::vector<int> New_Interior_deskSet;
    static inline std::vector<int> New_Desk_Drink;
    static inline std::vector<int> New_Desk_Food;
    static inline int New_Cat = 0;
    static inline int ReviewCnt = 0;
    static inline int Snd = 1;  // 1 sound on; anything else silences music and effects

    // ---- the table ----
    using FieldRef = engine::FieldRef;
    // The values a whole number may hold, both ends included.
    struct Range {
        int64_t min, max;
        bool holds(int64_t v) const { return v >= min && v <= max; }
    };
    struct Field {
        std::string_view name;  // as in code: "Kigu_Level"
        std::string_view key;   // store key or base name: "kigu_Level"; "" for run-time fields
        int count;              // elements of a saved array; 0 for a single value or a list
        FieldRef ref;
        // What a number may hold: the range of each of the first elements in turn, every further
        // element taking the last one. A value read from the store outside it is out of range;
        // the runner's `set` refuses it. Empty for texts, flags of type bool and floats.
        std::vector<Range> hani;
        // First-run value: for numbers the values of the first elements, every further element
        // taking `rest`; strings start empty.
        std::vector<int> syoki;
        int rest = 0;

        const Range* range_at(size_t i) const {
            return hani.empty() ? nullptr : &hani[i < hani.size() ? i : hani.size() - 1];
        }
        int syoki_at(size_t i) const { return i < syoki.size() ? syoki[i] : rest; }
    };
    // The saved fields, in the order DateSaveAll writes them.
    static const std::vector<Field>& Saved_Fields();
    // The run-time fields (LoadCheck, Word, Story_Move, ...).
    static const std::vector<Field>& Run_Fields();
    // A field of either table by name, or null.
    static const Field* Find_Field(std::string_view name);

    // Keys written outside the full save.
    static constexpr std::string_view kFlgKey = "flg";

    // ---- operations ----
    // Loads the state (or creates it on the first run), then sets LoadCheck. A store without
    // "flg" = 1 is a first run only while it holds none of the saved keys (the sound setting
    // apart, which the title may write before): otherwise its state is loaded as it is, after a
    // copy of it was kept (see Start_Values), and the game goes on with "flg" = 1.
    void start_syoki();
    // Reads every saved field from the store. A value that is missing, of another kind or outside
    // its field's range loads as its first-run value, with one log line for the field.
    void data_load();
    // Puts the first-run state into memory and into the store, flushed, with "flg" = 1.
    void Data_syoki();
    // Writes every saved field and flushes; nothing while the fields hold no loaded or created
    // state, so a game scene reached without one never writes empty fields over the save.
    static void DateSaveAll();
    // Write one key, without flushing.
    static void SaveSaveReview();
    static void SaveSnd();
    // Stops music and sounds, then loads 1 "Title", 2 "Game", 3 "Story" or 4 "Loding2";
    // another number loads nothing.
    void ScreenChange(int stg);

    // The live state holder of this run ("RootManager"), or null before the title has started
    // one. Game code reaches the holder's operations through it, never by the object's name.
    static DateManager* Live() { return Kept(); }
    // Every field back to its value before the first state holder starts, the sound setting as
    // the store holds it: what a new run of the game begins with. A store that holds saved keys
    // without "flg" = 1 is copied aside here, before anything of the run writes to it.
    static void Start_Values();
    // The store holds some of the saved state's keys (the sound setting apart).
    static bool Stored_State();
    // The sound setting as the store holds it, or on when none is stored.
    static int Stored_Snd();

  protected:
    void awake() override;
    void start() override;

  private:
    static inline bool held_ = false;       // the fields hold a loaded or created state
    static inline bool copy_kept_ = false;  // this run has kept a copy of an unflagged store
    static void Keep_Unflagged_Copy();
};

}  // namespace whisk
