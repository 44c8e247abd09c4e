/*
 * Edits a single line of text with the keyboard and draws it with its selection and cursor. One
 * shared reference names the field that has the keyboard: a press sets it, and ending the edit or
 * disabling the field clears it. Typed characters are applied one at a time to the stored text,
 * and the handlers are told afterwards. Editing happens at the end of the text, as there is no
 * cursor position.
 */
#include "engine/ui/input_field.h"

#include "engine/device/input.h"
#include "engine/scene/time.h"
#include "engine/ui/glyph_source.h"
#include "engine/ui/handler.h"
#include "engine/ui/painter.h"
#include <utility>

namespace lw {
namespace {

constexpr float TEXT_MARGIN = 14;

} // namespace

void InputField::draw(Painter& painter, Vec2 size) const {
    const bool hasKeyboard = focusedField.get() == this;
    painter.panel({{0, 0}, size}, style.cornerCut, style.fill, hasKeyboard || isHovered() ? style.accent : style.edge);

    const Vec2 margin{TEXT_MARGIN, 0};
    // While the field has the keyboard its real text is shown, so the placeholder vanishes even
    // when nothing has been typed yet.
    fitted.fit(hasKeyboard ? current : shownText(), {style.font, style.textSize}, size - 2.0f * margin);
    const Box2 words{fitted.box.min + margin, fitted.box.max + margin};
    if (hasKeyboard && allSelected)
        painter.rectangle(words, style.accent.withAlpha(0.3f));
    painter.text(fitted, style.font, current.empty() ? style.dimText : style.text, margin);
    // The cursor blinks once a second, on for 0.6 of it, by the unscaled clock.
    if (hasKeyboard && std::fmod(Time::unscaledNow(), 1.0f) < 0.6f)
        painter.rectangle({{words.max.x + 1, words.min.y}, {words.max.x + 3, words.max.y}}, style.accent);
}

void InputField::onDisable() {
    // Unlike endEdit, this gives up the keyboard without calling onEndEdit.
    if (focusedField.get() == this)
        focusedField = nullptr;
}

void InputField::clicked() {
    // Must be worked out before focusedField changes. The press that brings the keyboard selects
    // the text, and another press on the same field drops the selection.
    allSelected = focusedField.get() != this;
    focusedField = this;
}

std::string InputField::asTyped(std::string_view text, int characterLimit) {
    std::u32string characters;
    for (const char32_t character : decodeUtf8(text))
        if (isText(character) && static_cast<int>(characters.size()) < characterLimit)
            characters += character;
    return encodeUtf8(characters);
}

bool InputField::accepts(char32_t character) const {
    if (content == AnyText)
        return isText(character);
    // Characters go on the end, so a minus sign can come first only while the text is empty.
    if (character == U'-')
        return current.empty();
    if (character == U'.')
        return content == DecimalNumber && current.find('.') == std::string::npos;
    return character >= U'0' && character <= U'9';
}

void InputField::readKeyboard() {
    const std::string before = current;
    for (const char32_t character : decodeUtf8(Input::typedText())) {
        // The first character after a selection replaces the whole text. A backspace then finds
        // nothing left to remove, and the field ends up empty.
        if (std::exchange(allSelected, false))
            current.clear();
        std::u32string characters = decodeUtf8(current);
        if (character == U'\b' && !characters.empty())
            characters.pop_back();
        else if (accepts(character) && static_cast<int>(characters.size()) < characterLimit)
            characters += character;
        // Stored after each character, because accepts() looks at the text so far: of two points
        // typed in one frame, the second is refused.
        current = encodeUtf8(characters);
    }
    // Compares the end result, so several characters give one call, and retyping the same text
    // gives none.
    if (current != before)
        callHandler(onChange, std::string(current));
    if (Input::wasPressed(KeyCode::Enter) || Input::wasPressed(KeyCode::Escape))
        endEdit();
}

void InputField::endEdit() {
    // Focus is cleared before the handler runs, so a handler that gives the keyboard to another
    // field is not undone.
    focusedField = nullptr;
    callHandler(onEndEdit, std::string(current));
}

} // namespace lw
