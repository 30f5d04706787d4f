// The CPU cost of one frame of the calculator window: the logic hook and the UI hook between
// Dear ImGui's NewFrame and Render, with the font atlas baked and no renderer, so the GPU's
// share (uploading and drawing the vertex lists) is left out.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <string>

#include "window/calculator_app.h"
#include "window/cjk_font.h"
#include "window/create_app.h"
#include "window/frame_logic.h"
#include "window/frame_ui.h"
#include "window/window_fonts.h"

namespace {

bool keypad_up() {
    return false;
}

struct Window {
    platform::Context context{nullptr};
    window::CalculatorApp app;

    Window() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(380.0F, 620.0F);
        io.DeltaTime = 1.0F / 60.0F;
        window::install_cjk_font(context);
        window::declare_window_fonts(context);
        app.credit_info = {"\u5f00\u53d1\u516c\u53f8\uff1aBrellwick", "www.brellwick.example",
                           "https://www.brellwick.example/"};
        app.voice_enabled = false;
        frame(ImVec2(-1.0F, -1.0F));
    }
    ~Window() { ImGui::DestroyContext(); }

    void frame(ImVec2 mouse) {
        if (context.fonts_need_bake()) {
            context.bake_fonts_into(*ImGui::GetIO().Fonts);
        }
        ImGui::GetIO().MousePos = mouse;
        context.begin_frame_input({}, {}, {});
        ImGui::NewFrame();
        window::frame_logic(app, context);
        window::frame_ui(app, context, keypad_up);
        ImGui::Render();
    }
};

void run_frames(benchmark::State& state, Window& window, ImVec2 mouse) {
    window.frame(mouse);  // any size or glyph asked for the first time is baked here
    for (auto _ : state) {
        window.frame(mouse);
        benchmark::DoNotOptimize(ImGui::GetDrawData()->TotalVtxCount);
    }
    state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
}

// At start: "0" and an empty expression line, the pointer outside the window.
void BM_FrameAtStart(benchmark::State& state) {
    Window window;
    run_frames(state, window, ImVec2(-1.0F, -1.0F));
}
BENCHMARK(BM_FrameAtStart)->Unit(benchmark::kMicrosecond);

// A long expression tried at every size down to the smallest, and a 15-character number.
void BM_FrameLongExpression(benchmark::State& state) {
    Window window;
    std::string line;
    for (int i = 0; i < 150; ++i) {
        line += "1+";
    }
    window.app.calculator.expression = line;
    window.app.calculator.display = "-1234567.890123";
    run_frames(state, window, ImVec2(60.0F, 300.0F));  // over the 7 key
}
BENCHMARK(BM_FrameLongExpression)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
