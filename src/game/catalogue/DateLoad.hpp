#pragma once
// The game's fixed data: café levels, cats and their food, kitchen equipment, interior items,
// dishes, ingredients, recipes, recipe books and dialogue scripts. Read-only and the same for every
// run: the numbers are compiled in, the texts come from the data/catalogue_*.tsv tables and are
// looked up in the current language (DateManager::Word).
#include <array>
#include <span>
#include <string>

namespace whisk {

struct DateLoad {
    // Café levels. LvUp_cafe[L]: café points needed to rise from level L to L + 1; entries 0 and 99
    // are never charged (99 is the last level).
    static constexpr std::array<int, 100> LvUp_cafe{
        0,    3,    3,    3,    6,    6,    6,    30,   40,   60,   120,  135,  150,  165,  180,
        195,  210,  225,  240,  340,  360,  380,  400,  400,  400,  400,  400,  400,  400,  400,
        420,  420,  420,  420,  420,  420,  420,  420,  420,  420,  440,  440,  440,  440,  440,
        460,  480,  500,  520,  540,  560,  580,  600,  620,  640,  660,  680,  700,  720,  740,
        760,  780,  800,  820,  840,  860,  880,  900,  920,  940,  960,  980,  1000, 1020, 1040,
        1060, 1080, 1100, 1120, 1140, 1160, 1180, 1200, 1220, 1240, 1260, 1280, 1300, 1320, 1340,
        1360, 1380, 1400, 1420, 1440, 1460, 1480, 1500, 1520, 9999};

    // Cats, by cat number. Hearts needed to befriend each cat.
    static constexpr std::array<int, 10> Neko_Hart_Max{96, 32, 48, 112, 16, 48, 48, 80, 64, 5};
    static constexpr int Neko_LevelMax = 5;
    // Entry L - 1: café plays a level-L cat needs to reach level L + 1.
    static constexpr std::array<int, 4> Neko_LevelUp_Max{20, 60, 160, 200};
    // Entry L - 1: café points one play of a level-L cat earns.
    static constexpr std::array<int, 5> Neko_Cafe_Point{1, 2, 3, 4, 5};
    // Entry L - 1: stamina one play costs a level-L cat.
    static constexpr std::array<int, 5> Neko_Tukare{1, 1, 1, 1, 1};
    // Full stamina; every cat starts with it.
    static constexpr int Neko_Tai_Max = 20;
    // Stamina of the café's own cat when the tutorial seats it.
    static constexpr int Neko_Hajime_Tai = 5;
    // Kept with the cat tables, though no rule of the game reads them.
    static constexpr std::array<int, 7> Neko_Clear_Bonus{10, 10, 10, 10, 10, 10, 10};
    static constexpr int Neko_Nokori_Point = 2;
    static constexpr std::array<int, 8> Neko_Hart_Point{1, 1, 1, 1, 1, 1, 1, 1};

    // Price of each cat food.
    static constexpr std::array<int, 5> Cat_Nedan{0, 1100, 3500, 7500, 15000};

    // Kitchen equipment. Kigu_Nedan[0][e] buys equipment e (level 0 -> 1); Kigu_Nedan[L][e] raises
    // it from level L to L + 1.
    static constexpr std::array<std::array<int, 8>, 5> Kigu_Nedan{{
        {0, 2300, 8900, 1100, 3500, 100, 14500, 11500},
        {17800, 15200, 23800, 16500, 17900, 21700, 21700, 25900},
        {44200, 42000, 54300, 43600, 47600, 51200, 51200, 59000},
        {66300, 63000, 81450, 65400, 71400, 76800, 76800, 88500},
        {132600, 126000, 162900, 130800, 142800, 153600, 153600, 177000},
    }};

    // The dishes each equipment makes, in the order of its recipe list: 0 coffee maker, 1 cutting
    // board set, 2 oven, 3 kettle, 4 pot, 5 and 6 the two frying pans, which share one list,
    // 7 refrigerator.
    static constexpr std::array Kigu0_Kaihatu{0, 1, 2};
    static constexpr std::array Kigu1_Kaihatu{38, 45, 48, 49};
    static constexpr std::array Kigu2_Kaihatu{22, 23, 30, 31, 32, 33, 34, 35};
    static constexpr std::array Kigu3_Kaihatu{3, 4, 5, 6, 7, 12};
    static constexpr std::array Kigu4_Kaihatu{21, 24, 25, 27, 36, 40, 41, 42, 44};
    static constexpr std::array Kigu5_Kaihatu{14, 18, 19, 20, 26, 28, 29, 43, 46, 47, 50};
    static constexpr const std::array<int, 11>& Kigu6_Kaihatu = Kigu5_Kaihatu;
    static constexpr std::array Kigu7_Kaihatu{8, 9, 10, 11, 13, 15, 16, 17, 37, 39, 51};
    // Kigu_Kaihatu_All[e] is the list of equipment e.
    static constexpr std::array<std::span<const int>, 8> Kigu_Kaihatu_All{
        Kigu0_Kaihatu, Kigu1_Kaihatu, Kigu2_Kaihatu, Kigu3_Kaihatu,
        Kigu4_Kaihatu, Kigu5_Kaihatu, Kigu6_Kaihatu, Kigu7_Kaihatu};

    // Interior shop: desk-and-chair sets, and the food and drink places of the serving tables
    // (Food_Dai[n] is the price of the place offered while the board has n of them).
    static constexpr std::array<int, 3> Interior_deskSet_Nedan{100, 850, 1500};
    static constexpr std::array<int, 5> Food_Dai{0, 1500, 3500, 42000, 75000};
    static constexpr std::array<int, 5> Drink_Dai{0, 0, 3800, 31000, 52500};

    // Dishes, by dish number. 1 drink, 2 food: the kind of menu-board place the dish goes into.
    static constexpr std::array<int, 52> Ryouri_Syurui{
        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
        2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    // Seconds one batch takes to cook.
    static constexpr std::array<float, 52> Kigu_Kansei_Time{
        50.0f,   60.0f,   130.0f,  480.0f,  600.0f,  50.0f,   120.0f,  1800.0f, 60.0f,
        300.0f,  600.0f,  120.0f,  1800.0f, 1800.0f, 240.0f,  2700.0f, 2700.0f, 2700.0f,
        270.0f,  9600.0f, 1800.0f, 1500.0f, 4200.0f, 2400.0f, 1500.0f, 3600.0f, 3000.0f,
        7200.0f, 2400.0f, 300.0f,  9000.0f, 8100.0f, 180.0f,  4500.0f, 1200.0f, 1200.0f,
        50.0f,   40.0f,   720.0f,  40.0f,   180.0f,  480.0f,  480.0f,  2700.0f, 720.0f,
        5100.0f, 2700.0f, 4200.0f, 2100.0f, 150.0f,  60.0f,   40.0f};
    // [equipment level - 1][dish]: portions one batch yields.
    static constexpr std::array<std::array<int, 52>, 5> Kigu_Ryouri_Max{{
        {5,  6, 8, 8,  8,  5,  5,  10, 5, 6,  8,  5, 10, 20, 8, 20, 20, 20,
         10, 7, 8, 10, 20, 10, 15, 10, 8, 10, 7,  5, 12, 12, 5, 9,  6,  6,
         5,  4, 7, 4,  5,  7,  7,  12, 5, 8,  15, 8, 12, 5,  5, 4},
        {6,  7, 9, 9,  9,  6,  6,  11, 6, 7,  9,  6, 11, 21, 9, 21, 21, 21,
         11, 8, 9, 11, 21, 11, 16, 11, 9, 11, 8,  6, 13, 13, 6, 10, 7,  7,
         6,  5, 8, 5,  6,  8,  8,  13, 6, 9,  16, 9, 13, 6,  6, 5},
        {7,  8, 10, 10, 10, 7,  7,  12, 7,  8,  10, 7,  12, 22, 10, 22, 22, 22,
         12, 9, 10, 12, 22, 12, 17, 12, 10, 12, 9,  7,  14, 14, 7,  11, 8,  8,
         7,  6, 9,  6,  7,  9,  9,  14, 7,  10, 17, 10, 14, 7,  7,  6},
        {8,  9,  11, 11, 11, 8,  8,  13, 8,  9,  11, 8,  13, 23, 11, 23, 23, 23,
         13, 10, 11, 13, 23, 13, 18, 13, 11, 13, 10, 8,  15, 15, 8,  12, 9,  9,
         8,  7,  10, 7,  8,  10, 10, 15, 8,  11, 18, 11, 15, 8,  8,  7},
        {9,  10, 12, 12, 12, 9,  9,  14, 9,  10, 12, 9,  14, 24, 12, 24, 24, 24,
         14, 11, 12, 14, 24, 14, 19, 14, 12, 14, 11, 9,  16, 16, 9,  13, 10, 10,
         9,  8,  11, 8,  9,  11, 11, 16, 9,  12, 19, 12, 16, 9,  9,  8},
    }};
    // [stars - 1][dish]: money one served portion earns.
    static constexpr std::array<std::array<int, 52>, 5> Ryouri_Rieki{{
        {100, 120,  130, 250, 280,  100,  150,  300, 150,  200, 250, 200, 350,
         400, 400,  300, 350, 350,  430,  1350, 980, 750,  450, 780, 720, 780,
         820, 1100, 840, 450, 1500, 1450, 380,  960, 300,  320, 280, 380, 790,
         400, 580,  420, 430, 880,  540,  1100, 390, 1080, 420, 580, 390, 400},
        {120, 140,  160,  300, 340,  120,  180,  360,  180,  240, 300, 240, 420,
         480, 480,  360,  420, 420,  520,  1620, 1180, 900,  540, 940, 860, 940,
         980, 1320, 1010, 540, 1800, 1740, 460,  1150, 360,  380, 340, 460, 950,
         480, 700,  500,  520, 1060, 650,  1320, 470,  1300, 500, 700, 470, 480},
        {140,  170,  180,  350, 390,  140,  210,  420,  210,  280, 350,  280,  490,
         560,  560,  420,  490, 490,  600,  1890, 1370, 1050, 630, 1090, 1010, 1090,
         1150, 1540, 1180, 630, 2100, 2030, 530,  1340, 420,  450, 390,  530,  1110,
         560,  810,  590,  600, 1230, 760,  1540, 550,  1510, 590, 810,  550,  560},
        {170,  200,  220,  430, 480,  170,  260,  510,  260,  340, 430,  340,  600,
         680,  680,  510,  600, 600,  730,  2300, 1670, 1280, 770, 1330, 1220, 1330,
         1390, 1870, 1430, 770, 2550, 2470, 650,  1630, 510,  540, 480,  650,  1340,
         680,  990,  710,  730, 1500, 920,  1870, 660,  1840, 710, 990,  660,  680},
        {200,  240,  260,  500, 560,  200,  300,  600,  300,  400, 500,  400,  700,
         800,  800,  600,  700, 700,  860,  2700, 1960, 1500, 900, 1560, 1440, 1560,
         1640, 2200, 1680, 900, 3000, 2900, 760,  1920, 600,  640, 560,  760,  1580,
         800,  1160, 840,  860, 1760, 1080, 2200, 780,  2160, 840, 1160, 780,  800},
    }};
    // [s - 1][dish]: portions to collect at star level s before the dish reaches s + 1.
    static constexpr std::array<std::array<int, 52>, 4> Ryouri_LevelUP{{
        {50, 60, 80, 24, 24, 25, 15, 20, 20, 18, 16, 25, 20, 40, 32, 40, 40, 40,
         30, 14, 24, 30, 40, 30, 45, 20, 24, 20, 21, 25, 24, 24, 25, 18, 18, 18,
         25, 20, 21, 20, 25, 35, 35, 24, 15, 16, 45, 16, 36, 25, 25, 20},
        {120, 140, 180, 54, 54, 60, 36, 44, 48, 42, 36, 60, 44, 84, 72, 84, 84, 84,
         66,  32,  54,  66, 84, 66, 96, 44, 54, 44, 48, 60, 52, 52, 60, 40, 42, 42,
         60,  50,  48,  50, 60, 80, 80, 52, 36, 36, 96, 36, 78, 60, 60, 50},
        {420, 480, 600, 180, 180, 210, 126, 144, 168, 144, 120, 210, 144, 264, 240, 264, 264, 264,
         216, 108, 180, 216, 264, 216, 306, 144, 180, 144, 162, 210, 168, 168, 210, 132, 144, 144,
         210, 180, 162, 180, 210, 270, 270, 168, 126, 120, 306, 120, 252, 210, 210, 180},
        {1200, 1350, 1650, 495, 495, 600, 360, 390, 480, 405, 330, 600, 390,
         690,  660,  690,  690, 690, 585, 300, 495, 585, 690, 585, 810, 390,
         495,  390,  450,  600, 450, 450, 600, 360, 405, 405, 600, 525, 450,
         525,  600,  750,  750, 450, 360, 330, 810, 330, 675, 600, 600, 525},
    }};

    // Recipes: 100 + equipment number, then the ingredients. No recipe names equipment 6, the
    // second frying pan, which cooks the first one's dishes.
    static constexpr std::array Recipe0{100, 0};                // Hot Coffee
    static constexpr std::array Recipe1{100, 0, 1};             // Cappuccino
    static constexpr std::array Recipe2{100, 0, 2};             // Wiener Coffee
    static constexpr std::array Recipe3{103, 1, 3};             // Matcha Latte
    static constexpr std::array Recipe4{103, 1, 4};             // Strawberry Latte
    static constexpr std::array Recipe5{103, 5, 6};             // Hot Lemon Tea
    static constexpr std::array Recipe6{103, 1, 5};             // Hot Milk Tea
    static constexpr std::array Recipe7{103, 7};                // Herb Tea
    static constexpr std::array Recipe8{107, 0};                // Iced Coffee
    static constexpr std::array Recipe9{107, 5, 6};             // Ice Lemon Tea
    static constexpr std::array Recipe10{107, 1, 5};            // Ice Milk Tea
    static constexpr std::array Recipe11{107, 0, 1};            // Ice Latte
    static constexpr std::array Recipe12{103, 1, 8};            // Milk Cocoa
    static constexpr std::array Recipe13{107, 0, 2};            // Coffee Jelly
    static constexpr std::array Recipe14{105, 9, 10, 11, 13};   // Waffle
    static constexpr std::array Recipe15{107, 2, 10};           // Vanilla Icecream
    static constexpr std::array Recipe16{107, 2, 10, 22};       // Chocolate Ice Cream
    static constexpr std::array Recipe17{107, 2, 4, 10};        // Strawberry Ice Cream
    static constexpr std::array Recipe18{105, 1, 9, 10, 13};    // Pancake
    static constexpr std::array Recipe19{105, 14};              // Steak
    static constexpr std::array Recipe20{105, 10, 15, 16};      // Omelette Rice
    static constexpr std::array Recipe21{104, 14, 16, 17, 21};  // Meat Sauce
    static constexpr std::array Recipe22{102, 2, 9, 10, 11};    // Cupcake
    static constexpr std::array Recipe23{102, 1, 9, 23, 28};    // Seafood Gratin
    static constexpr std::array Recipe24{104, 18, 19, 20, 21};  // Curry
    static constexpr std::array Recipe25{104, 1, 9, 19, 20};    // Cream Stew
    static constexpr std::array Recipe26{105, 27, 28};          // Pacific Saury
    static constexpr std::array Recipe27{104, 12, 14, 20, 21};  // Beef Stew
    static constexpr std::array Recipe28{105, 9, 10, 20, 21};   // Croquette
    static constexpr std::array Recipe29{105, 9, 10, 11};       // Donut
    static constexpr std::array Recipe30{102, 2, 4, 9, 10};     // Strawberry Cake
    static constexpr std::array Recipe31{102, 2, 9, 10, 22};    // Chocolate Cake
    static constexpr std::array Recipe32{102, 9, 10, 11};       // Cookie
    static constexpr std::array Recipe33{102, 9, 10, 16, 23};   // Pizza
    static constexpr std::array Recipe34{102, 9, 10, 11, 24};   // Anpan
    static constexpr std::array Recipe35{102, 1, 9, 10, 11};    // Cream Bun
    static constexpr std::array Recipe36{104, 1};               // Hot Milk
    static constexpr std::array Recipe37{107, 2, 9, 10};        // Soft Serve Vanilla
    static constexpr std::array Recipe38{101, 9, 10, 16, 25};   // Sandwich
    static constexpr std::array Recipe39{107, 2, 9, 10, 22};    // Soft Serve Chocolate
    static constexpr std::array Recipe40{104, 24};              // Shiratama
    static constexpr std::array Recipe41{104, 26, 27};          // Mitarashi Dumpling
    static constexpr std::array Recipe42{104, 24, 26};          // Anko Dumpling
    static constexpr std::array Recipe43{105, 9, 10, 14, 16};   // Hamburger
    static constexpr std::array Recipe44{104, 1, 2, 10};        // Pudding
    static constexpr std::array Recipe45{101, 28};              // Sashimi
    static constexpr std::array Recipe46{105, 15, 27};          // Rice Crackers
    static constexpr std::array Recipe47{105, 10, 12, 14, 21};  // Hmburger
    static constexpr std::array Recipe48{101, 22};              // Chocolate sort
    static constexpr std::array Recipe49{101, 21};              // Onion Ring
    static constexpr std::array Recipe50{105, 10};              // Omelet
    static constexpr std::array Recipe51{107, 2, 4, 9, 10};     // Soft Serve Strawberry
    // Recipe_All[n] is the recipe of dish n.
    static constexpr std::array<std::span<const int>, 52> Recipe_All{
        Recipe0,  Recipe1,  Recipe2,  Recipe3,  Recipe4,  Recipe5,  Recipe6,  Recipe7,  Recipe8,
        Recipe9,  Recipe10, Recipe11, Recipe12, Recipe13, Recipe14, Recipe15, Recipe16, Recipe17,
        Recipe18, Recipe19, Recipe20, Recipe21, Recipe22, Recipe23, Recipe24, Recipe25, Recipe26,
        Recipe27, Recipe28, Recipe29, Recipe30, Recipe31, Recipe32, Recipe33, Recipe34, Recipe35,
        Recipe36, Recipe37, Recipe38, Recipe39, Recipe40, Recipe41, Recipe42, Recipe43, Recipe44,
        Recipe45, Recipe46, Recipe47, Recipe48, Recipe49, Recipe50, Recipe51};

    // Ingredients, by ingredient number: the café level at which each becomes available.
    static constexpr std::array<int, 29> Zairyou_KaihouLv{1,  2,  6,  7,  8,  5,  5,  10, 9,  4,
                                                          4,  4,  20, 4,  11, 15, 14, 15, 13, 12,
                                                          12, 11, 18, 21, 17, 22, 16, 16, 19};

    // Recipe books: the dishes of each book in page order, and its price in the book shop.
    static constexpr std::array Recipe_Book0{1, 2, 50};
    static constexpr std::array Recipe_Book1{3, 4, 5, 6, 7, 12};
    static constexpr std::array Recipe_Book2{8, 9, 10, 11, 13};
    static constexpr std::array Recipe_Book3{15, 16, 17, 37, 39, 51};
    static constexpr std::array Recipe_Book4{14, 18, 29, 28, 19};
    static constexpr std::array Recipe_Book5{20, 26, 43, 46, 47};
    static constexpr std::array Recipe_Book6{22, 30, 32, 35};
    static constexpr std::array Recipe_Book7{23, 31, 33, 34};
    static constexpr std::array Recipe_Book8{38, 45, 48, 49};
    static constexpr std::array Recipe_Book9{24, 25, 36, 44};
    static constexpr std::array Recipe_Book10{21, 27, 40, 41, 42};
    static constexpr std::array<std::span<const int>, 11> Recipe_Book_All{
        Recipe_Book0, Recipe_Book1, Recipe_Book2, Recipe_Book3, Recipe_Book4, Recipe_Book5,
        Recipe_Book6, Recipe_Book7, Recipe_Book8, Recipe_Book9, Recipe_Book10};
    static constexpr std::array<int, 11> Recipe_Book_Nedan{0,    3200,  4800, 12900, 100,  16500,
                                                           4500, 13400, 3500, 4500,  15800};

    // Dialogue scripts: the speaker's name label, the portrait variant, then the dialogue lines to
    // show in order (all of them labels of the dialogue text table).
    static constexpr std::array Char_Serifu0{8, 0, 20, 21, 22, 23};
    static constexpr std::array Char_Serifu1{2, 0, 25};
    static constexpr std::array Char_Serifu2{8, 0, 26};
    static constexpr std::array Char_Serifu3{2, 5, 27};
    static constexpr std::array Char_Serifu4{8, 0, 28};
    static constexpr std::array Char_Serifu5{2, 8, 29};
    static constexpr std::array Char_Serifu6{8, 0, 30};
    static constexpr std::array Char_Serifu7{2, 0, 31};
    static constexpr std::array Char_Serifu8{0, 0};
    static constexpr std::array Char_Serifu9{0, 0};
    static constexpr std::array Char_Serifu10{0, 0};
    static constexpr std::array Char_Serifu11{2, 0, 33, 34};
    static constexpr std::array Char_Serifu12{8, 0, 35};
    static constexpr std::array Char_Serifu13{2, 0, 36};
    static constexpr std::array Char_Serifu14{8, 0, 37};
    static constexpr std::array Char_Serifu15{2, 5, 38};
    static constexpr std::array Char_Serifu16{8, 0};
    static constexpr std::array Char_Serifu17{2, 0, 40};
    static constexpr std::array Char_Serifu18{2, 0, 41};
    static constexpr std::array Char_Serifu19{2, 0, 42};
    static constexpr std::array Char_Serifu20{2, 0, 43, 44};
    static constexpr std::array Char_Serifu21{2, 0, 45};
    static constexpr std::array Char_Serifu22{2, 0, 46};
    static constexpr std::array Char_Serifu23{2, 0, 47, 48};
    static constexpr std::array Char_Serifu24{2, 0, 49, 50, 51};
    static constexpr std::array Char_Serifu25{2, 0, 0};
    static constexpr std::array Char_Serifu26{2, 0, 52};
    static constexpr std::array Char_Serifu27{2, 0, 53};
    static constexpr std::array Char_Serifu28{2, 0, 54};
    static constexpr std::array Char_Serifu29{2, 0, 55, 56};
    static constexpr std::array Char_Serifu30{2, 0, 57};
    static constexpr std::array Char_Serifu31{2, 8, 58, 59, 60};
    static constexpr std::array Char_Serifu32{2, 0, 0};
    static constexpr std::array Char_Serifu33{7, 0, 62};
    static constexpr std::array Char_Serifu34{8, 0, 63};
    static constexpr std::array Char_Serifu35{2, 0, 64};
    static constexpr std::array Char_Serifu36{8, 0, 65};
    static constexpr std::array Char_Serifu37{2, 0, 66, 67};
    static constexpr std::array Char_Serifu38{8, 0, 68, 69};
    static constexpr std::array Char_Serifu39{2, 5, 70};
    static constexpr std::array Char_Serifu40{8, 0, 71};
    static constexpr std::array Char_Serifu41{2, 8, 72, 73, 74, 75};
    static constexpr std::array Char_Serifu42{0, 0};
    static constexpr std::array Char_Serifu43{2, 0};
    static constexpr std::array Char_Serifu44{8, 0};
    static constexpr std::array Char_Serifu45{2, 0};
    static constexpr std::array Char_Serifu46{8, 0};
    static constexpr std::array Char_Serifu47{2, 0};
    static constexpr std::array Char_Serifu48{8, 0};
    static constexpr std::array Char_Serifu49{7, 0};
    static constexpr std::array Char_Serifu50{2, 0};
    static constexpr std::array Char_Serifu51{2, 0, 81, 82};
    static constexpr std::array Char_Serifu52{2, 0, 83, 84};
    static constexpr std::array Char_Serifu53{2, 0, 85};
    static constexpr std::array Char_Serifu54{2, 0, 86};
    static constexpr std::array Char_Serifu55{2, 0, 0};
    static constexpr std::array Char_Serifu56{2, 0, 87, 88, 89};
    static constexpr std::array Char_Serifu57{2, 0, 90, 91, 92, 93, 94};
    static constexpr std::array Char_Serifu58{2, 0, 95, 96};
    static constexpr std::array Char_Serifu59{2, 0};
    static constexpr std::array Char_Serifu60{2, 0, 97, 98};
    static constexpr std::array Char_Serifu61{2, 0, 99};
    static constexpr std::array Char_Serifu62{2, 8, 100, 101};
    static constexpr std::array Char_Serifu63{9, 0, 102, 103, 104};
    static constexpr std::array Char_Serifu64{2, 0, 105};
    static constexpr std::array Char_Serifu65{2, 8, 106};
    static constexpr std::array Char_Serifu66{2, 0, 107};
    static constexpr std::array Char_Serifu67{2, 5, 108};
    static constexpr std::array Char_Serifu68{2, 0, 109, 110};
    static constexpr std::array Char_Serifu69{2, 0, 111, 112, 113, 114};
    static constexpr std::array Char_Serifu70{0, 0, 115};
    static constexpr std::array Char_Serifu71{8, 0};
    static constexpr std::array Char_Serifu72{0, 0};
    static constexpr std::array Char_Serifu73{2, 0, 119};
    static constexpr std::array Char_Serifu74{2, 0, 120, 121};
    static constexpr std::array Char_Serifu75{2, 0, 122, 123};
    static constexpr std::array Char_Serifu76{2, 0, 124, 125, 126, 127, 128};
    static constexpr std::array Char_Serifu77{2, 0, 126};
    static constexpr std::array Char_Serifu78{2, 0, 145};
    static constexpr std::array Char_Serifu79{2, 0, 129, 130, 131};
    static constexpr std::array Char_Serifu80{2, 0};
    static constexpr std::array Char_Serifu81{8, 0};
    static constexpr std::array Char_Serifu82{2, 5, 137, 138, 139};
    static constexpr std::array Char_Serifu83{2, 0, 140, 141, 142};
    static constexpr std::array Char_Serifu84{2, 6, 143};
    static constexpr std::array Char_Serifu85{2, 6, 144};
    static constexpr std::array Char_Serifu86{2, 0, 146};
    static constexpr std::array Char_Serifu87{2, 0, 147};
    static constexpr std::array Char_Serifu88{2, 0, 148};
    static constexpr std::array Char_Serifu89{2, 0, 149};
    static constexpr std::array Char_Serifu90{2, 0, 150};
    static constexpr std::array Char_Serifu91{2, 5, 155, 156};
    static constexpr std::array Char_Serifu92{8, 0, 157, 158};
    static constexpr std::array Char_Serifu93{2, 0, 159};
    static constexpr std::array Char_Serifu94{8, 0, 160};
    static constexpr std::array Char_Serifu95{2, 8, 161, 162, 163};
    static constexpr std::array Char_Serifu96{8, 0, 164};
    static constexpr std::array Char_Serifu97{0, 0, 165, 166, 167};
    static constexpr std::array Char_Serifu98{0, 0, 168};
    static constexpr std::array Char_Serifu99{7, 0};
    static constexpr std::array Char_Serifu100{8, 0};
    static constexpr std::array Char_Serifu101{8, 0};
    static constexpr std::array Char_Serifu102{10, 0};
    static constexpr std::array Char_Serifu103{8, 0};
    static constexpr std::array Char_Serifu104{7, 0};
    static constexpr std::array Char_Serifu105{10, 0};
    static constexpr std::array Char_Serifu106{0, 0};
    static constexpr std::array Char_Serifu107{2, 0, 178};
    static constexpr std::array Char_Serifu108{2, 6, 179};
    static constexpr std::array Char_Serifu109{2, 8, 180};
    static constexpr std::array Char_Serifu110{2, 5, 181};
    static constexpr std::array Char_Serifu111{2, 0, 182};
    static constexpr std::array Char_Serifu112{2, 0, 183};
    static constexpr std::array Char_Serifu113{2, 0, 184};
    static constexpr std::array Char_Serifu114{2, 0, 185};
    static constexpr std::array Char_Serifu115{2, 9, 186};
    static constexpr std::array Char_Serifu116{3, 0, 187};
    static constexpr std::array Char_Serifu117{3, 0, 188};
    static constexpr std::array Char_Serifu118{3, 0, 189};
    static constexpr std::array Char_Serifu119{4, 0, 190};
    static constexpr std::array Char_Serifu120{4, 0, 191};
    static constexpr std::array Char_Serifu121{4, 0, 192};
    static constexpr std::array Char_Serifu122{5, 0, 193};
    static constexpr std::array Char_Serifu123{5, 0, 194};
    static constexpr std::array Char_Serifu124{5, 0, 195};
    static constexpr std::array Char_Serifu125{2, 6, 196};
    static constexpr std::array Char_Serifu126{2, 8, 197};
    static constexpr std::array Char_Serifu127{2, 0, 151, 152, 153, 154, 136};
    static constexpr std::array Char_Serifu128{2, 0};
    // Char_All[n] is script n.
    static constexpr std::array<std::span<const int>, 129> Char_All{
        Char_Serifu0,   Char_Serifu1,   Char_Serifu2,   Char_Serifu3,   Char_Serifu4,
        Char_Serifu5,   Char_Serifu6,   Char_Serifu7,   Char_Serifu8,   Char_Serifu9,
        Char_Serifu10,  Char_Serifu11,  Char_Serifu12,  Char_Serifu13,  Char_Serifu14,
        Char_Serifu15,  Char_Serifu16,  Char_Serifu17,  Char_Serifu18,  Char_Serifu19,
        Char_Serifu20,  Char_Serifu21,  Char_Serifu22,  Char_Serifu23,  Char_Serifu24,
        Char_Serifu25,  Char_Serifu26,  Char_Serifu27,  Char_Serifu28,  Char_Serifu29,
        Char_Serifu30,  Char_Serifu31,  Char_Serifu32,  Char_Serifu33,  Char_Serifu34,
        Char_Serifu35,  Char_Serifu36,  Char_Serifu37,  Char_Serifu38,  Char_Serifu39,
        Char_Serifu40,  Char_Serifu41,  Char_Serifu42,  Char_Serifu43,  Char_Serifu44,
        Char_Serifu45,  Char_Serifu46,  Char_Serifu47,  Char_Serifu48,  Char_Serifu49,
        Char_Serifu50,  Char_Serifu51,  Char_Serifu52,  Char_Serifu53,  Char_Serifu54,
        Char_Serifu55,  Char_Serifu56,  Char_Serifu57,  Char_Serifu58,  Char_Serifu59,
        Char_Serifu60,  Char_Serifu61,  Char_Serifu62,  Char_Serifu63,  Char_Serifu64,
        Char_Serifu65,  Char_Serifu66,  Char_Serifu67,  Char_Serifu68,  Char_Serifu69,
        Char_Serifu70,  Char_Serifu71,  Char_Serifu72,  Char_Serifu73,  Char_Serifu74,
        Char_Serifu75,  Char_Serifu76,  Char_Serifu77,  Char_Serifu78,  Char_Serifu79,
        Char_Serifu80,  Char_Serifu81,  Char_Serifu82,  Char_Serifu83,  Char_Serifu84,
        Char_Serifu85,  Char_Serifu86,  Char_Serifu87,  Char_Serifu88,  Char_Serifu89,
        Char_Serifu90,  Char_Serifu91,  Char_Serifu92,  Char_Serifu93,  Char_Serifu94,
        Char_Serifu95,  Char_Serifu96,  Char_Serifu97,  Char_Serifu98,  Char_Serifu99,
        Char_Serifu100, Char_Serifu101, Char_Serifu102, Char_Serifu103, Char_Serifu104,
        Char_Serifu105, Char_Serifu106, Char_Serifu107, Char_Serifu108, Char_Serifu109,
        Char_Serifu110, Char_Serifu111, Char_Serifu112, Char_Serifu113, Char_Serifu114,
        Char_Serifu115, Char_Serifu116, Char_Serifu117, Char_Serifu118, Char_Serifu119,
        Char_Serifu120, Char_Serifu121, Char_Serifu122, Char_Serifu123, Char_Serifu124,
        Char_Serifu125, Char_Serifu126, Char_Serifu127, Char_Serifu128};

    // Texts of a row in the current language; "" for a row or a language outside the table.
    static const std::string& Cat_Name(int nam);
    static const std::string& Cat_Seikaku(int nam);
    static const std::string& Cat_Gohan(int nam);
    static const std::string& Kigu_Name(int nam);
    static const std::string& Kigu_Setumei(int nam);
    static const std::string& Interior_deskSet(int nam);
    static const std::string& Interior_deskSet_Setumei(int nam);
    static const std::string& Ryouri_Name(int nam);
    static const std::string& Zairyou_Name(int nam);
    static const std::string& Zairyou_Setumei_Name(int nam);
    static const std::string& Recipe_Book_Name(int nam);
    static const std::string& Recipe_Setumei(int nam);
    // The two-line label of a book on the recipe-book shelf.
    static const std::string& Recipe_Book_Image_Name(int nam);
    static const std::string& Recipe_Hinto(int nam);
};

}  // namespace whisk
