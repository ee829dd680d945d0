/*
 * Keeps a grid of pages centred and snapped, and keeps the row of marks in step. UpdateView
 * derives the grid's padding from the view size, at the start and again after a resize. The end of
 * a drag picks a page, records the start, the destination and a timed curve, and sets isAnimating;
 * update then moves the content until the curve's last key. A new drag clears that flag, which
 * hands the content back to the finger.
 */
#include "game/ui/PagingScroll.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/grid_layout.hpp"
#include "engine/ui/rect_transform.hpp"

namespace whisk {
namespace {

// To the nearest whole number, halves to the even neighbour.
float round_half_even(float v) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(v);
}

}  // namespace

void PageControl::start() {
    if (engine::ui::Toggle* base = indicatorBase.get()) base->object().set_active(false);
}

void PageControl::SetNumberOfPages(int number) {
    engine::ui::Toggle* base = indicatorBase.get();
    // Copies become siblings of the template, so a template without a parent has nowhere to put
    // them.
    if (!base || !base->object().parent()) return;
    engine::GameObject& original = base->object();
    while (static_cast<int>(indicators.size()) < number) {
        auto copy = original.clone();
        // The template was hidden in start, so its clone must be switched on explicitly.
        copy->set_active(true);
        copy->transform().local_scale = original.transform().local_scale;
        auto* toggle = copy->get<engine::ui::Toggle>();
        original.parent()->add_child(std::move(copy));
        if (toggle) toggle->set_is_on(false);
        indicators.emplace_back(toggle);
    }
    while (static_cast<int>(indicators.size()) > number) {
        if (engine::ui::Toggle* last = indicators.back().get()) last->object().destroy();
        // The entry goes even when its mark is already gone; otherwise the loop would never end.
        indicators.pop_back();
    }
}

void PageControl::SetCurrentPage(int index) {
    if (index < 0 || index > static_cast<int>(indicators.size()) - 1) return;
    if (engine::ui::Toggle* t = indicators[static_cast<size_t>(index)].get()) t->set_is_on(true);
}

engine::ui::ScrollRect* PagingScrollViewController::CachedScrollRect() {
    if (!cachedScrollRect_) cachedScrollRect_ = object().get<engine::ui::ScrollRect>();
    return cachedScrollRect_.get();
}

void PagingScrollViewController::start() {
    UpdateView();
    if (PageControl* pages = pageControl.get()) {
        // The marks always show five pages, however many the content holds.
        pages->SetNumberOfPages(5);
        pages->SetCurrentPage(0);
    }
}

void PagingScrollViewController::UpdateView() {
    currentViewRect = CachedRectTransform().rect();
    engine::ui::ScrollRect* scroll = CachedScrollRect();
    engine::ui::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    auto* grid = content ? content->object().get<engine::ui::GridLayout>() : nullptr;
    if (!grid) return;
    // Half the space left over goes on each side: a view 640 wide with 400-wide cells gets 120.
    const float side = round_half_even((currentViewRect.w - grid->cell_size.x) * 0.5f);
    const float edge = round_half_even((currentViewRect.h - grid->cell_size.y) * 0.5f);
    grid->padding = {side, side, edge, edge};
}

void PagingScrollViewController::late_update() {
    engine::Rect now = CachedRectTransform().rect();
    if (now.w != currentViewRect.w || now.h != currentViewRect.h) UpdateView();
}

void PagingScrollViewController::on_begin_drag(const engine::ui::PointerEvent&) {
    // Without this, update would keep writing the snap position while the finger drags.
    isAnimating = false;
}

void PagingScrollViewController::on_end_drag(const engine::ui::PointerEvent& e) {
    engine::ui::ScrollRect* scroll = CachedScrollRect();
    engine::ui::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    auto* grid = content ? content->object().get<engine::ui::GridLayout>() : nullptr;
    if (!grid) return;
    // Leftover scroll motion would compete with the snap that update is about to play.
    scroll->stop_movement();

    // Negative because the content moves left as pages advance. With cells of 400 and spacing of
    // 20 this is -420, so a content x of -900 gives 2.14 and rounds to page 2.
    const float page = -(grid->cell_size.x + grid->spacing.x);
    engine::Vec2 at = content->anchored_position();
    int index = static_cast<int>(round_half_even(at.x / page));
    if (index == prevPageIndex && std::abs(e.delta.x) >= 4) {
        // A flick that would stay on its page turns it.
        at.x += e.delta.x;
        content->set_anchored_position(at);
        // Moving left goes forward: on page 2, a last delta of -6 selects page 3.
        index += e.delta.x <= 0 ? 1 : -1;
    }
    int cells = 0;
    // Children already destroyed can still be in the list, and they must not count as pages.
    for (const auto& child : content->object().children()) cells += child->destroyed() ? 0 : 1;
    // The lower bound is applied last, so empty content gives min(index, -1) and then page 0. A
    // flick past the last page settles back on it.
    index = std::max(0, std::min(index, cells - 1));

    prevPageIndex = index;
    destPosition = {page * static_cast<float>(index), at.y};
    initialPosition = at;
    const auto now = static_cast<float>(engine().time().time);
    // The curve's time axis is engine time and its value is the fraction travelled, so update can
    // evaluate it at the current time directly.
    animationCurve =
        engine::HermiteCurve({now, 0, key1InTangent, key1OutTangent},
                             {now + animationDuration, 1, key2InTangent, key2OutTangent});
    isAnimating = true;
    if (PageControl* pages = pageControl.get()) pages->SetCurrentPage(index);
}

void PagingScrollViewController::update() {
    if (!isAnimating) return;
    engine::ui::ScrollRect* scroll = CachedScrollRect();
    engine::ui::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) return;
    const auto now = static_cast<float>(engine().time().time);
    if (now >= animationCurve.last().time) {
        // Sets the exact destination, so the content rests on the page whatever the last frame's
        // timing was.
        content->set_anchored_position(destPosition);
        isAnimating = false;
    } else {
        // With flat tangents a quarter of the time covers about 0.156 of the way: from -300 to
        // -420, the content is then at -318.75.
        content->set_anchored_position(initialPosition + (destPosition - initialPosition) *
                                                             animationCurve.evaluate(now));
    }
}

}  // namespace whisk
