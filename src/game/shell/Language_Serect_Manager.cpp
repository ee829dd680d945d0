#include "game/shell/Language_Serect_Manager.hpp"

#include "engine/ui/blocker.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/LanguageChoice.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"

namespace whisk {

Language_Serect_Manager::Language_Serect_Manager(engine::ObjectRef canvas,
                                                 std::vector<engine::ObjectRef> chk_mark)
    : _canvas(std::move(canvas)), _chk_mark(std::move(chk_mark)) {
    answer("Btn_Open", &Language_Serect_Manager::Btn_Open);
    answer("Btn_Exit", &Language_Serect_Manager::Btn_Exit);
    // A language outside the tables would be stored and show every text empty.
    answer("Btn_Serect", &Language_Serect_Manager::Btn_Serect,
           engine::ArgRange{0, static_cast<double>(kLanguageNames.size() - 1)});
}

void Language_Serect_Manager::start() {
    if (_canvas) _canvas->set_active(false);
    serect_language();
    _serect_language = engine().store().get_int(kMyWordKey);
}

void Language_Serect_Manager::serect_language() {
    const int stored = engine().store().get_int(kMyWordKey);
    for (size_t i = 0; i < _chk_mark.size(); ++i) {
        if (_chk_mark[i]) _chk_mark[i]->set_active(static_cast<int>(i) == stored);
    }
}

void Language_Serect_Manager::Btn_Open() {
    if (_canvas) _canvas->set_active(true);
}

void Language_Serect_Manager::Btn_Serect(int nam) {
    auto& store = engine().store();
    store.set_int(kMyWordKey, nam);
    Word_Change(nam);
    store.flush();
    serect_language();
}

void Language_Serect_Manager::Btn_Exit() {
    if (_canvas) _canvas->set_active(false);
    if (engine().store().get_int(kMyWordKey) != _serect_language) engine().load_scene("Loding");
}

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

const Color kBoardCream = Color::rgb(palette::CreamLight);

// The dialogue board (700 x 250) is cut into three rows: its top and bottom 80 pixels, with the
// rounded frame's corners and the paw print, and the 90 pixels between them, five stitches of the
// frame's dashed seam. Repeating that middle band grows the board to any height in steps of 90
// without stretching its frame or its stitching.
constexpr float kBoodWidth = 700, kBoodHeight = 250;
constexpr float kBoodCap = 80, kBoodBand = 90;
constexpr float kBoardScale = 0.9f;
constexpr int kBoardBands = 8;

// A region of the board's sprite, given in the board's own pixels from its top-left corner.
engine::Sprite board_piece(const engine::Sprite& bood, float x, float y, float w, float h) {
    engine::Sprite piece = bood;
    const float f = bood.rect.w / kBoodWidth;  // texture pixels per board pixel
    piece.rect = {bood.rect.x + x * f, bood.rect.y + y * f, w * f, h * f};
    return piece;
}

GameObject& board(GameObject& parent, const engine::Sprite& bood, Vec2 position) {
    const float height = (2 * kBoodCap + kBoardBands * kBoodBand) * kBoardScale;
    GameObject& o = ui::create(parent, "Board", {kBoodWidth * kBoardScale, height}, position);
    if (!bood) {
        layout::Look(o, {}).color = kBoardCream;
        return o;
    }
    const float columns[3][2] = {
        {0, kBoodCap}, {kBoodCap, kBoodWidth - 2 * kBoodCap}, {kBoodWidth - kBoodCap, kBoodCap}};
    struct Row {
        float from, size;
    };
    std::vector<Row> rows{{0, kBoodCap}};
    for (int b = 0; b < kBoardBands; ++b) rows.push_back({kBoodCap, kBoodBand});
    rows.push_back({kBoodHeight - kBoodCap, kBoodCap});

    float top = height / 2;
    for (const Row& row : rows) {
        const float h = row.size * kBoardScale;
        for (const auto& column : columns) {
            const float w = column[1] * kBoardScale;
            const float left = (column[0] - kBoodWidth / 2) * kBoardScale;
            GameObject& piece = ui::create(o, "Piece", {w, h}, {left + w / 2, top - h / 2});
            layout::Look(piece, board_piece(bood, column[0], row.from, column[1], row.size));
        }
        top -= h;
    }
    return o;
}

ui::Text& caption(GameObject& o, std::string text, float size) {
    return layout::Label(o, std::move(text), size, palette::Cream, true);
}

// A name plate, as the title's start button wears.
GameObject& plate(GameObject& parent, std::string name, Vec2 position) {
    GameObject& o = ui::create(parent, std::move(name), {330, 86}, position);
    o.add<ui::Image>(MySpriteSheetManager::Picture("Bood", "Bood_Name"));
    return o;
}

}  // namespace

Language_Serect_Manager& Language_Serect_Put(engine::Engine& eng, GameObject& title_canvas,
                                             const BuildContext& ctx) {
    GameObject& manager = eng.create("Language_Serect_Manager");

    // Across from the sound switch; only the globe shows, the clear square takes the taps.
    GameObject& open = ui::create(title_canvas, "Btn_Open", {96, 96}, {-292, 572});
    open.add<ui::Image>().color = Color::rgb(palette::CreamLight, 0);
    layout::Picture(ui::create(open, "Mark", {80, 80}), "UI", "Btn_Gengo");
    layout::Button(open, ctx, manager, "Btn_Open");

    // Hidden from the start, so the title's first frame never shows it.
    GameObject& panel = ui::create_canvas(eng, "Language_Serect", 10).object();
    panel.set_active(false);
    // Dims the title and keeps its buttons from being pressed while the panel is open.
    panel.create_child("Cover").add<ui::InputBlocker>().color = Color::rgb(palette::Cocoa, 0.55f);
    GameObject& card = board(panel, MySpriteSheetManager::Picture("Bood", "Bood"), {0, 20});

    std::vector<engine::ObjectRef> marks;
    for (int i = 0; i < static_cast<int>(kLanguageNames.size()); ++i) {
        GameObject& row = plate(card, "Btn_Serect_" + std::to_string(i),
                                {0, 300.f - 100.f * static_cast<float>(i)});
        layout::Button(row, ctx, manager, "Btn_Serect", i);
        // Each name in the face of its own language.
        caption(ui::create(row, "Name", {250, 70}, {12, -2}), std::string(kLanguageNames[i]), 36)
            .language = i;
        GameObject& mark = ui::create(row, "Chk_Mark", {52, 52}, {-114, 0});
        layout::Look(mark, MySpriteSheetManager::Picture("UI", "Coin_Cafe"));
        marks.push_back(mark.ref());
    }
    GameObject& exit = plate(card, "Btn_Exit", {0, -250});
    layout::Button(exit, ctx, manager, "Btn_Exit");
    caption(ui::create(exit, "Label", {250, 70}, {0, -2}), Language1::Gengo(2), 36);  // "Close"

    return manager.add<Language_Serect_Manager>(panel.ref(), std::move(marks));
}

}  // namespace whisk
