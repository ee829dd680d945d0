#pragma once
// The rules of the cats, as plain functions on the game state: the visits of the arrival order
// (the cards dealt, the misses allowed, the condition before a cat lets itself be met), the
// collection of a befriended cat and the scheduling of the next visitor, the wait for that
// visitor, and in the cat room the meals (which are on offer, what one does to a cat's stamina,
// the wait after it) and what the details panel's two buttons may do.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace whisk {

struct CatRules {
    static constexpr int Card_Cnt = 16;
    static constexpr int Visit_Max = 9;       // visits 1-9 come through the card game
    static constexpr int Nokori_Koukoku = 3;  // misses an advert gives back
    static constexpr int Target_Max = 5;      // spots on the town map
    static constexpr int Time_Max = 1800;     // seconds a visitor keeps the player waiting

    // ---- visits ----
    // The cards of a visit before the shuffle: the icon of each board position. Visits 7 to 9
    // share one deal; a visit outside 1-9 deals as the nearest one.
    static std::array<int, Card_Cnt> Card_Table(int visit);
    // Misses a visit allows.
    static int Nokori_Max(int visit);
    // Whether the visitor of a visit lets itself be met, by the player's recipe completion
    // (whole percent) and the average stars of the developed dishes.
    static bool Cat_Put_Chk(int visit, int conpleet, float average);
    // The message that explains why the visitor of a visit will not be met yet.
    static std::string Cat_Lock_Text(int visit);

    // The cat's hearts have reached its maximum: hearts cut to the maximum, level 1, and the
    // next visitor of the order waiting from `now` at `spot` (none after the last). False, and
    // nothing changed, while the hearts are short of it.
    static bool Natuki(int cat, int64_t now, int spot);

    // ---- the wait for the next visitor ----
    // Seconds left of a wait of `max` seconds started at `start`, at the game's speed; 0 or less
    // when it is over.
    static int Time_Keika(int64_t start, int64_t now, int max = Time_Max);
    // "あと00:29:59": label 13 and the hours, minutes and seconds in two digits each.
    static std::string Time_Text(int seconds);
    // "のこり5回": the misses left, between labels 49 and 50.
    static std::string Nokori_Text(int nokori);

    // ---- meals ----
    // Meals on offer: as many as the highest level among the cats (0 with none collected).
    static int Gohan_MaxLv();
    // A cat's stamina after meal k, at its level. A meal meant for a lower level fills less
    // (full / the levels it falls short by), and a meal never takes stamina away.
    static int Gohan_Tai(int level, int meal, int stamina);
    // Seconds left of the wait after a meal eaten at `meal`, at the game's speed; negative once
    // it is over.
    static float Gohan_Nokori(int64_t meal, int64_t now);
    // "次のごはんまであと19:58": label 76 and the minutes and seconds in two digits each.
    static std::string Gohan_Time_Text(int seconds);

    // What the details panel's buttons show and do for a cat: seated in the café, waiting after
    // a meal, with the stamina it has.
    struct Buttons {
        bool gohan;     // the feed button may feed
        bool cafe;      // the café button may seat the cat or send it back
        int cafe_text;  // label 78 "put it in the shop" or 79 "back to the room"
    };
    static Buttons Btn_Chk(bool seated, bool meal_wait, int stamina);
    // A button's caption: white while usable, grey otherwise.
    static std::string Btn_Text(std::string_view text, bool on);
};

}  // namespace whisk
