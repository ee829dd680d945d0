/*
 * Takes the visit state Neko_Map_Date[0] from 1, waiting, to 2, arrived. In state 1 each frame
 * works out the seconds left from the stored start and the clock, so no running count has to be
 * saved. time_Start begins a wait by writing the start and setting state 1, and time_end clears
 * the start and tells the menu.
 */
#include "game/cats/MapTimeMangaer.hpp"

#include "engine/log.hpp"
#include "game/cats/CatRules.hpp"
#include "game/screens/MenuManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/MyFunction.hpp"
#include "game/state/WallTime.hpp"

namespace whisk {
namespace {

using D = DateManager;

int visit_state() {
    return D::Neko_Map_Date.empty() ? 0 : D::Neko_Map_Date[0];
}

}  // namespace

MapTimeMangaer::MapTimeMangaer() {
    answer("Cat_Set", &MapTimeMangaer::Cat_Set);
    answer("time_Start", &MapTimeMangaer::time_Start);
    answer("Cat_Next_Time", &MapTimeMangaer::Cat_Next_Time);
    expose("_time_max", &MapTimeMangaer::_time_max);
}

void MapTimeMangaer::start() {
    if (!_menuManager) _menuManager = engine().find_component<MenuManager>();
    Cat_Set();
}

void MapTimeMangaer::Cat_Set() {
    if (visit_state() != 1) return;
    _read.clear();
    read_start();
}

void MapTimeMangaer::read_start() {
    // Skips parsing while the stored text is the one last read. An empty _read does not count as a
    // match, so an empty stored time still reaches the parser.
    if (!_read.empty() && _read == D::Neko_Map_Time) return;
    if (const auto start = MyFunction::Time_Parse(D::Neko_Map_Time)) {
        _old_time = *start;
        _read = D::Neko_Map_Time;
        return;
    }
    engine::log("visiting cat: the stored start of its wait is no moment; the wait starts now");
    time_Start();
}

void MapTimeMangaer::time_Start() {
    if (D::Neko_Map_Date.empty()) return;
    _old_time = engine().now_ticks();
    D::Neko_Map_Time = WallTime::Stamp(_old_time);
    _read = D::Neko_Map_Time;
    D::Neko_Map_Date[0] = 1;
    Time_keika = _time_max;
}

void MapTimeMangaer::update() {
    if (visit_state() != 1) return;
    read_start();
    Time_keika = CatRules::Time_Keika(_old_time, engine().now_ticks(), _time_max);
    if (Time_keika <= 0) time_end();
}

void MapTimeMangaer::time_end() {
    Time_keika = 0;
    // State 2 makes update return early from the next frame on, so the menu is told once per wait.
    D::Neko_Map_Date[0] = 2;
    D::Neko_Map_Time.clear();
    _read.clear();
    if (MenuManager* menu = _menuManager.get()) menu->Map_Cat_Put();
}

void MapTime_Put(engine::Engine& eng, const BuildContext& /*ctx*/) {
    eng.create("MapTimeMangaer").add<MapTimeMangaer>();
}

}  // namespace whisk
