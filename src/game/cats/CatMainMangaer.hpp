#pragma once
// The cat room, built when its tab opens and gone when it closes: every befriended cat at its
// own bed, or on one of the four spots of the café's cats when it works in the café, each in
// its idle poses with its small level panel over it. A tap on a cat opens its details
// (Cat_Kakunin), where it is fed, seated in the café or taken back.
#include <array>
#include <memory>

#include "engine/engine.hpp"
#include "engine/gfx/animator.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ui/graphic.hpp"
#include "game/cats/CatLevelMangaer.hpp"
#include "game/cats/Cat_Kakunin.hpp"
#include "game/guide/CharManager.hpp"

namespace whisk {

class CafeTimeManger;
class CatMainMangaer;
class HelpMangaer;

// A cat in the room.
class CatRoom : public engine::Component {
  public:
    CatRoom();

    int _syu = 0;            // the cat number
    bool _cafe_chk = false;  // seated in the café
    bool _tap_Ng = false;    // eating: taps and idle poses wait
    float _cntTime = 0;      // seconds left of the idle pose
    std::array<int, 4> _taikityu{1, 2, 3, 6};
    engine::Ref<engine::Animator> _animator;
    engine::Ref<CatLevelMangaer> _catLevelMangaer;
    engine::Ref<CatMainMangaer> _catMainMangaer;

    void Syoki_Set(int id);
    // The finger's tap on the figure.
    void Tap_Obj();
    void Gohan_Start();
    void Gohan_End();

  protected:
    void update() override;

  private:
    void taiki();
};

class CatMainMangaer : public engine::Component {
  public:
    static constexpr const char* Template = "CatMainMangaer";
    // The details panel is open: taps on the room's cats wait.
    static inline bool Menu_Gamen = false;
    // The tutorial's targets: a cat in the room (not in the café), the new friend it first
    // shows, then the tired cat it has fed.
    static constexpr int Help_Cat = 24;
    static constexpr int Help_Tired_Cat = 26;

    CatMainMangaer();

    // 0-3 the café seats' spots, 4-13 the beds of cats 0-9 (cat number + 4).
    std::array<engine::Vec3, 14> _target{};
    std::array<engine::ObjectRef, 10> _catObj;
    std::array<engine::Ref<CatRoom>, 10> _catCatRoom;
    engine::ObjectRef _catGloop;  // the cats' layer
    float _obj_scale = 0.8f;
    std::array<engine::Ref<engine::ui::Image>, 10> _gohanImage;  // the meal being eaten
    engine::Ref<Cat_Kakunin> _cat_Kakunin;
    engine::ObjectRef _canvasUI;  // the room's own controls
    engine::Ref<CatLevelMangaer> _catLevelMangaer;
    engine::Ref<CharManager> _charManager;
    engine::Ref<CafeTimeManger> _cafeTimeManger;  // the café floor, which seats the cats
    engine::Ref<HelpMangaer> _helpMangaer;        // told when a cat is tapped

    void Cat_Tap(int syu, bool chk);
    void Set_Gohan(int nam, int syu);
    // Seats the cat in the first free café seat by the café floor's rule (which also decides
    // whether the café may open); false, with the assistant saying the café holds four, when
    // none is free.
    bool Cat_Cafe_In(int syu);
    // Takes it back to its bed; the café floor frees its seat and any customer's claim on it.
    void Cat_Cafe_Out(int syu);
    // The meal of a cat eaten up, a second after it began.
    void end_Gohan(int syu);

  protected:
    void start() override;

  private:
    // The nearer a cat stands, the later it is drawn.
    void depth_sort();
    // The cats in the room are the tutorial's; those in the café are not.
    void help_marks();
};

// The room's tree, for its template: the room, the café's corner, the cats' layer, the level
// panels, the details panel and the meal list.
std::shared_ptr<engine::GameObject> CatMain_Build(engine::Engine& eng);

}  // namespace whisk
