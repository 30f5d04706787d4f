// Turns an utterance into the clips that speak it. A result is read out character by
// character after the equals clip, never by place value. Builds no audio.
#pragma once

#include "calc/utterance.h"
#include "speech/clip_indices.h"

namespace speech {

// Never empty.
ClipList clips_for(const calc::Utterance& utterance);

}  // namespace speech
