// The toolkit's showcase ("Demo"): texts in the five languages, a Japanese paragraph broken by
// the line rules, sprites in depth order, a scroll list, buttons, toggles, an input field, a
// tween of each kind and a screen fade. Everything is built in code from colours and emoji, so
// the scene needs no art of its own.
#include <memory>
#include <string>
#include <vector>

#include "demo/demo.hpp"
#include "engine/app.hpp"
#include "engine/gfx/animator.hpp"
#include "engine/gfx/camera.hpp"
#include "engine/gfx/emoji.hpp"
#include "engine/gfx/overlay.hpp"
#include "engine/gfx/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/blocker.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/grid_layout.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"

namespace demo {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

// Default colours of the helpers below: ink for the text of a label, paper for a panel. Brown
// serves the header, the button faces and the toggle frames, cream the check marks and the quieter
// panels.
const Color kInk = Color::rgb(0x4a3428);
const Color kPaper = Color::rgb(0xfffaf0);
const Color kBrown = Color::rgb(0x8a5a44);
const Color kCream = Color::rgb(0xf3dcc0);

// An emoji as a sprite; an empty sprite where the emoji font is missing.
engine::Sprite emoji(const char* utf8, int size = 96) {
    // One font object serves the whole run, since a static local is made at the first call and
    // kept.
    static engine::EmojiFont font;
    auto image = font.render(utf8, size);
    if (!image) return {};
    return engine::Sprite::whole(engine::Texture::make(std::move(*image)));
}

// A UI object placed by its top-left corner, in pixels from the parent's top-left corner.
GameObject& box(GameObject& parent, std::string name, float x, float top, float w, float h) {
    GameObject& o = ui::create(parent, std::move(name), {w, h});
    ui::RectTransform& rt = *o.get<ui::RectTransform>();
    // With both anchors and the pivot at (0, 1), the anchored position is the offset from the
    // parent's top-left corner to this object's own. Y grows upwards, so top is negated: a top of
    // 100 becomes a y of -100.
    rt.set_anchors({0, 1}, {0, 1});
    rt.set_pivot({0, 1});
    rt.set_anchored_position({x, -top});
    return o;
}

// Returns the image and not the object, so that a caller can tint or fill it; nested parts are
// then hung below image.object().
ui::Image& panel(GameObject& parent, std::string name, float x, float top, float w, float h,
                 Color color = kPaper) {
    ui::Image& image = box(parent, std::move(name), x, top, w, h).add<ui::Image>();
    image.color = color;
    return image;
}

// Labels let touches through, because they lie over buttons, rows and fields that must get the tap
// themselves.
ui::Text& label(GameObject& parent, std::string name, float x, float top, float w, float h,
                std::string text, float size = 24, Color color = kInk) {
    ui::Text& t = box(parent, std::move(name), x, top, w, h).add<ui::Text>(std::move(text), size);
    t.color = color;
    t.raycast_target = false;
    return t;
}

// The face image, the centred caption and the button make one unit: the button sits on the same
// object as the face, and the caption fills that object from its corner (0, 0). The returned
// button has no action yet; the caller binds one.
ui::Button& button(GameObject& parent, std::string name, float x, float top, float w, float h,
                   std::string caption) {
    ui::Image& face = panel(parent, std::move(name), x, top, w, h, kBrown);
    ui::Text& t = label(face.object(), "Label", 0, 0, w, h, std::move(caption), 26, kPaper);
    t.h_align = engine::HAlign::Center;
    t.v_align = engine::VAlign::Middle;
    return face.object().add<ui::Button>();
}

// Builds a row 44 high: a 40-pixel frame set 2 down, with a 24-pixel check mark inset by 8 on each
// side (8 + 24 + 8 = 40). The caption starts at 48, so a row 116 wide leaves it 68 pixels.
ui::Toggle& toggle(GameObject& parent, std::string name, float x, float top, float w,
                   std::string caption, bool on) {
    GameObject& row = box(parent, std::move(name), x, top, w, 44);
    ui::Image& frame = panel(row, "Box", 0, 2, 40, 40, kBrown);
    ui::Image& check = panel(frame.object(), "Check", 8, 8, 24, 24, kCream);
    check.raycast_target = false;
    label(row, "Label", 48, 8, w - 48, 36, std::move(caption), 22);
    // The whole row takes taps, not only the box.
    row.add<ui::Image>().color = {0, 0, 0, 0};
    ui::Toggle& t = row.add<ui::Toggle>();
    t.target_graphic = &frame;
    t.check_mark = &check;
    // The starting state is set quietly, so building the scene does not count as a tap on the
    // toggle.
    t.set_is_on_without_notify(on);
    return t;
}

// Places a sprite in world units, unlike the canvas helpers above, which take pixels. The scale
// applies to x and y alike; a mirrored sprite needs its x changed afterwards.
engine::SpriteRenderer& sprite(engine::Engine& eng, std::string name, const char* utf8, Vec3 at,
                               float scale = 1) {
    GameObject& o = eng.create(std::move(name));
    o.transform().local_position = at;
    o.transform().local_scale = {scale, scale};
    return o.add<engine::SpriteRenderer>(emoji(utf8));
}

void paragraphs(GameObject& canvas) {
    struct Line {
        int language;
        const char* text;
    };
    const Line lines[] = {
        {engine::kTextJapanese,
         "ようこそ、<color=#d0602a>ねこのカフェ</color>へ！🐱 "
         "猫たちと一緒に<color=#3a7fc0>おいしい料理</color>を作りましょう。☕"},
        {engine::kTextEnglish,
         "Welcome to the café! 🐾 Cook <color=#d0602a>warm dishes</color>, serve the guests "
         "and play with the <color=#3a7fc0>cats</color>. 🍰"},
        {engine::kTextSimplifiedChinese,
         "欢迎来到猫咪咖啡馆！🐱 和猫咪一起制作<color=#d0602a>美味的料理</color>，"
         "招待<color=#3a7fc0>客人</color>吧。🍵"},
        {engine::kTextTraditionalChinese,
         "歡迎來到貓咪咖啡館！🐈 和貓咪一起製作<color=#d0602a>美味的料理</color>，"
         "招待<color=#3a7fc0>客人</color>吧。🧁"},
        {engine::kTextKorean,
         "고양이 카페에 오신 것을 환영합니다! 🐱 <color=#d0602a>맛있는 요리</color>를 만들고 "
         "<color=#3a7fc0>손님</color>을 맞이하세요. 🍪"},
    };
    // The panel spans 100 to 550 from the top. Five texts, 80 high and 88 apart, start at 112, so
    // the last runs from 464 to 544 and still fits; a sixth would need a taller panel.
    panel(canvas, "Paragraphs", 20, 100, 680, 450);
    float top = 112;
    for (const Line& l : lines) {
        ui::Text& t =
            label(canvas, "Paragraph" + std::to_string(l.language), 36, top, 648, 80, l.text, 26);
        // The language is set for each text, since the same Han characters are drawn and broken
        // differently in Japanese and in the two Chinese scripts.
        t.language = l.language;
        // The sentences differ in length, so each may shrink from 26 down to 16 to stay within its
        // 80 pixels and off the next one.
        t.best_fit = true;
        t.min_size = 16;
        top += 88;
    }
}

// The box is 282 wide and the text 25 high, which gives about eleven full-width characters to a
// line. With so narrow a column, the brackets, small kana, full stops and the ellipsis have many
// chances to meet a line's edge, where the Japanese rules forbid some of them to start or end a
// line.
void kinsoku(GameObject& canvas) {
    panel(canvas, "KinsokuPanel", 20, 560, 310, 270);
    ui::Text& t = label(canvas, "Kinsoku", 34, 572, 282, 250,
                        "「いらっしゃいませ！」店長はにっこり笑った。今日のおすすめは、"
                        "ふわふわのパンケーキ（季節のフルーツ添え）です。猫たちも、"
                        "ちょっとだけ待っていてね……。",
                        25);
    t.language = engine::kTextJapanese;
}

void depth_sprites(engine::Engine& eng, GameObject& canvas, GameObject& under) {
    // The panel goes on the canvas under the world, so that the sprites show in front of it, while
    // its caption goes on the main canvas. At 100 pixels to a unit on a 720 by 1280 canvas, the
    // centre pixel (520, 695) lies 160 right of and 55 below the middle, hence the world position
    // given below.
    panel(under, "DepthPanel", 340, 560, 360, 270, kCream);
    label(canvas, "DepthLabel", 352, 568, 340, 60,
          "Sorting order, then z; a negative x scale mirrors", 20);
    // World units: the panel's centre is about (1.6, -0.6).
    sprite(eng, "Yarn", "🧶", {1.15f, -0.95f, -1}).sorting_order = 0;
    // The yarn and this cat share sorting order 0, so their z of -1 and 0 decides between them.
    // The face has order 1, which settles its place before z is compared.
    sprite(eng, "CatBack", "🐈", {1.55f, -0.7f, 0}, 1.3f).sorting_order = 0;
    sprite(eng, "CatFace", "🐱", {2.05f, -0.95f, 0}).sorting_order = 1;
    auto& mirrored = sprite(eng, "CatMirrored", "🐈", {2.6f, -0.55f, 0}, 0.9f);
    // Only x is flipped: the helper has set both axes to 0.9, and y must keep that or the cat
    // would also stand on its head.
    mirrored.transform().local_scale.x = -0.9f;
    mirrored.color = Color::rgb(0xffd9a0);
}

// The receiver of the buttons that are bound by operation name. It owns the tap count but only
// borrows the label it writes to, which controls() supplies; the label has to be set before a tap
// arrives, as both operations write through the pointer directly.
class ShowcaseControls : public engine::Component {
  public:
    ShowcaseControls() {
        // These names are the link to the buttons: they must match the strings given to bind() in
        // scroll_list() and controls().
        answer("Tapped", &ShowcaseControls::Tapped);
        answer("Picked", &ShowcaseControls::Picked);
    }

    ui::Text* count = nullptr;
    int taps = 0;

    void Tapped() {
        ++taps;
        count->text = "Tapped <color=#d0602a>" + std::to_string(taps) + "</color> times";
    }
    // Shares the label with Tapped but leaves the count alone: after three taps and a pick of dish
    // 5 it reads "Dish 5 picked", and the next tap shows 4.
    void Picked(int dish) { count->text = "Dish " + std::to_string(dish) + " picked"; }
};

void scroll_list(GameObject& canvas, GameObject& controls) {
    ui::Image& view = panel(canvas, "List", 20, 840, 310, 270);
    // The mask cuts the rows off at the view's edge; without it the long content would be drawn
    // over the panels around it.
    view.object().add<ui::RectMask>();
    GameObject& content = ui::create(view.object(), "Content", {310, 0});
    ui::RectTransform& crt = *content.get<ui::RectTransform>();
    // The content is stretched across the top of the view and hangs from its top edge, so it grows
    // downwards. With stretched anchors the size delta is added to the parent's width, so it must
    // go back to 0 from the 310 given at creation.
    crt.set_anchors({0, 1}, {1, 1});
    crt.set_pivot({0.5f, 1});
    crt.set_size_delta({0, 0});
    crt.set_anchored_position({0, 0});
    ui::GridLayout& grid = content.add<ui::GridLayout>();
    // A cell of 290 plus 10 of padding on both sides fills the 310 of the view.
    grid.cell_size = {290, 56};
    grid.spacing = {0, 6};
    grid.padding = {10, 10, 10, 10};
    grid.constraint = ui::GridLayout::Constraint::FixedColumns;
    // The content starts with no height and takes it from the rows. In one column, 24 rows of 56
    // with 23 gaps of 6 and 20 of padding come to 1502, far more than the 270 in view, so there is
    // something to scroll.
    grid.fit_content = true;
    const char* food[] = {"🍰", "🍮", "🍩", "🍪", "🥞", "🍵", "☕", "🧁"};
    for (int i = 0; i < 24; ++i) {
        std::string name = "Row" + std::to_string(i);
        GameObject& row = ui::create(content, name, {290, 56});
        ui::Image& bg = row.add<ui::Image>();
        bg.color = i % 2 ? kCream : Color::rgb(0xf8e8d4);
        GameObject& icon = box(row, "Icon", 8, 4, 48, 48);
        // Eight pictures serve 24 rows, so each comes round three times. The icon ignores touches
        // to leave them to the row's button.
        icon.add<ui::Image>(emoji(food[i % 8], 48)).raycast_target = false;
        label(row, "Label", 66, 12, 220, 40, "Dish " + std::to_string(i + 1), 24);
        // The number passed on is i + 1, the same as in the row's caption, so tapping "Dish 1"
        // (Row0) reports dish 1.
        row.add<ui::Button>().bind(controls, "Picked", i + 1);
    }
    ui::ScrollRect& scroll = view.object().add<ui::ScrollRect>();
    scroll.content = &crt;
    scroll.horizontal = false;
}

void controls(GameObject& canvas, ShowcaseControls& state) {
    panel(canvas, "ControlPanel", 340, 840, 360, 270);
    GameObject& holder = state.object();

    button(canvas, "BtnTap", 356, 856, 150, 60, "Tap me").bind(holder, "Tapped");
    // Completes the wiring of the state: the list rows built earlier write to this label too,
    // through Picked.
    state.count = &label(canvas, "TapCount", 518, 936, 180, 40, "Tapped 0 times", 22);

    ui::Button& off = button(canvas, "BtnOff", 356, 926, 150, 50, "Disabled");
    off.interactable = false;

    toggle(canvas, "ToggleSound", 582, 986, 116, "Sound", true);

    GameObject& group_holder = box(canvas, "Sizes", 356, 986, 222, 44);
    // The three sizes exclude one another through this group. It sits on their parent object, so
    // it lives as long as the toggles that point to it.
    auto& group = group_holder.add<ui::ToggleGroup>();
    const char* sizes[] = {"S", "M", "L"};
    for (int i = 0; i < 3; ++i) {
        // Each toggle is 72 wide with a step of 74, so the last ends at 220 of the holder's 222.
        // Only M, at index 1, starts on, which gives the group a single choice from the beginning.
        ui::Toggle& t = toggle(group_holder, std::string("Size") + sizes[i], float(i) * 74, 0, 72,
                               sizes[i], i == 1);
        t.set_group(&group);
    }

    ui::Image& field_bg = panel(canvas, "NameField", 356, 1040, 200, 56, kCream);
    // The typed text and the hint take the same rectangle, since the field shows the hint only
    // while nothing has been typed.
    ui::Text& typed = label(field_bg.object(), "Text", 12, 10, 180, 40, "", 24);
    ui::Text& hint = label(field_bg.object(), "Placeholder", 12, 10, 180, 40, "Your name", 24,
                           Color::rgb(0xa08878));
    auto& field = field_bg.object().add<ui::InputField>();
    field.text_component = &typed;
    field.placeholder = &hint;
    field.character_limit = 12;
    ui::Text* greeting = &label(canvas, "Greeting", 566, 1052, 130, 40, "", 22);
    // Runs when editing ends, not at each key. Entering Mia gives "Hello, Mia!", and an empty name
    // clears the greeting instead of leaving a bare comma.
    field.on_end_edit([greeting](const std::string& name) {
        greeting->text = name.empty() ? "" : "Hello, " + name + "!";
    });
}

void tweens(engine::Engine& eng, GameObject& canvas, GameObject& under) {
    panel(under, "TweenPanel", 20, 1120, 680, 150, kCream);
    auto& tw = engine::tweens(eng);
    // World y -5.5 is the strip's middle.
    auto& mouse = sprite(eng, "TweenMove", "🐭", {-3.0f, -5.3f, 0}, 0.6f);
    tw.move_to(mouse.object(), {-1.6f, -5.3f, 0},
               {.duration = 1.2f, .ease = "easeInOutSine", .loop = "pingPong"});

    auto& bee = sprite(eng, "TweenPath", "🐝", {-1.1f, -5.0f, 0}, 0.5f);
    // The last point of the path is the bee's starting place, so the loop begins again without a
    // jump.
    tw.move_path(bee.object(), {{-0.6f, -5.9f, 0}, {-0.1f, -5.0f, 0}, {-1.1f, -5.0f, 0}},
                 {.duration = 2.4f, .loop = "loop"}, engine::PathShape::curve);

    auto& cake = sprite(eng, "TweenScale", "🍰", {0.6f, -5.4f, 0}, 0.6f);
    tw.scale_to(cake.object(), {0.8f, 0.8f},
                {.duration = 0.5f, .ease = "spring", .loop = "pingPong"});

    auto& donut = sprite(eng, "TweenRotate", "🍩", {1.5f, -5.4f, 0}, 0.6f);
    tw.rotate_to(donut.object(), -90,
                 {.duration = 0.6f, .ease = "easeOutBack", .loop = "incremental"});

    ui::Image& track = panel(canvas, "BarTrack", 560, 1150, 120, 24, Color::rgb(0xd8c0a4));
    ui::Image& fill = panel(track.object(), "BarFill", 0, 0, 120, 24, Color::rgb(0x6aa84f));
    fill.fill = ui::Image::Fill::Horizontal;
    ui::Image* fill_ptr = &fill;
    // The bar's fill has no tween of its own here, so a plain value from 0 to 1 is handed to the
    // image by the callback. The tween is attached to the same object whose image the callback
    // writes to.
    tw.value(fill.object(), 0, 1, [fill_ptr](float v) { fill_ptr->fill_amount = v; },
             {.duration = 2.0f, .ease = "easeInOutQuad", .loop = "pingPong"});

    ui::Text& fading = label(canvas, "TweenAlpha", 560, 1186, 130, 40, "fading…", 24);
    tw.alpha_to(fading.object(), 0.15f, {.duration = 1.0f, .loop = "pingPong"});
}

void fade(engine::Engine& eng, GameObject& canvas) {
    GameObject& o = eng.create("Fade");
    // The overlay starts with an alpha of 0, so it covers the screen unseen until the button's
    // ping-pong takes it to full and back.
    o.add<engine::ScreenOverlay>().color = Color::rgb(0x2a1a10, 0);
    // The button's handler runs long after this function has returned, so it keeps copies of these
    // two pointers.
    engine::Engine* e = &eng;
    GameObject* overlay = &o;
    button(canvas, "BtnFade", 516, 856, 150, 60, "Fade").on_click([e, overlay] {
        engine::tweens(*e).alpha_to(*overlay, 1,
                                    {.duration = 0.4f, .loop = "pingPong", .loops = 2});
    });
}

void build_showcase(engine::Engine& eng) {
    GameObject& cam = eng.create("Main Camera");
    cam.set_tag(engine::Camera::kMainTag);
    cam.add<engine::Camera>().background = Color::rgb(0xf6ecdc);

    ui::Canvas& canvas = ui::create_canvas(eng, "Canvas");
    GameObject& root = canvas.object();
    panel(root, "Header", 0, 0, 720, 90, kBrown);
    ui::Text& title = label(root, "Title", 0, 0, 720, 90, "Whisker & Whisk 🐾 toolkit", 38, kPaper);
    title.h_align = engine::HAlign::Center;
    title.v_align = engine::VAlign::Middle;
    title.language = engine::kTextEnglish;

    // Panels behind world sprites go on a canvas drawn under the world.
    GameObject& under = ui::create_canvas(eng, "UnderCanvas", -1).object();

    paragraphs(root);
    kinsoku(root);
    depth_sprites(eng, root, under);
    // The state comes before the two sections that need it: the list binds its rows to this
    // object, and controls() then gives it the label to write to.
    auto& state = eng.create("ShowcaseControls").add<ShowcaseControls>();
    scroll_list(root, state.object());
    controls(root, state);
    fade(eng, root);
    tweens(eng, root, under);
}

}  // namespace

void install_showcase(engine::App& app) {
    // Only registers the builder, which runs when the scene is loaded. The name must stay as it
    // is, because the frame counter's Next compares the current scene with it and loads it by
    // name. The counter is added after the showcase.
    app.engine().register_scene("Demo", [](engine::Engine& eng) {
        build_showcase(eng);
        build_core(eng);
    });
}

}  // namespace demo
