#pragma once

#include "engine/core/class_wide.h"
#include "engine/ui/text.h"

#include <functional>

namespace lw {

// One line of text that the player can edit. A press gives it the keyboard, with all its text selected; Enter,
// Escape or a press elsewhere takes the keyboard away.
class InputField : public Control {
public:
    enum Content { AnyText, WholeNumber, DecimalNumber };

    ControlStyle style;
    std::string placeholder;
    // These limit what the player types, not what code sets. The limit counts characters.
    Content content = AnyText;
    int characterLimit = 64;
    // Only for what the player does.
    std::function<void(const std::string& text)> onChange;
    std::function<void(const std::string& text)> onEndEdit;

    [[nodiscard]] const std::string& text() const { return current; }
    void setText(std::string_view text) { current = text; }

    // Text as the player could have typed it into a field of any text with that limit: without the characters that
    // such a field refuses, and cut at the limit.
    [[nodiscard]] static std::string asTyped(std::string_view text, int characterLimit);

    // The field that has the keyboard, if any.
    [[nodiscard]] static Ref<InputField> focused() { return focusedField; }
    // The next thing typed replaces the text.
    void selectAll() { allSelected = true; }

    [[nodiscard]] std::string_view kind() const override { return "input"; }
    void draw(Painter& painter, Vec2 size) const override;
    [[nodiscard]] std::string_view shownText() const override { return current.empty() ? placeholder : current; }

private:
    friend class PointerRouter;

    void onDisable() override;
    void clicked() override;
    void readKeyboard();
    void endEdit();
    [[nodiscard]] bool accepts(char32_t character) const;
    [[nodiscard]] static bool isText(char32_t character) { return character >= U' ' && character != 0x7f; }

    static inline Ref<InputField> focusedField;
    LW_CLASS_WIDE(focusedField);
    std::string current;
    bool allSelected = false;
    mutable FittedText fitted;
};

} // namespace lw
