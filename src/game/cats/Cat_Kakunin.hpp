#pragma once
// A cat's details in the cat room, over the room: its name and personality, the level and
// stamina gauges, the time until it may eat again, and two buttons: feed it (the meal list,
// Cat_Gohan) and seat it in the café or take it out. What a button may do follows the cat's
// state (CatRules::Btn_Chk); a button that may not explains why in the assistant's words.
#include <array>

#include "engine/object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/guide/CharManager.hpp"
#include "game/ui/Bar.hpp"

namespace whisk {

class CatMainMangaer;
class Cat_Gohan;

class Cat_Kakunin : public engine::Component {
  public:
    // The tutorial's targets: the button that seats the cat, and the one that feeds it.
    static constexpr int Help_Cafe = 25;
    static constexpr int Help_Gohan = 27;

    Cat_Kakunin();

    int _cat_syu = -1;
    bool _cafe_chk = false;     // seated, as it was when the panel opened
    engine::ObjectRef _target;  // the cat's point
    engine::ObjectRef _catObj;  // the large figure
    engine::Ref<engine::ui::Text> _name;
    engine::Ref<engine::ui::Text> _setumei;
    engine::Ref<engine::ui::Text> _gohanTime;
    engine::Ref<BarMove> _bar_Tai;
    engine::Ref<BarMove> _bar_Level;
    engine::Ref<engine::ui::Text> _lv_text;
    int _befor_lv = 0;
    int _befor_Level = 0;
    int64_t _old_time = 0;  // the last meal in ticks, 0 for none
    bool _time_put = false;
    engine::Ref<engine::ui::Image> _btn_gohan;
    engine::Ref<engine::ui::Image> _btn_cafe;
    std::array<engine::Sprite, 2> _btn_OnOff;  // 0 usable, 1 not
    engine::Ref<engine::ui::Text> _gohan_text;
    engine::Ref<engine::ui::Text> _cafe_text;
    bool _btn_gohan_chk = false;
    bool _btn_cafe_chk = false;
    engine::Ref<Cat_Gohan> _cat_gohan;
    engine::Ref<CharManager> _charManager;
    engine::ObjectRef _canvasUI;  // the room's own controls
    engine::Ref<CatMainMangaer> _catMainMangaer;

    // Opens the panel for a cat, seated in the café or not.
    void Syoki(int cat_syu, bool chk);
    void Btn_Gohan();
    void Btn_Cafe_InOut();
    void Btn_Exit();
    // A meal bought in the meal list.
    void Cat_Gohan_Ok(int gohan_lv);
    // The large figure shown again, as the meal list closes.
    void Cat_SetActive();

  protected:
    void update() override;

  private:
    void bar_syoki_set();
    void bar_set();
    void time_chk();
    void btn_chk();
    void serifu(int nam);
};

class Cat_Gohan : public engine::Component {
  public:
    static constexpr int Row_Cnt = 5;
    // The tutorial's targets: the first meal, and the yes of the question whether to buy it.
    static constexpr int Help_Gohan = 28;
    static constexpr int Help_Gohan_Yes = 29;

    Cat_Gohan();

    int _cat_syu = -1;
    int _gohanMaxLv = 0;  // meals on offer
    std::array<engine::Ref<engine::ui::Image>, Row_Cnt> _catGohan;
    std::array<engine::Ref<engine::ui::Text>, Row_Cnt> _name;
    std::array<engine::Ref<engine::ui::Text>, Row_Cnt> _nedan;
    std::array<engine::Ref<engine::ui::Text>, Row_Cnt> _setumei;
    engine::Ref<engine::ui::Text> _donoko;  // the heading
    engine::Ref<engine::ui::Image> _catImage;
    engine::Ref<engine::ui::Text> _text2;  // the note on meals
    engine::Ref<Cat_Kakunin> _cat_Kakunin;

    void Syoki(int cat_syu);
    // A tap on meal row nam.
    void Btn_Gohan(int nam);
    void Btn_Exit();
};

// The details panel "Cat_Kakunin" and the meal list "Cat_Gohan" under the room, hidden: the
// buttons "Btn_Gohan", "Btn_Cafe" and "Btn_Kakunin_Exit", the meal rows "Gohan_0" ... "Gohan_4"
// and "Btn_Gohan_Exit".
Cat_Kakunin& CatKakunin_Put(engine::GameObject& room, CharManager* box);

}  // namespace whisk
