// Whether the numeric keypad's multiply key is down right now, as the system sees it. The
// toolkit has no key of its own for it, so it is asked for directly. No state is kept.
#pragma once

namespace platform {

bool numpad_multiply_down();

}  // namespace platform
