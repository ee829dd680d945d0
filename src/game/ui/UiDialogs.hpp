#pragma once
// The dialog templates and the toolkit's drawn pieces: rounded panels, pressable buttons and
// soft shadows in the game's palette (docs/art.md), drawn from vector shapes at the size they
// are shown, so that their corners never stretch.
#include <cstdint>

#include "engine/engine.hpp"
#include "engine/gfx/sprite.hpp"
#include "game/ui/Layers.hpp"
#include "game/ui/Palette.hpp"

namespace whisk {

// Dialogs draw over every screen canvas of the game.
inline constexpr int kDialogSortOrder = layer::Dialog;

// Registers the templates "Alert View" and "MasegeAlert View".
void install_dialogs(engine::Engine& engine);

struct PanelLook {
    int width = 100, height = 100;  // canvas pixels
    uint32_t fill = palette::CreamLight;
    uint32_t line = palette::Cocoa;
    float line_width = 4;
    float radius = 24;
    // A darker band along the bottom edge, as a button's lip; 0 for none.
    uint32_t lip = 0;
};

// The panel as a sprite the size of the panel, drawn once per look and kept.
engine::Sprite PanelSprite(const PanelLook& look);
// The soft shadow under a panel of that size: a sprite `margin` pixels larger on every side.
engine::Sprite ShadowSprite(int width, int height, float radius, int margin);
// The frame of a dialog on its root: a blocker that dims and covers the whole screen ("Blocker"),
// a soft shadow and the panel of that size ("Panel"), which it returns for the dialog's content.
engine::GameObject& Dialog_Frame(engine::GameObject& root, int width, int height);

}  // namespace whisk
