/*
 * Turns one reading of the keys held now into calculator keys by walking a fixed table of keyboard
 * rows, each row adding at most one value, and tells whether a given calculator key is in that
 * list.
 */
#include "window/held_keys.h"

#include <algorithm>

namespace window {

std::vector<calc::CalcKey> collect_held_keys(const platform::Context& context,
                                             KeypadProbe numpad_multiply_down) {
    const bool shift = context.modifiers().shift;
    std::vector<calc::CalcKey> held;
    for (const HeldKeyRow& row : HELD_KEY_TABLE) {
        const bool down_in_toolkit = std::any_of(row.keys.begin(), row.keys.end(), [&](Key key) {
            return key != NO_KEY && context.key_down(key);
        });
        // Thanks to the short-circuit, the probe is called only for a row flagged for the keypad
        // multiply key, and only when none of that row's toolkit keys is down.
        const bool down = down_in_toolkit || (row.or_keypad_multiply && numpad_multiply_down());
        if (down) {
            // A row without a Shift value adds its plain value whether Shift is held or not.
            held.push_back(shift && row.with_shift ? *row.with_shift : row.value);
        }
    }
    return held;
}

bool key_in(const std::vector<calc::CalcKey>& held_keys, calc::CalcKey key) {
    // Linear search, stopping at the first match, so repeated values in the list change nothing.
    return std::find(held_keys.begin(), held_keys.end(), key) != held_keys.end();
}

}  // namespace window
