#pragma once
// What the tutorial finds due when a screen opens, as plain rules on the game state
// (DateManager::MyHelp and the rest). A check changes the state as the guidance it finds says
// (equipment put on sale, flags set) and tells the director what to show: a conversation with its
// follow-up step, the first café introduction, or nothing.
namespace whisk {

struct HelpCheck {
    enum Kind { Nothing, Intro, Serifu };
    Kind kind = Nothing;
    int serifu = -1;    // the dialogue script
    bool bood = false;  // its board stays up for what follows
    int ugoki = 0;      // the director's step when it ends

    friend bool operator==(const HelpCheck&, const HelpCheck&) = default;
};

namespace HelpRule {

// The flags of MyHelp the checks read and set.
inline constexpr int Intro = 0;         // the first café introduction is over
inline constexpr int First_Cook = 1;    // the first dish cooked and the first cat seated
inline constexpr int Early_Cafe = 2;    // the café's first opening and serving shown
inline constexpr int Kuro = 3;          // the chain after the first development (Luna) is over
inline constexpr int Kaihatu = 4;       // the first development was pointed out
inline constexpr int Seat = 5;          // the desk sets were pointed out
inline constexpr int Kigu = 6;          // the frying pan was pointed out
inline constexpr int Map = 7;           // the first visiting cat was pointed out
inline constexpr int Cat_Room = 9;      // the cat room was pointed out
inline constexpr int Gohan = 10;        // feeding was pointed out
inline constexpr int Cat_LevelUp = 11;  // the first cat level-up was explained
inline constexpr int No_Dish = 12;      // the first closed sign without dishes was explained
inline constexpr int Dish_LevelUp = 14;
inline constexpr int All_Kigu = 15;     // every piece of equipment was put on sale
inline constexpr int All_Zairyou = 16;  // every ingredient and recipe book was unlocked
inline constexpr int Kigu_LevelUp = 17;
inline constexpr int Desk_Four = 18;  // four serving tables were explained
inline constexpr int Baito = 19;      // the part-timer was explained (its panel's first press)
inline constexpr int All_Menu = 20;   // every menu button was unlocked
inline constexpr int Sunadokei = 21;  // the dish board's hourglass was explained

// Whether flag n of MyHelp is still 0 (a flag outside the array counts as done).
bool Due(int n);
void Done(int n);

// The café's check: the first row that applies, top down; closed_sign_due tells whether the
// closed sign is waiting to be tapped (CafeTimeManger::Cafe_closed_btn).
HelpCheck Cafe_Check(bool closed_sign_due);
// The kitchen's check: the first cooking, once the café introduction is over.
HelpCheck Kitchen_Check();
// The town map's check: the first visiting cat waits on the map.
HelpCheck Map_Check();

}  // namespace HelpRule
}  // namespace whisk
