/*
 * Builds the two dialog templates and draws their panels, buttons and shadows by composing SVG
 * text and rasterising it. install_dialogs registers a builder for each controller type;
 * build_dialog makes the root, has Dialog_Frame add the backdrop and panel, then places texts and
 * buttons and stores pointers to them in the controller's fields. PanelSprite and ShadowSprite
 * turn their measures into a document, and sprite_of_svg keeps the finished sprites in a map keyed
 * by that text.
 */
#include "game/ui/UiDialogs.hpp"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/gfx/svg.hpp"
#include "engine/gfx/texture.hpp"
#include "engine/log.hpp"
#include "engine/ui/blocker.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/AlertView.hpp"
#include "game/ui/Palette.hpp"

namespace whisk {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// The buffer holds exactly '#', six digits and the terminating zero; the mask keeps the number to
// six digits, and short values are padded, so 0x1a2b gives #001a2b.
std::string hex(uint32_t rgb) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", rgb & 0xffffffu);
    return buf;
}

// %g leaves out trailing zeros, so 2 is written as 2 and 1.5 as 1.5, with at most six significant
// digits.
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// Drawn once per document and kept: dialogs open often and look the same every time.
engine::Sprite sprite_of_svg(const std::string& svg, int w, int h) {
    // The text alone is the key, which is enough because svg_open writes the width and height into
    // it. Entries are not removed, so looks that vary without end would make the map grow without
    // end.
    static std::map<std::string, engine::Sprite> drawn;
    if (auto it = drawn.find(svg); it != drawn.end()) return it->second;
    std::string error;
    auto image = engine::rasterise_svg(svg, w, h, &error);
    // A failure is logged and gives an empty sprite; it is not stored, so the next request tries
    // again.
    if (!image) {
        engine::log("panel picture: ", error);
        return {};
    }
    engine::Sprite s = engine::Sprite::whole(engine::Texture::make(std::move(*image)));
    drawn.emplace(svg, s);
    return s;
}

// The viewBox equals the size, so one unit in the drawing is one pixel of the picture.
std::string svg_open(int w, int h) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "' viewBox='0 0 " + std::to_string(w) + " " + std::to_string(h) +
           "'>";
}

// A rounded rectangle whose outline stays inside the box.
std::string rounded(float x, float y, float w, float h, float r, const std::string& attrs) {
    return "<rect x='" + num(x) + "' y='" + num(y) + "' width='" + num(w) + "' height='" + num(h) +
           "' rx='" + num(r) + "' " + attrs + "/>";
}

ui::Text& label(GameObject& parent, std::string name, Vec2 size, Vec2 at, float font_size,
                uint32_t colour, bool bold) {
    GameObject& o = ui::create(parent, std::move(name), size, at);
    ui::Text& t = o.add<ui::Text>("", font_size);
    t.color = Color::rgb(colour);
    t.h_align = engine::HAlign::Center;
    t.v_align = engine::VAlign::Middle;
    t.bold = bold;
    t.best_fit = true;
    t.min_size = 16;
    // The text lies over the button's face and must not take the pointer from it.
    t.raycast_target = false;
    return t;
}

struct ButtonParts {
    ui::Button* button;
    ui::Text* label;
};

// The button hangs under the row, but its operation is bound by name to the dialog's root, which
// carries the controller. Renaming a handler there means changing the string passed here.
ButtonParts dialog_button(GameObject& row, GameObject& dialog, std::string name,
                          const PanelLook& look, uint32_t text_colour, const char* operation) {
    Vec2 size{float(look.width), float(look.height)};
    GameObject& o = ui::create(row, std::move(name), size);
    o.add<ui::Image>(PanelSprite(look));
    ui::Button& b = o.add<ui::Button>();
    b.bind(dialog, operation);
    // The caption sits on the face, above the lip.
    ui::Text& t = label(o, "Label", {size.x - 24, size.y - 16}, {0, 3}, 34, text_colour, true);
    return {&b, &t};
}

// The dialog's tree: a blocker that dims and covers the whole screen, a soft shadow, the panel
// with the texts, and a row with the cancel and OK buttons.
template <typename Dialog>
std::shared_ptr<GameObject> build_dialog(bool titled) {
    // Positions below are measured from the panel's centre, y upwards. Titled, top is 230: the
    // title spans 126 to 190, the message -65 to 105 and the buttons -190 to -94. Untitled, top is
    // 200: the message spans -60 to 160 and the buttons -160 to -64.
    const int w = 640;
    const int h = titled ? 460 : 400;
    std::shared_ptr<GameObject> root = GameObject::make(Dialog::Template);
    ui::rect_of(*root);
    root->add<ui::Canvas>().sort_order = kDialogSortOrder;
    Dialog& dialog = root->add<Dialog>();

    GameObject& panel = Dialog_Frame(*root, w, h);

    const float top = h / 2.f;
    // An ordinary if, not if constexpr, so both branches are compiled for each Dialog: even the
    // untitled controller needs a titleLabel member, which is left as it was.
    if (titled) {
        dialog.titleLabel =
            &label(panel, "Title", {584, 64}, {0, top - 72}, 40, palette::Cocoa, true);
        dialog.messageLabel =
            &label(panel, "Message", {584, 170}, {0, 20}, 28, palette::Cocoa, false);
    } else {
        dialog.messageLabel =
            &label(panel, "Message", {584, 220}, {0, top - 150}, 28, palette::Cocoa, false);
    }

    GameObject& row = ui::create(panel, "Buttons", {584, 96}, {0, -top + 88});
    ButtonParts cancel = dialog_button(row, *root, "CancelButton",
                                       {.width = 240,
                                        .height = 96,
                                        .fill = palette::CreamDeep,
                                        .line_width = 3,
                                        .radius = 22,
                                        .lip = palette::WoodLight},
                                       palette::Cocoa, "OnPressCancelButton");
    ButtonParts ok = dialog_button(row, *root, "OKButton",
                                   {.width = 240,
                                    .height = 96,
                                    .fill = palette::Caramel,
                                    .line_width = 3,
                                    .radius = 22,
                                    .lip = palette::CaramelDeep},
                                   palette::CreamLight, "OnPressOKButton");
    dialog.cancelButton = cancel.button;
    dialog.cancelButtonLabel = cancel.label;
    dialog.okButton = ok.button;
    dialog.okButtonLabel = ok.label;
    return root;
}

}  // namespace

engine::Sprite PanelSprite(const PanelLook& look) {
    const float lw = look.line_width;
    const float x = lw / 2, y = lw / 2;
    const float w = float(look.width) - lw, h = float(look.height) - lw;
    const std::string line = "stroke='" + hex(look.line) + "' stroke-width='" + num(lw) + "'";
    std::string svg = svg_open(look.width, look.height);
    // As 0 means no lip, pure black cannot be chosen as a lip colour.
    if (look.lip) {
        // The lip is the whole shape in the darker colour, the face over all but its bottom;
        // light from the top left leaves a short soft gloss on the face.
        const float lip = 7;
        svg += rounded(x, y, w, h, look.radius, "fill='" + hex(look.lip) + "'");
        svg += rounded(x, y, w, h - lip, look.radius, "fill='" + hex(look.fill) + "'");
        // The outline comes after both fills, which would otherwise cover its inner half.
        svg += rounded(x, y, w, h, look.radius, "fill='none' " + line);
        svg += "<path d='M" + num(x + look.radius) + " " + num(y + lw + 9) + " H" +
               num(x + look.radius + w * 0.2f) +
               "' stroke='#ffffff' stroke-opacity='0.5' stroke-width='5' stroke-linecap='round' "
               "fill='none'/>";
    } else {
        svg += rounded(x, y, w, h, look.radius, "fill='" + hex(look.fill) + "' " + line);
    }
    svg += "</svg>";
    return sprite_of_svg(svg, look.width, look.height);
}

engine::Sprite ShadowSprite(int width, int height, float radius, int margin) {
    // A 640 by 400 panel with margin 28 gives a 696 by 456 picture. The blur's deviation is 28 /
    // 2.5 = 11.2, so the shadow has nearly faded out at the picture's edge.
    const int w = width + 2 * margin, h = height + 2 * margin;
    std::string svg = svg_open(w, h);
    svg +=
        "<filter id='soft' x='-20%' y='-20%' width='140%' height='140%'>"
        "<feGaussianBlur stdDeviation='" +
        num(float(margin) / 2.5f) + "'/></filter>";
    svg += rounded(float(margin), float(margin), float(width), float(height), radius,
                   "fill='" + hex(palette::Cocoa) + "' fill-opacity='0.18' filter='url(#soft)'");
    svg += "</svg>";
    return sprite_of_svg(svg, w, h);
}

// The pieces are created from back to front: blocker, shadow, panel. The shadow lies 8 pixels
// lower, and its rectangle uses the same margin as its sprite, so the picture is not scaled. Its
// radius must match the panel's 28 for the corners to agree.
GameObject& Dialog_Frame(GameObject& root, int width, int height) {
    ui::create(root, "Blocker").add<ui::InputBlocker>().color = Color::rgb(palette::Cocoa, 0.4f);
    const int margin = 28;
    ui::create(root, "Shadow", {float(width + 2 * margin), float(height + 2 * margin)}, {0, -8})
        .add<ui::Image>(ShadowSprite(width, height, 28, margin))
        .raycast_target = false;
    GameObject& panel = ui::create(root, "Panel", {float(width), float(height)});
    panel.add<ui::Image>(PanelSprite({.width = width, .height = height, .radius = 28}));
    return panel;
}

void install_dialogs(engine::Engine& engine) {
    engine.register_template(AlertViewController::Template, [](engine::Engine&) {
        // The flag picks the 460 high layout with a title; false below picks the 400 high one
        // without.
        return build_dialog<AlertViewController>(true);
    });
    engine.register_template(MasegeAlertViewController::Template, [](engine::Engine&) {
        return build_dialog<MasegeAlertViewController>(false);
    });
}

}  // namespace whisk
