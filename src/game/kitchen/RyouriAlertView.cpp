/*
 * Builds, fills and answers the dialog that asks whether to cook a dish. install_ryouri_alert
 * registers build under the template name, and Show makes a dialog from it and passes the dish and
 * options to UpdateContent, so the registration has to come first. UpdateContent sets the name,
 * picture and ingredient frames and leaves the question and the buttons to the base dialog. A
 * confirmed OK runs the caller's action, then moves the tutorial on, then dismisses the dialog.
 */
#include "game/kitchen/RyouriAlertView.hpp"

#include <algorithm>
#include <memory>
#include <span>
#include <string>

#include "engine/ui/blocker.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/guide/HelpMangaer.hpp"
#include "game/guide/HelpTarget.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

constexpr float kFrame = 112;    // an ingredient's frame
constexpr float kFrameGap = 20;  // between two frames

// The operation is bound by name to the dialog's root object, where the controller sits, so the
// string has to be one the controller answers to.
ui::Button& mark_button(GameObject& row, GameObject& dialog, std::string name, uint32_t fill,
                        uint32_t lip, const char* mark, const char* operation) {
    GameObject& o = ui::create(row, std::move(name), {220, 96});
    o.add<ui::Image>(PanelSprite(
        {.width = 220, .height = 96, .fill = fill, .line_width = 3, .radius = 22, .lip = lip}));
    ui::Button& b = o.add<ui::Button>();
    b.bind(dialog, operation);
    GameObject& m = ui::create(o, "Mark", {56, 56}, {0, 3});
    layout::Picture(m, "Kitchen", mark);
    return b;
}

std::shared_ptr<GameObject> build(engine::Engine& eng) {
    const int w = 620, h = 640;
    std::shared_ptr<GameObject> root = GameObject::make(RyouriAlertViewController::Template);
    ui::rect_of(*root);
    root->add<ui::Canvas>().sort_order = kDialogSortOrder;
    auto& dialog = root->add<RyouriAlertViewController>();
    GameObject& panel = Dialog_Frame(*root, w, h);

    GameObject& question = ui::create(panel, "Message", {560, 60}, {0, 262});
    ui::Text& q = layout::Label(question, "", 30, palette::Cocoa, true);
    q.best_fit = true;
    q.min_size = 16;
    // messageLabel, cancelButton and okButton belong to the base dialog, which works with them;
    // they have to be set here along with this class's own fields.
    dialog.messageLabel = &q;

    // The dish on a plate of light, its name under it.
    GameObject& glow = ui::create(panel, "Plate", {200, 200}, {0, 120});
    layout::Look(glow, PanelSprite({.width = 200,
                                    .height = 200,
                                    .fill = palette::CreamDeep,
                                    .line = palette::CaramelLight,
                                    .line_width = 3,
                                    .radius = 100}));
    GameObject& dish = ui::create(glow, "Ryouri", {160, 160});
    dialog.ryouriSprite = &layout::Look(dish, {});
    GameObject& name = ui::create(panel, "RyouriName", {560, 52}, {0, -14});
    ui::Text& n = layout::Label(name, "", 34, palette::Cocoa, true);
    n.best_fit = true;
    n.min_size = 16;
    dialog.ryouriLabel = &n;

    // The frames get no position here, because it depends on how many of them a dish needs;
    // UpdateContent places those it shows.
    GameObject& ingredients = ui::create(panel, "Sozai", {560, kFrame}, {0, -116});
    for (size_t i = 0; i < dialog.sozai_ogj.size(); ++i) {
        GameObject& frame = ui::create(ingredients, "Sozai" + std::to_string(i), {kFrame, kFrame});
        layout::Look(frame, PanelSprite({.width = int(kFrame),
                                         .height = int(kFrame),
                                         .fill = palette::Cream,
                                         .line = palette::WoodLight,
                                         .line_width = 3,
                                         .radius = 18}));
        GameObject& picture = ui::create(frame, "syokuzai" + std::to_string(i), {96, 96});
        dialog.syokuzaiAll[i] = &layout::Look(picture, {});
        dialog.sozai_ogj[i] = &frame;
    }

    GameObject& row = ui::create(panel, "Buttons", {560, 96}, {0, -242});
    dialog.cancelButton = &mark_button(row, *root, "CancelButton", palette::CreamDeep,
                                       palette::WoodLight, "Mark_No", "OnPressCancelButton");
    dialog.okButton = &mark_button(row, *root, "OKButton", palette::Caramel, palette::CaramelDeep,
                                   "Mark_Yes", "OnPressOKButton");
    Help_Target(dialog.okButton->object(), RyouriAlertViewController::Help_OK, HelpTarget::Itself);
    // Looked up while the dialog is built. If there is no tutorial the reference stays empty and
    // OnPressOKButton leaves that step out.
    dialog._helpMangaer = eng.find_component<HelpMangaer>();
    return root;
}

}  // namespace

// Also returns null when the object made from the template carries no controller, so callers must
// check before using the result.
RyouriAlertViewController* RyouriAlertViewController::Show(
    int ryouri_nam, const std::optional<RyouriAlertViewOptions>& options) {
    GameObject* o = engine::Engine::current().instantiate(Template);
    auto* dialog = o ? o->get<RyouriAlertViewController>() : nullptr;
    if (dialog) dialog->UpdateContent(ryouri_nam, options);
    return dialog;
}

void RyouriAlertViewController::UpdateContent(
    int ryouri_nam, const std::optional<RyouriAlertViewOptions>& options) {
    if (ui::Text* t = ryouriLabel.get()) t->text = DateLoad::Ryouri_Name(ryouri_nam);
    if (ui::Image* image = ryouriSprite.get()) {
        image->set_sprite(MySpriteSheetManager::Picture(
            "RyouriSprite", "RyouriSprite_" + std::to_string(ryouri_nam)));
    }
    // A dish number outside the catalogue gives an empty recipe, and with it a dialog without
    // ingredient frames instead of a read past the end.
    const std::span<const int> recipe =
        ryouri_nam >= 0 && static_cast<size_t>(ryouri_nam) < DateLoad::Recipe_All.size()
            ? DateLoad::Recipe_All[static_cast<size_t>(ryouri_nam)]
            : std::span<const int>{};
    // The recipe is the equipment, then the ingredients; the frames shown stand centred.
    const size_t shown = recipe.size() > 1 ? std::min(recipe.size() - 1, sozai_ogj.size()) : 0;
    // Centres the row, one step being 112 + 20 = 132. Three ingredients start at -(3 - 1) * 132 /
    // 2 = -132 and stand at -132, 0 and 132; two stand at -66 and 66. The count becomes a float
    // before 1 is taken off, as an unsigned 0 would wrap round.
    const float left = -(static_cast<float>(shown) - 1) * (kFrame + kFrameGap) / 2;
    for (size_t i = 0; i < sozai_ogj.size(); ++i) {
        GameObject* frame = sozai_ogj[i].get();
        if (!frame) continue;
        // Set for every frame, so filling the dialog again with a shorter recipe hides the frames
        // left over.
        frame->set_active(i < shown);
        if (i >= shown) continue;
        ui::rect_of(*frame).set_anchored_position(
            {left + static_cast<float>(i) * (kFrame + kFrameGap), 0});
        if (ui::Image* image = syokuzaiAll[i].get()) {
            // The + 1 skips the equipment at the front of the recipe. It stays inside the list
            // because shown is at most the recipe's size less one.
            image->set_sprite(MySpriteSheetManager::Picture(
                "ZairyouSprite", "ZairyouSprite_" + std::to_string(recipe[i + 1])));
        }
    }
    // The base's name has to be written out, because the UpdateContent of this class hides it.
    DialogViewController::UpdateContent(Language1::Gengo(25), options);
}

void RyouriAlertViewController::OnPressOKButton() {
    // Stands before everything else, so that a second press can neither run the action again nor
    // move the tutorial on twice.
    if (!TakePress()) return;
    // Calls a local copy, which stays whole even if the action changes okButtonDelegate. Without
    // an action the tutorial is not told, but the dialog still closes.
    if (auto action = okButtonDelegate) {
        action();
        if (HelpMangaer* help = _helpMangaer.get()) help->Btn_Put();
    }
    Dismiss();
}

void install_ryouri_alert(engine::Engine& eng) {
    eng.register_template(RyouriAlertViewController::Template,
                          [](engine::Engine& e) { return build(e); });
}

}  // namespace whisk
