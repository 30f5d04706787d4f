// The notice line at the top of the card: the download that may replace the built-in notice,
// and the line itself, the notice's sentence as a plain label and, 6 to its right on the same
// line, its link, underlined. Neither wraps nor shows a tooltip. Keeps nothing between frames;
// the notice itself is the application state's, which the logic hook fills.
#pragma once

#include "credit/credit_info.h"
#include "platform/channel.h"
#include "platform/context.h"
#include "platform/rgba.h"
#include "window/visuals.h"

namespace window {

// Starts the background notice download on a detached "credit-fetch" thread and returns where
// its notice will arrive. A thread that cannot be started is dropped silently: the receiver
// then reports the channel closed and the built-in notice stays.
platform::Receiver<credit::CreditInfo> start_credit_fetch(platform::Context& context);

inline constexpr float CREDIT_GAP = 6.0F;
inline constexpr float CREDIT_FONT_SIZE = 12.0F;
inline constexpr platform::Rgba CREDIT_TEXT_COLOR = {230, 255, 210, 255};

// Lays the line out at the layout's cursor. A click on the link opens its target through the
// context; a click on the label does nothing.
void credit_line(platform::Context& context, const credit::CreditInfo& info);

}  // namespace window
