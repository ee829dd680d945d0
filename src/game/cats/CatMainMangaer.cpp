/*
 * Builds the cat room's object tree and runs it while the room is open. CatMain_Build creates the
 * layers and panels and fills _target; start() then reads those spots and puts a figure with a
 * CatRoom on each cat whose level is above zero. A CatRoom switches idle poses by itself and hands
 * taps to CatMainMangaer, which opens the details panel. Feeding and seating run through
 * CatMainMangaer too, as it holds figures, meals and positions in arrays indexed by cat number.
 * After a cat changes place, the drawing order and tutorial marks are worked out again.
 */
#include "game/cats/CatMainMangaer.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/cats/CatRules.hpp"
#include "game/cats/NekoFigure.hpp"
#include "game/guide/HelpMangaer.hpp"
#include "game/guide/HelpTarget.hpp"
#include "game/state/AudioManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/WallTime.hpp"
#include "game/ui/AlertView.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

using D = DateManager;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

size_t at(int i) {
    return static_cast<size_t>(i);
}

// Guards the per-cat arrays: a number that passes here is used as an index without a further
// check.
bool is_cat(int syu) {
    return syu >= 0 && syu < D::Neko_Cnt;
}

// An index outside the vector reads as 0. For a missing level this means start() leaves the cat
// out of the room.
int value_of(const std::vector<int>& v, int i) {
    return i >= 0 && at(i) < v.size() ? v[at(i)] : 0;
}

// ---- where things stand in the room (from the screen's centre) ----

// The cats' spots in the order they join: the first cat, the café's own, on the tower, two on
// the window sill, the others each on a bed.
constexpr std::array<Vec2, 10> kHome{{{-279, 318},
                                      {-95, 342},
                                      {40, 342},
                                      {-80, 150},
                                      {90, 150},
                                      {260, 150},
                                      {-270, -10},
                                      {-90, -10},
                                      {90, -10},
                                      {270, -10}}};
// The café's cats, on the rug by the café's name.
constexpr std::array<Vec2, 4> kSeat{{{-255, -335}, {-85, -335}, {85, -335}, {255, -335}}};
constexpr size_t kFirstBed = 3;  // the spots before it are the tower's and the sill's
constexpr Vec2 kTower{-262, 230};
constexpr float kBedBelow = 4;  // a bed's centre under the feet of the cat on it

// A cat's spot follows its place in the arrival order, not its number: the cat at Neko_Map_Put[3]
// gets kHome[3], the first bed at (-80, 150). A cat absent from the order falls back to the tower
// spot. kHome needs an entry for each entry of Neko_Map_Put.
Vec2 home_of(int cat) {
    for (size_t n = 0; n < D::Neko_Map_Put.size(); ++n) {
        if (D::Neko_Map_Put[n] == cat) return kHome[n];
    }
    return kHome[0];
}

}  // namespace

// ---- a cat of the room ----

CatRoom::CatRoom() {
    // The button added in CatMainMangaer::start() is bound by this same string, so the two must
    // change together.
    answer("Tap_Obj", &CatRoom::Tap_Obj);
    expose("_syu", &CatRoom::_syu);
    expose("_cafe_chk", &CatRoom::_cafe_chk);
    expose("_tap_Ng", &CatRoom::_tap_Ng);
    expose("_cntTime", &CatRoom::_cntTime);
}

// _catLevelMangaer has to be set before this call, or the cat gets no level panel. The closing
// taiki() gives it a first pose and timer, so it doesn't wait for update().
void CatRoom::Syoki_Set(int id) {
    _syu = id;
    _tap_Ng = false;
    _animator = object().get<engine::Animator>();
    if (CatLevelMangaer* levels = _catLevelMangaer.get()) levels->Canvas_Put(object(), id, id);
    taiki();
}

void CatRoom::Tap_Obj() {
    if (_tap_Ng) return;
    if (CatMainMangaer* room = _catMainMangaer.get()) room->Cat_Tap(_syu, _cafe_chk);
}

// The flag also stops update(), which would otherwise replace the eating pose as soon as the idle
// timer ran out.
void CatRoom::Gohan_Start() {
    _tap_Ng = true;
    if (_animator) _animator->set_integer("Ugoki", Neko_Pose::Eat);
}

void CatRoom::Gohan_End() {
    _tap_Ng = false;
    // The idle timer stood still during the meal, so a new pose is picked here; otherwise the cat
    // would go on eating until the old time had passed.
    taiki();
}

void CatRoom::update() {
    if (_tap_Ng) return;
    _cntTime -= engine().time().delta;
    if (_cntTime < 0) taiki();
}

// Holds one of the poses in _taikityu (1, 2, 3 or 6) for three to five seconds. The array's size
// is passed as the upper bound, so the code relies on the integer range leaving that bound out.
// The same pose may come up twice running.
void CatRoom::taiki() {
    engine::Random& random = engine().random();
    _cntTime = random.range(3.f, 5.f);
    const int pose = _taikityu[at(random.range(0, static_cast<int>(_taikityu.size())))];
    if (_animator) _animator->set_integer("Ugoki", pose);
}

// ---- the room ----

CatMainMangaer::CatMainMangaer() {
    // The bounds are the ten cat numbers, the same indices that the per-cat arrays accept.
    answer("end_Gohan", &CatMainMangaer::end_Gohan, engine::ArgRange{0, 9});
    expose("_obj_scale", &CatMainMangaer::_obj_scale);
}

void CatMainMangaer::start() {
    _cafeTimeManger = engine().find_component<CafeTimeManger>();
    _helpMangaer = engine().find_component<HelpMangaer>();
    GameObject* layer = _catGloop.get();
    for (int id = 0; id < D::Neko_Cnt && layer; ++id) {
        // Cats at level 0 or below get no figure, and their slots in _catObj, _catCatRoom and
        // _gohanImage stay empty. That is why later code tests each reference before using it.
        if (value_of(D::Neko_Level, id) <= 0) continue;
        const Vec3 home = _target[at(id + 4)];
        GameObject& figure =
            NekoFigure_Put(*layer, "Cat_" + std::to_string(id), id, home.xy(), true);
        figure.transform().local_scale = {_obj_scale, _obj_scale};
        // The meal it eats, in the bowl at its feet.
        GameObject& bowl = ui::create(figure, "Gohan", {64, 64});
        // Both anchors sit at the middle of the figure's bottom edge, so the bowl's position is
        // measured from the feet: 52 to the left and 18 up.
        ui::rect_of(bowl).set_anchors({0.5f, 0}, {0.5f, 0});
        ui::rect_of(bowl).set_anchored_position({-52, 18});
        auto& meal = layout::Picture(bowl, "CatFood-01", "CatFood-01_0");
        bowl.set_active(false);
        _gohanImage[at(id)] = &meal;

        auto& cat = figure.add<CatRoom>();
        // Both references must be in place before Syoki_Set() below, which uses the level manager
        // to add the cat's panel.
        cat._catLevelMangaer = _catLevelMangaer;
        cat._catMainMangaer = this;
        figure.add<ui::Button>().bind(figure, "Tap_Obj");
        _catObj[at(id)] = figure.ref();
        _catCatRoom[at(id)] = &cat;
        cat.Syoki_Set(id);
    }
    // Every figure starts at its home spot; this pass then moves the working cats. A cat stored in
    // seat 2 goes to _target[2], at (85, -335). Seats holding no valid cat, or one without a
    // figure, are passed over.
    for (int seat = 0; seat < D::N_Seki_Cnt; ++seat) {
        const int cat = value_of(D::N_Seki, seat);
        if (!is_cat(cat) || !_catCatRoom[at(cat)]) continue;
        _catCatRoom[at(cat)]->_cafe_chk = true;
        _catObj[at(cat)]->transform().local_position = _target[at(seat)];
    }
    // Both calls depend on the loop above: sorting reads the final positions, and the marks read
    // _cafe_chk.
    depth_sort();
    help_marks();
    if (_cat_Kakunin) _cat_Kakunin->object().set_active(false);
    if (Cat_Kakunin* details = _cat_Kakunin.get()) {
        if (Cat_Gohan* meals = details->_cat_gohan.get()) meals->object().set_active(false);
    }
    // The flag is static and outlives a room, so it is cleared here along with hiding the panels;
    // left set, it would make Cat_Tap() ignore every tap.
    Menu_Gamen = false;
}

void CatMainMangaer::depth_sort() {
    std::vector<GameObject*> cats;
    for (const engine::ObjectRef& o : _catObj) {
        if (o) cats.push_back(o.get());
    }
    // The nearer (lower on the screen) a cat stands, the later it is drawn.
    std::stable_sort(cats.begin(), cats.end(), [](const GameObject* a, const GameObject* b) {
        return a->transform().local_position.y > b->transform().local_position.y;
    });
    for (size_t i = 0; i < cats.size(); ++i) cats[i]->set_sibling_index(i);
}

void CatMainMangaer::Cat_Tap(int syu, bool chk) {
    if (Menu_Gamen || !is_cat(syu)) return;
    // This is the level panels' object, hidden as the details come up.
    _canvasUI.set_active(false);
    if (Cat_Kakunin* details = _cat_Kakunin.get()) {
        details->object().set_active(true);
        details->Syoki(syu, chk);
    }
    if (HelpMangaer* help = _helpMangaer.get()) help->Btn_Put();
    AudioManager::SE("SE0");
}

// Stamina and meal time are stored at once; the eating pose and the bowl's picture are only the
// display, and end_Gohan() takes them away a second later.
void CatMainMangaer::Set_Gohan(int nam, int syu) {
    if (!is_cat(syu) || nam < 0 || nam >= Cat_Gohan::Row_Cnt) return;
    AudioManager::SE("SE0");
    if (CatRoom* cat = _catCatRoom[at(syu)].get()) cat->Gohan_Start();
    if (at(syu) < D::Neko_Tai_Cnt.size()) {
        int& tai = D::Neko_Tai_Cnt[at(syu)];
        // Gohan_Tai() returns at least the stamina passed in, so a small meal can't lower it.
        tai = CatRules::Gohan_Tai(value_of(D::Neko_Level, syu), nam, tai);
    }
    if (at(syu) < D::Neko_Gohan_Time.size()) {
        D::Neko_Gohan_Time[at(syu)] = WallTime::Stamp(engine().now_ticks());
    }
    if (ui::Image* meal = _gohanImage[at(syu)].get()) {
        meal->set_sprite(
            MySpriteSheetManager::Picture("CatFood-01", "CatFood-01_" + std::to_string(nam)));
        meal->object().set_active(true);
    }
    // The cat number is captured by value, so meals of different cats can overlap and each call
    // ends its own.
    invoke(1, [this, syu] { end_Gohan(syu); });
}

void CatMainMangaer::end_Gohan(int syu) {
    if (!is_cat(syu)) return;
    if (CatRoom* cat = _catCatRoom[at(syu)].get()) cat->Gohan_End();
    if (ui::Image* meal = _gohanImage[at(syu)].get()) meal->object().set_active(false);
}

// The café floor picks the seat, and the room only follows. A negative seat, also used when there
// is no café floor, shows message 114 and leaves the cat where it was. Otherwise the seat number
// is the index into _target, whose first four entries are the seats.
bool CatMainMangaer::Cat_Cafe_In(int syu) {
    if (!is_cat(syu)) return false;
    CafeTimeManger* cafe = _cafeTimeManger.get();
    const int seat = cafe ? cafe->Cat_Cafe_In(syu) : -1;
    if (seat < 0) {
        if (CharManager* box = _charManager.get()) box->Syoki_Set(114, object(), false);
        return false;
    }
    if (CatRoom* cat = _catCatRoom[at(syu)].get()) cat->_cafe_chk = true;
    if (GameObject* figure = _catObj[at(syu)].get()) {
        figure->transform().local_position = _target[at(seat)];
    }
    depth_sort();
    help_marks();
    return true;
}

void CatMainMangaer::Cat_Cafe_Out(int syu) {
    if (!is_cat(syu)) return;
    if (CafeTimeManger* cafe = _cafeTimeManger.get()) cafe->Cat_Cafe_Out(syu);
    if (GameObject* figure = _catObj[at(syu)].get()) {
        // Beds begin at index 4, after the seats, so cat 6 returns to _target[10].
        figure->transform().local_position = _target[at(syu + 4)];
    }
    if (CatRoom* cat = _catCatRoom[at(syu)].get()) cat->_cafe_chk = false;
    depth_sort();
    help_marks();
}

// The marks depend on _cafe_chk, so this must run again after each seating change. A seated cat is
// given an empty list of targets.
void CatMainMangaer::help_marks() {
    for (size_t id = 0; id < _catObj.size(); ++id) {
        GameObject* figure = _catObj[id].get();
        const CatRoom* cat = _catCatRoom[id].get();
        if (!figure || !cat) continue;
        Help_Target(
            *figure,
            cat->_cafe_chk ? std::vector<int>{} : std::vector<int>{Help_Cat, Help_Tired_Cat},
            HelpTarget::Itself);
    }
}

// ---- the room's tree ----

namespace {

void picture_at(GameObject& parent, const char* name, Vec2 size, Vec2 position, const char* sheet,
                const std::string& sprite) {
    layout::Picture(ui::create(parent, name, size, position), sheet, sprite);
}

// Later pictures are drawn over earlier ones, so wall and floor come first, then tower and beds,
// then the rug and the name plate.
void room_of(GameObject& room) {
    // The café's own wall and floor: the break room is the room behind it.
    picture_at(room, "Wall", {720, 520}, {0, 380}, "Wall-01", "wall-01_0");
    picture_at(room, "Floor", {720, 760}, {0, -260}, "Floor-01", "Floor-01_0");
    picture_at(room, "Tower", {170, 260}, kTower, "CatTumetogi-01", "CatTumetogi-01_0");
    // Spots 3 to 9 get beds, and the remainder by three cycles the pictures: spot 3 uses
    // Neko_Bed_0, spot 4 Neko_Bed_1, spot 5 Neko_Bed_2, spot 6 Neko_Bed_0 again. A cat at y 150
    // has its bed centred at 146.
    for (size_t n = kFirstBed; n < kHome.size(); ++n) {
        const Vec2 p = kHome[n];
        picture_at(room, "Bed", {150, 76}, {p.x, p.y - kBedBelow}, "CatRoom",
                   "Neko_Bed_" + std::to_string(n % 3));
    }

    // The café's corner: a rug, and its name.
    picture_at(room, "Rug", {700, 200}, {0, -330}, "Rug-01", "Rug-01_0");
    GameObject& plate = ui::create(room, "Cafe_Cat", {300, 64}, {0, -150});
    layout::Picture(plate, "Bood", "Bood_Name");
    auto& name = layout::Label(ui::create(plate, "Text", {250, 54}, {0, -1}), Language1::Gengo(71),
                               26, palette::CreamLight, true);
    name.best_fit = true;
    name.min_size = 16;
}

}  // namespace

// The order of creation is the drawing order: room, cats, level panels, then details on top. All
// positions and references are filled in here because start() uses them to place the cats.
std::shared_ptr<GameObject> CatMain_Build(engine::Engine& eng) {
    std::shared_ptr<GameObject> root = GameObject::make(CatMainMangaer::Template);
    ui::rect_of(*root).stretch();
    CatMainMangaer& main = root->add<CatMainMangaer>();
    main._charManager = eng.find_component<CharManager>();
    for (size_t i = 0; i < kSeat.size(); ++i) main._target[i] = {kSeat[i].x, kSeat[i].y, 0};
    for (int cat = 0; cat < D::Neko_Cnt; ++cat) {
        const Vec2 home = home_of(cat);
        // Cat 0 takes index 4 and cat 9 index 13, the last entry of _target.
        main._target[at(cat + 4)] = {home.x, home.y, 0};
    }

    // The room takes the presses that miss every cat.
    GameObject& room = layout::Stretched(*root, "Room");
    room.add<ui::Image>().color = engine::Color::rgb(palette::Cream);
    room_of(room);
    main._catGloop = layout::Stretched(*root, "CatGloop").ref();
    CatLevelMangaer& levels = CatLevel_Put(*root, D::Neko_Cnt);
    main._catLevelMangaer = &levels;
    main._canvasUI = levels.object().ref();

    Cat_Kakunin& details = CatKakunin_Put(*root, main._charManager.get());
    details._catMainMangaer = &main;
    // The details panel shares the reference to the level panels' object, the one Cat_Tap() hides.
    details._canvasUI = main._canvasUI;
    main._cat_Kakunin = &details;
    return root;
}

}  // namespace whisk
