/*
 * Tests the mapping from SDL keycodes to logical keys, the translator that turns SDL events into
 * input events, and the set of held keys. The translator keeps state between calls. Each key event
 * replaces the modifiers it remembers, starting from those given to its constructor. A later text
 * event counts only while that remembered Ctrl is up. So the tests feed key events before the text
 * events they check, and the order of `translate` calls matters.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/input_event.h"
#include "platform/sdl_input.h"

namespace platform {
namespace {

// `key` is nullopt where the SDL key must map to no logical key at all.
struct KeyCase {
    const char* name;
    SDL_Keycode code;
    std::optional<Key> key;
};

// Keypad and main-row digits give the same logical key, as do keypad enter and return. Keypad
// divide becomes `Slash`. Keypad multiply and F1 have no logical key.
const KeyCase KEY_CASES[] = {
    {"letter a", SDLK_a, Key::A},
    {"letter v", SDLK_v, Key::V},
    {"letter z", SDLK_z, Key::Z},
    {"main row 0", SDLK_0, Key::Num0},
    {"main row 9", SDLK_9, Key::Num9},
    {"keypad 0", SDLK_KP_0, Key::Num0},
    {"keypad 7", SDLK_KP_7, Key::Num7},
    {"keypad 9", SDLK_KP_9, Key::Num9},
    {"keypad enter", SDLK_KP_ENTER, Key::Enter},
    {"return", SDLK_RETURN, Key::Enter},
    {"keypad period", SDLK_KP_PERIOD, Key::Period},
    {"keypad plus", SDLK_KP_PLUS, Key::Plus},
    {"keypad minus", SDLK_KP_MINUS, Key::Minus},
    {"keypad divide", SDLK_KP_DIVIDE, Key::Slash},
    {"equals", SDLK_EQUALS, Key::Equals},
    {"escape", SDLK_ESCAPE, Key::Escape},
    {"delete", SDLK_DELETE, Key::Delete},
    {"backspace", SDLK_BACKSPACE, Key::Backspace},
    {"arrow left", SDLK_LEFT, Key::ArrowLeft},
    {"keypad multiply has no key", SDLK_KP_MULTIPLY, std::nullopt},
    {"function key has no key", SDLK_F1, std::nullopt},
};

TEST(LogicalKey, MapsSdlKeyToLogicalKey) {
    for (const KeyCase& c : KEY_CASES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(logical_key(c.code), c.key);
    }
}

// Zero-initialised event with only keysym, mod, repeat and state set. State follows the type:
// `SDL_KEYDOWN` gives `SDL_PRESSED`, and any other type gives `SDL_RELEASED`.
SDL_Event key_event(Uint32 type, SDL_Keycode code, Uint16 mod, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = code;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat ? 1 : 0;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

SDL_Event text_event(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the buffer holds. Since the event was zeroed, the last
    // byte stays a terminator even for text that is too long.
    std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
    return event;
}

TEST(SdlInputTranslator, KeyEventsCarryPressRepeatAndModifiers) {
    SdlInputTranslator translator(Modifiers{});
    const auto press = translator.translate(key_event(SDL_KEYDOWN, SDLK_RETURN, KMOD_LSHIFT));
    ASSERT_TRUE(press);
    Modifiers shift;
    shift.shift = true;
    // `KeyEvent` fields in order: key, pressed, repeat, modifiers. Left shift is reported as plain
    // `shift`.
    EXPECT_EQ(*press, InputEvent(KeyEvent{Key::Enter, true, false, shift}));

    const auto repeat =
        translator.translate(key_event(SDL_KEYDOWN, SDLK_BACKSPACE, KMOD_NONE, true));
    EXPECT_EQ(*repeat, InputEvent(KeyEvent{Key::Backspace, true, true, Modifiers{}}));

    const auto release = translator.translate(key_event(SDL_KEYUP, SDLK_ESCAPE, KMOD_NONE));
    EXPECT_EQ(*release, InputEvent(KeyEvent{Key::Escape, false, false, Modifiers{}}));
}

// Right Ctrl and left Alt each set only their own flag, so the left/right side is not kept.
TEST(SdlInputTranslator, CtrlAndAltAreReportedApart) {
    SdlInputTranslator translator(Modifiers{});
    const auto ctrl = translator.translate(key_event(SDL_KEYDOWN, SDLK_DELETE, KMOD_RCTRL));
    const auto& ctrl_mods = std::get<KeyEvent>(*ctrl).modifiers;
    EXPECT_TRUE(ctrl_mods.ctrl);
    EXPECT_FALSE(ctrl_mods.alt);

    const auto alt = translator.translate(key_event(SDL_KEYDOWN, SDLK_DELETE, KMOD_LALT));
    const auto& alt_mods = std::get<KeyEvent>(*alt).modifiers;
    EXPECT_TRUE(alt_mods.alt);
    EXPECT_FALSE(alt_mods.ctrl);
}

// Shift from the preceding key press does not block text, so "+" passes. A control character is
// dropped even with no Ctrl held.
TEST(SdlInputTranslator, TextIsReportedOnlyWhenPrintableAndCtrlIsUp) {
    SdlInputTranslator translator(Modifiers{});
    translator.translate(key_event(SDL_KEYDOWN, SDLK_EQUALS, KMOD_LSHIFT));
    EXPECT_EQ(translator.translate(text_event("+")), std::optional<InputEvent>(TextEvent{"+"}));
    EXPECT_EQ(translator.translate(text_event("\x7f")), std::nullopt);

    // This key press leaves left Ctrl remembered, so the next text event gives nothing.
    translator.translate(key_event(SDL_KEYDOWN, SDLK_1, KMOD_LCTRL));
    EXPECT_EQ(translator.translate(text_event("1")), std::nullopt);

    // Ctrl released again: text counts once more.
    translator.translate(key_event(SDL_KEYUP, SDLK_1, KMOD_NONE));
    EXPECT_EQ(translator.translate(text_event("1")), std::optional<InputEvent>(TextEvent{"1"}));
}

TEST(SdlInputTranslator, StartsFromTheModifiersHeldWhenTheWindowOpened) {
    Modifiers ctrl;
    ctrl.ctrl = true;
    SdlInputTranslator translator(ctrl);
    // No key event has been seen yet, so the Ctrl passed to the constructor alone blocks the text.
    EXPECT_EQ(translator.translate(text_event("c")), std::nullopt);
}

TEST(SdlInputTranslator, PointerEventsAreOtherEventsAndUnknownKeysNothing) {
    SdlInputTranslator translator(Modifiers{});
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    // Any mouse button press becomes an `OtherEvent` with no detail. A key with no logical mapping
    // (F5) and a window event both give nullopt.
    EXPECT_EQ(translator.translate(click), std::optional<InputEvent>(OtherEvent{}));
    EXPECT_EQ(translator.translate(key_event(SDL_KEYDOWN, SDLK_F5, KMOD_NONE)), std::nullopt);
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    EXPECT_EQ(translator.translate(window), std::nullopt);
}

TEST(HeldKeys, KeyEntersWithItsPressAndLeavesWithItsRelease) {
    HeldKeys held;
    EXPECT_TRUE(held.empty());
    held.apply(KeyEvent{Key::Num8, true, false, {}});
    held.apply(KeyEvent{Key::X, true, false, {}});
    EXPECT_TRUE(held.contains(Key::Num8));
    EXPECT_TRUE(held.contains(Key::X));
    EXPECT_FALSE(held.contains(Key::Num9));
    // A repeated press keeps the key held. Only a release, or `release_all`, removes it.
    held.apply(KeyEvent{Key::Num8, true, true, {}});  // auto-repeat keeps it held
    held.apply(KeyEvent{Key::X, false, false, {}});
    EXPECT_TRUE(held.contains(Key::Num8));
    EXPECT_FALSE(held.contains(Key::X));
    held.release_all();
    EXPECT_TRUE(held.empty());
}

}  // namespace
}  // namespace platform
