#pragma once
// The game's lists: a vertically scrolling table that keeps only as many row views ("cells")
// alive as its visible band needs and binds the cells that scroll out of the band to the rows
// that scroll into it. Every list is three classes: a plain row-data type T, a cell deriving
// from TableViewCell<T> that shows one row, and a controller deriving from
// TableViewController<T> that fills `tableData`, gives each row's height and answers a pressed
// cell.
//
// How a list is put together:
// - the controller sits on the scroll view's object, whose rectangle is the visible area;
// - the scroll content is anchored to the view's top with its pivot at its top, so that its
//   anchored y is how far the list has scrolled;
// - the template cell (`cellBase`) is a child of the content, anchored to the content's top.
//   It carries the concrete cell and a button. The cell overrides clone(), since every cell is
//   a copy of the template, and finds its labels below its own object, since a copy's
//   references still point into the template. The button gives a press its look and holds it,
//   so that the press reaches the controller's OnPressCell.
// Content coordinates have y growing upward: row 0's top edge lies at -padding.top and rows
// stack downward, spacingHeight apart.
#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace whisk {

// Margins inside a rectangle, in whole canvas pixels.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// The common base of the toolkit's screen pieces: lists, cells and dialogs.
class ViewController : public engine::Component {
  public:
    ViewController() = default;
    // A copy looks its own rectangle up again.
    ViewController(const ViewController& other) : engine::Component(other) {}

    // The piece's own rectangle, looked up on first use and kept.
    engine::ui::RectTransform& CachedRectTransform();

    virtual std::string Title() const { return {}; }
    virtual void Title(const std::string& /*title*/) {}

  private:
    engine::Ref<engine::ui::RectTransform> cachedRectTransform_;
};

template <typename T>
class TableViewController;

// What every list shows of itself whatever its rows hold, so that tools (the runner's `row`) can
// find the cell of a row and scroll to it as a finger would.
class TableViewRows : public ViewController {
  public:
    virtual int RowCount() const = 0;
    // The live cell showing data row `index`, or null when no cell shows it now.
    virtual engine::GameObject* CellOfRow(int index) = 0;
    // The row's top and bottom edges in content coordinates (y up, row 0's top at -padding.top).
    virtual engine::Vec2 RowEdges(int index) = 0;
};

template <typename T>
class TableViewCell : public ViewController, public engine::ui::PointerClickHandler {
  public:
    // The row this cell shows now; outside the rows while the cell is hidden.
    int DataIndex = 0;

    float Height() { return CachedRectTransform().size().y; }
    // Keeps the width.
    void SetHeight(float height) {
        engine::ui::RectTransform& rt = CachedRectTransform();
        rt.set_size({rt.size().x, height});
    }
    // The anchored position with y moved to the top (or bottom) edge.
    engine::Vec2 Top() {
        engine::ui::RectTransform& rt = CachedRectTransform();
        engine::Rect r = rt.rect();
        engine::Vec2 p = rt.anchored_position();
        return {p.x, p.y + r.y + r.h};
    }
    engine::Vec2 Bottom() {
        engine::ui::RectTransform& rt = CachedRectTransform();
        engine::Vec2 p = rt.anchored_position();
        return {p.x, p.y + rt.rect().y};
    }
    // Moves the cell so that its top (or bottom) edge lies at p.y, at anchored x p.x.
    void SetTop(engine::Vec2 p) {
        engine::ui::RectTransform& rt = CachedRectTransform();
        engine::Rect r = rt.rect();
        rt.set_anchored_position({p.x, p.y - (r.y + r.h)});
    }
    void SetBottom(engine::Vec2 p) {
        engine::ui::RectTransform& rt = CachedRectTransform();
        rt.set_anchored_position({p.x, p.y - rt.rect().y});
    }

    // Shows one row.
    virtual void UpdateContent(const T& /*itemData*/) {}

    // A press on the cell is its controller's OnPressCell, as long as the cell's button can
    // be pressed.
    void on_pointer_click(const engine::ui::PointerEvent& /*e*/) override {
        if (auto* button = object().template get<engine::ui::Selectable>()) {
            if (!button->can_interact()) return;
        }
        if (auto* controller = object().template get_in_parent<TableViewController<T>>()) {
            controller->OnPressCell(*this);
        }
    }
};

template <typename T>
class TableViewController : public TableViewRows {
  public:
    using Cell = TableViewCell<T>;

    std::vector<T> tableData;
    RectOffset padding;
    float spacingHeight = 4;
    // The template cell inside the scroll content: hidden at start, copied for every cell.
    engine::ObjectRef cellBase;
    // The live cells, top to bottom. They live as long as the list: never destroyed, only
    // bound again, shown or hidden.
    std::list<Cell*> cells;
    // The visible band in content coordinates: y is its top edge, it reaches down to y - h.
    engine::Rect visibleRect;
    // Widens the band beyond the visible area.
    RectOffset visibleRectPadding;
    engine::Vec2 prevScrollPos;

    // The scroll view on the same object, looked up on first use and kept.
    engine::ui::ScrollRect* CachedScrollRect() {
        if (!cachedScrollRect_) cachedScrollRect_ = object().template get<engine::ui::ScrollRect>();
        return cachedScrollRect_.get();
    }

    // The scroll view's value-changed notification: the normalised position, y 1 at the top of
    // the content and 0 at its bottom.
    void OnScrollPosChanged(engine::Vec2 scrollPos) {
        if (refused_) return;
        UpdateVisibleRect();
        ReuseCells(scrollPos.y < prevScrollPos.y ? 1 : -1);
        prevScrollPos = scrollPos;
    }

    // A cell of this list was pressed; the row is tableData[cell.DataIndex].
    virtual void OnPressCell(Cell& /*cell*/) {}

    int RowCount() const override { return static_cast<int>(tableData.size()); }

    engine::GameObject* CellOfRow(int index) override {
        for (Cell* c : cells) {
            if (c->DataIndex == index && c->object().active_self()) return &c->object();
        }
        return nullptr;
    }

    engine::Vec2 RowEdges(int index) override {
        float top = -static_cast<float>(padding.top);
        for (int i = 0; i < index; ++i) top -= CellHeightAtIndex(i) + spacingHeight;
        return {top, top - CellHeightAtIndex(index)};
    }

  protected:
    // The creation hook; concrete lists run this first.
    void awake() override {}
    virtual float CellHeightAtIndex(int /*index*/) { return 0; }
    // The start hook; concrete lists run this first, then fill their rows.
    void start() override {
        if (engine::GameObject* base = cellBase.get()) base->set_active(false);
        if (engine::ui::ScrollRect* scroll = CachedScrollRect()) {
            engine::Ref<TableViewController> self(this);
            scroll->on_value_changed([self](engine::Vec2 p) {
                if (TableViewController* c = self.get()) c->OnScrollPosChanged(p);
            });
        }
    }

    // Lays the list out again after tableData changed.
    void UpdateContents() {
        if (!UpdateContentSize()) {
            refused_ = true;
            for (Cell* c : cells) c->object().set_active(false);
            return;
        }
        refused_ = false;
        UpdateVisibleRect();
        if (cells.empty()) {
            int row = 0;
            float top = 0;
            if (FirstVisibleRow(row, top)) {
                if (Cell* c = CreateCellForIndex(row)) c->SetTop({0, top});
            }
        } else if (cells.front()->DataIndex >= RowCount()) {
            // Fewer rows than the first cell's row: the old scroll would show only hidden
            // cells, so the list starts again from its top.
            RestartFromTop();
        } else {
            Rechain(cells.front()->DataIndex, std::nullopt);
        }
        FillVisibleRectWithCells();
    }

    // Sizes the content to hold every row; false (with an error) when some row's height plus
    // the spacing is not positive, as cells could then never leave the band.
    bool UpdateContentSize() {
        float height = static_cast<float>(padding.top + padding.bottom);
        const int rows = RowCount();
        for (int i = 0; i < rows; ++i) {
            const float h = CellHeightAtIndex(i);
            if (h + spacingHeight <= 0) {
                engine::log("table view ", object().name(), ": row ", i, " is ", h,
                            " high with a spacing of ", spacingHeight,
                            "; a list needs every row's height plus the spacing above 0");
                return false;
            }
            height += h;
        }
        if (rows > 0) height += spacingHeight * static_cast<float>(rows - 1);
        if (engine::ui::RectTransform* content = Content()) {
            content->set_size({content->size().x, height});
        }
        return true;
    }

    void UpdateVisibleRect() {
        engine::ui::RectTransform* content = Content();
        engine::Vec2 at = content ? content->anchored_position() : engine::Vec2{};
        engine::Vec2 size = CachedRectTransform().size();
        visibleRect.x = at.x + static_cast<float>(visibleRectPadding.left);
        visibleRect.y = static_cast<float>(visibleRectPadding.top) - at.y;
        visibleRect.w =
            size.x + static_cast<float>(visibleRectPadding.left + visibleRectPadding.right);
        visibleRect.h =
            size.y + static_cast<float>(visibleRectPadding.top + visibleRectPadding.bottom);
    }

    // A copy of the template under the content, bound to the row and put at the end of the
    // chain; null (with an error) when the template carries no cell that can be copied.
    Cell* CreateCellForIndex(int index) {
        engine::GameObject* base = cellBase.get();
        if (!base || !base->parent()) return nullptr;
        auto copy = base->clone();
        copy->set_active(true);
        // Under the template's own parent the copy keeps the template's layout as it is.
        engine::GameObject& placed = base->parent()->add_child(std::move(copy));
        Cell* cell = placed.template get<Cell>();
        if (!cell) {
            engine::log("table view ", object().name(), ": the template cell ", base->name(),
                        " has no cell that can be copied");
            placed.destroy();
            return nullptr;
        }
        UpdateCellForIndex(*cell, index);
        cells.push_back(cell);
        return cell;
    }

    void UpdateCellForIndex(Cell& cell, int index) {
        cell.DataIndex = index;
        if (index < 0 || index > RowCount() - 1) {
            cell.object().set_active(false);
            return;
        }
        cell.object().set_active(true);
        cell.UpdateContent(tableData[static_cast<size_t>(index)]);
        cell.SetHeight(CellHeightAtIndex(index));
    }

    void FillVisibleRectWithCells() {
        if (cells.empty()) return;
        Cell* last = cells.back();
        const float band_bottom = visibleRect.y - visibleRect.h;
        while (last->DataIndex + 1 < RowCount() &&
               last->Bottom().y - spacingHeight >= band_bottom) {
            engine::Vec2 below = last->Bottom();
            Cell* next = CreateCellForIndex(last->DataIndex + 1);
            if (!next) return;
            next->SetTop({below.x, below.y - spacingHeight});
            last = next;
        }
    }

    // direction > 0: the list moves towards its end, cells wholly above the band go to the
    // bottom; direction < 0: cells wholly below the band go to the top. Cells bound beyond
    // either end are hidden but keep their place in the chain, so scrolling back binds them
    // to real rows again.
    void ReuseCells(int direction) {
        if (cells.empty() || direction == 0) return;
        if (direction > 0) {
            while (cells.front()->Bottom().y > visibleRect.y) {
                Cell* cell = cells.front();
                Cell* last = cells.back();
                // Read before binding: the cell may be the last one itself.
                const engine::Vec2 below = last->Bottom();
                const int row = last->DataIndex + 1;
                UpdateCellForIndex(*cell, row);
                cell->SetTop({below.x, below.y - spacingHeight});
                cells.pop_front();
                cells.push_back(cell);
            }
            FillVisibleRectWithCells();
        } else {
            const float band_bottom = visibleRect.y - visibleRect.h;
            while (cells.back()->Top().y < band_bottom) {
                Cell* cell = cells.back();
                Cell* first = cells.front();
                const engine::Vec2 above = first->Top();
                const int row = first->DataIndex - 1;
                UpdateCellForIndex(*cell, row);
                cell->SetBottom({above.x, above.y + spacingHeight});
                cells.pop_back();
                cells.push_front(cell);
            }
        }
    }

  private:
    engine::ui::RectTransform* Content() {
        engine::ui::ScrollRect* scroll = CachedScrollRect();
        return scroll ? scroll->content.get() : nullptr;
    }

    // The first row that overlaps the band, with its top edge. A row taller than the band
    // overlaps it without either edge inside.
    bool FirstVisibleRow(int& row, float& top) {
        const float band_top = visibleRect.y;
        const float band_bottom = visibleRect.y - visibleRect.h;
        float t = -static_cast<float>(padding.top);
        for (int i = 0; i < RowCount(); ++i) {
            const float bottom = t - CellHeightAtIndex(i);
            if (t >= band_bottom && bottom <= band_top) {
                row = i;
                top = t;
                return true;
            }
            t = bottom - spacingHeight;
        }
        return false;
    }

    // Binds the chain again from `row` down: the first cell at `top`, or where it stands.
    void Rechain(int row, std::optional<float> top) {
        Cell* prev = nullptr;
        for (Cell* c : cells) {
            if (!prev) {
                UpdateCellForIndex(*c, row);
                if (top) c->SetTop({c->Top().x, *top});
            } else {
                UpdateCellForIndex(*c, prev->DataIndex + 1);
                engine::Vec2 below = prev->Bottom();
                c->SetTop({below.x, below.y - spacingHeight});
            }
            prev = c;
        }
    }

    void RestartFromTop() {
        if (engine::ui::ScrollRect* scroll = CachedScrollRect()) scroll->stop_movement();
        if (engine::ui::RectTransform* content = Content()) {
            content->set_anchored_position({content->anchored_position().x, 0});
        }
        UpdateVisibleRect();
        int row = 0;
        float top = 0;
        if (FirstVisibleRow(row, top)) {
            Rechain(row, top);
        } else {
            for (Cell* c : cells) UpdateCellForIndex(*c, RowCount());
        }
    }

    engine::Ref<engine::ui::ScrollRect> cachedScrollRect_;
    bool refused_ = false;
};

// Lists built in code. The scroll view: a rectangle of `size` at `position` from the parent's
// centre, clipped, taking drags over its whole area and scrolling vertically, with its content.
engine::GameObject& CreateScrollView(engine::GameObject& parent, std::string name,
                                     engine::Vec2 size, engine::Vec2 position = {});
// The template cell "Cell" under a scroll view's content: `height` high, as wide as the
// content less `inset` on each side, anchored to the content's top.
engine::GameObject& CreateCellObject(engine::GameObject& content, float height, float inset = 0);

// A scroll view with the list's controller on it and a template cell carrying the list's cell;
// the caller gives the template its looks before the first frame.
template <typename Controller, typename Cell>
Controller& CreateTableView(engine::GameObject& parent, std::string name, engine::Vec2 size,
                            engine::Vec2 position, float cell_height, float cell_inset = 0) {
    engine::GameObject& view = CreateScrollView(parent, std::move(name), size, position);
    Controller& list = view.add<Controller>();
    engine::GameObject& base = CreateCellObject(
        view.get<engine::ui::ScrollRect>()->content->object(), cell_height, cell_inset);
    base.add<Cell>();
    list.cellBase = &base;
    return list;
}

}  // namespace whisk
