#pragma once
// A horizontal scroller that snaps to whole pages, and the row of page marks under it.
//
// The scroller sits on the scroll view's object; the scroll content, anchored at its left,
// carries a grid layout whose cell size and spacing make a page, and the scroller sets the
// grid's margins so that one cell sits centred in the view. When a drag ends the content eases
// to the nearest page along a two-key Hermite curve; a flick (a last move of 4 pixels or more)
// that would stay on the same page turns it instead.
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/tween/hermite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/ui/TableView.hpp"

namespace whisk {

class PageControl : public engine::Component {
  public:
    // The template mark, hidden before the control's first frame; every page gets a copy.
    engine::Ref<engine::ui::Toggle> indicatorBase;
    std::vector<engine::Ref<engine::ui::Toggle>> indicators;

    // Adds switched-off copies of the template, or removes marks from the end.
    void SetNumberOfPages(int number);
    // Switches that page's mark on; an index outside the marks does nothing. Whether the others
    // go off is up to the marks' toggle group.
    void SetCurrentPage(int index);

  protected:
    void start() override;
};

class PagingScrollViewController : public ViewController,
                                   public engine::ui::BeginDragHandler,
                                   public engine::ui::EndDragHandler {
  public:
    float animationDuration = 0.3f;  // seconds
    // The snap curve's slopes (value per second) at its two keys; all 0 ease in and out.
    float key1InTangent = 0;
    float key1OutTangent = 0;
    float key2InTangent = 0;
    float key2OutTangent = 0;
    engine::Ref<PageControl> pageControl;
    bool isAnimating = false;
    engine::Vec2 destPosition;
    engine::Vec2 initialPosition;
    engine::HermiteCurve animationCurve;
    int prevPageIndex = 0;
    engine::Rect currentViewRect;

    // The scroll view on the same object, looked up on first use and kept.
    engine::ui::ScrollRect* CachedScrollRect();

    // Centres one grid cell in the view.
    void UpdateView();

    void on_begin_drag(const engine::ui::PointerEvent& e) override;
    void on_end_drag(const engine::ui::PointerEvent& e) override;

  protected:
    void start() override;
    void update() override;
    void late_update() override;

  private:
    engine::Ref<engine::ui::ScrollRect> cachedScrollRect_;
};

}  // namespace whisk
