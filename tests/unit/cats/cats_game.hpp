#pragma once
// The game scene of a returning player, for the cats' tests: the town map with the visiting
// cat, the card game and the cat room, on a wall clock that moves only when told.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "game/cats/CatGetMangaer.hpp"
#include "game/cats/CatRoomManager.hpp"
#include "game/cats/MapTimeMangaer.hpp"
#include "game/guide/CharManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/town/MapMangaer.hpp"
#include "support/shell_game.hpp"

namespace cats_test {

using whisk::DateManager;
using D = DateManager;

// A morning of play.
inline const int64_t kNow = engine::ticks_from_civil({2026, 12, 22, 9, 0, 0});

class CatsGame : public testing::Test {
  protected:
    CatsGame() : game(shell_test::returning_player()) {
        game.start_from_title();
        clock().set(kNow);
        D::MyHelp.assign(D::myHelp_Cnt, 1);
        eng().load_scene_now("Game");
        game.frames(2);
        box = eng().find_component<whisk::CharManager>();
        host = eng().find_component<whisk::MapMangaer>();
        room_host = eng().find_component<whisk::CatRoomManager>();
        timer = eng().find_component<whisk::MapTimeMangaer>();
        // The tab bar comes with the screen switcher; a stand-in shows what the map does to it.
        tab_bar = &eng().create("TabBar");
        host->_menuCanvas = tab_bar->ref();
        whisk::CharManager::Take_Requests();
    }
    ~CatsGame() override { D::Start_Values(); }

    engine::Engine& eng() { return game.eng(); }
    engine::ManualClock& clock() { return static_cast<engine::ManualClock&>(eng().clock()); }

    // Visit n under way: its cat sits on the map at spot 0, at the level given (-1 never met,
    // 0 met before) with the hearts given.
    int visit(int n, int level = -1, int hearts = 0) {
        const int cat = D::Neko_Map_Put[static_cast<size_t>(n)];
        D::Neko_Map_Cnt = n;
        D::Neko_Map_Date = {2, cat, 0};
        D::Neko_Map_Time.clear();
        D::Neko_Level[static_cast<size_t>(cat)] = level;
        D::Neko_Hart_Cnt[static_cast<size_t>(cat)] = hearts;
        return cat;
    }
    whisk::MapMainManager& map() {
        if (!host->Open_Chk()) {
            host->Main_Open();
            game.frames(2);
        }
        return *host->_mapMainManager.get();
    }
    // The card game of the visit, started as a tap on the cat's icon starts it.
    whisk::CatGetMangaer& play() {
        whisk::MapMainManager& m = map();
        m.Btn_Cat_In();
        return *m._catGetMangaer.get();
    }
    // Taps the dialogue box through to its end, as a player would.
    void read_through() {
        ASSERT_TRUE(game.until(
            [&] {
                if (!box->_serihu_Put) return true;
                box->_bood->send("Btn_Put");
                return false;
            },
            20));
        game.frames(1);
    }
    // The scripts asked of the box since the last call; a dropped one is negative, -1 - nam.
    std::vector<int> asked() {
        std::vector<int> out;
        for (const auto& r : whisk::CharManager::Take_Requests())
            out.push_back(r.taken ? r.nam : -1 - r.nam);
        return out;
    }
    // The board's positions, two by two, each two of one picture.
    static std::vector<std::pair<int, int>> pairs(const whisk::CatGetMangaer& g) {
        std::map<int, std::vector<int>> by_icon;
        for (int i = 0; i < 16; ++i) by_icon[g._card_nam[static_cast<size_t>(i)]].push_back(i);
        std::vector<std::pair<int, int>> out;
        for (auto& [icon, positions] : by_icon) {
            for (size_t k = 0; k + 1 < positions.size(); k += 2)
                out.emplace_back(positions[k], positions[k + 1]);
        }
        return out;
    }
    // Two cards of different pictures.
    static std::pair<int, int> miss(const whisk::CatGetMangaer& g) {
        for (int i = 1; i < 16; ++i) {
            if (g._card_nam[static_cast<size_t>(i)] != g._card_nam[0]) return {0, i};
        }
        return {0, 1};
    }
    // A try of two cards, and the time the board takes to judge it and lay a miss face down.
    void turn(whisk::CatGetMangaer& g, std::pair<int, int> cards) {
        g.Btn_Card_Tap(cards.first);
        g.Btn_Card_Tap(cards.second);
        game.seconds(2.f);
    }

    shell_test::Game game;
    whisk::CharManager* box = nullptr;
    whisk::MapMangaer* host = nullptr;
    whisk::CatRoomManager* room_host = nullptr;
    whisk::MapTimeMangaer* timer = nullptr;
    engine::GameObject* tab_bar = nullptr;
};

}  // namespace cats_test
