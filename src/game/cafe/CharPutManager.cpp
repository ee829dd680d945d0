/*
 * Turns the clock's seat and cat tables into figures, and hands a picked dish to the customer it
 * is dropped on. Cats are put out when the view starts, while customers are also looked for on
 * each update, so one who arrives later gets a figure too. A drop goes from the seat's area
 * through Drop_Kyaku to Serve, which remembers the frame of its last delivery.
 */
#include "game/cafe/CharPutManager.hpp"

#include "engine/engine.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/cafe/Kyaku.hpp"
#include "game/cafe/MenuTyumon.hpp"
#include "game/screens/MenuRyouri.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {
namespace {

using T = CafeTimeManger;

size_t at(int i) {
    return static_cast<size_t>(i);
}

}  // namespace

void CharPutManager::start() {
    _cafeTimeManger = engine().find_component<CafeTimeManger>();
    _menuTyumonMangaer = engine().find_component<MenuTyumonMangaer>();
    _hukidashiMangaer = engine().find_component<HukidashiMangaer>();
    _serect_Ryouri = engine().find_component<Serect_Ryouri>();
    if (!_ryouriGloop) _ryouriGloop = object().get_in_children<RyouriGloop>();
    // The clock has to be found before this, since both Put calls return at once without it.
    cat_Put();
    kyaku_Put();
}

void CharPutManager::update() {
    kyaku_Put();
}

void CharPutManager::cat_Put() {
    if (!_cafeTimeManger) return;
    engine::GameObject* parent = _catGloop.get();
    if (!parent) return;
    for (int i = 0; i < T::Slots && at(i) < DateManager::N_Seki.size(); ++i) {
        const int c = DateManager::N_Seki[at(i)];
        // A slot with a negative number, or one that still has its figure, is passed over, so
        // calling this again makes no duplicates.
        if (c < 0 || at(c) >= _catPre.size() || _catObj[at(i)]) continue;
        const int spot = T::N_Target[at(i)];
        if (spot < 0 || spot >= T::Spots) continue;
        engine::GameObject* figure = engine().instantiate(_catPre[at(c)], parent);
        if (!figure) continue;
        figure->set_name("Neko" + std::to_string(i));
        // Cat_ikisaki turns the cat's spot into a waypoint number; if that lies outside _target,
        // the figure stays where its template puts it.
        const int wp = T::Cat_ikisaki[at(spot)];
        if (wp >= 0 && at(wp) < _target.size())
            figure->transform().local_position = _target[at(wp)];
        figure->transform().local_scale = {1, 1};
        figure->set_active(true);
        Cat* cat = figure->get<Cat>();
        if (!cat) continue;
        _catObj[at(i)] = cat;
        cat->Syoki_Set(i, _target, *this);
    }
}

void CharPutManager::kyaku_Put() {
    if (!_cafeTimeManger) return;
    engine::GameObject* parent = _kyakuGloop.get();
    if (!parent) return;
    for (int s = 0; s < T::Seats; ++s) {
        const int kind = T::K_Seki[at(s)];
        // This runs on every update, so the filled _kyaObj entry is what keeps a seat from getting
        // a new figure each frame.
        if (kind < 0 || at(kind) >= _kyakuPre.size() || _kyaObj[at(s)]) continue;
        engine::GameObject* figure = engine().instantiate(_kyakuPre[at(kind)], parent);
        if (!figure) continue;
        figure->set_name("Kyaku" + std::to_string(s));
        const int wp = T::K_Target[at(s)];
        if (wp >= 0 && at(wp) < _target.size())
            figure->transform().local_position = _target[at(wp)];
        figure->transform().local_scale = {1, 1};
        figure->set_active(true);
        Kyaku* kyaku = figure->get<Kyaku>();
        if (!kyaku) continue;
        kyaku->Set_MyNamber(s, _target, *this);
        _kyaObj[at(s)] = kyaku;
    }
}

void CharPutManager::Destroy_Obj_kyaku(int nam) {
    if (nam < 0 || nam >= T::Seats) return;
    if (Kyaku* k = _kyaObj[at(nam)].get()) k->object().destroy();
    // With the entry empty, kyaku_Put fills the seat again as soon as K_Seki names a kind for it.
    _kyaObj[at(nam)] = nullptr;
}

void CharPutManager::Destroy_Obj_cat(int nam) {
    if (nam < 0 || nam >= T::Slots) return;
    if (Cat* c = _catObj[at(nam)].get()) c->object().destroy();
    _catObj[at(nam)] = nullptr;
}

bool CharPutManager::Serve(int nam) {
    if (nam < 0 || nam >= T::Seats) return false;
    // The tap on the figure under the released pointer and the drop on its seat come from the
    // same release: the dish is delivered by whichever comes first.
    const uint64_t frame = engine().time().frame;
    // The second call of one release reports success too, so a drop that follows a tap still makes
    // on_drop remove the dragged dish.
    if (frame == _served_frame) return true;
    Kyaku* k = _kyaObj[at(nam)].get();
    if (!k || !k->Serve()) return false;
    // Set only after a delivery, so a refusal leaves another try open in the same frame.
    _served_frame = frame;
    return true;
}

bool CharPutManager::Drop_Kyaku(int nam) {
    if (nam < 0 || nam >= T::Seats || !_kyaObj[at(nam)]) return false;
    const bool served = Serve(nam);
    // The pick is cleared after Serve has had its chance, and for a refused dish as well.
    if (Serect_Ryouri* selection = _serect_Ryouri.get()) selection->Ryouri_Serect(-1);
    return served;
}

// ---- a seat's drop area ----

void Ryouri_Droppable::start() {
    if (!_charPutManager) _charPutManager = engine().find_component<CharPutManager>();
}

void Ryouri_Droppable::update() {
    const engine::ui::PointerEvent& p = engine::ui::EventSystem::of(engine()).pointer();
    const engine::GameObject* dragged = p.dragged.get();
    const bool dish = p.dragging && dragged && dragged->get<Ryouri_Draggable>();
    if (auto* area = object().get<engine::ui::Image>()) area->raycast_target = dish;
}

void Ryouri_Droppable::on_drop(const engine::ui::PointerEvent& e) {
    engine::GameObject* source = e.dragged.get();
    auto* dish = source ? source->get<Ryouri_Draggable>() : nullptr;
    CharPutManager* put = _charPutManager.get();
    if (!dish || !put) return;
    if (put->Drop_Kyaku(_seki_nam)) dish->Drag_Destroy();
}

}  // namespace whisk
