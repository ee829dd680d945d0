#pragma once
// The dialogue board's typewriter: each line of a conversation appears a character (a code
// point) every 0.05 s. A tap on the board (Btn_Put) shows a line still typing whole, starts the
// next line of a finished one, and after the last line closes the box.
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/ui/text.hpp"

namespace whisk {

class CharManager;

class TextController : public engine::Component {
  public:
    TextController();

    std::vector<std::string> scenarios;  // the conversation's lines
    bool _move = false;                  // a line is typing
    float intervalForCharacterDisplay = 0.05f;
    std::string currentText;
    float timeUntilDisplay = 0;  // seconds the current line takes to type
    double timeElapsed = 1;      // game time at which the current line started
    int currentLine = 0;         // the next line to start
    int lastUpdateCharacter = -1;
    engine::Ref<engine::ui::Text> uiText;
    engine::ObjectRef _nextImage;
    engine::ObjectRef _btnExit;
    engine::Ref<CharManager> _charManager;
    bool _btn_move = false;  // taps are taken

    // A new conversation: nothing shown yet, taps taken once the first line has started.
    void Syoki_Set(std::vector<std::string> lines);
    // Starts the next line, if one is left.
    void SetNextLine();
    void Btn_Put();
    // The current line shows whole; a line without characters does at once.
    bool IsCompleteDisplayText() const;

  protected:
    void update() override;

  private:
    double now() const;
    void show(int characters);

    int length_ = 0;  // code points of the current line
};

}  // namespace whisk
