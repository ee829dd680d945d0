// "DemoList": the demonstration list of shop rows under a header. A press on a row opens the titled
// alert; the holder's ShowMessage puts the game's message box, with its usual No and Yes, over the
// list.
#include "demo/list_demo.hpp"

#include "engine/app.hpp"
#include "engine/gfx/camera.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/ui/Palette.hpp"

namespace demo {
namespace {

using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;

class ListDemo : public engine::Component {
  public:
    ListDemo() { answer("ShowMessage", &ListDemo::ShowMessage); }

    // The speed-up question of the kitchen, as the game asks it.
    void ShowMessage() {
        whisk::AlertViewOptions options;
        options.cancelButtonTitle = whisk::Language1::Gengo(8);
        options.okButtonTitle = whisk::Language1::Gengo(9);
        whisk::MasegeAlertViewController::Show(whisk::Language1::Gengo(93), options);
    }
};

void build(engine::Engine& eng) {
    GameObject& cam = eng.create("Main Camera");
    cam.set_tag(engine::Camera::kMainTag);
    cam.add<engine::Camera>().background = Color::rgb(whisk::palette::CreamDeep);

    GameObject& canvas = ui::create_canvas(eng, "Canvas").object();
    GameObject& header = ui::create(canvas, "Header", {720, 120}, {0, 580});
    header.add<ui::Image>().color = Color::rgb(whisk::palette::Caramel);
    GameObject& title = ui::create(header, "Title", {680, 100});
    ui::Text& t = title.add<ui::Text>("Shop", 48);
    t.bold = true;
    t.color = Color::rgb(whisk::palette::CreamLight);
    t.h_align = engine::HAlign::Center;
    t.v_align = engine::VAlign::Middle;
    t.language = engine::kTextEnglish;
    t.raycast_target = false;

    const engine::Vec2 size{656, 1100};
    const engine::Vec2 at{0, -50};
    GameObject& frame = ui::create(canvas, "ListFrame", {size.x + 24, size.y + 24}, at);
    frame
        .add<ui::Image>(whisk::PanelSprite({.width = int(size.x) + 24,
                                            .height = int(size.y) + 24,
                                            .fill = whisk::palette::Cream,
                                            .line = whisk::palette::WoodMid,
                                            .radius = 30}))
        .raycast_target = false;
    CreateShopItemList(canvas, size, at);

    eng.create("DemoList").add<ListDemo>();
}

}  // namespace

void install_list_demo(engine::App& app) {
    whisk::install_dialogs(app.engine());
    app.engine().register_scene("DemoList", build);
}

}  // namespace demo
