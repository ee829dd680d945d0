#include "game/ui/SpriteSources.hpp"

#include <algorithm>
#include <array>

namespace whisk {
namespace {

// Shows the SVG groups marked "opt" that the list names (by id).
std::string show(std::initializer_list<const char*> ids) {
    std::string css;
    for (const char* id : ids) css += std::string("#") + id + "{display:inline}";
    return css;
}

// Food art draws what is on the plate in groups of class "full" and the leftovers in groups of
// class "empty"; an empty plate swaps them.
constexpr const char* kEmpty = ".full{display:none}.empty{display:inline}";

ArtLayer svg(std::string file, std::string style = "") {
    return {ArtLayer::Kind::Svg, "assets/art/" + std::move(file), std::move(style)};
}

// The demonstration list's drinks and fruits are the one place left for the emoji font; every
// picture of the game itself is drawn.
ArtLayer emoji(std::string text) {
    return {ArtLayer::Kind::Emoji, std::move(text), "", 0, 0, 1, 1};
}

// A small picture of assets/art/ui/icons.svg, in the square at (x, y) of that size, in shares
// of the sprite.
ArtLayer icon(std::initializer_list<const char*> ids, std::string extra = "", float x = 0,
              float y = 0, float size = 1) {
    return {ArtLayer::Kind::Svg, "assets/art/ui/icons.svg", show(ids) + extra, x, y, size, size};
}

struct DishArt {
    const char* file;      // under assets/art/food/
    std::string colours;   // of the drink, the cup, the scoops: kept when the dish is empty
    std::string toppings;  // what is on it: gone when it is empty
};

// By dish number: drinks in their cups and glasses (so that the lattes and teas tell apart),
// food on its plate or in its bowl.
std::vector<DishArt> dish_art() {
    const char* cup = "cup.svg";
    const char* mug = "mug.svg";
    const char* glass = "glass.svg";
    const char* plate = "plate.svg";
    const char* bowl = "bowl.svg";
    const char* sundae = "sundae.svg";
    const char* soft = "softserve.svg";
    return {
        {cup, "", ""},                     // 0 hot coffee
        {cup, "", show({"foam", "art"})},  // 1 cappuccino
        {cup, "", show({"cream"})},        // 2 wiener
        {mug, ".liquid{fill:#93c070}.foamc{fill:#e3f0cf}.mugc{fill:#b5dcc4}.mugd{fill:#97c7aa}",
         show({"foam"})},  // 3 matcha latte
        {mug, ".liquid{fill:#f2a7b5}.foamc{fill:#fde6ea}.mugc{fill:#f6c3cd}.mugd{fill:#e9a5b3}",
         show({"foam", "berry"})},                          // 4 strawberry latte
        {cup, ".liquid{fill:#d9892e}", show({"lemon"})},    // 5 lemon tea
        {cup, ".liquid{fill:#c99a6b}", ""},                 // 6 milk tea
        {cup, ".liquid{fill:#c9c46a}", show({"leaf"})},     // 7 herb tea
        {glass, "", ""},                                    // 8 iced coffee
        {glass, ".liquid{fill:#d9892e}", show({"lemon"})},  // 9
        {glass, ".liquid{fill:#c99a6b}", ""},               // 10
        {glass, "", show({"milk"})},                        // 11 ice latte
        {mug, ".liquid{fill:#7a4a30}.mugc{fill:#e8b27a}.mugd{fill:#d39a60}",
         show({"marsh"})},                                                       // 12
        {sundae, "", "#scoops{display:none}" + show({"jelly"})},                 // 13
        {plate, "", show({"waffle"})},                                           // 14 waffle
        {sundae, "", ""},                                                        // 15 vanilla
        {sundae, ".scoop{fill:#8a5434}.scoopd{fill:#6e4027}", ""},               // 16 chocolate
        {sundae, ".scoop{fill:#f6b9c6}.scoopd{fill:#e592a5}", show({"berry"})},  // 17
        {plate, "", show({"pancake"})},                                          // 18 pancake
        {plate, "", show({"steak"})},                                            // 19 steak
        {plate, "", show({"omurice"})},                                          // 20
        {plate, "", show({"spaghetti"})},                                        // 21 meat sauce
        {plate, "", show({"cupcake"})},                                          // 22 cupcake
        {plate, "", show({"gratin"})},                                           // 23 gratin
        {plate, "", show({"curry"})},                                            // 24 curry
        {bowl, "", show({"veg"})},                                               // 25 cream stew
        {plate, "", show({"saury"})},                                            // 26 saury
        {bowl, ".soup{fill:#8a3f22}.soupd{fill:#6e3019}", show({"beef", "veg"})},
        {plate, "", show({"croquette"})},  // 28
        {plate, "", show({"donut"})},      // 29 donut
        {plate, "",
         show({"cake", "berries"}) +
             ".cake{fill:#f9e6c0}.caketop{fill:#fffaf2}.cakeband{stroke:#e8525a}"},  // 30
        {plate, "", show({"cake"})},                                                 // 31
        {plate, "", show({"cookies"})},                                              // 32 cookie
        {plate, "", show({"pizza"})},                                                // 33 pizza
        {plate, "", show({"bun", "sesame"})},                                        // 34 anpan
        {plate, "", show({"pawbun"})},                                               // 35 cream bun
        {mug, ".liquid{fill:#fbf7ee}.mugc{fill:#f6dc8c}.mugd{fill:#e6c56c}", ""},    // 36 hot milk
        {soft, "", ""},                                                              // 37 vanilla
        {plate, "", show({"sandwich"})},                                             // 38 sandwich
        {soft, ".swirl{fill:#8a5434}.swirld{fill:#6e4027}", ""},                     // 39 chocolate
        {bowl, ".soup{fill:#7a3029}.soupd{fill:#5e231e}", show({"shiratama"})},      // 40
        {plate, "", show({"dango"})},                                                // 41 mitarashi
        {plate, ".glaze{fill:#5b2a26}.glazed{fill:#42201c}", show({"dango"})},       // 42
        {plate, "", show({"burger"})},                                               // 43 hamburger
        {plate, "", show({"pudding"})},                                              // 44 pudding
        {plate, "", show({"sashimi"})},                                              // 45
        {plate, "", show({"senbei"})},                                               // 46
        {plate, "", show({"hamburg"})},                                              // 47
        {plate, "", show({"chocolates"})},                                           // 48
        {plate, "", show({"rings"})},                                                // 49
        {plate, "", show({"tamago"})},                                               // 50
        {soft, ".swirl{fill:#f6b9c6}.swirld{fill:#e592a5}", ""},                     // 51
    };
}

// By ingredient number: packed goods from the pantry, fresh ones from the market.
std::vector<ArtLayer> ingredient_art() {
    auto pantry = [](std::initializer_list<const char*> ids, std::string extra = "") {
        return svg("food/pantry.svg", show(ids) + extra);
    };
    auto fresh = [](const char* id) { return svg("food/produce.svg", show({id})); };
    return {
        pantry({"beans"}),                                 // 0 coffee beans
        pantry({"milk"}),                                  // 1 milk
        pantry({"cream"}),                                 // 2 fresh cream
        pantry({"matcha"}),                                // 3 matcha
        fresh("strawberry"),                               // 4
        pantry({"tea"}),                                   // 5 tea
        fresh("lemon"),                                    // 6
        fresh("herbs"),                                    // 7
        pantry({"cocoa"}),                                 // 8 cocoa
        pantry({"sack", "wheat"}),                         // 9 flour
        fresh("egg"),                                      // 10
        pantry({"butter"}),                                // 11
        pantry({"gravy"}),                                 // 12 demi-glace
        pantry({"maple"}),                                 // 13 maple syrup
        fresh("meat"),                                     // 14
        pantry({"rice"}),                                  // 15
        fresh("tomato"),                                   // 16
        pantry({"pasta"}),                                 // 17 pasta
        pantry({"spice"}),                                 // 18 curry powder
        fresh("carrot"),                                   // 19
        fresh("potato"),                                   // 20
        fresh("onion"),                                    // 21
        pantry({"chocolate"}),                             // 22
        pantry({"cheese"}),                                // 23
        pantry({"anko"}),                                  // 24 anko
        fresh("lettuce"),                                  // 25
        pantry({"sack", "dango"}, ".sack{fill:#f4efe6}"),  // 26 dango flour
        pantry({"soy"}),                                   // 27 soy sauce
        fresh("shrimp"),                                   // 28 seafood
    };
}

// The equipment in the order of its numbers; the second frying pan is the copper one.
constexpr std::array<const char*, 8> kKigu = {"coffee", "board", "oven", "kettle",
                                              "pot",    "pan",   "pan",  "fridge"};

struct BookArt {
    const char* cover;
    const char* emblem;
    int volume;  // 0 for a single book
};
// Covers by the equipment they teach, volumes 1 and 2 telling apart by a ribbon.
constexpr std::array<BookArt, 11> kBooks = {{{"#b98a5e", "owner", 0},
                                             {"#7fb8b0", "kettle", 0},
                                             {"#8fb3d9", "fridge", 1},
                                             {"#8fb3d9", "fridge", 2},
                                             {"#e2887a", "pan", 1},
                                             {"#e2887a", "pan", 2},
                                             {"#e8a85a", "oven", 1},
                                             {"#e8a85a", "oven", 2},
                                             {"#9cc08c", "knife", 0},
                                             {"#b48fc7", "pot", 1},
                                             {"#b48fc7", "pot", 2}}};

struct Coat {
    const char* coat;
    const char* shade;
    const char* belly;
    const char* eye;
    const char* nose;
    const char* ear;
    std::string extra;  // patterns
};

// The ten cats by cat number, each in its own coat.
const std::array<Coat, 10>& coats() {
    static const std::array<Coat, 10> table = {{
        // 0 しろ: all white, blue eyes
        {"#fbf7f1", "#e6ddd2", "#fffdf9", "#79b4dc", "#f1a2aa", "#f5c6c6", ""},
        // 1 ひま: soft cream with faint stripes
        {"#f4dcae", "#e2c391", "#fff7e8", "#e3a83e", "#e99a8c", "#f3c4b4",
         show({"stripes"}) + ".stripe{stroke:#e6c28a}"},
        // 2 とらしろう: brown tabby and white, a little round
        {"#b58d63", "#987450", "#fbf5ec", "#9cc15b", "#e39a8e", "#e9b8aa",
         show({"stripes", "bib"}) + ".stripe{stroke:#745238}"},
        // 3 すこっち: silver with folded ears
        {"#cbc8c4", "#adaaa6", "#eeede9", "#e3a83e", "#d99a96", "#e6c0bd",
         show({"stripes"}) +
             ".stripe{stroke:#928e8a}.ears-up,#ears{display:none}.fold-ears{display:inline}"},
        // 4 クロ: black, golden eyes
        {"#3a3431", "#28231f", "#46403c", "#f2c94c", "#7a5d58", "#7a5d58", ""},
        // 5 ミケ: calico
        {"#fbf7f1", "#e6ddd2", "#fffdf9", "#e3a83e", "#f1a2aa", "#f5c6c6",
         show({"patches"}) + ".p1{fill:#e79b4f}.p2{fill:#3f3733}"},
        // 6 ぐれい: smoky grey, green eyes
        {"#959ca2", "#7b8288", "#aab0b5", "#8cc26b", "#8a7c80", "#c9aeb2", ""},
        // 7 長老: grizzled brown elder with bushy brows
        {"#a38c74", "#87715c", "#ece3d6", "#caa33c", "#b98378", "#d8b3a6",
         show({"stripes", "bib", "brows"}) + ".stripe{stroke:#7d6753}"},
        // 8 ちゃとら: orange tabby
        {"#eea45c", "#d98c45", "#fde7c9", "#b8c95b", "#e58e7e", "#f2b9a2",
         show({"stripes"}) + ".stripe{stroke:#c9712f}"},
        // 9 ハート: white with a heart on its side
        {"#fbf7f1", "#e6ddd2", "#fffdf9", "#79b4dc", "#f1a2aa", "#f5c6c6",
         show({"heart"}) + ".p2{fill:#6e4c3c}"},
    }};
    return table;
}

std::string coat_style(int cat) {
    const Coat& c = coats()[size_t(cat)];
    return std::string(".coat{fill:") + c.coat + "}.shade{fill:" + c.shade +
           "}.belly{fill:" + c.belly + "}.eye{fill:" + c.eye + "}.nose{fill:" + c.nose +
           "}.earin{fill:" + c.ear + "}" + c.extra;
}

struct Person {
    const char* skin;
    const char* hair;
    const char* top;
    const char* bottom;
    std::string extra;  // hair style and accessories
};

// The four kinds of customer by their number: a young woman, a schoolboy, a grandmother and an
// office worker.
const std::array<Person, 4>& people() {
    static const std::array<Person, 4> table = {{
        {"#f7d7bf", "#8a5a3b", "#f3a9b6", "#7d8fb8", show({"hair-long", "skirt"})},
        {"#f2d0b3", "#3b302b", "#86aedc", "#4d5361", show({"hair-short", "trousers", "hood"})},
        {"#f4d6c2", "#dcd6cf", "#a3c494", "#8d735e", show({"hair-bun", "skirt", "glasses"})},
        {"#efccaf", "#2f2a28", "#4a5673", "#4a5673", show({"hair-short", "trousers", "tie"})},
    }};
    return table;
}

std::string person_style(int kind) {
    const Person& p = people()[size_t(kind)];
    return std::string(".skin{fill:") + p.skin + "}.hair{fill:" + p.hair + "}.top{fill:" + p.top +
           "}.bottom{fill:" + p.bottom + "}" + p.extra;
}

// The assistant's eleven expressions: which face group each shows and which mouth goes with it.
// The dialogue scripts ask for 5 with an exclamation, 6 with bad news, 8 with good news and 9 with
// a second thought; 0 to 2 are her everyday faces.
struct Expression {
    const char* face;
    const char* mouth;
};
constexpr std::array<Expression, 11> kExpressions = {{
    {"smile", "smile"},    // 0
    {"bright", "smile"},   // 1
    {"gentle", "smile"},   // 2
    {"wink", "smile"},     // 3
    {"cross", "flat"},     // 4
    {"surprise", "o"},     // 5
    {"troubled", "flat"},  // 6
    {"sad", "flat"},       // 7
    {"delight", "smile"},  // 8
    {"think", "flat"},     // 9
    {"shy", "smile"},      // 10
}};

std::string portrait_style(const char* face, const char* mouth, bool open) {
    return "#f-" + std::string(face) + "{display:inline}#m-" + mouth +
           (open ? "-open" : "-closed") + "{display:inline}";
}

std::vector<SpriteSource> build_table() {
    std::vector<SpriteSource> t;
    auto add = [&](std::string name, std::string sheet, int w, int h, std::vector<ArtLayer> layers,
                   float px = 0.5f, float py = 0.5f) {
        t.push_back({std::move(name), std::move(sheet), w, h, std::move(layers), px, py});
    };
    const int kFood = 128;

    // Dishes and their empty plates.
    std::vector<DishArt> dishes = dish_art();
    for (size_t n = 0; n < dishes.size(); ++n) {
        std::vector<ArtLayer> layers{
            svg(std::string("food/") + dishes[n].file, dishes[n].colours + dishes[n].toppings)};
        add("RyouriSprite_" + std::to_string(n), "RyouriSprite", kFood, kFood, layers);
    }
    for (size_t n = 0; n < dishes.size(); ++n) {
        add("OsaraSprite_" + std::to_string(n), "OsaraSprite", kFood, kFood,
            {svg(std::string("food/") + dishes[n].file, dishes[n].colours + kEmpty)});
    }
    // The sample picture of the recipe row demonstration is the cappuccino.
    add("Ryouri1_1", "Ryouri1", kFood, kFood, {svg("food/cup.svg", show({"foam", "art"}))});

    std::vector<ArtLayer> ingredients = ingredient_art();
    for (size_t n = 0; n < ingredients.size(); ++n) {
        add("ZairyouSprite_" + std::to_string(n), "ZairyouSprite", kFood, kFood, {ingredients[n]});
    }

    for (size_t n = 0; n < kBooks.size(); ++n) {
        const BookArt& b = kBooks[n];
        std::string style = std::string(".cover{fill:") + b.cover + "}" + show({b.emblem});
        if (b.volume) style += show({b.volume == 1 ? "vol1" : "vol2"});
        add("Sprite_Shop1_" + std::to_string(n), "Sprite_Shop1", 144, 160,
            {svg("shop/book.svg", style)});
    }
    // The equipment idle, then at work in two steps ("_Tyouri1_0", "_Tyouri1_1": steam, the
    // oven's glow, cold on the refrigerator, bits flying off the board) and done ("_Tyouri2_0",
    // "_Tyouri2_1": the sparkles of a finished batch). The steam lies lower over the low frying
    // pans. The kitchen shows them at 136 pixels, and draws them so.
    const int kWork = 136;
    const std::array<const char*, 8> work = {"cup",   "chop",  "heat",  "spout",
                                             "steam", "steam", "steam", "frost"};
    for (size_t n = 0; n < kKigu.size(); ++n) {
        std::string style = show({kKigu[n]});
        if (n == 6) style += ".pan{fill:#c9794f}.pand{fill:#a85f3b}";
        const std::string name = "kigu_all_" + std::to_string(n);
        const ArtLayer kigu = svg("kitchen/equipment.svg", style);
        auto effect = [&](const std::string& group) {
            ArtLayer e = svg("kitchen/effects.svg", show({group.c_str()}));
            if (kKigu[n] == std::string("pan")) e.y = 0.14f;
            return e;
        };
        add(name, "kigu_all", 160, 160, {kigu});
        for (int step = 0; step < 2; ++step) {
            add(name + "_Tyouri1_" + std::to_string(step), "kigu_all", kWork, kWork,
                {kigu, effect(work[n] + std::to_string(step))});
        }
        for (int step = 0; step < 2; ++step) {
            add(name + "_Tyouri2_" + std::to_string(step), "kigu_all", kWork, kWork,
                {kigu, effect("kansei" + std::to_string(step))});
        }
    }
    // The kitchen's small marks: the busy slot's timer and the cook dialog's answers.
    add("Kigu_Stop", "Kitchen", 48, 48, {svg("kitchen/marks.svg", show({"stop"}))});
    add("Mark_No", "Kitchen", 64, 64, {svg("kitchen/marks.svg", show({"no"}))});
    add("Mark_Yes", "Kitchen", 64, 64, {svg("kitchen/marks.svg", show({"yes"}))});
    // The development screen's arrows, and its result banner, drawn at half the size it shows.
    add("Kaihatu_Arrow_R", "Kitchen", 64, 64, {svg("kitchen/arrow.svg", show({"right"}))});
    add("Kaihatu_Arrow_L", "Kitchen", 64, 64, {svg("kitchen/arrow.svg", show({"left"}))});
    add("Kaihatu_Ribbon", "Kitchen", 280, 64, {svg("kitchen/ribbon.svg")});
    // The advert button that finishes every dish cooking.
    add("Cook_Koukoku", "Kitchen", 112, 112, {svg("kitchen/speedup.svg")});

    // The café interior, design 0 of each part.
    add("wall-01_0", "Wall-01", 720, 520, {svg("interior/wall.svg")}, 0.5f, 1.f);
    add("Floor-01_0", "Floor-01", 720, 760, {svg("interior/floor.svg")}, 0.5f, 0.f);
    add("Rug-01_0", "Rug-01", 480, 220, {svg("interior/rug.svg")});
    add("Chair-01_0", "Chair-01", 104, 150, {svg("interior/chair.svg")}, 0.5f, 1.f);
    add("Desk-01_0", "Desk-01", 176, 140, {svg("interior/desk.svg")}, 0.5f, 1.f);
    add("Door_Close-01_0", "Door_Close-01", 170, 270, {svg("interior/door.svg")}, 0.5f, 1.f);
    add("Door_Open-01_0", "Door_Open-01", 170, 270, {svg("interior/door.svg", show({"open"}))},
        0.5f, 1.f);
    add("NekoDoor_Cloce-01_0", "NekoDoor_Cloce-01", 110, 110, {svg("interior/catdoor.svg")}, 0.5f,
        1.f);
    add("NekoDoor_Open-01_0", "NekoDoor_Open-01", 110, 110,
        {svg("interior/catdoor.svg", show({"open"}))}, 0.5f, 1.f);
    add("CatTumetogi-01_0", "CatTumetogi-01", 170, 260, {svg("interior/cat_tower.svg")}, 0.5f, 1.f);

    // Cat icons: 0 waiting, 1 a cat not met yet, 2 to 11 the cats, 12 locked.
    const int kIcon = 128;
    add("cat_icon-01_0", "cat_icon-01", kIcon, kIcon,
        {svg("cats/badge.svg"), icon({"hourglass"}, "", 0.2f, 0.18f, 0.6f)});
    add("cat_icon-01_1", "cat_icon-01", kIcon, kIcon,
        {svg("cats/badge.svg"),
         svg("cats/face.svg", ".coat,.shade,.belly,.earin{fill:#b9a595}" + show({"question"}) +
                                  "#eyes{display:none}#mouth{display:none}.nose{fill:#b9a595}")});
    for (int c = 0; c < 10; ++c) {
        add("cat_icon-01_" + std::to_string(c + 2), "cat_icon-01", kIcon, kIcon,
            {svg("cats/badge.svg"), svg("cats/face.svg", coat_style(c))});
    }
    add("cat_icon-01_12", "cat_icon-01", kIcon, kIcon,
        {svg("cats/badge.svg", ".badge{fill:#e4dcd2}"),
         svg("cats/face.svg",
             ".coat,.shade,.belly,.earin,.nose{fill:#c9bdb2}#eyes{display:none}#mouth{display:"
             "none}"),
         icon({"lock"}, "", 0.29f, 0.33f, 0.42f)});

    // Cat food: the five meals and the one not yet on offer.
    const std::array<std::string, 5> meals = {
        show({"kibble"}), show({"kibble", "star"}) + ".kib{fill:#d9a25a}", show({"can"}),
        show({"can", "star"}) + ".tin{fill:#e8c36a}", show({"fish"})};
    for (size_t k = 0; k < meals.size(); ++k) {
        add("CatFood-01_" + std::to_string(k), "CatFood-01", kFood, kFood,
            {svg("cats/food_bowl.svg", meals[k])});
    }
    add("CatFood-01_10", "CatFood-01", kFood, kFood, {svg("cats/food_bowl.svg", show({"cover"}))});

    // The break room's beds, their cushions in three colours.
    const std::array<const char*, 3> cushions = {"", ".cush{fill:#a8d8c0}.cushd{fill:#7fb8b0}",
                                                 ".cush{fill:#a9cbe8}.cushd{fill:#8fb3d9}"};
    for (size_t k = 0; k < cushions.size(); ++k) {
        add("Neko_Bed_" + std::to_string(k), "CatRoom", 150, 76,
            {svg("cats/bed.svg", cushions[k])});
    }

    // The shop demonstration list.
    const std::array<const char*, 6> drinks = {"💧", "🥤", "☕", "🧃", "🍺", "🍹"};
    const std::array<const char*, 6> fruits = {"🍒", "🍊", "🍎", "🍌", "🍇", "🍍"};
    for (size_t i = 0; i < 6; ++i) {
        add("drink" + std::to_string(i + 1), "IconAtlas", 96, 96, {emoji(drinks[i])});
        add("fruit" + std::to_string(i + 1), "IconAtlas", 96, 96, {emoji(fruits[i])});
    }
    const std::array<std::string, 6> guns = {".body{fill:#9cc08c}",
                                             ".body{fill:#b98a5e}" + show({"long"}),
                                             ".body{fill:#8fb3d9}",
                                             ".body{fill:#b48fc7}" + show({"drum"}),
                                             ".body{fill:#e2887a}" + show({"long", "stock"}),
                                             ".body{fill:#7fb8b0}" + show({"fins"})};
    for (size_t i = 0; i < guns.size(); ++i) {
        add("gun" + std::to_string(i + 1), "IconAtlas", 96, 96, {svg("ui/toy_gun.svg", guns[i])});
    }

    // The ten cats in their poses, standing on the middle of their bottom edge.
    const std::array<std::pair<int, int>, 5> pose_size = {
        {{176, 132}, {132, 148}, {168, 148}, {184, 104}, {176, 124}}};
    const std::array<const char*, 5> pose_file = {"walk", "sit", "play", "sleep", "eat"};
    for (int c = 0; c < 10; ++c) {
        for (size_t p = 0; p < 5; ++p) {
            add("Neko_" + std::to_string(c) + "_" + kNekoPoses[p], "Neko", pose_size[p].first,
                pose_size[p].second,
                {svg(std::string("cats/") + pose_file[p] + ".svg", coat_style(c))}, 0.5f, 1.f);
        }
    }
    const std::array<std::pair<int, int>, 4> person_size = {
        {{120, 256}, {132, 216}, {132, 216}, {140, 186}}};
    const std::array<const char*, 4> person_file = {"walk", "sit", "eat", "play"};
    for (int k = 0; k < 4; ++k) {
        for (size_t p = 0; p < 4; ++p) {
            add("Kyaku_" + std::to_string(k) + "_" + kKyakuPoses[p], "Kyaku", person_size[p].first,
                person_size[p].second,
                {svg(std::string("people/") + person_file[p] + ".svg", person_style(k))}, 0.5f,
                1.f);
        }
    }
    // The assistant as the part-timer on the floor: standing, the two steps of her walk, serving;
    // a sheet of her own packs tighter than the customers' with her.
    const std::array<std::pair<const char*, std::string>, 4> suzune = {{
        {"Suzune_Stand", show({"stand"})},
        {"Suzune_Walk0", show({"walk0"})},
        {"Suzune_Walk1", show({"walk1"})},
        {"Suzune_Serve", show({"serve", "tray"}) + "#arm-near{display:none}"},
    }};
    for (const auto& [name, style] : suzune) {
        add(name, "Suzune", 120, 256, {svg("people/suzune.svg", style)}, 0.5f, 1.f);
    }

    // Portraits, numbered as the dialogue box numbers them: the bust with its mouth closed
    // (Kuti0), and the mouth alone, open (Kuti1) and closed (Kuti2), cut from the same drawing
    // at Portrait_Mouth, the one place where a talking face changes. The black cat has no mouth.
    const int kPw = 360, kPh = 480;
    const auto mouth = [](ArtLayer layer) {
        const auto& m = Portrait_Mouth;
        layer.x = -m.x / m.w, layer.y = -m.y / m.h;
        layer.w = float(kPw) / m.w, layer.h = float(kPh) / m.h;
        return layer;
    };
    const auto portrait = [&](int n, const std::string& sheet, const std::string& file,
                              const char* face, const char* smile) {
        const std::string name = "Char_" + std::to_string(n) + "_Kuti";
        const auto drawing = [&](bool open) {
            return svg("portraits/" + file + ".svg", portrait_style(face, smile, open));
        };
        add(name + "0", sheet, kPw, kPh, {drawing(false)}, 0.5f, 1.f);
        add(name + "1", sheet, int(Portrait_Mouth.w), int(Portrait_Mouth.h),
            {mouth(drawing(true))});
        add(name + "2", sheet, int(Portrait_Mouth.w), int(Portrait_Mouth.h),
            {mouth(drawing(false))});
    };
    for (size_t e = 0; e < kExpressions.size(); ++e) {
        portrait(int(e), "Char_Josyu", "assistant", kExpressions[e].face, kExpressions[e].mouth);
    }
    const std::array<std::pair<const char*, const char*>, 3> keepers = {
        {{"Char_Honya", "bookstore"}, {"Char_Interia", "interior"}, {"Char_Denki", "electrician"}}};
    for (size_t k = 0; k < keepers.size(); ++k) {
        portrait(int(11 + k), keepers[k].first, keepers[k].second, "smile", "smile");
    }
    add("Char_14_Kuti0", "Char_Kuroneko", kPw, kPh, {svg("portraits/blackcat.svg")}, 0.5f, 1.f);

    // The dialogue box.
    add("Bood", "Bood", 700, 250, {svg("ui/board.svg")});
    add("Bood_Name", "Bood", 260, 68, {svg("ui/name_plate.svg")});
    add("Bood_Next", "Bood", 44, 36, {svg("ui/next.svg")});

    // Start-up: the maker's splash, the title, the loading indicator's four steps.
    add("Logo_Splash", "Title", 480, 480, {svg("title/splash.svg")});
    add("Title_Haikei", "Title", 720, 1280, {svg("title/title_bg.svg")});
    add("Title_Logo", "Title", 640, 380, {svg("title/title_logo.svg")});
    // Each step of the loading indicator lights one more paw print. A sheet of its own, since
    // scenes that show nothing else of the title's (a story's fade) show it.
    for (int i = 0; i < 4; ++i) {
        std::string lit;
        for (int j = 0; j <= i; ++j) lit += ".paw" + std::to_string(j) + "{opacity:1}";
        add("Loading_" + std::to_string(i), "Loading", 200, 80, {svg("title/loading.svg", lit)});
    }
    // The window's icon, given to the window when it opens rather than shown in a scene.
    add("App_Icon", "AppIcon", 256, 256, {svg("title/icon.svg")});
    add("Story_Haikei_0", "Story", 720, 1280, {svg("story/opening.svg")});
    add("Story_Haikei_1", "Story", 720, 1280, {svg("story/ending.svg")});

    // Small pieces of the screens.
    add("star_On", "UI", 48, 48, {svg("ui/star.svg")});
    add("star_Harf", "UI", 48, 48, {svg("ui/star.svg", show({"half"}))});
    add("star_Off", "UI", 48, 48, {svg("ui/star.svg", "#full{display:none}")});
    add("ryouri_Off", "UI", kFood, kFood, {svg("ui/cloche.svg")});
    add("btn_kigu_on", "UI", 150, 110, {svg("ui/tab.svg")});
    add("btn_kigu_off", "UI", 150, 110,
        {svg("ui/tab.svg", ".tab{fill:#d9d0c5}.tabd{fill:#bdb2a6}")});
    add("btn_kigu_aka", "UI", 150, 110,
        {svg("ui/tab.svg", ".tab{fill:#f2a48f}.tabd{fill:#d9806b}")});
    // The title's round switches: the language panel's globe, the sound on and off.
    auto round_button = [](std::initializer_list<const char*> ids) {
        return std::vector<ArtLayer>{icon({"disc"}), icon(ids, "", 0.17f, 0.17f, 0.66f)};
    };
    add("Btn_Gengo", "UI", 80, 80, round_button({"globe"}));
    add("Snd_On", "UI", 80, 80, round_button({"speaker", "waves"}));
    add("Snd_Off", "UI", 80, 80, round_button({"speaker", "mute"}));
    add("look", "UI", 64, 64, {icon({"lock"})});
    add("Hart_0", "UI", 64, 64, {icon({"heart"})});
    add("Hart_1", "UI", 64, 64,
        {icon({"heart", "glow"}, ".heart{fill:#f4a0ae}.heartd{fill:#e99aa8}")});
    add("Hart_2", "UI", 64, 64, {icon({"twin"})});
    add("CatCard_Ura", "UI", 112, 144, {svg("ui/card.svg")});
    add("CatCard_Omote", "UI", 112, 144, {svg("ui/card.svg", show({"face"}))});
    // The card game's pictures, each in its own colour so that pairs are told apart at a glance.
    const std::array<const char*, 8> card_icons = {"fish", "paw",     "yarn", "mouse",
                                                   "bell", "feather", "milk", "ribbon"};
    for (size_t i = 0; i < card_icons.size(); ++i) {
        add("CatCard_Icon_" + std::to_string(i), "UI", 88, 88, {icon({card_icons[i]})});
    }
    add("Coin_Money", "UI", 56, 56, {svg("ui/coin.svg")});
    add("Coin_Cafe", "UI", 56, 56,
        {svg("ui/coin.svg",
             ".coin{fill:#f4a7b9}.coind{fill:#d9849a}" + show({"paw"}) + "#yen{display:none}")});
    // The part-timer's badge by her state: 0 resting, 1 working, 2 ready to be hired.
    add("Baito_Badge_0", "UI", 104, 104,
        {svg("ui/baito_badge.svg",
             show({"rest", "eyes-closed"}) + "#eyes-open{display:none}.ring{fill:#a8d8c0}")});
    add("Baito_Badge_1", "UI", 104, 104,
        {svg("ui/baito_badge.svg", show({"work"}) + ".ring{fill:#f4b6c2}")});
    add("Baito_Badge_2", "UI", 104, 104, {svg("ui/baito_badge.svg", show({"ready"}))});
    add("Mark_Yorokobi", "UI", 56, 56, {icon({"joy"})});
    add("Mark_Ikari", "UI", 56, 56, {icon({"anger"})});
    add("Hukidashi_Tyumon", "UI", 160, 200, {svg("ui/bubble_order.svg")}, 0.5f, 1.f);
    add("Hukidashi_Serifu", "UI", 260, 120, {svg("ui/bubble_speech.svg")}, 0.5f, 1.f);
    add("Cafe_Open", "UI", 180, 140, {svg("ui/sign.svg", show({"open"}))});
    add("Cafe_Cloze", "UI", 180, 140, {svg("ui/sign.svg")});
    add("New_Tag", "UI", 80, 44, {svg("ui/new_tag.svg")});
    add("Sold_Out", "UI", 180, 72, {svg("ui/sold_out.svg")});
    add("Shop2_DeskSet", "UI", 144, 144, {svg("ui/shop2.svg", show({"set"}))});
    add("Shop2_DrinkDai", "UI", 144, 144, {svg("ui/shop2.svg", show({"drink"}))});
    add("Shop2_FoodDai", "UI", 144, 144, {svg("ui/shop2.svg", show({"food"}))});

    // The town map: its ground, drawn at half size and shown stretched (soft shapes only), the
    // pieces that stand on it and the three shop fronts (1 books, 2 interior, 3 equipment).
    add("Map_Ground", "Town", 360, 640, {svg("town/map_ground.svg")});
    add("Map_Cafe", "Town", 300, 240, {svg("town/cafe.svg")});
    add("Map_Fountain", "Town", 180, 150, {svg("town/fountain.svg")});
    add("Map_Tree", "Town", 116, 124, {svg("town/tree.svg")});
    add("Map_Bush", "Town", 72, 44, {svg("town/bush.svg")});
    add("Map_Lamp", "Town", 36, 112, {svg("town/lamp.svg")});
    add("Map_Bench", "Town", 126, 80, {svg("town/bench.svg")});
    add("Map_Stump", "Town", 96, 64, {svg("town/stump.svg")});
    add("Map_Flowers", "Town", 140, 72, {svg("town/flowerbed.svg")});
    const std::array<std::pair<const char*, const char*>, 3> fronts = {{
        {"book", ".roof{fill:#7e5436}.awn{fill:#b48fc7}"},
        {"interior", ".roof{fill:#e2887a}.awn{fill:#f4b6c2}.door{fill:#c89468}"},
        {"kigu", ".roof{fill:#6b7a8a}.awn{fill:#7fb8b0}.wall{fill:#fffaf2}"},
    }};
    for (size_t s = 0; s < fronts.size(); ++s) {
        add("Map_Shop" + std::to_string(s + 1), "Town", 260, 250,
            {svg("town/shop_front.svg", std::string(fronts[s].second) + show({fronts[s].first}))});
    }
    // The dish board: its counter, the serving tables for drinks and for food, the hourglass of a
    // dish still cooking.
    add("Menu_Bood", "UI", 720, 200, {svg("ui/dish_board.svg")});
    add("Desk_Drink", "UI", 128, 72, {svg("ui/serving_table.svg")});
    add("Desk_Food", "UI", 128, 72,
        {svg("ui/serving_table.svg", ".cloth{fill:#f6dc8c}.clothd{fill:#e6c56c}")});
    add("Sunadokei", "UI", 56, 64, {svg("ui/hourglass.svg")});
    // The tail under the order and speech bubbles of the café, whose panels are drawn at size.
    add("Hukidashi_Sippo", "UI", 32, 22, {svg("ui/bubble_tail.svg")});
    // The screen switcher's tab bar: the tabs' faces (coral for the screen shown), the five
    // screens' icons (1 café, 2 kitchen, 3 map, 4 cat room, 5 credits), the mark, the arrow and
    // the menu button with the panel in and out.
    auto menu_icon = [](std::initializer_list<const char*> ids) {
        return ArtLayer{ArtLayer::Kind::Svg, "assets/art/ui/menu_icons.svg", show(ids)};
    };
    add("Menu_Tab_Off", "UI", 114, 96, {svg("ui/menu_tab.svg")});
    add("Menu_Tab_On", "UI", 114, 96,
        {svg("ui/menu_tab.svg", ".tab{fill:#f2a48f}.tabd{fill:#d9806b}")});
    const std::array<const char*, 5> screens = {"cafe", "kitchen", "map", "catroom", "credit"};
    for (size_t i = 0; i < screens.size(); ++i) {
        add("Menu_Icon_" + std::to_string(i + 1), "UI", 52, 52, {menu_icon({screens[i]})});
    }
    add("Menu_Mark", "UI", 34, 34, {menu_icon({"mark"})});
    add("Menu_Yajirushi", "UI", 56, 56, {menu_icon({"arrow"})});
    add("Menu_Cafe_Cloze", "UI", 104, 104, {menu_icon({"button", "bars"})});
    add("Menu_Cafe_Open", "UI", 104, 104, {menu_icon({"button", "back"})});
    // The reward pop-ups' pictures: the money, the café points, the café's new level.
    add("Get_Money", "UI", 128, 128, {svg("ui/coin.svg")});
    add("Get_Cafe", "UI", 128, 128,
        {svg("ui/coin.svg",
             ".coin{fill:#f4a7b9}.coind{fill:#d9849a}" + show({"paw"}) + "#yen{display:none}")});
    add("Get_LevelUp", "UI", 128, 128, {svg("ui/star.svg")});
    // The tutorial's pointing hand.
    add("Help_Yubi", "UI", 112, 112, {svg("ui/finger.svg")});

    // The made-up products of the simulated advert network: 0 the cat-toy maker, 1 the bakery,
    // 2 the tea.
    const std::array<const char*, 3> products = {"toy", "bakery", "tea"};
    for (size_t p = 0; p < products.size(); ++p) {
        add("Ad_Product_" + std::to_string(p), "Ads", 240, 240,
            {svg(std::string("ads/") + products[p] + ".svg")});
    }
    return t;
}

}  // namespace

const std::vector<SpriteSource>& sprite_sources() {
    static const std::vector<SpriteSource> table = build_table();
    return table;
}

const std::vector<std::string>& sprite_sheets() {
    static const std::vector<std::string> sheets = [] {
        std::vector<std::string> out;
        for (const SpriteSource& s : sprite_sources()) {
            if (std::find(out.begin(), out.end(), s.sheet) == out.end()) out.push_back(s.sheet);
        }
        return out;
    }();
    return sheets;
}

std::vector<const SpriteSource*> sprites_of_sheet(std::string_view sheet) {
    std::vector<const SpriteSource*> out;
    for (const SpriteSource& s : sprite_sources()) {
        if (s.sheet == sheet) out.push_back(&s);
    }
    return out;
}

}  // namespace whisk
