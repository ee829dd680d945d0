/*
 * Fills a text element at start with the Language1 label whose number stands in its object's name.
 */
#include "game/catalogue/Word1.hpp"

#include <charconv>

#include "engine/ui/text.hpp"
#include "game/catalogue/Language1.hpp"

namespace whisk {

void Word1::start() {
    if (auto* text = object().get<engine::ui::Text>()) text->text = Word_Text(object().name());
}

std::optional<int> Word_Label(std::string_view object_name) {
    const size_t sep = object_name.find('_');
    if (sep == std::string_view::npos) return std::nullopt;
    std::string_view piece = object_name.substr(sep + 1);
    // Only the part up to the next underscore counts: "Label_37_2" gives 37, while "Label_37b"
    // gives nothing because the number must fill the whole piece.
    piece = piece.substr(0, piece.find('_'));
    int n = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), n);
    if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size()) {
        return std::nullopt;
    }
    return n;
}

std::string Word_Text(std::string_view object_name) {
    const auto n = Word_Label(object_name);
    return n ? Language1::Gengo(*n) : "null?";
}

}  // namespace whisk
