// The CPU cost of one frame of the calculator window: the logic hook and the UI hook between
// Dear ImGui's NewFrame and Render, with the font atlas baked and no renderer, so the GPU's
// share (uploading and drawing the vertex lists) is left out.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <string>

#include "window/cjk_font.h"
#include "window/startup.h"
#include "window/visuals.h"

namespace {

bool keypad_up() {
    return false;
}

struct Headless {
    platform::Context context{nullptr};
    window::CalculatorWindow calculator_window;

    Headless() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(380.0F, 620.0F);
        io.DeltaTime = 1.0F / 60.0F;
        window::install_cjk_font(context);
        window::apply_visuals(ImGui::GetStyle());
        calculator_window.numpad_multiply_down = keypad_up;
        calculator_window.app.credit_info = {"\u5f00\u53d1\u516c\u53f8\uff1aBrellwick",
                                             "www.brellwick.example",
                                             "https://www.brellwick.example/"};
        calculator_window.app.voice_enabled = false;
        frame(ImVec2(-1.0F, -1.0F));
    }
    ~Headless() { ImGui::DestroyContext(); }

    void frame(ImVec2 mouse) {
        const auto bake = [this] { context.bake_fonts_into(*ImGui::GetIO().Fonts); };
        if (context.fonts_need_bake()) {
            bake();
        }
        ImGui::GetIO().MousePos = mouse;
        context.begin_frame_input({}, {}, {});
        context.build_frame([this] { platform::run_hooks_in_frame(calculator_window, context); },
                            bake);
    }
};

void run_frames(benchmark::State& state, Headless& headless, ImVec2 mouse) {
    headless.frame(mouse);  // any size or glyph asked for the first time is baked here
    for (auto _ : state) {
        headless.frame(mouse);
        benchmark::DoNotOptimize(ImGui::GetDrawData()->TotalVtxCount);
    }
    state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
}

// At start: "0" and an empty expression line, the pointer outside the window.
void BM_FrameAtStart(benchmark::State& state) {
    Headless headless;
    run_frames(state, headless, ImVec2(-1.0F, -1.0F));
}
BENCHMARK(BM_FrameAtStart)->Unit(benchmark::kMicrosecond);

// A long expression tried at every size down to the smallest, and a 15-character number.
void BM_FrameLongExpression(benchmark::State& state) {
    Headless headless;
    std::string line;
    for (int i = 0; i < 150; ++i) {
        line += "1+";
    }
    headless.calculator_window.app.calculator.expression = line;
    headless.calculator_window.app.calculator.display = "-1234567.890123";
    run_frames(state, headless, ImVec2(60.0F, 300.0F));  // over the 7 key
}
BENCHMARK(BM_FrameLongExpression)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
