/*
 * Decides when the rating prompt appears, builds it and handles its answers. The two check
 * functions hold the rules and work on DateManager's static fields; the component only shows or
 * hides the panel. ReviewCnt carries the whole state: 0 is not yet armed, values between 0 and
 * ReviewMax are counting, and ReviewMax ends the prompts that come from counting. Review_Put
 * places the component on the canvas root and the panel below it, so hiding the panel leaves the
 * component at work.
 */
#include "game/services/ReviewMangaer.hpp"

#include <string>

#include "engine/ui/blocker.hpp"
#include "engine/ui/canvas.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/state/DateManager.hpp"
#include "game/ui/Layers.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {

using D = DateManager;

bool Review_Start_Chk() {
    // With ReviewHyo at 30, a count of 30 is due and 31 is not. Zero needs its own test, since 0 %
    // 30 is 0 as well and would show the prompt before it was armed.
    if (D::ReviewCnt > 0 && D::ReviewCnt < D::ReviewMax && D::ReviewCnt % D::ReviewHyo == 0) {
        return true;
    }
    // Reached only when the count is not due. If both fall on the same start, the ending's request
    // is kept for a later one.
    if (!D::Review_Ending) return false;
    D::Review_Ending = false;
    return true;
}

bool Review_Arm_Chk() {
    // Any count other than 0 means the prompt was armed before, so later milestones return false
    // and the count is not set back to 1.
    if (D::CafeLevel < D::RevieLevel || D::ReviewCnt != 0) return false;
    D::ReviewCnt = 1;
    return true;
}

ReviewMangaer::ReviewMangaer() {
    answer("Review_Set", &ReviewMangaer::Review_Set);
    answer("Review_Arm", &ReviewMangaer::Review_Arm);
    answer("BtnOk", &ReviewMangaer::BtnOk);
    answer("BtnNg", &ReviewMangaer::BtnNg);
    answer("BtnNido", &ReviewMangaer::BtnNido);
}

void ReviewMangaer::start() {
    _reviewObj.set_active(false);
    // Comes after the hiding above; the other way round a due prompt would vanish at once.
    if (Review_Start_Chk()) Review_Set();
}

void ReviewMangaer::Review_Set() {
    _reviewObj.set_active(true);
}

void ReviewMangaer::Review_Arm() {
    if (Review_Arm_Chk()) Review_Set();
}

void ReviewMangaer::BtnOk() {
    // Without a configured store page the button only closes the prompt. The count is left alone,
    // so the next multiple of ReviewHyo shows it again.
    if (!D::ReviewAndroid.empty()) engine().device().open_url(D::ReviewAndroid);
    _reviewObj.set_active(false);
}

void ReviewMangaer::BtnNg() {
    _reviewObj.set_active(false);
}

void ReviewMangaer::BtnNido() {
    // This value fails both the upper bound in Review_Start_Chk and the zero test in
    // Review_Arm_Chk, so neither counting nor a milestone brings the prompt up.
    D::ReviewCnt = D::ReviewMax;
    D::SaveSaveReview();
    // A kill before the next full save must not bring the prompt back.
    engine().store().flush();
    _reviewObj.set_active(false);
}

BtnReview::BtnReview() {
    answer("Btn_Review", &BtnReview::Btn_Review);
}

void BtnReview::start() {
    // Looked up here because the button is created from the credits template, which has no prompt
    // at hand to pass in.
    _reviewMangaer = engine().find_component<ReviewMangaer>();
}

void BtnReview::Btn_Review() {
    // Skips the count rules, so the player can call up the prompt at any time, even after choosing
    // never.
    if (ReviewMangaer* review = _reviewMangaer.get()) review->Review_Set();
}

// ---- the prompt ----

namespace {

namespace ui = engine::ui;
using engine::GameObject;

ui::Text& text(GameObject& parent, std::string name, engine::Vec2 size, engine::Vec2 at,
               std::string s, float font, uint32_t colour, bool bold = false) {
    ui::Text& t = layout::Label(ui::create(parent, std::move(name), size, at), std::move(s), font,
                                colour, bold);
    t.best_fit = true;
    t.min_size = 16;
    t.line_spacing = 1.1f;
    return t;
}

// The target is the object that answers op, here the canvas root with ReviewMangaer, not the
// button itself.
void button(GameObject& panel, const BuildContext& ctx, GameObject& target, std::string name,
            std::string op, engine::Vec2 at, const PanelLook& look, int label, uint32_t colour) {
    const engine::Vec2 size{float(look.width), float(look.height)};
    GameObject& b = ui::create(panel, std::move(name), size, at);
    b.add<ui::Image>(PanelSprite(look));
    layout::Button(b, ctx, target, std::move(op));
    text(b, "Label", {size.x - 32, size.y - 20}, {0, 3}, Language1::Gengo(label), 30, colour, true);
}

}  // namespace

void Review_Put(engine::Engine& eng, const BuildContext& ctx) {
    GameObject& root = ui::create_canvas(eng, "ReviewMangaer", layer::Dialog).object();
    ReviewMangaer& review = root.add<ReviewMangaer>();
    GameObject& prompt = layout::Stretched(root, "Review");
    review._reviewObj = prompt.ref();
    GameObject& panel = Dialog_Frame(prompt, 640, 720);

    text(panel, "Thanks", {580, 60}, {0, 296}, Language1::Gengo(103), 34, palette::Cocoa, true);
    GameObject& stars = ui::create(panel, "Stars", {360, 64}, {0, 224});
    for (int i = 0; i < 5; ++i) {
        // Centres run -144, -72, 0, 72, 144: five stars of 60 with gaps of 12 take 348 of the 360
        // wide row.
        layout::Picture(
            ui::create(stars, "Star" + std::to_string(i), {60, 60}, {float(-144 + 72 * i), 0}),
            "UI", "star_On");
    }
    text(panel, "Message", {604, 100}, {0, 142}, Language1::Gengo(99), 27, palette::Cocoa);

    // The café cat puts in a word of its own.
    layout::Picture(ui::create(panel, "Cat", {110, 110}, {-240, 22}), "cat_icon-01",
                    "cat_icon-01_2");
    GameObject& bubble = ui::create(panel, "Hukidashi", {450, 132}, {70, 22});
    bubble
        .add<ui::Image>(PanelSprite({.width = 450,
                                     .height = 132,
                                     .fill = palette::CreamDeep,
                                     .line = palette::CaramelDeep,
                                     .line_width = 3,
                                     .radius = 24}))
        .raycast_target = false;
    text(bubble, "Serifu", {430, 108}, {0, 0}, Language1::Gengo(104), 20, palette::Cocoa);

    const PanelLook ok{.width = 480,
                       .height = 92,
                       .fill = palette::Caramel,
                       .line_width = 3,
                       .radius = 24,
                       .lip = palette::CaramelDeep};
    const PanelLook ng{.width = 480,
                       .height = 84,
                       .fill = palette::CreamDeep,
                       .line_width = 3,
                       .radius = 24,
                       .lip = palette::WoodLight};
    button(panel, ctx, root, "Review_BtnOk", "BtnOk", {0, -118}, ok, 100, palette::CreamLight);
    button(panel, ctx, root, "Review_BtnNg", "BtnNg", {0, -218}, ng, 101, palette::Cocoa);
    GameObject& nido = ui::create(panel, "Review_BtnNido", {480, 60}, {0, -300});
    layout::Button(nido, ctx, root, "BtnNido");
    // This button has no panel image, so its label has to catch the tap.
    text(nido, "Label", {460, 50}, {0, 0}, Language1::Gengo(102), 24, palette::WoodDark)
        .raycast_target = true;

    prompt.set_active(false);
}

}  // namespace whisk
