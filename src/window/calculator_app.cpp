#include "window/calculator_app.h"

#include <array>

#include "calc/calculator.h"
#include "platform/utf8.h"
#include "speech/playback.h"

namespace window {

void press(CalculatorApp& app, calc::CalcKey key, const Speaker& speak) {
    switch (key.kind) {
        case calc::CalcKeyKind::ToggleVoice:
            app.voice_enabled = !app.voice_enabled;
            return;
        case calc::CalcKeyKind::ToggleArrowClear:
            app.arrow_clear = !app.arrow_clear;
            return;
        case calc::CalcKeyKind::Backspace:
            calc::apply_key(app.calculator, key);  // never spoken
            return;
        default:
            speak(app.voice_enabled, calc::apply_key(app.calculator, key));
            return;
    }
}

// --- the keyboard

namespace {

using calc::CalcKey;
using calc::CalcKeyKind;
using platform::Key;

constexpr char32_t BACKSPACE_CHAR = 0x08;

// A struck key's character, once for a first press, and again for each auto-repeat press
// when `on_repeat` is set. Digits, operators and letters are not here: their text events
// carry them, and taking their key events too would press them twice.
struct KeyAction {
    Key key;
    char32_t ch;
    bool on_repeat;
    bool only_with_arrow_clear;
};

constexpr std::array<KeyAction, 8> KEY_ACTIONS = {{
    {Key::ArrowDown, U'C', false, true},
    {Key::ArrowLeft, U'C', false, true},
    {Key::ArrowRight, U'C', false, true},
    {Key::ArrowUp, U'C', false, true},
    {Key::Escape, U'C', false, false},
    {Key::Backspace, BACKSPACE_CHAR, true, false},
    {Key::Enter, U'=', false, false},
    {Key::Delete, U'E', true, false},
}};

struct CharKey {
    char32_t ch;
    CalcKey key;
};

constexpr std::array<CharKey, 13> CHAR_KEYS = {{
    {U'.', calc::plain_key(CalcKeyKind::Point)},
    {U'+', calc::op_key(calc::Op::Add)},
    {U'-', calc::op_key(calc::Op::Sub)},
    {U'*', calc::op_key(calc::Op::Mul)},
    {U'X', calc::op_key(calc::Op::Mul)},
    {U'x', calc::op_key(calc::Op::Mul)},
    {U'/', calc::op_key(calc::Op::Div)},
    {U'=', calc::plain_key(CalcKeyKind::Equals)},
    {U'C', calc::plain_key(CalcKeyKind::Clear)},
    {U'E', calc::plain_key(CalcKeyKind::ClearEntry)},
    {BACKSPACE_CHAR, calc::plain_key(CalcKeyKind::Backspace)},
    {U'V', calc::plain_key(CalcKeyKind::ToggleVoice)},
    {U'v', calc::plain_key(CalcKeyKind::ToggleVoice)},
}};

std::optional<KeyAction> action_of(Key key) {
    for (const KeyAction& action : KEY_ACTIONS) {
        if (action.key == key) {
            return action;
        }
    }
    return std::nullopt;
}

void append_key_chars(const platform::KeyEvent& event, bool arrow_clear,
                      std::vector<char32_t>& chars) {
    const platform::Modifiers& mods = event.modifiers;
    // Shift is not looked at: Shift+Enter is still Enter.
    if (!event.pressed || mods.alt || mods.ctrl) {
        return;
    }
    const auto action = action_of(event.key);
    if (!action || (event.repeat && !action->on_repeat) ||
        (action->only_with_arrow_clear && !arrow_clear)) {
        return;
    }
    chars.push_back(action->ch);
}

}  // namespace

std::vector<char32_t> collect_input_chars(std::span<const platform::InputEvent> events,
                                          bool arrow_clear) {
    std::vector<char32_t> chars;
    for (const platform::InputEvent& event : events) {
        if (const auto* text = std::get_if<platform::TextEvent>(&event)) {
            if (const auto decoded = platform::decode_utf8(text->text)) {
                chars.insert(chars.end(), decoded->begin(), decoded->end());
            }
        } else if (const auto* key = std::get_if<platform::KeyEvent>(&event)) {
            append_key_chars(*key, arrow_clear, chars);
        }
    }
    return chars;
}

std::optional<CalcKey> char_to_key(char32_t ch) {
    if (ch >= U'0' && ch <= U'9') {
        return calc::digit_key(static_cast<char>(ch));
    }
    for (const CharKey& entry : CHAR_KEYS) {
        if (entry.ch == ch) {
            return entry.key;
        }
    }
    return std::nullopt;
}

// --- the logic hook

bool receive_credit(CalculatorApp& app) {
    auto received = app.credit_rx.try_recv();
    if (received.status != platform::RecvStatus::Value) {
        return false;  // nothing yet, or never anything: both leave the notice on show
    }
    app.credit_info = std::move(*received.value);
    return true;
}

void frame_logic(CalculatorApp& app, platform::Context& context) {
    receive_credit(app);
    context.drop_keyboard_focus();
    // The switch is read once, before the scan: no key of this frame can flip it.
    const auto chars = collect_input_chars(context.events(), app.arrow_clear);
    for (char32_t ch : chars) {
        if (const auto key = char_to_key(ch)) {
            press(app, *key, speech::speak);
        }
    }
}

}  // namespace window
