#pragma once
// The wait for the next visiting cat. Between two befriending visits the next cat keeps the
// player waiting 1,800 seconds (at the game's speed); the wait's start is stored in the state,
// so time spent with the game closed counts, and a clock set back makes it longer. When it is
// over the cat sits on the town map (visit state 2). The timer lives for the whole game scene,
// outside the map, and always counts from the start the state holds: a collection that stores
// a new start is picked up on the next frame.
#include <cstdint>
#include <string>

#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "game/state/BuildContext.hpp"

namespace whisk {

class MenuManager;

class MapTimeMangaer : public engine::Component {
  public:
    // Seconds left of the wait, refreshed every frame while it runs; 0 once it is over.
    static inline int Time_keika = 0;

    MapTimeMangaer();

    int64_t _old_time = 0;  // start of the wait in ticks
    int _time_max = 1800;   // seconds
    // Shows the map's mark when the cat has come.
    engine::Ref<MenuManager> _menuManager;

    // Picks up the stored wait: at the scene's start, when the map opens and when the card game
    // returns to it.
    void Cat_Set();
    // Starts a wait now: a visit ended without the cat, or the player left it.
    void time_Start();
    void Cat_Next_Time() { time_Start(); }

  protected:
    void start() override;
    void update() override;

  private:
    // The stored start, read again when the state holds another one. A text that is no moment
    // restarts the wait from now.
    void read_start();
    void time_end();

    std::string _read;  // the stored text _old_time was read from
};

// The timer "MapTimeMangaer" of the game scene.
void MapTime_Put(engine::Engine& eng, const BuildContext& ctx);

}  // namespace whisk
