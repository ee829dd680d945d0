#pragma once
// The game's colours, as docs/art.md names them; screens built in code take theirs from here.
#include <cstdint>

namespace whisk::palette {

inline constexpr uint32_t Cocoa = 0x5a3e2b;  // every outline and line; never pure black
inline constexpr uint32_t Cream = 0xfbf3e6;
inline constexpr uint32_t CreamLight = 0xfffaf2;  // paper, boards, plates
inline constexpr uint32_t CreamDeep = 0xf6e6cf;
inline constexpr uint32_t Caramel = 0xd9a066;
inline constexpr uint32_t CaramelLight = 0xe8b27a;
inline constexpr uint32_t CaramelDeep = 0xb97a45;
inline constexpr uint32_t WoodLight = 0xc89468;
inline constexpr uint32_t WoodMid = 0xa8754c;
inline constexpr uint32_t WoodDark = 0x7e5436;
inline constexpr uint32_t Chalkboard = 0x4f5e55;  // drawn on in chalk
inline constexpr uint32_t Chalk = 0xf4efe6;
inline constexpr uint32_t Pink = 0xf4b6c2;  // cushions, the rug, the café points
inline constexpr uint32_t PinkDeep = 0xe99aa8;
inline constexpr uint32_t Coral = 0xe2887a;  // the chosen tab, marks that call for a look
inline constexpr uint32_t CoralRed = 0xc9454a;

}  // namespace whisk::palette
