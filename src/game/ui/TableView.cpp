/*
 * Builds the objects a list stands on, a clipped view with a scrolling content and a template cell
 * inside it, and caches each piece's rectangle.
 */
#include "game/ui/TableView.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

namespace whisk {

engine::ui::RectTransform& ViewController::CachedRectTransform() {
    if (engine::ui::RectTransform* rt = cachedRectTransform_.get()) return *rt;
    engine::ui::RectTransform& rt = engine::ui::rect_of(object());
    cachedRectTransform_ = &rt;
    return rt;
}

engine::GameObject& CreateScrollView(engine::GameObject& parent, std::string name,
                                     engine::Vec2 size, engine::Vec2 position) {
    engine::GameObject& view = engine::ui::create(parent, std::move(name), size, position);
    // Clear, but it takes the drags that land between the cells.
    view.add<engine::ui::Image>().color = {1, 1, 1, 0};
    view.add<engine::ui::RectMask>();
    engine::GameObject& content = engine::ui::create(view, "Content");
    auto& crt = *content.get<engine::ui::RectTransform>();
    crt.set_anchors({0, 1}, {1, 1});
    crt.set_pivot({0.5f, 1});
    // The anchors span the view's width, so a zero delta means exactly that width; the height
    // stays 0 until UpdateContentSize adds up the rows.
    crt.set_size_delta({0, 0});
    crt.set_anchored_position({0, 0});
    auto& scroll = view.add<engine::ui::ScrollRect>();
    // CreateTableView reads this link straight after the call to place the template cell.
    scroll.content = &crt;
    scroll.horizontal = false;
    return view;
}

engine::GameObject& CreateCellObject(engine::GameObject& content, float height, float inset) {
    engine::GameObject& cell = engine::ui::create(content, "Cell");
    auto& rt = *cell.get<engine::ui::RectTransform>();
    rt.set_anchors({0, 1}, {1, 1});
    rt.set_pivot({0.5f, 1});
    // Width counts relative to the content's: an inset of 10 gives -20, which the centred pivot
    // splits into 10 on each side.
    rt.set_size_delta({-2 * inset, height});
    rt.set_anchored_position({0, 0});
    return cell;
}

}  // namespace whisk
