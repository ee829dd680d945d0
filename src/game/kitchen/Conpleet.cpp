/*
 * Works out how much of the catalogue is developed and the average stars, and shows both on a
 * small panel. Both figures are counted from DateManager::Kaihatu_Ryouri at each call and are not
 * kept here, so the displays change only when Syoki, average_level or recipe_conpleet runs again.
 * Conpleet_Put builds the panel and hands it the pictures and the targets those methods write to.
 */
#include "game/kitchen/Conpleet.hpp"

#include <string>

#include "engine/ui/canvas.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/state/DateManager.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"

namespace whisk {

using D = DateManager;

Conpleet::Conpleet() {
    answer("Syoki", &Conpleet::Syoki);
    answer("average_level", &Conpleet::average_level);
    answer("recipe_conpleet", &Conpleet::recipe_conpleet);
}

void Conpleet::Syoki() {
    average_level();
    recipe_conpleet();
}

void Conpleet::average_level() {
    const float average = My_Average();
    for (int k = 1; k <= 5; ++k) {
        engine::ui::Image* star = star_all[static_cast<size_t>(k - 1)].get();
        if (!star) continue;
        // For an average of 3.5, stars 1 to 3 are full, star 4 is half and star 5 is empty; at 3.4
        // star 4 is empty too.
        const int look = Star_Of(average, k);
        star->set_sprite(look == 2 ? star_On : look == 1 ? star_Harf : star_Off);
    }
}

void Conpleet::recipe_conpleet() {
    if (engine::ui::Text* t = _rituText.get()) t->text = std::to_string(My_Conpleet()) + "%";
}

int Conpleet::My_Conpleet() {
    int developed = 0;
    for (int level : D::Kaihatu_Ryouri) developed += level > 0 ? 1 : 0;
    // The division is done in float, as whole numbers would give 0 until everything is developed.
    // One dish of 52 gives 1.92 and shows as 1.
    return static_cast<int>(static_cast<float>(developed) / D::Kaihatu_Max * 100);
}

float Conpleet::My_Average() {
    int developed = 0, stars = 0;
    for (int level : D::Kaihatu_Ryouri) {
        if (level <= 0) continue;
        ++developed;
        stars += level;
    }
    // Without a developed dish there is no average to show: no star rather than a NaN that
    // every comparison would read as false anyway.
    return developed > 0 ? static_cast<float>(stars) / static_cast<float>(developed) : 0.f;
}

int Conpleet::Star_Of(float average, int k) {
    // Full is tested first, since an average that reaches k also passes the half-star test below.
    if (static_cast<float>(k) <= average) return 2;
    if (average >= static_cast<float>(k) - 0.5f) return 1;
    return 0;
}

Conpleet& Conpleet_Put(engine::GameObject& parent, engine::Vec2 position) {
    namespace ui = engine::ui;
    engine::GameObject& o = ui::create(parent, "Conpleet", {680, 56}, position);
    Conpleet& c = o.add<Conpleet>();
    c.star_On = MySpriteSheetManager::Picture("UI", "star_On");
    c.star_Harf = MySpriteSheetManager::Picture("UI", "star_Harf");
    c.star_Off = MySpriteSheetManager::Picture("UI", "star_Off");

    auto caption = [&](std::string name, int label, float x, float w) {
        engine::GameObject& t = ui::create(o, std::move(name), {w, 44}, {x, 0});
        ui::Text& text = layout::Label(t, Language1::Gengo(label), 24, palette::Cocoa);
        text.h_align = engine::HAlign::Right;
        text.best_fit = true;
        text.min_size = 14;
    };
    caption("RituCaption", 16, -232, 204);
    engine::GameObject& ritu = ui::create(o, "_rituText", {92, 44}, {-80, 0});
    ui::Text& value = layout::Label(ritu, "", 30, palette::CaramelDeep, true);
    value.h_align = engine::HAlign::Left;
    c._rituText = &value;

    caption("AverageCaption", 15, 60, 176);
    for (int k = 0; k < 5; ++k) {
        engine::GameObject& star =
            ui::create(o, "star" + std::to_string(k + 1), {36, 36}, {174 + 40.f * k, 0});
        // Each star starts empty; average_level swaps its picture later.
        c.star_all[static_cast<size_t>(k)] = &layout::Look(star, c.star_Off);
    }
    return c;
}

}  // namespace whisk
