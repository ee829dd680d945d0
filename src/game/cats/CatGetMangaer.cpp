/*
 * Runs the pair-matching card game played with the cat that visits the map. Two taps open two
 * cards and card_hantei judges them after a delay; a match sends icons flying whose arrival calls
 * Hart_Get, where befriending is tested, and a miss uses up a try. Delayed invokes chain the
 * steps, Card_Tap locks the cards between them, and _ugoki tells CharSerifu_End what follows a
 * speech. CatGet_Put builds the screen and wires the objects, and Syoki then sets up each visit.
 */
#include "game/cats/CatGetMangaer.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/cats/CatRules.hpp"
#include "game/cats/MapTimeMangaer.hpp"
#include "game/cats/NekoFigure.hpp"
#include "game/guide/HelpMangaer.hpp"
#include "game/guide/HelpRules.hpp"
#include "game/screens/MenuManager.hpp"
#include "game/services/AdMobManager.hpp"
#include "game/state/AudioManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/MyFunction.hpp"
#include "game/ui/AlertView.hpp"
#include "game/ui/Bounce.hpp"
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

// A negative index would turn into a huge one here, so it has to be ruled out before the call.
size_t at(int i) {
    return static_cast<size_t>(i);
}

// Writes the whole scale, so y goes back to 1 as well; an object that is gone is passed over.
void scale_x(const engine::ObjectRef& o, float x) {
    if (GameObject* g = o.get()) g->transform().local_scale = {x, 1};
}

engine::Sprite card_icon(int icon) {
    return MySpriteSheetManager::Picture("UI", "CatCard_Icon_" + std::to_string(icon));
}

std::vector<engine::Sprite> hart_pictures() {
    return {MySpriteSheetManager::Picture("UI", "Hart_0"),
            MySpriteSheetManager::Picture("UI", "Hart_1"),
            MySpriteSheetManager::Picture("UI", "Hart_2")};
}

// A heart that sways as it rises and is gone above.
GameObject& hart(GameObject& parent, Vec2 position) {
    GameObject& o = ui::create(parent, "Hart", {64, 64}, position);
    // Kept inactive while the parts are added: SpriteHart::on_enable draws its picture from
    // _hartObj and gives up when that is still empty, so a heart active from the start would stay
    // without one.
    o.set_active(false);
    o.add<ui::Image>().raycast_target = false;
    o.add<SpriteHart>()._hartObj = hart_pictures();
    auto& rise = o.add<YuraYuraUpDown>();
    rise.habaWidth = 16;
    rise.habaHeight = 220;
    rise._speedY = 160;
    rise._speedX = 50;
    o.set_active(true);
    return o;
}

void clear_children(const engine::ObjectRef& layer) {
    if (GameObject* g = layer.get()) {
        for (const auto& child : g->children()) child->destroy();
    }
}

}  // namespace

// ---- CatCard ----

CatCard::CatCard() {
    expose("_move", &CatCard::_move);
    expose("_my_scale", &CatCard::_my_scale);
}

// Refuses a card that is still turning. It does not look at which face is up, so the caller has to
// know that the card lies face down.
bool CatCard::Card_Open() {
    if (_move != 0) return false;
    _move = 1;
    return true;
}

// Unlike Card_Open this does not ask whether the card is at rest. It is meant for a card lying
// open, which the one second wait before card_hantei provides for.
void CatCard::Card_Close() {
    _move = 3;
}

// Lays the card face down at once and ends a turn that was cut off, which may have left a face
// narrow.
void CatCard::Syoki_Set() {
    _move = 0;
    _my_scale = 1;
    faces(1);
    _cardUra.set_active(true);
    _cardOmote.set_active(false);
}

// True only at rest, so a card that is just starting to turn no longer counts as face down.
bool CatCard::Ura_Chk() const {
    return _move == 0 && _cardUra && _cardUra->active_self();
}

void CatCard::faces(float x) {
    scale_x(_cardUra, x);
    scale_x(_cardOmote, x);
}

// _move is the step of the turn: 1 narrows the back, 2 widens the front, 3 narrows the front, 4
// widens the back, and 0 is rest. With a step of 0.25 a frame, opening runs 1, 0.75, 0.5, 0.25, 0,
// swaps the faces, and then runs 0.25, 0.5, 0.75, 1 and stops.
void CatCard::update() {
    const float step = _speed * engine().time().delta;
    switch (_move) {
        case 1:
            _my_scale -= step;
            scale_x(_cardUra, _my_scale);
            if (_my_scale <= 0.1f) {
                // Both faces get the same thin width, so the one that appears takes over where the
                // other left off.
                faces(0.1f);
                _cardUra.set_active(false);
                _cardOmote.set_active(true);
                _move = 2;
            }
            break;
        case 2:
            _my_scale += step;
            scale_x(_cardOmote, _my_scale);
            if (_my_scale >= 0.9f) {
                // From 0.9 on the width is set to exactly 1, so neither a remainder nor an
                // overshoot of the last step stays visible.
                _my_scale = 1;
                faces(1);
                _move = 0;
            }
            break;
        case 3:
            _my_scale -= step;
            scale_x(_cardOmote, _my_scale);
            if (_my_scale <= 0.1f) {
                faces(0.1f);
                _cardOmote.set_active(false);
                _cardUra.set_active(true);
                _move = 4;
            }
            break;
        case 4:
            _my_scale += step;
            scale_x(_cardUra, _my_scale);
            if (_my_scale >= 0.9f) {
                _my_scale = 1;
                faces(1);
                _move = 0;
            }
            break;
        default:
            break;
    }
}

// ---- Icon_Move ----

void Icon_Move::Move_Start(int icon) {
    _syu = icon;
    // The icon rests on the board for a second before it flies.
    invoke(1, [this] { fly(); });
}

// Without a target the icon counts as arrived at once, so that Hart_Get still runs.
void Icon_Move::fly() {
    GameObject* target = _target.get();
    if (!target) {
        arrive();
        return;
    }
    const Vec3 from = transform().position();
    const Vec3 to = target->transform().position();
    // The duration follows from the distance, which keeps the speed at 600 units a second: 300
    // units take 0.5 seconds. Depth is left out of the measure.
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    engine::tweens(engine()).move_to(object(), to,
                                     {.duration = distance / 100 / 6,
                                      .on_complete = engine::weak_call(*this, &Icon_Move::arrive)});
}

void Icon_Move::arrive() {
    // This brings the cat's reaction and the befriending test. The heart itself was already
    // counted in card_kieru, so adding one here would count it twice.
    if (CatGetMangaer* game = _catGetMangaer.get()) game->Hart_Get(1);
    object().destroy();
}

// ---- the hearts ----

void SpriteHart::on_enable() {
    // Without pictures nothing is drawn at random, neither picture nor size.
    if (_hartObj.empty()) return;
    engine::Random& random = engine().random();
    if (auto* image = object().get<ui::Image>()) {
        image->set_sprite(_hartObj[at(random.range(0, static_cast<int>(_hartObj.size())))]);
    }
    const float s = random.range(0.5f, 1.4f);
    transform().local_scale = {s, s};
}

void Get_Hart_Gloop::Syoki_Set() {
    for (int i = 0; i < _hart_max; ++i) {
        // Hearts start 0.2 seconds apart, so the fourth comes after 0.6 seconds.
        invoke(0.2f * static_cast<float>(i), [this] {
            engine::Random& random = engine().random();
            const float x = static_cast<float>(random.range(_small, _big));
            GameObject& h = hart(object(), {x, 0});
            // Replaces the size that SpriteHart chose when the heart was activated, making the
            // burst's hearts smaller.
            const float s = random.range(0.3f, 1.f);
            h.transform().local_scale = {s, s};
        });
    }
}

// ---- the game ----

CatGetMangaer::CatGetMangaer() {
    answer("Syoki", &CatGetMangaer::Syoki);
    // The range matches the positions that board() binds to the card buttons.
    answer("Btn_Card_Tap", &CatGetMangaer::Btn_Card_Tap, engine::ArgRange{0, 15});
    answer("Btn_Exit", &CatGetMangaer::Btn_Exit);
    answer("Ad_Move_End", &CatGetMangaer::Ad_Move_End);
    answer("Ad_Move_Ng", &CatGetMangaer::Ad_Move_Ng);
    // An advert that fails and one that is not there get the same answer.
    answer("Ad_Move_NoAd", &CatGetMangaer::Ad_Move_Ng);
    answer("CharSerifu_End", &CatGetMangaer::CharSerifu_End);
    answer("Hart_Get", &CatGetMangaer::Hart_Get, engine::ArgRange{0, 16});
    expose("_cat_Serect", &CatGetMangaer::_cat_Serect);
    expose("_card_nam", &CatGetMangaer::_card_nam);
    expose("_card_cnt", &CatGetMangaer::_card_cnt);
    expose("_card_Open", &CatGetMangaer::_card_Open);
    expose("_nokori_cnt", &CatGetMangaer::_nokori_cnt);
    expose("_nokori_koukoku", &CatGetMangaer::_nokori_koukoku);
    expose("_koukoku_Chk", &CatGetMangaer::_koukoku_Chk);
    expose("_cat_get_chk", &CatGetMangaer::_cat_get_chk);
    expose("_ugoki", &CatGetMangaer::_ugoki);
    expose("_cat_cnt", &CatGetMangaer::_cat_cnt);
    expose("_cat_move", &CatGetMangaer::_cat_move);
    expose("_taikityu", &CatGetMangaer::_taikityu);
    expose("_nekoasobi", &CatGetMangaer::_nekoasobi);
    expose("_target_Max", &CatGetMangaer::_target_Max);
}

// Gives 0 for a cat without an entry in the table, so a call before any cat is chosen is harmless.
int CatGetMangaer::hart_max() const {
    return _cat_Serect >= 0 && at(_cat_Serect) < DateLoad::Neko_Hart_Max.size()
               ? DateLoad::Neko_Hart_Max[at(_cat_Serect)]
               : 0;
}

// Returns the stored counter itself, so callers can add to it. The index is not checked here;
// Syoki tests it against the counters before it sets _cat_Serect.
int& CatGetMangaer::hart_cnt() {
    return D::Neko_Hart_Cnt[at(_cat_Serect)];
}

// Begins a visit: clears what is left of the last one, finds the cat, deals the cards, and then
// either opens the board at once or plays the first meeting.
void CatGetMangaer::Syoki() {
    // Whatever an earlier visit left running ends here.
    cancel_invokes();
    stop_routines();
    clear_children(_iconGloop);
    clear_children(_gameGloop);
    if (_hartGloop) clear_children(_hartGloop->object().ref());
    _koukoku_Chk = false;
    _cat_get_chk = false;
    _ugoki = 0;
    _cat_move = false;
    Card_Tap = false;
    _card_Open.clear();
    _btnExit.set_active(true);
    _clearPanel.set_active(false);
    _getPanel.set_active(false);

    // Entry 1 names the visiting cat. A missing entry reads as -1 and ends the setup below, with
    // Card_Tap still false, so no card can be picked.
    const int cat = D::Neko_Map_Date.size() > 1 ? D::Neko_Map_Date[1] : -1;
    if (cat < 0 || cat >= D::Neko_Cnt || at(cat) >= D::Neko_Level.size() ||
        at(cat) >= D::Neko_Hart_Cnt.size()) {
        engine::log("card game: no visiting cat to play with");
        return;
    }
    _cat_Serect = cat;
    cat_put();
    card_set();
    nokori_cnt_set(false);

    int& level = D::Neko_Level[at(cat)];
    GameObject* figure = _catObj.get();
    // A level of -1 marks a cat not met before; any other cat already stands in the middle and the
    // cards are free at once.
    if (level != -1) {
        if (figure) figure->transform().local_position = _centre;
        cat_taiki();
        card_syoki();
        return;
    }
    // The first meeting: the cat walks in while the assistant spots it.
    level = 0;
    // Card_Tap stays false through the walk and the speech; CharSerifu_End finds the 1 in _ugoki
    // and only then frees the cards.
    invoke(0.5f, [this] {
        _ugoki = 1;
        serifu(62);
    });
    if (figure) {
        figure->transform().local_position = _entry;
        cat_pose(Neko_Pose::Walk);
        engine::tweens(engine()).move_local_path(
            *figure, {_entry, _centre}, {.duration = 3, .ease = engine::Ease::easeOutQuad});
    }
    // The wait equals the duration of the walk, so the cat changes to standing as it reaches the
    // centre.
    invoke(3, [this] {
        cat_pose(Neko_Pose::Stand);
        AudioManager::SE("SE11");
    });
}

// Replaces the figure of the last visit, then sets the gauge to this cat's maximum and present
// hearts.
void CatGetMangaer::cat_put() {
    if (GameObject* old = _catObj.get()) old->destroy();
    _catObj = nullptr;
    if (GameObject* stand = _catStand.get()) {
        GameObject& figure = NekoFigure_Put(*stand, "Neko", _cat_Serect);
        figure.transform().local_position = {0, 0, -0.5f};
        figure.add<TweenPoyon>();
        _catObj = figure.ref();
    }
    if (Bar* bar = _hartBar.get()) {
        bar->SetBar(static_cast<float>(hart_max()));
        bar->SetCnt(static_cast<float>(hart_cnt()));
    }
}

// Both the set of pictures and the number of allowed misses depend on the visit count. After the
// shuffle _card_nam[i] is the picture of position i, and two positions are a pair when these
// numbers are equal.
void CatGetMangaer::card_set() {
    const int visit = D::Neko_Map_Cnt;
    std::array<int, CatRules::Card_Cnt> deal = CatRules::Card_Table(visit);
    _nokori_cnt = CatRules::Nokori_Max(visit);
    MyFunction::ShuffleIntAry(deal);
    _card_nam.assign(deal.begin(), deal.end());
    _card_cnt = CatRules::Card_Cnt;
    for (size_t i = 0; i < _cards.size(); ++i) {
        if (ui::Image* icon = _cardIcons[i].get()) {
            icon->set_sprite(card_icon(_card_nam[i]));
            icon->set_native_size();
        }
        if (CatCard* card = _cards[i].get()) {
            // Turned back and shown again, since matched cards were made inactive in the last
            // game.
            card->Syoki_Set();
            card->object().set_active(true);
        }
    }
}

// The bounce marks a change during play; the first display of a visit comes without it.
void CatGetMangaer::nokori_cnt_set(bool chk) {
    if (_nokoriText) _nokoriText->text = CatRules::Nokori_Text(_nokori_cnt);
    if (chk && _nokoriPoyon) _nokoriPoyon->PoyonStart();
}

void CatGetMangaer::Btn_Card_Tap(int nam) {
    if (!Card_Tap || _cat_Serect < 0 || nam < 0 || at(nam) >= _cards.size()) return;
    CatCard* card = _cards[at(nam)].get();
    // Only a card lying face down may be picked: one picked already (or turning) would make a
    // pair with itself.
    if (!card || !card->object().active_self() || !card->Ura_Chk() ||
        std::find(_card_Open.begin(), _card_Open.end(), nam) != _card_Open.end()) {
        return;
    }
    card->Card_Open();
    AudioManager::SE("SE19");
    _card_Open.push_back(nam);
    if (_card_Open.size() == 2) {
        // Locks the board until the pair is judged, so a third card can never join _card_Open. The
        // second of waiting lets the player see the second picture.
        Card_Tap = false;
        invoke(1, [this] { card_hantei(); });
    }
}

void CatGetMangaer::card_hantei() {
    if (_card_Open.size() < 2) return;
    if (_card_nam[at(_card_Open[0])] == _card_nam[at(_card_Open[1])]) {
        // Holds back the idle poses until an icon arrives, when Hart_Get shows a happy pose and
        // starts the count again.
        _cat_move = false;
        invoke(0.2f, [this] { card_ok(); });
    } else {
        invoke(0.2f, [this] { card_ng(); });
    }
}

// The icons are made first because card_kieru may empty _card_Open through card_syoki, and with it
// the positions they start from.
void CatGetMangaer::card_ok() {
    for (int position : _card_Open) icon_Pre(position, _card_nam[at(position)]);
    invoke(0.1f, [this] { card_kieru(); });
    AudioManager::SE("SE17");
}

// The icon lives in its own layer, not under the card, so it stays visible when the card is made
// inactive, and Syoki and time_Start can clear it away.
void CatGetMangaer::icon_Pre(int position, int icon) {
    GameObject* layer = _iconGloop.get();
    CatCard* card = _cards[at(position)].get();
    if (!layer || !card) return;
    GameObject& o = ui::create(*layer, "Icon_Move", {88, 88});
    o.transform().set_position(card->transform().position());
    auto& image = o.add<ui::Image>(card_icon(icon));
    image.raycast_target = false;
    image.set_native_size();
    o.add<TweenPoyon>().PoyonStart();
    auto& move = o.add<Icon_Move>();
    move._target = _iconTarget;
    move._catGetMangaer = this;
    move.Move_Start(icon);
}

// Takes the pair off the board and counts one heart for each card, two for a pair. The gauge
// follows later, when the icons arrive and cat_natuki calls bar_set.
void CatGetMangaer::card_kieru() {
    for (int position : _card_Open) {
        if (CatCard* card = _cards[at(position)].get()) card->object().set_active(false);
        ++hart_cnt();
    }
    _card_cnt -= 2;
    // With four cards left, a match brings the count to two, and those two must be a pair, so no
    // tap is needed.
    if (_card_cnt <= 2) {
        // The last pair turns up by itself.
        for (size_t i = 0; i < _cards.size(); ++i) {
            CatCard* card = _cards[i].get();
            if (!card || !card->object().active_self()) continue;
            card->Card_Open();
            icon_Pre(static_cast<int>(i), _card_nam[i]);
            ++hart_cnt();
        }
        AudioManager::SE("SE17");
        // Without the button the player cannot leave between the last pair and game_clear.
        _btnExit.set_active(false);
        invoke(2, [this] { game_clear(); });
    } else if (hart_cnt() < hart_max()) {
        // Picking goes on only while the hearts are below the cat's maximum; at the maximum the
        // cards stay locked.
        card_syoki();
    }
}

// The missed pair stays in _card_Open and face up, because card_close needs the positions, either
// shortly or after an advert has given new tries.
void CatGetMangaer::card_ng() {
    AudioManager::SE("SE18");
    --_nokori_cnt;
    nokori_cnt_set(true);
    if (_nokori_cnt <= 0) {
        game_over();
    } else {
        invoke(0.5f, [this] { card_close(); });
    }
}

void CatGetMangaer::card_close() {
    for (int position : _card_Open) {
        if (CatCard* card = _cards[at(position)].get()) card->Card_Close();
    }
    // Frees the next pick as the cards start to turn back; until they lie flat, Ura_Chk refuses
    // them.
    card_syoki();
}

// Clearing the list and lifting the lock belong together: a position left in the list would be
// refused by Btn_Card_Tap and count towards the next pair.
void CatGetMangaer::card_syoki() {
    Card_Tap = true;
    _card_Open.clear();
}

void CatGetMangaer::game_over() {
    // The advert for more tries is considered once a visit. The flag is set even when none is
    // ready, so the next time the tries run out the game ends.
    if (!_koukoku_Chk) {
        _koukoku_Chk = true;
        if (ad_ready()) {
            invoke(1, [this] { koukoku_put(); });
            return;
        }
    }
    game_End_Start();
}

// Declining ends the game; accepting starts the rewarded advert, whose message Ad_Move_End brings
// play back.
void CatGetMangaer::koukoku_put() {
    AlertViewOptions options;
    options.cancelButtonTitle = Language1::Gengo(8);
    options.cancelButtonDelegate = engine::weak_call(*this, [](CatGetMangaer& game) {
        AudioManager::SE("SE0");
        game.game_End_Start();
    });
    options.okButtonTitle = Language1::Gengo(9);
    options.okButtonDelegate = engine::weak_call(*this, [](CatGetMangaer& game) {
        game.ad_reward_start();
        AudioManager::SE("SE0");
    });
    MasegeAlertViewController::Show(Language1::Gengo(98), options);
}

// Sets the tries to _nokori_koukoku, then turns back the pair whose miss ended the game, which
// also unlocks the board.
void CatGetMangaer::Ad_Move_End() {
    _nokori_cnt = _nokori_koukoku;
    nokori_cnt_set(true);
    invoke(0.5f, [this] { card_close(); });
}

void CatGetMangaer::Ad_Move_Ng() {
    AlertViewOptions options;
    options.okButtonTitle = Language1::Gengo(9);
    MasegeAlertViewController::Show(Language1::Gengo(110), options);
}

void CatGetMangaer::game_End_Start() {
    for (const auto& ref : _cards) {
        CatCard* card = ref.get();
        // Shows what was still hidden; the missed pair already lies open and is left alone.
        if (card && card->object().active_self() && card->Ura_Chk()) card->Card_Open();
    }
    _cat_move = false;
    if (GameObject* figure = _catObj.get()) {
        cat_pose(Neko_Pose::Walk);
        engine::tweens(engine()).move_local_to(*figure, _exit,
                                               {.duration = 5, .ease = engine::Ease::easeOutQuad});
    }
    // The visit is ending by itself, so leaving by hand in the meantime would end it a second
    // time.
    _btnExit.set_active(false);
    invoke(0.5f, [this] {
        // Tells CharSerifu_End to let the cat go and show the interstitial once this speech is
        // over.
        _ugoki = 2;
        serifu(125);
    });
}

void CatGetMangaer::game_clear() {
    // An icon may have arrived and won the cat during the two seconds before this call; cat_get is
    // then already on its way.
    if (_cat_get_chk) return;
    _clearPanel.set_active(true);
    if (_clearText) _clearText->text = " × " + std::to_string(_nokori_cnt);
    if (GameObject* panel = _clearPanel.get()) {
        if (auto* poyon = panel->get<TweenPoyon>()) poyon->PoyonStart();
    }
    // Each try left over is worth one more heart: with 3 left the panel shows " × 3" and the
    // counter grows by 3.
    hart_cnt() += _nokori_cnt;
    bar_set();
    invoke(2.5f, [this] { nokori_Bou(); });
}

void CatGetMangaer::nokori_Bou() {
    _clearPanel.set_active(false);
    // Collected meanwhile by the last icons: the celebration is under way and the game ends
    // with it, never a second time here.
    if (_cat_get_chk) return;
    // The bonus may have been what was missing, so befriending is tested once more. On success
    // cat_natuki has started the celebration; otherwise the cat leaves now.
    if (!cat_natuki()) time_Start();
}

// Ends a visit in which the cat was not won: starts the map's timer, tells the map that the cat is
// out and removes the figure.
void CatGetMangaer::time_Start() {
    // Nothing of the visit goes on after the cat has gone: no try still being judged, no icon
    // still flying that could befriend the cat on the map.
    cancel_invokes();
    stop_routines();
    clear_children(_iconGloop);
    Card_Tap = false;
    if (MapTimeMangaer* timer = _mapTimeMangaer.get()) timer->time_Start();
    if (_mapMainManager) _mapMainManager->send("Cat_Out");
    if (GameObject* figure = _catObj.get()) figure->destroy();
    _catObj = nullptr;
}

// Tests whether the cat is won and starts the celebration if so. It succeeds at most once a visit,
// and false also means that the cat was won earlier, so callers that care look at _cat_get_chk
// themselves.
bool CatGetMangaer::cat_natuki() {
    if (_cat_get_chk) return false;
    if (!CatRules::Natuki(_cat_Serect, engine().now_ticks(),
                          engine().random().range(0, _target_Max))) {
        bar_set();
        return false;
    }
    // Set before anything is scheduled, so the second icon of a pair cannot start the celebration
    // again.
    _cat_get_chk = true;
    _getPanel.set_active(true);
    if (GameObject* panel = _getPanel.get()) {
        if (auto* poyon = panel->get<TweenPoyon>()) poyon->PoyonStart();
    }
    invoke(2, [this] { cat_get(); });
    AudioManager::SE("SE20");
    _btnExit.set_active(false);
    bar_set();
    return true;
}

// The last part of the celebration: hearts and a bounce at once, and after half a second the
// speech whose end moves the cat to its room.
void CatGetMangaer::cat_get() {
    _getPanel.set_active(false);
    if (Get_Hart_Gloop* burst = _hartGloop.get()) burst->Syoki_Set();
    cat_poyon();
    invoke(0.5f, [this] {
        _ugoki = 3;
        serifu(126);
    });
}

// The cat's reaction to arriving icons: a random pose from _nekoasobi, a bounce and cnt rising
// hearts. These hearts are for show and leave the counter as it is.
void CatGetMangaer::Hart_Get(int cnt) {
    if (_cat_Serect < 0) return;
    cat_pose(_nekoasobi[at(engine().random().range(0, static_cast<int>(_nekoasobi.size())))]);
    cat_poyon();
    // With cnt 3 the hearts come after 0, 0.3 and 0.6 seconds; with 0 none comes, but befriending
    // is still tested.
    for (int i = 0; i < cnt; ++i) invoke(0.3f * static_cast<float>(i), [this] { hart_put(); });
    // The happy pose shows until the next idle pose comes.
    if (!cat_natuki()) cat_taiki(true);
}

void CatGetMangaer::hart_put() {
    GameObject* layer = _gameGloop.get();
    GameObject* point = _hartPoint.get();
    if (layer && point) hart(*layer, point->transform().local_position.xy());
}

void CatGetMangaer::bar_set() {
    if (Bar* bar = _hartBar.get()) bar->SetCnt(static_cast<float>(hart_cnt()));
}

// Draws a wait of 2 to 6 seconds until the next idle pose. With keep_pose the present pose stays
// for that time.
void CatGetMangaer::cat_taiki(bool keep_pose) {
    engine::Random& random = engine().random();
    _cat_cnt = random.range(2.f, 6.f);
    _cat_move = true;
    if (!keep_pose) cat_pose(_taikityu[at(random.range(0, static_cast<int>(_taikityu.size())))]);
}

void CatGetMangaer::cat_pose(int pose) {
    Neko_Ugoki(_catObj.get(), pose);
}

void CatGetMangaer::cat_poyon() {
    if (GameObject* figure = _catObj.get()) {
        if (auto* poyon = figure->get<TweenPoyon>()) poyon->PoyonStart();
    }
}

// Counts down to the next idle pose; while _cat_move is false the remaining time stands still.
void CatGetMangaer::update() {
    if (!_cat_move) return;
    _cat_cnt -= engine().time().delta;
    if (_cat_cnt < 0) cat_taiki();
}

void CatGetMangaer::CharSerifu_End() {
    // The step is reset to 0 as it is read, so a second end message does nothing.
    switch (std::exchange(_ugoki, 0)) {
        case 1:
            card_syoki();
            cat_taiki();
            break;
        case 2:
            // time_Start cancels what is pending on this component, so it comes before the
            // interstitial is asked for.
            time_Start();
            interstitial();
            break;
        case 3:
            if (_mapMainManager) _mapMainManager->send("Cat_Out");
            if (GameObject* figure = _catObj.get()) figure->destroy();
            _catObj = nullptr;
            // Set before Heya_Cat_Put, so the room is filled with the mark for a new cat already
            // in place.
            D::New_Cat = 1;
            if (MenuManager* menu = _menuManager.get()) menu->Heya_Cat_Put();
            // Until the cat room has been shown, the tutorial's way there takes the advert's
            // place.
            if (!HelpRule::Due(HelpRule::Cat_Room)) {
                interstitial();
            } else if (HelpMangaer* help = _helpMangaer.get()) {
                help->Help_Start(26);
            }
            break;
        default:
            break;
    }
}

// Only accepting leaves the game. Cancelling just plays the sound, and nothing is paused while the
// question is open.
void CatGetMangaer::Btn_Exit() {
    AlertViewOptions options;
    options.cancelButtonTitle = Language1::Gengo(8);
    options.cancelButtonDelegate = [] { AudioManager::SE("SE0"); };
    options.okButtonTitle = Language1::Gengo(9);
    options.okButtonDelegate = engine::weak_call(*this, [](CatGetMangaer& game) {
        game.time_Start();
        AudioManager::SE("SE0");
        game.interstitial();
    });
    MasegeAlertViewController::Show(Language1::Gengo(51), options);
}

void CatGetMangaer::serifu(int nam) {
    if (!_charManager) return;
    // When the box does not take the speech, a routine waits and tries again, so the step in
    // _ugoki is not lost.
    if (!_charManager->Syoki_Set(nam, object(), false)) start_routine(serifu_later(nam));
}

engine::Routine CatGetMangaer::serifu_later(int nam) {
    // A box that is gone counts as free too; the wait then ends and serifu returns without
    // speaking.
    auto box_free = [this] { return !_charManager || !_charManager->_serihu_Put; };
    co_await engine::until(box_free);
    serifu(nam);
}

bool CatGetMangaer::ad_ready() {
    // Asking is enough to have one requested when none is ready.
    AdMobManager* ads = AdMobManager::Live();
    return ads && ads->Get_Reword_chk();
}

// The result comes back as a message to this object; Ad_Move_End is the name given for a finished
// advert.
void CatGetMangaer::ad_reward_start() {
    if (AdMobManager* ads = AdMobManager::Live()) {
        ads->Reword_Move_Start(object().ref(), "Ad_Move_End", 0);
    }
}

// Without the service the interstitial's end is at once, and nothing here waits for it.
void CatGetMangaer::interstitial() {
    if (AdMobManager* ads = AdMobManager::Live()) ads->Interstitial_Show(object().ref(), 0);
}

// ---- the screen ----

namespace {

constexpr Vec2 kCard{112, 144};
constexpr float kCardDx = 124, kCardDy = 156;
constexpr Vec2 kBoard{560, 660};
constexpr float kBoardY = -100;
constexpr float kStandY = 262;  // where the cat's feet are
constexpr float kBarY = 474;
// The leave button and the misses stand above the advert banner along the screen's bottom.
constexpr float kBottomY = -640 + AdMobManager::Banner_Size.height + 6 + 40;

// Four cards to a row, counted from the top left. Card 6 is row 1, column 2: x is -186 + 248 = 62
// and y is -100 + 234 - 156 = -22.
Vec2 card_at(int i) {
    const int row = i / 4, col = i % 4;
    return {-1.5f * kCardDx + kCardDx * static_cast<float>(col),
            kBoardY + 1.5f * kCardDy - kCardDy * static_cast<float>(row)};
}

ui::Image& panel(GameObject& o, const PanelLook& look) {
    auto& image = o.add<ui::Image>(PanelSprite(look));
    image.raycast_target = false;
    return image;
}

// Builds the tray and the cards. Card i gets button argument i and fills slot i of _cards and
// _cardIcons, and this shared index is what links a tap to its picture.
void board(GameObject& root, CatGetMangaer& game) {
    ui::create(root, "Kage", {kBoard.x + 40, kBoard.y + 40}, {0, kBoardY - 10})
        .add<ui::Image>(
            ShadowSprite(static_cast<int>(kBoard.x), static_cast<int>(kBoard.y), 30, 20))
        .raycast_target = false;
    GameObject& tray = ui::create(root, "Board", kBoard, {0, kBoardY});
    panel(tray, {.width = static_cast<int>(kBoard.x),
                 .height = static_cast<int>(kBoard.y),
                 .fill = palette::WoodLight,
                 .line_width = 4,
                 .radius = 30,
                 .lip = palette::WoodMid});
    panel(ui::create(tray, "Felt", {kBoard.x - 36, kBoard.y - 40}, {0, 4}),
          {.width = static_cast<int>(kBoard.x) - 36,
           .height = static_cast<int>(kBoard.y) - 40,
           .fill = palette::CreamDeep,
           .line = palette::WoodMid,
           .line_width = 3,
           .radius = 20});

    for (int i = 0; i < CatRules::Card_Cnt; ++i) {
        GameObject& o = ui::create(root, "Card_" + std::to_string(i), kCard, card_at(i));
        auto& card = o.add<CatCard>();
        GameObject& ura = layout::Stretched(o, "Ura");
        auto& back = layout::Picture(ura, "UI", "CatCard_Ura", true);
        GameObject& omote = layout::Stretched(o, "Omote");
        layout::Picture(omote, "UI", "CatCard_Omote");
        GameObject& icon = ui::create(omote, "IconImage", {88, 88});
        game._cardIcons[static_cast<size_t>(i)] = &layout::Picture(icon, "UI", "CatCard_Icon_0");
        // Starts face down, the same state that Syoki_Set restores for each game.
        omote.set_active(false);
        card._cardUra = ura.ref();
        card._cardOmote = omote.ref();
        auto& button = o.add<ui::Button>();
        button.target_graphic = &back;
        button.bind(game.object(), "Btn_Card_Tap", i);
        game._cards[static_cast<size_t>(i)] = &card;
    }
}

void gauge(GameObject& root, CatGetMangaer& game) {
    GameObject& bar = ui::create(root, "HartBar", {440, 44}, {36, kBarY});
    panel(bar,
          {.width = 440, .height = 44, .fill = palette::CreamLight, .line_width = 3, .radius = 22});
    GameObject& fill = ui::create(bar, "BarColor", {412, 24}, {-206, 0});
    // The pivot on the left edge, placed at -206, half of 412, holds the left end still, so the
    // fill grows to the right.
    ui::rect_of(fill).set_pivot({0, 0.5f});
    panel(fill, {.width = 412,
                 .height = 24,
                 .fill = 0xec7484,
                 .line_width = 0,
                 .radius = 12,
                 .lip = 0xd95a6c});
    game._hartBar = &bar.add<Bar>();

    GameObject& heart = ui::create(root, "HartIcon", {72, 72}, {-200, kBarY});
    layout::Picture(heart, "UI", "Hart_0");
    // The heart beside the gauge is where the flying icons land.
    game._iconTarget = heart.ref();
}

void bottom(GameObject& root, CatGetMangaer& game) {
    GameObject& plate = ui::create(root, "Nokori", {270, 68}, {-160, kBottomY});
    panel(plate,
          {.width = 270, .height = 68, .fill = palette::CreamLight, .line_width = 3, .radius = 34});
    game._nokoriText =
        &layout::Label(ui::create(plate, "Text", {250, 60}, {0, 1}), "", 32, palette::Cocoa, true);
    game._nokoriPoyon = &plate.add<TweenPoyon>();

    GameObject& leave = ui::create(root, "Btn_Exit", {230, 80}, {180, kBottomY});
    leave.add<ui::Image>(PanelSprite({.width = 230,
                                      .height = 80,
                                      .fill = 0xe2887a,
                                      .line_width = 3.5f,
                                      .radius = 24,
                                      .lip = 0xc9454a}));
    layout::Label(ui::create(leave, "Text", {210, 70}, {0, 3}), Language1::Gengo(48), 32,
                  palette::CreamLight, true);
    // Bound by message name, which the constructor of CatGetMangaer registers.
    leave.add<ui::Button>().bind(game.object(), "Btn_Exit");
    game._btnExit = leave.ref();
}

void panels(GameObject& root, CatGetMangaer& game) {
    GameObject& clear = ui::create(root, "Clear_Bonus", {480, 220}, {0, -40});
    panel(clear, {.width = 480,
                  .height = 220,
                  .fill = palette::CreamLight,
                  .line_width = 4,
                  .radius = 28,
                  .lip = palette::CreamDeep});
    auto& title = layout::Label(ui::create(clear, "Title", {440, 60}, {0, 58}),
                                Language1::Gengo(53), 32, palette::CaramelDeep, true);
    // The title comes in five languages; a long one may shrink, down to size 18.
    title.best_fit = true;
    title.min_size = 18;
    layout::Picture(ui::create(clear, "Hart", {80, 80}, {-70, -30}), "UI", "Hart_1");
    game._clearText = &layout::Label(ui::create(clear, "Text", {160, 80}, {50, -30}), "", 52,
                                     palette::Cocoa, true);
    clear.add<TweenPoyon>();
    // Hidden until game_clear shows it and fills in the empty text with the tries left.
    clear.set_active(false);
    game._clearPanel = clear.ref();

    GameObject& get = ui::create(root, "Cat_Get", {620, 170}, {0, 60});
    panel(get, {.width = 620,
                .height = 170,
                .fill = 0xf4b6c2,
                .line_width = 4,
                .radius = 30,
                .lip = 0xe99aa8});
    auto& words = layout::Label(ui::create(get, "Text", {470, 130}, {0, 4}), Language1::Gengo(52),
                                30, palette::Cocoa, true);
    words.best_fit = true;
    words.min_size = 20;
    layout::Picture(ui::create(get, "HartL", {72, 72}, {-250, 10}), "UI", "Hart_2");
    layout::Picture(ui::create(get, "HartR", {72, 72}, {250, 10}), "UI", "Hart_1");
    get.add<TweenPoyon>();
    get.set_active(false);
    game._getPanel = get.ref();
}

}  // namespace

// Builds the whole screen under place and hands the game its references. No visit starts here: the
// cat, the deal and the number of tries come with Syoki.
CatGetMangaer& CatGet_Put(GameObject& place, GameObject& map, CharManager* box,
                          MapTimeMangaer* timer) {
    CatGetMangaer& game = place.add<CatGetMangaer>();
    game._mapMainManager = map.ref();
    game._charManager = box;
    game._mapTimeMangaer = timer;

    auto& ground = layout::Picture(layout::Stretched(place, "Haikei"), "Town", "Map_Ground", true);
    ground.color = {0.93f, 0.93f, 0.9f, 1};
    board(place, game);

    // The cats' pictures carry their own shadows.
    GameObject& stand = ui::create(place, "CatStand", {0, 0}, {0, kStandY});
    game._catStand = stand.ref();
    // Positions relative to CatStand, under which cat_put places the figure: the cat enters from
    // one side, stops at the middle and leaves on the other.
    game._entry = {470, 0, -0.5f};
    game._centre = {0, 0, -0.5f};
    game._exit = {-470, 0, -0.5f};

    GameObject& hearts = layout::Stretched(place, "GameGloop");
    game._gameGloop = hearts.ref();
    // Rising hearts start 150 above the cat's feet. hart_put uses this local position in
    // GameGloop, so the point has to stay a child of that layer.
    game._hartPoint = ui::create(hearts, "HartPoint", {10, 10}, {0, kStandY + 150}).ref();

    gauge(place, game);
    bottom(place, game);
    game._iconGloop = layout::Stretched(place, "IconGloop").ref();
    panels(place, game);
    GameObject& burst = ui::create(place, "HartGloop", {10, 10}, {0, kStandY + 60});
    game._hartGloop = &burst.add<Get_Hart_Gloop>();
    return game;
}

}  // namespace whisk
