/*
 * Builds five pop-up cards and shows each by sliding it down from above the screen, holding it and
 * sliding it back. A Put call fills in the card and hands over to show, which raises the flags and
 * starts the card's TweenInsert. A tap cuts the hold short; either way the end of the slide out
 * reaches CompleteOut, which hides the card, lowers the flags and tells the clock. Get_Build has
 * to run first, since it links the cards to their numbers.
 */
#include "game/cafe/GetMangaer.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/cafe/LevelRules.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/state/AudioManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/MyFunction.hpp"
#include "game/ui/Layers.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

using D = DateManager;
using T = CafeTimeManger;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

// Going from 3 to 4 gives "3⇒4".
std::string step(int from, int to) {
    return std::to_string(from) + "⇒" + std::to_string(to);
}

// A name and the label that follows it ("を獲得！", "Acquired!"): words of Latin letters are
// kept apart by a space, as the label's own language writes them.
std::string joined(const std::string& name, const std::string& label) {
    // The first byte decides. It is cast to unsigned char because isalpha is undefined for
    // negative values, which the bytes of a Japanese label can be as plain char.
    const bool word = !label.empty() && std::isalpha(static_cast<unsigned char>(label.front()));
    return word ? name + " " + label : name + label;
}

}  // namespace

// ---- the slide ----

TweenInsert::TweenInsert() {
    expose("speed", &TweenInsert::speed);
    expose("stopTime", &TweenInsert::stopTime);
    expose("_my_Number", &TweenInsert::_my_Number);
    answer("Move_Out_Start", &TweenInsert::Move_Out_Start);
}

void TweenInsert::Move_In_Start(int nam) {
    _my_Number = nam;
    leaving_ = false;
    // path[1] is the hidden place and path[0] the shown one, so the card starts from above
    // wherever it was last left.
    transform().local_position = path[1];
    // Arrival starts the way out directly, with stopTime as its delay, so the rest on screen
    // belongs to the second tween.
    tween_ = engine::tweens(engine()).move_local_to(
        object(), path[0],
        {.duration = speed,
         .ease = ease_in,
         .on_complete = engine::weak_call(*this, [](TweenInsert& t) { t.slide_out(t.stopTime); })});
}

void TweenInsert::Move_Out_Start() {
    // Only a pop-up on screen goes; one already on its way out goes on as it is.
    GetMangaer* get = _getMangaer.get();
    // _my_Number is used as an index here, so it must be a valid card number; card sets it at
    // building and Move_In_Start at each showing.
    if (leaving_ || !get || !get->_moveChk[static_cast<size_t>(_my_Number)]) return;
    slide_out(0);
}

void TweenInsert::slide_out(float delay) {
    // Only a departure without delay counts as leaving. With a stopTime above 0 the flag stays
    // false through the wait, so a tap can still start an immediate slide.
    leaving_ = delay == 0;
    tween_ = engine::tweens(engine()).move_local_to(
        object(), path[1],
        {.duration = speed,
         .delay = delay,
         .ease = ease_out,
         .on_complete = engine::weak_call(*this, [](TweenInsert& t) {
             if (GetMangaer* get = t._getMangaer.get()) get->CompleteOut(t._my_Number);
         })});
}

// ---- the pop-ups ----

GetMangaer::GetMangaer() {
    expose("_moveChk", &GetMangaer::_moveChk);
}

void GetMangaer::start() {
    if (!_cafeTimeMangaer) _cafeTimeMangaer = engine().find_component<CafeTimeManger>();
}

GameObject* GetMangaer::popup(int nam) const {
    switch (nam) {
        case Money:
            return _moneyPoint.get();
        case Cafe:
            return _cafePoint.get();
        case Cat:
            return _cat_levelUp.get();
        case Level:
            return _levelUp.get();
        case Zairyou:
            return _kaihou_Zairyou.get();
        default:
            return nullptr;
    }
}

bool GetMangaer::show(int nam) {
    GameObject* o = popup(nam);
    // The entry is read before popup's result is checked, so nam must lie within _insert.
    TweenInsert* slide = _insert[static_cast<size_t>(nam)].get();
    if (!o || !slide) return false;
    _moveChk[static_cast<size_t>(nam)] = true;
    // The money card leaves the clock's shared flag as it is; the other four raise it, and it
    // stays up until CompleteOut finds no card showing.
    if (nam != Money) T::Get_Move_Chk = true;
    o->set_active(true);
    slide->Move_In_Start(nam);
    return true;
}

bool GetMangaer::Showing() const {
    return std::any_of(_moveChk.begin(), _moveChk.end(), [](bool b) { return b; });
}

bool GetMangaer::Money_Put(int nam) {
    layout::Set_Text(_moneyPointText, LevelRules::Money_Text(nam));
    return show(Money);
}

bool GetMangaer::Cafe_Put(int nam) {
    layout::Set_Text(_cafePointText, MyFunction::Comma(nam) + Language1::Gengo(37));
    return show(Cafe);
}

bool GetMangaer::Cat_Level_Put(int cat_syu, int level) {
    // level is the level after the step: 3 shows "2⇒3".
    layout::Set_Text(_cat_Lv_text, step(level - 1, level));
    layout::Set_Text(_cat_Name_text, DateLoad::Cat_Name(cat_syu));
    if (ui::Image* image = _cat_Image.get()) {
        // Icon numbers run two ahead of the cat numbers: cat 0 takes "cat_icon-01_2".
        image->set_sprite(MySpriteManager::Sprite_MapCat_all.GetSpriteByName(
            "cat_icon-01", "cat_icon-01_" + std::to_string(cat_syu + 2)));
    }
    return show(Cat);
}

bool GetMangaer::Level_Put() {
    // The text counts one step up from CafeLevel_Mae: with 4 stored there it reads "4⇒5".
    layout::Set_Text(_levelUpText, step(D::CafeLevel_Mae, D::CafeLevel_Mae + 1));
    // The sound is kept for a card that really comes up.
    if (!show(Level)) return false;
    AudioManager::SE("SE13");
    return true;
}

bool GetMangaer::Zairyou_Kaihou(int nam) {
    layout::Set_Text(_kaihou_Text, joined(DateLoad::Zairyou_Name(nam), Language1::Gengo(70)));
    if (ui::Image* image = _zairyouImage.get()) {
        image->set_sprite(MySpriteManager::Sprite_Zairyou.GetSpriteByName(
            "ZairyouSprite", "ZairyouSprite_" + std::to_string(nam)));
    }
    return show(Zairyou);
}

void GetMangaer::CompleteOut(int nam) {
    if (nam < 1 || nam > Zairyou) return;
    if (GameObject* o = popup(nam)) o->set_active(false);
    // The flag has to drop before Showing is asked, or this card would count itself and
    // Get_Move_Chk would stay true.
    _moveChk[static_cast<size_t>(nam)] = false;
    if (!Showing()) T::Get_Move_Chk = false;
    // The clock is told last: should it put up another card from this call, the flags that sets
    // are not wiped afterwards.
    if (T* clock = _cafeTimeMangaer.get()) clock->Get_hyouji_end(nam);
}

// ---- the cards ----

namespace {

constexpr Vec2 kCard{560, 236};
constexpr float kShownY = 380;   // over the back wall, clear of the score display
constexpr float kHiddenY = 860;  // above the top edge

// Pointers to the objects card has built, handed back so that Get_Build can link them to the
// manager; sub stays null on a card without a second line.
struct Card {
    GameObject* root = nullptr;
    ui::Image* picture = nullptr;
    ui::Text* main = nullptr;
    ui::Text* sub = nullptr;
};

Card card(GameObject& parent, GetMangaer& get, const BuildContext& ctx, const char* name, int nam,
          const std::string& heading, uint32_t ribbon, bool with_sub) {
    Card c;
    GameObject& root = ui::create(parent, name, kCard, {0, kHiddenY});
    c.root = &root;
    constexpr int kShadow = 24;
    // The shadow reaches 24 beyond the card on each side, making 608 by 284, and takes no pointer,
    // so a tap on its rim does not land on it.
    ui::create(root, "Shadow", {kCard.x + 2 * kShadow, kCard.y + 2 * kShadow}, {0, -8})
        .add<ui::Image>(
            ShadowSprite(static_cast<int>(kCard.x), static_cast<int>(kCard.y), 30, kShadow))
        .raycast_target = false;
    GameObject& panel = ui::create(root, "Panel", kCard);
    panel.add<ui::Image>(PanelSprite({.width = static_cast<int>(kCard.x),
                                      .height = static_cast<int>(kCard.y),
                                      .line_width = 4,
                                      .radius = 30}));
    // The heading's ribbon straddles the top edge.
    GameObject& band = ui::create(root, "Ribbon", {420, 66}, {0, kCard.y / 2});
    layout::Look(band, PanelSprite({.width = 420,
                                    .height = 66,
                                    .fill = ribbon,
                                    .line_width = 4,
                                    .radius = 33,
                                    .lip = palette::CaramelDeep}));
    ui::Text& head = layout::Label(ui::create(band, "Heading", {380, 52}, {0, 2}), heading, 30,
                                   palette::CreamLight, true);
    head.best_fit = true;
    head.min_size = 16;

    GameObject& picture = ui::create(root, "Picture", {128, 128}, {-170, -14});
    c.picture = &layout::Look(picture, {});
    c.picture->preserve_aspect = true;
    // With a second line the main text is centred on 2: being 76 high it reaches down to -36, just
    // where the 44 high line centred on -58 begins. Alone it is level with the picture at -14.
    const float main_y = with_sub ? 2 : -14;
    ui::Text& main = layout::Label(ui::create(root, "GetText", {330, 76}, {70, main_y}), "", 48,
                                   palette::Cocoa, true);
    main.best_fit = true;
    main.min_size = 20;
    c.main = &main;
    if (with_sub) {
        ui::Text& sub = layout::Label(ui::create(root, "SubText", {330, 44}, {70, -58}), "", 26,
                                      palette::WoodDark, true);
        sub.best_fit = true;
        sub.min_size = 14;
        c.sub = &sub;
    }

    // A tap sends it away at once.
    TweenInsert& slide = root.add<TweenInsert>();
    slide.path = {engine::Vec3{0, kShownY, 0}, engine::Vec3{0, kHiddenY, 0}};
    slide._getMangaer = &get;
    slide._my_Number = nam;
    // The button sits on the panel, but its message goes to root, where the slide answers it.
    layout::Button(panel, ctx, root, "Move_Out_Start");
    get._insert[static_cast<size_t>(nam)] = &slide;
    root.set_active(false);
    return c;
}

}  // namespace

void Get_Build(GameObject& parent, const BuildContext& ctx) {
    GameObject& layer = layout::Stretched(parent, "GetMangaer");
    layer.add<ui::Canvas>().sort_order = layer::Popup;
    layer.set_tag("CafeUIMangaer");
    GetMangaer& get = layer.add<GetMangaer>();

    const std::string away = Language1::Gengo(34);
    Card money =
        card(layer, get, ctx, "Get_Money", GetMangaer::Money, away, palette::Caramel, true);
    money.picture->set_sprite(MySpriteSheetManager::Picture("UI", "Get_Money"));
    money.sub->text = Language1::Gengo(35);
    get._moneyPoint = money.root;
    get._moneyPointText = money.main;

    Card cafe = card(layer, get, ctx, "Get_Cafe", GetMangaer::Cafe, away, palette::Caramel, true);
    cafe.picture->set_sprite(MySpriteSheetManager::Picture("UI", "Get_Cafe"));
    cafe.sub->text = Language1::Gengo(33);
    get._cafePoint = cafe.root;
    get._cafePointText = cafe.main;

    // The second line here is the cat's name, so it stays empty, like the picture, until
    // Cat_Level_Put fills it.
    Card cat = card(layer, get, ctx, "Get_Cat", GetMangaer::Cat, Language1::Gengo(68),
                    palette::Coral, true);
    get._cat_levelUp = cat.root;
    get._cat_Lv_text = cat.main;
    get._cat_Name_text = cat.sub;
    get._cat_Image = cat.picture;

    Card level = card(layer, get, ctx, "Get_Level", GetMangaer::Level, Language1::Gengo(38),
                      palette::Coral, false);
    level.picture->set_sprite(MySpriteSheetManager::Picture("UI", "Get_LevelUp"));
    get._levelUp = level.root;
    get._levelUpText = level.main;

    Card zairyou = card(layer, get, ctx, "Get_Zairyou", GetMangaer::Zairyou, Language1::Gengo(69),
                        palette::Caramel, false);
    get._kaihou_Zairyou = zairyou.root;
    get._kaihou_Text = zairyou.main;
    get._zairyouImage = zairyou.picture;
}

}  // namespace whisk
