// The keyboard input as the window shell reports it: each frame's events (text typed by a key
// press, key presses and releases with their modifier flags), the set of keys held, and the
// keypad's multiply key asked of the system. Pointer and other events are reported only as
// "something else happened", since the hooks never look inside them.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <variant>

namespace platform {

// Logical keys: the digit keys of the main row and of the keypad are the same key, as are the
// two Enter keys and the keypad's point and operator keys and their main-row counterparts.
// There is no key for '*': the keypad's multiply key is asked of the system directly.
enum class Key : std::uint8_t {
    ArrowDown,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    Escape,
    Tab,
    Backspace,
    Enter,
    Space,
    Insert,
    Delete,
    Home,
    End,
    PageUp,
    PageDown,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Period,
    Comma,
    Plus,
    Minus,
    Slash,
    Equals,
    Count  // not a key: the number of keys
};

inline constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(Key::Count);

struct Modifiers {
    bool alt = false;
    bool ctrl = false;
    bool shift = false;

    bool operator==(const Modifiers&) const = default;
};

// Text typed by one key press (UTF-8). The shell sends one only when every character is
// printable and Ctrl is not held.
struct TextEvent {
    std::string text;
    bool operator==(const TextEvent&) const = default;
};

struct KeyEvent {
    Key key = Key::Escape;
    bool pressed = true;  // false for a release
    bool repeat = false;  // a press of a key already held (auto-repeat)
    Modifiers modifiers;
    bool operator==(const KeyEvent&) const = default;
};

// Pointer, wheel, window focus and the like.
struct OtherEvent {
    bool operator==(const OtherEvent&) const = default;
};

using InputEvent = std::variant<TextEvent, KeyEvent, OtherEvent>;

// The set of logical keys held down now: a key enters with its press and leaves with its
// release. Forgotten whole when the window loses the keyboard, since releases made elsewhere
// never reach it.
class HeldKeys {
  public:
    void apply(const KeyEvent& event) { held_.set(index(event.key), event.pressed); }
    void release_all() { held_.reset(); }
    bool contains(Key key) const { return held_.test(index(key)); }
    bool empty() const { return held_.none(); }

  private:
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    std::bitset<KEY_COUNT> held_;
};

// Whether the numeric keypad's multiply key is down right now, as the system sees it. The
// toolkit has no key of its own for it, so it is asked for directly (one source per system).
// No state is kept.
bool numpad_multiply_down();

}  // namespace platform
