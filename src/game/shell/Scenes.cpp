#include "game/shell/Scenes.hpp"

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/gfx/camera.hpp"
#include "game/cafe/CafeManager.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/cafe/KoukokuBaitoMangaer.hpp"
#include "game/cafe/ScoreManager.hpp"
#include "game/cats/CatRoomManager.hpp"
#include "game/cats/MapTimeMangaer.hpp"
#if WHISK_DEBUG_MENU
#include "game/debug/DebugManager.hpp"
#endif
#include "game/guide/CharManager.hpp"
#include "game/guide/HelpChkMangaer.hpp"
#include "game/guide/HelpMangaer.hpp"
#include "game/kitchen/CookManager.hpp"
#include "game/kitchen/CookingTime.hpp"
#include "game/screens/MenuManager.hpp"
#include "game/screens/MenuRyouri.hpp"
#include "game/services/AdMobManager.hpp"
#include "game/services/Ad_Jisya_Manager.hpp"
#include "game/services/CreditMangaer.hpp"
#include "game/services/ReviewMangaer.hpp"
#include "game/shell/AndroidExit.hpp"
#include "game/shell/FadeManager.hpp"
#include "game/shell/GameMangaer.hpp"
#include "game/shell/LodingManager.hpp"
#include "game/shell/LogoMangaer.hpp"
#include "game/shell/TitleManager.hpp"
#include "game/state/AudioManager.hpp"
#include "game/town/MapMangaer.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

using Builder = void (*)(engine::Engine&, const BuildContext&);

// What every scene holds: the audio player and the scene fader (the first copies of the run stay,
// later ones remove themselves) and the back key.
void Shell_Put(engine::Engine& eng, const BuildContext& ctx) {
    auto audio = engine::GameObject::make("AudioManager");
    audio->add<AudioManager>(*ctx.audio, ctx.clips_named("BGM"), ctx.clips_named("SE"));
    eng.add(audio);
    eng.create("FadeManager").add<FadeManager>();
    eng.create("AndroidExit").add<AndroidExit>();
}

// The world camera that the café's figures are drawn and touched through.
void Camera_Put(engine::Engine& eng, const BuildContext& /*ctx*/) {
    engine::GameObject& camera = eng.create("Main Camera");
    camera.set_tag(engine::Camera::kMainTag);
    camera.add<engine::Camera>();
}

// The scene's one dialogue box.
void Dialogue_Put(engine::Engine& eng, const BuildContext& /*ctx*/) {
    CharBox_Put(eng);
}

template <typename T>
engine::ObjectRef object_of(engine::Engine& eng) {
    T* c = eng.find_component<T>();
    return c ? c->object().ref() : engine::ObjectRef{};
}

// The screen switcher stands below the screens it switches, so it cannot find them itself: once
// every screen of the game scene is built, it is given their managers and the score display,
// and the screens that hide the tab bar and the score display are given those.
void Screens_Wire(engine::Engine& eng, const BuildContext& /*ctx*/) {
    MenuManager* menu = eng.find_component<MenuManager>();
    if (!menu) return;
    menu->_cafeManager = object_of<CafeManager>(eng);
    menu->_cookManager = object_of<CookManager>(eng);
    menu->_mapMangaer = object_of<MapMangaer>(eng);
    menu->_catRoomManager = object_of<CatRoomManager>(eng);
    menu->_creditManager = object_of<CreditMangaer>(eng);
    menu->_scoreCanvas = object_of<ScoreManager>(eng);
    if (CookManager* cook = eng.find_component<CookManager>()) {
        cook->_menuCanvas = menu->_tabBar;
        cook->_scoreCanvas = menu->_scoreCanvas;
    }
    if (MapMangaer* map = eng.find_component<MapMangaer>()) map->_menuCanvas = menu->_tabBar;
}

// The tutorial stands below the screens it guides: once they are built, it is told how to see
// which of them is up and how to have them do its few things, and the screens that ask for its
// checks when they open are given it.
void Help_Wire(engine::Engine& eng, const BuildContext& /*ctx*/) {
    HelpChkMangaer* help = eng.find_component<HelpChkMangaer>();
    if (!help) return;
    engine::Ref<CafeManager> cafe = eng.find_component<CafeManager>();
    engine::Ref<CookManager> cook = eng.find_component<CookManager>();
    engine::Ref<CatRoomManager> cat_room = eng.find_component<CatRoomManager>();
    engine::Ref<MapMangaer> map = eng.find_component<MapMangaer>();
    engine::Ref<MenuManager> menu = eng.find_component<MenuManager>();
    HelpScreens& gamen = help->_gamen;
    gamen.cafe_up = [cafe] { return cafe && cafe->Get_cafeObj_Open(); };
    gamen.kitchen_open = [cook] { return cook && cook->Open_Chk(); };
    gamen.cat_room_open = [cat_room] { return cat_room && cat_room->Open_Chk(); };
    gamen.map_open = [map] { return map && map->Open_Chk(); };
    gamen.menu_out = [menu] { return menu && menu->Get_cafe_menu_open(); };
    gamen.closed_sign_due = [] { return CafeTimeManger::Cafe_closed_btn; };
    gamen.pop_up_still = [] { CafeTimeManger::Get_Move_Chk = false; };
    engine::Ref<CafeTimeManger> floor = eng.find_component<CafeTimeManger>();
    gamen.seat_cat = [floor](int cat) {
        if (CafeTimeManger* f = floor.get()) f->Cat_Cafe_In(cat);
    };
    gamen.first_dish = [cook] {
        engine::GameObject* screen = cook ? cook->_cookMain.get() : nullptr;
        if (CookingTime* slots = screen ? screen->get<CookingTime>() : nullptr)
            slots->Ryouri_Put(0);
    };
    if (cafe) cafe->_helpChkMangaer = help;
    if (cook) cook->_helpChkMangaer = help;
    if (map) map->_helpChkMangaer = help;
    if (HelpMangaer* pointer = help->_HelpMangaer.get(); pointer && menu) {
        pointer->_menuManager = menu->object().ref();
    }
}

// The developer's debug menu over the game screen: debug builds only (WHISK_DEBUG_MENU).
void Debug_Menu_Put([[maybe_unused]] engine::Engine& eng,
                    [[maybe_unused]] const BuildContext& ctx) {
#if WHISK_DEBUG_MENU
    Debug_Put(eng, ctx);
#endif
}

}  // namespace

void register_scenes(engine::Engine& eng, engine::Audio& audio, const engine::ClipBank& clips) {
    const BuildContext ctx{&audio, &clips};
    // A scene is its builders, called in order; a new screen is one more builder in its list.
    auto scene = [&](std::string_view name, std::initializer_list<Builder> builders) {
        eng.register_scene(std::string(name),
                           [ctx, list = std::vector<Builder>(builders)](engine::Engine& e) {
                               Shell_Put(e, ctx);
                               for (Builder build : list) build(e, ctx);
                           });
    };
    scene(kLogoScene, {AdMob_Put, Logo_Put});
    scene("Title", {Title_Put});
    scene("Loding", {Loding_Put});
    scene("Story", {Story_Put});
    scene("Game", {
                      Camera_Put,
                      Cafe_Put,
                      Baito_Put,
                      Score_Put,
                      MenuRyouri_Put,
                      MapTime_Put,
                      Map_Put,
                      CatRoom_Put,
                      AdJisya_Put,
                      Credit_Put,
                      Review_Put,
                      Cook_Put,
                      Menu_Put,
                      Dialogue_Put,
                      Help_Put,
                      Screens_Wire,
                      Help_Wire,
                      Debug_Menu_Put,
                  });
    scene("Loding2", {Loding2_Put});

    // The templates that screens build their content from when they open.
    install_dialogs(eng);
    install_town(eng);
    install_cats(eng);
    install_credits(eng, ctx);
    install_kitchen(eng);
    install_cafe(eng, ctx);
}

}  // namespace whisk
