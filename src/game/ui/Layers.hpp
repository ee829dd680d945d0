#pragma once
// The drawing order of the game scene's canvases, bottom first. The café floor itself is drawn in
// the world, through the main camera, between the negative layers and the others.
namespace whisk::layer {

inline constexpr int Cafe_UI = 1;     // the café's own signs, bubbles and panels
inline constexpr int Baito = 2;       // the part-timer's panel on the café
inline constexpr int Dish_Board = 3;  // the serving tables along the bottom of the café
inline constexpr int Screen = 5;      // the kitchen, map, cat room and credits, over the café
inline constexpr int Score = 8;       // money and café level along the top
inline constexpr int Menu = 10;       // the tab bar and the menu panel
inline constexpr int Banner = 14;     // the advert banner and the own-title banner
// The tutorial's dark mask with its hole: under the dialogue box, since a conversation may come
// while a pointing step waits and must be read and tapped over it.
inline constexpr int Tutorial = 18;
inline constexpr int Dialogue = 20;  // the dialogue box (CharBox_Put's default)
inline constexpr int Popup = 30;     // rewards and level-ups
inline constexpr int Dialog = 50;    // message boxes and alerts
// The tutorial's finger: over the message boxes, as some steps point at a dialog's button.
inline constexpr int Tutorial_Finger = 52;
inline constexpr int Debug = 55;        // the developer's debug menu, in debug builds
inline constexpr int Screen_Fade = 60;  // the switcher's fade and its input blocker
inline constexpr int Ad_Cover = 65;     // the loading cover while a full-screen advert opens
inline constexpr int Advert = 70;       // a full-screen advert
inline constexpr int Ending = 100;      // the cover that leads to the ending story

}  // namespace whisk::layer
