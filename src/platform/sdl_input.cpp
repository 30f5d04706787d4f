/*
 * Maps SDL key codes to logical keys and SDL events to input events. Letters and main-row digits
 * are mapped by arithmetic on their contiguous runs, and every other key through a table. The
 * translator stores the modifiers of each key event it sees, so that a text event which follows
 * can be dropped when Ctrl was held.
 */
#include "platform/sdl_input.h"

#include <array>

#include "platform/utf8.h"

namespace platform {

namespace {

// One entry of KEY_TABLE; several SDL codes may map to the same key, such as the three Enter
// codes.
struct KeyMapping {
    SDL_Keycode code;
    Key key;
};

// The keys whose SDL codes do not come in runs (the letters and the main-row digits do).
constexpr std::array<KeyMapping, 38> KEY_TABLE = {{
    {SDLK_DOWN, Key::ArrowDown},      {SDLK_LEFT, Key::ArrowLeft},    {SDLK_RIGHT, Key::ArrowRight},
    {SDLK_UP, Key::ArrowUp},          {SDLK_ESCAPE, Key::Escape},     {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_RETURN, Key::Enter},      {SDLK_RETURN2, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},      {SDLK_SPACE, Key::Space},       {SDLK_INSERT, Key::Insert},
    {SDLK_DELETE, Key::Delete},       {SDLK_HOME, Key::Home},         {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},       {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_PERIOD, Key::Period},
    {SDLK_KP_PERIOD, Key::Period},    {SDLK_COMMA, Key::Comma},       {SDLK_PLUS, Key::Plus},
    {SDLK_KP_PLUS, Key::Plus},        {SDLK_MINUS, Key::Minus},       {SDLK_KP_MINUS, Key::Minus},
    {SDLK_SLASH, Key::Slash},         {SDLK_KP_DIVIDE, Key::Slash},   {SDLK_EQUALS, Key::Equals},
    {SDLK_KP_EQUALS, Key::Equals},    {SDLK_KP_0, Key::Num0},         {SDLK_KP_1, Key::Num1},
    {SDLK_KP_2, Key::Num2},           {SDLK_KP_3, Key::Num3},         {SDLK_KP_4, Key::Num4},
    {SDLK_KP_5, Key::Num5},           {SDLK_KP_6, Key::Num6},         {SDLK_KP_7, Key::Num7},
    {SDLK_KP_8, Key::Num8},           {SDLK_KP_9, Key::Num9},
}};

// Relies on Key's enumerators from A to Z and from Num0 to Num9 being consecutive, in the same
// order as SDL's codes: SDLK_c gives Key::A plus 2.
Key offset_key(Key first, int offset) {
    return static_cast<Key>(static_cast<int>(first) + offset);
}

}  // namespace

std::optional<Key> logical_key(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) {
        return offset_key(Key::A, code - SDLK_a);
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return offset_key(Key::Num0, code - SDLK_0);
    }
    // A linear search over the 38 entries in which the first match wins; a code missing from the
    // table gives no key.
    for (const KeyMapping& mapping : KEY_TABLE) {
        if (mapping.code == code) {
            return mapping.key;
        }
    }
    return std::nullopt;
}

// Left and right variants are folded together, so either Ctrl key sets ctrl.
Modifiers modifiers_from(Uint16 sdl_mod) {
    Modifiers mods;
    mods.alt = (sdl_mod & KMOD_ALT) != 0;
    mods.ctrl = (sdl_mod & KMOD_CTRL) != 0;
    mods.shift = (sdl_mod & KMOD_SHIFT) != 0;
    return mods;
}

std::optional<InputEvent> SdlInputTranslator::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Stored before the key lookup, so even an unmapped key updates the modifiers that a
            // following text event is judged by.
            modifiers_ = modifiers_from(event.key.keysym.mod);
            const auto key = logical_key(event.key.keysym.sym);
            if (!key) {
                return std::nullopt;
            }
            return KeyEvent{*key, event.type == SDL_KEYDOWN, event.key.repeat != 0, modifiers_};
        }
        case SDL_TEXTINPUT:
            if (modifiers_.ctrl || !is_printable_text(event.text.text)) {
                return std::nullopt;
            }
            return TextEvent{event.text.text};
        // These are reported only as OtherEvent, without their details.
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_TEXTEDITING:
            return OtherEvent{};
        default:
            return std::nullopt;
    }
}

}  // namespace platform
