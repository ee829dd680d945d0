#pragma once
// The kitchen's rules, on the game state alone: which equipment is owned, how much a batch
// yields, when a batch is done, what a collected portion adds to the stock and the dish's stars,
// whether the serving tables have room for one more dish, and the texts of cooking times.
// The kitchen's screens call them; tests call them without a scene.
#include <cstdint>
#include <string>

namespace whisk {

struct CookRule {
    // Equipment is owned from level 1; level 0 is only offered in the shop, -1 not yet.
    static bool Kigu_Owned(int kigu);
    // Portions one batch of the dish yields on the equipment at its level; 0 when the
    // equipment is not owned or the dish is not in the catalogue.
    static int Batch_Size(int kigu, int dish);
    // Seconds one batch of the dish cooks; 0 for a dish outside the catalogue.
    static float Cook_Seconds(int dish);
    // Cooking seconds between two moments on the wall clock, at the game's speed
    // (DateManager::My_timeScale), in the single precision the timer compares in.
    static float Elapsed(int64_t start_ticks, int64_t now_ticks);
    // A batch is done once more time than its cooking time has passed, never at the moment
    // itself.
    static bool Cooked(float elapsed, int dish);
    // What is left of the cooking time as H:MM:SS, whole seconds cut off towards zero.
    static std::string Countdown(float elapsed, int dish);

    // One collected portion: the stock goes up, up to Ryouri_Cnt_Max (a portion at the cap is
    // still used up), and the portion counts towards the dish's next star. True when the dish
    // went up a star.
    static bool Ryouri_Uketori(int dish);
    // The star progress of one collected portion; true when the dish went up a star.
    static bool Level_Progress(int dish);

    // Whether the serving tables have room for the dish once everything cooking comes out: 0
    // when they have, otherwise the dialogue the assistant explains it with: 83 when a table
    // of its kind can still be bought, 78 when the drink tables, 86 when the food tables are
    // all bought and full. Sorts the stock onto the tables first (FoodDrinkMangaer).
    static int Desk_Chk(int dish);

    // A cooking time as its non-zero hours, minutes and seconds, each followed by its unit in
    // the current language, without separators: "2時間40分", "2h40m", "50s".
    static std::string Time_Text(float seconds);
};

}  // namespace whisk
