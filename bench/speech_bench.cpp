// What speaking costs the UI thread: joining the clips of an utterance into one buffer (a
// fresh allocation, filled once), beside a plain memcpy of the same number of bytes into a
// buffer that already exists. Two cases for the allocation: memory the process has not
// touched yet (every page faults in; the buffers of earlier utterances still live on their
// voice threads or went back to the system), and memory that malloc hands out again.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "calc/utterance.h"
#include "speech/clips_for.h"
#include "speech/join_clips.h"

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

}  // namespace

BENCHMARK_MAIN();
