#pragma once
// Lays out the active children of its object in a grid of equal cells from the top-left corner,
// row by row (or column by column), at the end of every frame (FramePainter::settle), or at once
// with apply().
#include <memory>
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"

namespace engine::ui {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    friend bool operator==(const Padding&, const Padding&) = default;
};

class GridLayout : public Component {
  public:
    enum class Constraint { Flexible, FixedColumns, FixedRows };

    Vec2 cell_size{100, 100};
    Vec2 spacing;
    Padding padding;
    Constraint constraint = Constraint::Flexible;  // Flexible: as many columns as fit
    int constraint_count = 1;
    bool fill_columns_first = false;
    // Grows or shrinks the rectangle to hold every cell (its width with fixed rows, its height
    // otherwise).
    bool fit_content = false;

    ~GridLayout() override;

    void apply();

    // The grids on active objects, of every engine: the frame's layout visits these rather than
    // every object.
    static const std::vector<GridLayout*>& live() { return live_; }

    std::shared_ptr<Component> clone() const override {
        return std::make_shared<GridLayout>(*this);
    }
    bool is_behaviour() const override { return false; }

  protected:
    void on_enable() override { live_.push_back(this); }
    void on_disable() override;

  private:
    static inline std::vector<GridLayout*> live_;
};

}  // namespace engine::ui
