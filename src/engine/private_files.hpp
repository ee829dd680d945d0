#pragma once
// Files the game keeps for the player alone (shared pictures): in a folder only this user may
// enter, under names no one can know before they are made, each file made new and never
// written over.
#include <string>
#include <string_view>

namespace engine {

// Makes the folder (0700) when it is missing. False when the path holds something else: a
// file, or a link, which could lead the files elsewhere.
bool private_folder(const std::string& path);
// prefix, 16 hex digits from the system's random source, then suffix.
std::string unguessable_name(std::string_view prefix, std::string_view suffix);

}  // namespace engine
