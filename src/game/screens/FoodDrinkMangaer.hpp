#pragma once
// What the café offers: every dish in stock goes on a serving table, food and drinks on their
// own tables, as many as the café owns (DateManager::Desk_Food_Max, Desk_Drink_Max). The kitchen,
// the shops, the café view and the time-away settlement all sort through here.
namespace whisk {

struct FoodDrinkMangaer {
    // Rebuilds Desk_Food and Desk_Drink from the stock, dish by dish from 0. A dish whose kind
    // of table is full has its stock thrown away: the tables hold what the café can serve.
    static void FoodDrink_huriwake();
    // Rebuilds Kari_Food and Kari_Drink: the equipment slots cooking a dish that has no stock
    // yet, whose empty tables show the dish coming. The second frying pan (6) cooking the same
    // dish as the first (5) shows it once.
    static void KiguRyouri_huriwake();
};

}  // namespace whisk
