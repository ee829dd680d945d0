#pragma once
// The café's takings and level as plain rules on the game state: which coin a payment drops, how
// the café points shown on the score display raise the café level, what each level unlocks, and
// the first visiting cat that the café's renown brings to the town map.
//
// The level-up works on the shown café points, which coins raise as they land. Points of coins
// still on their way are in CafePoint already and not yet shown, so a level-up takes its cost
// from both: what the coins bring is never lost.
#include <string>
#include <vector>

namespace whisk {

struct LevelRules {
    // The last level at which ingredients are unlocked by level.
    static constexpr int Zairyou_Kaihou_Last = 22;

    // The money coin of a payment: the first k with amount below Kingaku[k], or 4.
    static int Money_Coin(int amount);
    // The café-point coin of a value: template value - 1.
    static int Cafe_Coin(int value) { return value - 1; }

    // Raises the level while the shown points reach the level's cost, taking the cost from the
    // shown points and from CafePoint alike; the levels gained.
    static int Level_Up(int& shown);
    // "120/300CafeP", or "Max CafeP" at the top level.
    static std::string Cafe_Point_Text(int shown);
    // "12,345円" ("$" in English).
    static std::string Money_Text(int amount);

    // The unlocks of the next level not yet handed out (CafeLevel_Mae moves up by one): the
    // recipe book or equipment of that level, and the ingredients it unlocks, in index order,
    // which are returned for their pop-ups.
    static std::vector<int> Kaihou();
    // Equipment not yet on sale goes on sale with its "new" mark; true when it did.
    static bool Kigu_Uri(int kigu);

    // From level 7, once: the first visiting cat of the town map is on its way (it waits on the
    // map to be met). True when it was placed now.
    static bool First_Map_Cat();
};

}  // namespace whisk
