#pragma once
// The dialogue box that plays every conversation of the game. A request names a script of the
// catalogue (DateLoad::Char_All): the speaker's portrait slides in from the left, the board
// slides up from below with the speaker's name, and the script's lines type out one after
// another (TextController). The player taps the board to finish a line, to go on, and at last
// to close the box; whoever asked then receives CharSerifu_End.
//
// One box serves a whole scene and shows one conversation at a time. Place it with
// CharBox_Put and hand it to the screens that talk; they chain their steps on CharSerifu_End:
//
//   if (!_charManager->Syoki_Set(11, object(), true)) {
//       // another conversation is showing: ask again once _serihu_Put is false
//   }
//
// A request with the board kept leaves the board up when it closes, so that the next request
// does not slide it in again; a request with it released slides it out at the end.
#include <array>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/gfx/animator.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/random.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/Layers.hpp"

namespace whisk {

class TextController;

class CharManager : public engine::Component {
  public:
    // Portraits: 0-10 the assistant in her expressions, 11 the bookstore keeper, 12 the interior
    // shopkeeper, 13 the electrician, 14 the black cat (who has no mouth to move).
    static constexpr int Char_Max = 15;
    static constexpr int Kuroneko = 14;

    engine::ObjectRef _charCanvas;  // the portraits' layer
    std::array<engine::ObjectRef, Char_Max> _char;
    engine::ObjectRef _bood;  // the board, which carries the TextController
    engine::Ref<engine::ui::Text> _nameText;
    engine::Ref<engine::ui::Image> _nameBood;     // the plate under the name, shown with a name
    engine::Ref<engine::Animator> _kutiAnimator;  // the shown portrait's "Kao/Kuti", or none
    engine::Ref<TextController> _textController;
    engine::ObjectRef _charObj;  // the portrait shown, or none
    int _charSet = -1;           // the script shown
    // Local positions: the portrait slides from path0 to path1, the board from path2 to path3.
    engine::Vec3 path0, path1, path2, path3;
    float _speed = 0.5f;  // seconds of each slide
    engine::ObjectRef _callObj;
    bool _serihu_Put = false;  // a conversation is showing
    bool _boodOut = false;     // keep the board up when this conversation closes
    bool _kuroneko = false;

    // Shows script nam for caller, keeping the board up afterwards when bood is set. While
    // another conversation shows, the request is dropped (only its keep-board flag is taken
    // over) and the answer is false: the caller will hear nothing and should ask again later.
    bool Syoki_Set(int nam, engine::GameObject& caller, bool bood);
    // Slides out, and after _speed seconds hides and reports CharSerifu_End to the caller.
    void Btn_Exit();
    void serifu_start();
    void char_in();
    void char_out();
    void bood_in();
    void bood_out();
    void unvisible();
    void Char_kuti();
    void Char_toji();
    bool Get_boodOut() const { return _boodOut; }
    // Slides away a board that the last conversation kept up for one that did not follow, so
    // it no longer lies over the controls along the bottom; nothing while a conversation shows.
    void Bood_Release();

    // A request for a script, as Syoki_Set answered it.
    struct Request {
        int nam;
        bool taken;  // false: dropped (the box was busy, or there is no such script)
    };
    // Every request made since the last call, in order, for the runner's `dialogues`.
    static std::vector<Request> Take_Requests();

    // The portrait for a script's speaker (its position 0) and variant (position 1), 0-14, or
    // -1 for none. The assistant's default variant picks one of her first three at random.
    static int Char_Serect(int speaker, int variant, engine::Random& random);

  private:
    void name_put(const std::string& name);
    bool request(int nam, bool taken);

    static inline std::vector<Request> requests_;
};

// Builds the box, hidden, as a top-level canvas named "CharManager" (the component is on it)
// over the scene's other canvases: the portraits' layer "CharCanvas" with "Char0" ... "Char14",
// and the board "Bood" with the line "SerifuText", the name "NameText", the next-line marker
// and the close mark. The pictures come from the built sheets (MySpriteSheetManager); without
// them every part is a plain colour.
CharManager& CharBox_Put(engine::Engine& eng, int sort_order = layer::Dialogue);

}  // namespace whisk
