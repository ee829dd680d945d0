/*
 * Types a conversation out line by line and steps through it on taps. Syoki_Set loads the lines
 * and clears the board, SetNextLine starts a line and its clock, update reveals it by elapsed game
 * time, and Btn_Put finishes a line, starts the next or closes the box. All of them work on
 * currentLine, which already points past the line on show.
 */
#include "game/guide/TextController.hpp"

#include <utility>

#include "engine/math.hpp"
#include "engine/text/text.hpp"
#include "game/guide/CharManager.hpp"
#include "game/state/AudioManager.hpp"

namespace whisk {

TextController::TextController() {
    answer("Btn_Put", &TextController::Btn_Put);
}

double TextController::now() const {
    return engine().time().time;
}

void TextController::show(int characters) {
    lastUpdateCharacter = characters;
    if (uiText) uiText->visible_characters = characters;
}

void TextController::Syoki_Set(std::vector<std::string> lines) {
    scenarios = std::move(lines);
    _btn_move = true;
    _move = false;
    timeUntilDisplay = 0;
    timeElapsed = 1;
    currentLine = 0;
    currentText.clear();
    length_ = 0;
    if (uiText) uiText->text.clear();
    show(-1);
    _nextImage.set_active(false);
    _btnExit.set_active(false);
}

void TextController::SetNextLine() {
    if (currentLine >= static_cast<int>(scenarios.size())) return;
    currentText = scenarios[static_cast<size_t>(currentLine)];
    length_ = static_cast<int>(engine::code_point_count(currentText));
    _move = true;
    _nextImage.set_active(false);
    if (_charManager) _charManager->Char_kuti();
    // 20 code points at 0.05 s take 1 second, and 0.52 s in, update shows 10 of them. An empty
    // line takes 0 seconds, which counts as complete.
    timeUntilDisplay = intervalForCharacterDisplay * static_cast<float>(length_);
    timeElapsed = now();
    ++currentLine;
    // The whole line is laid out at once, so a word never jumps to the next row as it types.
    if (uiText) uiText->text = currentText;
    show(0);
}

bool TextController::IsCompleteDisplayText() const {
    return timeUntilDisplay <= 0 || now() > timeElapsed + timeUntilDisplay;
}

void TextController::update() {
    if (!_move) return;
    int shown = length_;
    if (timeUntilDisplay > 0) {
        const float t = static_cast<float>((now() - timeElapsed) / timeUntilDisplay);
        shown = static_cast<int>(engine::clamp01(t) * static_cast<float>(length_));
    }
    if (shown != lastUpdateCharacter) show(shown);
    if (!IsCompleteDisplayText()) return;
    _nextImage.set_active(true);
    if (_charManager) _charManager->Char_toji();
    // Only the last line stops the typing; after an earlier one _move stays set, and this branch
    // repeats each frame until a tap starts the next.
    if (currentLine >= static_cast<int>(scenarios.size())) {
        if (!_charManager || !_charManager->Get_boodOut()) _btnExit.set_active(true);
        _move = false;
    }
}

void TextController::Btn_Put() {
    if (!_btn_move) return;
    // Until the first line starts there is nothing to finish; going on would skip it unread.
    if (currentLine == 0 && !scenarios.empty()) return;
    AudioManager::SE("SE0");
    if (!IsCompleteDisplayText()) {
        // A zero duration makes the line complete, so the next update still does the rest of the
        // finishing, such as Char_toji and the exit button.
        timeUntilDisplay = 0;
        show(length_);
        _nextImage.set_active(true);
    } else if (currentLine < static_cast<int>(scenarios.size())) {
        SetNextLine();
    } else {
        // Taps stop before the box closes, so a second tap cannot close it again; Syoki_Set turns
        // them back on.
        _btn_move = false;
        if (_charManager) _charManager->Btn_Exit();
    }
}

}  // namespace whisk
