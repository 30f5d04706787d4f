// What speaking costs the UI thread: joining the clips of an utterance into one buffer (a
// fresh allocation, filled once), beside a plain memcpy of the same number of bytes into a
// buffer that already exists. Two cases for the allocation: memory the process has not
// touched yet (every page faults in; the buffers of earlier utterances still live on their
// voice threads or went back to the system), and memory that malloc hands out again.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "calc/calc_key.h"
#include "calc/calculator.h"
#include "calc/utterance.h"
#include "speech/clips.h"
#include "speech/playback.h"

namespace {

// The longest result text the calculator shows: sign, 15 digits, point, 6 decimals.
constexpr const char* LONGEST_RESULT = "-100000000000000.046875";

calc::Utterance utterance_for(int which) {
    return which == 0 ? calc::digit_utterance('7') : calc::result_utterance(LONGEST_RESULT);
}

const char* label_for(int which) {
    return which == 0 ? "digit 7" : "23-character result";
}

void BM_JoinClipsFreshMemory(benchmark::State& state) {
    const speech::ClipList clips =
        speech::clips_for(utterance_for(static_cast<int>(state.range(0))));
    // Buffers are kept in batches and released with the timer paused.
    constexpr std::size_t BATCH = 64;
    std::vector<std::vector<std::uint8_t>> joined(BATCH);
    std::size_t slot = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        joined[slot] = speech::join_clips(clips);
        benchmark::DoNotOptimize(joined[slot].data());
        bytes = joined[slot].size();
        if (++slot == BATCH) {
            state.PauseTiming();
            for (auto& buffer : joined) {
                std::vector<std::uint8_t>().swap(buffer);
            }
            slot = 0;
            state.ResumeTiming();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.SetLabel(std::string(label_for(static_cast<int>(state.range(0)))) + ", " +
                   std::to_string(clips.size()) + " clips, " + std::to_string(bytes) + " bytes");
}
BENCHMARK(BM_JoinClipsFreshMemory)->Arg(0)->Arg(1);

// Here the buffer is released right away, so malloc gives the same block back next time; the
// release (the voice thread's work) is inside the figure.
void BM_JoinClipsReusedMemory(benchmark::State& state) {
    const speech::ClipList clips =
        speech::clips_for(utterance_for(static_cast<int>(state.range(0))));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> joined = speech::join_clips(clips);
        benchmark::DoNotOptimize(joined.data());
        bytes = joined.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.SetLabel(std::string(label_for(static_cast<int>(state.range(0)))) + ", " +
                   std::to_string(bytes) + " bytes");
}
BENCHMARK(BM_JoinClipsReusedMemory)->Arg(0)->Arg(1);

void BM_MemcpySameBytes(benchmark::State& state) {
    const speech::ClipList clips =
        speech::clips_for(utterance_for(static_cast<int>(state.range(0))));
    const std::size_t bytes = speech::join_clips(clips).size();
    const std::vector<std::uint8_t> source(bytes, 0x5a);
    std::vector<std::uint8_t> target(bytes, 0);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), bytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.SetLabel(std::string(label_for(static_cast<int>(state.range(0)))) + ", " +
                   std::to_string(bytes) + " bytes into a buffer that exists");
}
BENCHMARK(BM_MemcpySameBytes)->Arg(0)->Arg(1);

// One key as the UI thread pays for it: the key applied to the calculator, then speaking up to
// the hand-off to the voice thread (the thread start itself is left out; the voice thread's
// release of the buffer is in, as with reused memory above). Each iteration starts from a copy
// of the same calculator, so the copy is part of the figure.
void BM_KeyOnUiThread(benchmark::State& state) {
    const bool equals = state.range(0) == 1;
    calc::Calculator before = calc::new_calculator();
    if (equals) {
        // 0 - 100000000000000 - 0.046875 leaves "=" with the longest result text.
        for (char c : std::string_view("0-100000000000000-0.046875")) {
            calc::apply_key(before, c == '-'   ? calc::op_key(calc::Op::Sub)
                                    : c == '.' ? calc::plain_key(calc::CalcKeyKind::Point)
                                               : calc::digit_key(c));
        }
    }
    const calc::CalcKey key =
        equals ? calc::plain_key(calc::CalcKeyKind::Equals) : calc::digit_key('7');
    std::size_t bytes = 0;
    const speech::VoiceStart hand_off = [&bytes](std::vector<std::uint8_t> buffer) {
        benchmark::DoNotOptimize(buffer.data());
        bytes = buffer.size();
    };
    std::string shown;
    for (auto _ : state) {
        calc::Calculator c = before;
        speech::speak_with(true, calc::apply_key(c, key), hand_off);
        benchmark::DoNotOptimize(c.display.data());
        shown = c.display;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.SetLabel(std::string(equals ? "= giving " : "digit giving ") + shown + ", " +
                   std::to_string(bytes) + " bytes");
}
BENCHMARK(BM_KeyOnUiThread)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
