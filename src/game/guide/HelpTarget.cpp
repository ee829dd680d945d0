#include "game/guide/HelpTarget.hpp"

#include <algorithm>
#include <utility>

#include "engine/ui/blocker.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace whisk {
namespace {

// Every mark of the run, in the order the marked controls woke; the gone ones read null and
// are dropped as the list is read.
std::vector<engine::Ref<HelpTarget>>& marks() {
    static std::vector<engine::Ref<HelpTarget>> all;
    return all;
}

}  // namespace

void HelpTarget::awake() {
    marks().emplace_back(this);
}

bool HelpTarget::Is(int nam) const {
    return std::find(_nam.begin(), _nam.end(), nam) != _nam.end();
}

bool HelpTarget::Pressable() const {
    if (!active_and_enabled() || !object().active_in_hierarchy()) return false;
    const auto* graphic = object().get<engine::ui::Graphic>();
    return !graphic || (graphic->enabled() && graphic->raycast_target);
}

bool HelpTarget::Uncovered() const {
    const auto* rect = object().get<engine::ui::RectTransform>();
    if (!rect) return false;
    const engine::Rect r = rect->world_bounds();
    for (const engine::ui::Graphic* hit :
         engine::ui::EventSystem::of(engine()).raycast_all({r.x + r.w / 2, r.y + r.h / 2})) {
        // The tutorial's own mask moves its hole to whichever control it points at.
        if (hit->object().get<engine::ui::HoleMask>()) continue;
        return &hit->object() == &object() || hit->object().is_descendant_of(object());
    }
    return false;
}

HelpTarget* HelpTarget::Find(const engine::Engine& eng, int nam) {
    auto& all = marks();
    std::erase_if(all, [](const engine::Ref<HelpTarget>& t) { return !t; });
    HelpTarget* first = nullptr;
    for (const auto& ref : all) {
        HelpTarget* t = ref.get();
        if (&t->engine() != &eng || !t->Is(nam) || !t->Pressable()) continue;
        // Of controls that overlap (a pile of dish tokens), the one a finger would touch.
        if (t->Uncovered()) return t;
        if (!first) first = t;
    }
    return first;
}

HelpTarget& Help_Target(engine::GameObject& o, std::vector<int> nam, HelpTarget::Advance advance) {
    HelpTarget* mark = o.get<HelpTarget>();
    if (!mark) mark = &o.add<HelpTarget>();
    mark->_nam = std::move(nam);
    mark->_advance = advance;
    return *mark;
}

HelpTarget& Help_Target(engine::GameObject& o, int nam, HelpTarget::Advance advance) {
    return Help_Target(o, std::vector<int>{nam}, advance);
}

}  // namespace whisk
