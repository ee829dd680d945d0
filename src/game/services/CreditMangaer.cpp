/*
 * Builds the credits screen from code and runs its buttons. install_credits registers build_screen
 * under the template name, credit_Open instantiates that template below the host object, and
 * Main_Close destroys it again. Each link button carries its own small component, whose
 * constructor registers the operation name that the button later calls, so the names in
 * build_screen and in the constructors have to agree. The page buttons hand an address from
 * DateManager to the device. TweetSet works in two steps: it asks for a frame, then saves it and
 * reports the outcome in a message that build_screen wires to it.
 */
#include "game/services/CreditMangaer.hpp"

#include <string>
#include <utility>

#include "engine/app.hpp"
#include "engine/log.hpp"
#include "engine/private_files.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/catalogue/GameText.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/services/ReviewMangaer.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/Settings.hpp"
#include "game/ui/Layers.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

// A page that is not configured is a button that does nothing.
void open_page(engine::Engine& eng, const std::string& url) {
    if (!url.empty()) eng.device().open_url(url);
}

// Counted from the latest share, because share restarts the wait.
constexpr float kMessageSeconds = 2;

}  // namespace

CreditMangaer::CreditMangaer() {
    // Exposed and answered names are strings, so renaming a member here leaves callers that use
    // the old string behind.
    expose("_creditMainManagerPre", &CreditMangaer::_creditMainManagerPre);
    answer("Main_Open", &CreditMangaer::Main_Open);
    answer("credit_Open", &CreditMangaer::credit_Open);
    answer("Main_Close", &CreditMangaer::Main_Close);
}

void CreditMangaer::Main_Open() {
    credit_Open();
}

void CreditMangaer::credit_Open() {
    // A second call while the screen is open changes nothing, so there is at most one screen to
    // close.
    if (_creditMainManager) return;
    engine::GameObject* screen = engine().instantiate(_creditMainManagerPre, &object());
    // When no screen comes back, the reference stays empty: Open_Chk still says closed and a later
    // call can try again.
    if (!screen) return;
    // Puts the new child at its parent's origin at natural size, whatever placement it came with.
    screen->transform().local_position = {};
    screen->transform().local_scale = {1, 1};
    screen->set_active(true);
    _creditMainManager = screen->ref();
}

void CreditMangaer::Main_Close() {
    // Closing while nothing is open is harmless; the reference is simply empty.
    if (engine::GameObject* screen = _creditMainManager.get()) screen->destroy();
    // Cleared by hand so that Open_Chk and credit_Open see a closed screen at once, without
    // depending on when the destroyed object really goes.
    _creditMainManager = nullptr;
}

bool CreditMangaer::Open_Chk() const {
    return static_cast<bool>(_creditMainManager);
}

BtnVorlinde::BtnVorlinde() {
    answer("Btn_Vorlinde", &BtnVorlinde::Btn_Vorlinde);
}

void BtnVorlinde::Btn_Vorlinde() {
    // The address is read at the tap, so a value set while the screen is open is the one used.
    open_page(engine(), DateManager::VorlindeHP);
}

BtnSupport::BtnSupport() {
    answer("Btn_Support", &BtnSupport::Btn_Support);
}

void BtnSupport::Btn_Support() {
    open_page(engine(), DateManager::VorlindeSupport);
}

BtnPrivacy::BtnPrivacy() {
    answer("Btn_Privacy", &BtnPrivacy::Btn_Privacy);
}

void BtnPrivacy::Btn_Privacy() {
    open_page(engine(), DateManager::VorlindePrivacy);
}

TweetSet::TweetSet() {
    answer("BtnTweet", &TweetSet::BtnTweet);
    expose("_payload", &TweetSet::_payload);
}

void TweetSet::BtnTweet() {
    // The picture is the frame of the tap, once it has been drawn whole.
    engine().device().capture_screen([self = engine::Ref<TweetSet>(this)](const engine::Image& f) {
        // The frame may arrive after the credits screen was closed and this component destroyed
        // with it. The captured reference then gives null and the picture is dropped.
        if (TweetSet* t = self.get()) t->share(f);
    });
}

// Keeps the frame and tells the player how it went. An empty path stands for every kind of
// failure: an empty frame, a folder that could not be had, or a file that could not be written.
// The log, the text and _payload all follow from that one value.
void TweetSet::share(const engine::Image& frame) {
    const std::string folder = engine::App::data_folder() + "shares";
    std::string path;
    if (!frame.empty() && engine::private_folder(folder)) {
        path = folder + "/" + engine::unguessable_name("whisk-", ".png");
        // Clearing the path keeps a file that was not written from being reported as saved.
        if (!frame.save_png_new(path)) path.clear();
    }
    // Assigned on failure too, so that _payload does not go on naming the picture of an earlier
    // share.
    _payload = path;
    if (path.empty())
        engine::log("the screenshot could not be kept in ", folder);
    else
        engine::log("screenshot kept as ", path);
    if (engine::ui::Text* text = _messageText.get()) {
        text->text = GameText::Gengo(path.empty() ? "Share_NotSaved" : "Share_Saved");
    }
    _message.set_active(true);
    // Drops the hide still pending from an earlier share. With taps handled at 0 s and 1.5 s the
    // message goes at 3.5 s; without this the first timer would hide it at 2 s.
    cancel_invokes();
    invoke(kMessageSeconds, [this] { _message.set_active(false); });
}

// ---- the screen ----

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

// One centred row of the card, y measured from the card's middle. The box is 600 wide and one and
// a half times the font size high, so size 46 gets a height of 69. Longer translations may shrink
// to 14 to fit.
ui::Text& line(GameObject& parent, std::string name, float y, std::string text, float size,
               uint32_t colour, bool bold = false) {
    ui::Text& t = layout::Label(ui::create(parent, std::move(name), {600, size * 1.5f}, {0, y}),
                                std::move(text), size, colour, bold);
    t.best_fit = true;
    t.min_size = 14;
    return t;
}

// Makes a panel button whose Handler sits on the button object itself, which is also the target of
// the call. The op must therefore be a name that Handler's constructor answers to.
template <typename Handler>
void link_button(GameObject& screen, const BuildContext& ctx, std::string name, std::string op,
                 Vec2 size, Vec2 at, const PanelLook& look, std::string caption, uint32_t colour) {
    GameObject& b = ui::create(screen, std::move(name), size, at);
    b.add<ui::Image>(PanelSprite(look));
    b.add<Handler>();
    layout::Button(b, ctx, b, std::move(op));
    // The label box is smaller than the panel, 288 by 58 on a 316 by 80 button, and sits 3 higher
    // to leave room for the lip at the bottom.
    ui::Text& t = layout::Label(ui::create(b, "Label", {size.x - 28, size.y - 22}, {0, 3}),
                                std::move(caption), 28, colour, true);
    t.best_fit = true;
    t.min_size = 16;
}

std::shared_ptr<GameObject> build_screen(const BuildContext& ctx) {
    std::shared_ptr<GameObject> root = GameObject::make(CreditMangaer::Template);
    ui::rect_of(*root).stretch();
    auto& paper = root->add<ui::Image>();
    paper.color = engine::Color::rgb(palette::Cream);

    const int cw = 660, ch = 620;
    // The shadow is 24 larger than the card on each side, matching the last argument of
    // ShadowSprite, and lies 6 lower than the card. Size and margin have to change together.
    ui::create(*root, "Shadow", {float(cw + 48), float(ch + 48)}, {0, 164})
        .add<ui::Image>(ShadowSprite(cw, ch, 28, 24))
        .raycast_target = false;
    // The card covers y from -140 to 480, which leaves the space below -140 for the buttons; the
    // top row of buttons begins at -154.
    GameObject& card = ui::create(*root, "Card", {float(cw), float(ch)}, {0, 170});
    card.add<ui::Image>(PanelSprite({.width = cw, .height = ch, .radius = 28})).raycast_target =
        false;
    // Between the score display along the top edge and the tab bar over the advert banner along
    // the bottom, which stay over every screen: the title rides on the card's top edge.
    GameObject& plate = ui::create(*root, "Title", {380, 88}, {0, 498});
    plate
        .add<ui::Image>(PanelSprite({.width = 380,
                                     .height = 88,
                                     .fill = palette::Caramel,
                                     .line_width = 3,
                                     .radius = 30,
                                     .lip = palette::CaramelDeep}))
        .raycast_target = false;
    layout::Label(ui::create(plate, "Text", {340, 70}, {0, 3}), Language1::Gengo(63), 40,
                  palette::CreamLight, true);

    // Rows are placed by hand in a card that reaches from -310 to 310 around its middle, so a new
    // row means moving its neighbours.
    line(card, "GameName", 250, "Whisker & Whisk", 46, palette::Cocoa, true);
    line(card, "Handmade", 196, GameText::Gengo("Credit_Handmade"), 22, palette::WoodDark);
    line(card, "MadeBy", 134, GameText::Gengo("Credit_MadeBy"), 26, palette::CaramelDeep, true);
    line(card, "Team", 94, GameText::Gengo("Credit_Team"), 30, palette::Cocoa, true);
    line(card, "Roles", 56, GameText::Gengo("Credit_Roles"), 22, palette::WoodDark);
    line(card, "FontsHeading", -6, GameText::Gengo("Credit_Fonts"), 26, palette::CaramelDeep, true);
    line(card, "Fonts", -46, GameText::Gengo("Credit_FontNames"), 26, palette::Cocoa);
    line(card, "FontsLicence", -82, GameText::Gengo("Credit_FontLicence"), 22, palette::WoodDark);
    line(card, "SoundHeading", -144, GameText::Gengo("Credit_Sound"), 26, palette::CaramelDeep,
         true);
    line(card, "Sound", -184, GameText::Gengo("Credit_Soundfont"), 26, palette::Cocoa);
    line(card, "SoundLicence", -220, GameText::Gengo("Credit_SoundLicence"), 22, palette::WoodDark);
    line(card, "Thanks", -270, Language1::Gengo(103), 24, palette::CaramelDeep, true);

    // The three looks share line, radius and height; soft and wide start as copies of strong and
    // change only their colours and, for wide, the width.
    const PanelLook strong{.width = 316,
                           .height = 80,
                           .fill = palette::Caramel,
                           .line_width = 3,
                           .radius = 24,
                           .lip = palette::CaramelDeep};
    PanelLook soft = strong;
    soft.fill = palette::CreamLight;
    soft.lip = palette::WoodLight;
    PanelLook wide = strong;
    // As wide as two half buttons and the gap between them: 316 + 16 + 316 = 648.
    wide.width = 648;
    wide.fill = palette::WoodMid;
    wide.lip = palette::WoodDark;
    const Vec2 half{316, 80};
    // The handler looks for the review prompt in its own start, so nothing has to be wired here.
    link_button<BtnReview>(*root, ctx, "BtnReview", "Btn_Review", half, {-166, -194}, strong,
                           Language1::Gengo(109), palette::CreamLight);
    link_button<BtnVorlinde>(*root, ctx, "BtnVorlinde", "Btn_Vorlinde", half, {166, -194}, strong,
                             Language1::Gengo(4), palette::CreamLight);
    link_button<BtnSupport>(*root, ctx, "BtnSupport", "Btn_Support", half, {-166, -284}, soft,
                            Language1::Gengo(113), palette::Cocoa);
    link_button<BtnPrivacy>(*root, ctx, "BtnPrivacy", "Btn_Privacy", half, {166, -284}, soft,
                            Language1::Gengo(112), palette::Cocoa);
    link_button<TweetSet>(*root, ctx, "BtnTweet", "BtnTweet", {648, 80}, {0, -374}, wide,
                          GameText::Gengo("Share_Button"), palette::CreamLight);

    // The confirmation floats over the card for a moment.
    GameObject& message = ui::create(*root, "Share_Message", {560, 76}, {0, 170});
    message
        .add<ui::Image>(PanelSprite({.width = 560,
                                     .height = 76,
                                     .fill = palette::Cocoa,
                                     .line = palette::Cocoa,
                                     .line_width = 2,
                                     .radius = 38}))
        .raycast_target = false;
    ui::Text& text =
        layout::Label(ui::create(message, "Text", {520, 60}), "", 28, palette::CreamLight, true);
    text.best_fit = true;
    text.min_size = 16;
    // Hidden until share turns it on.
    message.set_active(false);
    // Needs the share button built above: the result of find is used without a test, so the object
    // name must stay the same in both places.
    TweetSet* tweet = root->find("BtnTweet")->get<TweetSet>();
    tweet->_message = message.ref();
    tweet->_messageText = &text;
    return root;
}

}  // namespace

void Credit_Put(engine::Engine& eng, const BuildContext& /*ctx*/) {
    ui::create_canvas(eng, "CreditMangaer", layer::Screen).object().add<CreditMangaer>();
}

// The entries point at the live static strings, so a value set through them is what the next tap
// on a page button opens.
std::vector<DateManager::Field> Service_Script_Fields() {
    using D = DateManager;
    return {
        {"ReviewAndroid", "", 0, &D::ReviewAndroid, {}},
        {"VorlindeHP", "", 0, &D::VorlindeHP, {}},
        {"VorlindeSupport", "", 0, &D::VorlindeSupport, {}},
        {"VorlindePrivacy", "", 0, &D::VorlindePrivacy, {}},
        {"BannerAddress", "", 0, &Settings::BannerAddress, {}},
    };
}

void install_credits(engine::Engine& eng, const BuildContext& ctx) {
    eng.register_template(CreditMangaer::Template,
                          [ctx](engine::Engine&) { return build_screen(ctx); });
}

}  // namespace whisk
