/*
 * Runs the window's event and drawing loop. SDL events go to the toolkit, are translated into the
 * program's input events and buffered, and the frame pacer decides when the next frame is due.
 * Each frame bakes pending fonts, hands the buffered events and held keys to the Context, and
 * builds and draws through build_frame. The window is shown after the first frame, and only the
 * logic hook runs while it is minimised. A wake event from other threads, or a repaint or font
 * request left by a frame, makes the pacer schedule another one.
 */
#include "platform/frame_loop.h"

#include <SDL_opengl.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <chrono>
#include <utility>
#include <vector>

#include "platform/frame_pacer.h"
#include "platform/input_event.h"
#include "platform/sdl_input.h"
#include "platform/sdl_window.h"

namespace platform {

namespace {

using Clock = FramePacer::Clock;

// Whole milliseconds, rounded up: waking early would only wait again.
int whole_ms(Clock::duration wait) {
    // For example, a wait of 2.3 ms becomes 3 ms.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wait).count());
}

// The refresh rate of the window's display, 0 where unknown.
int refresh_rate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
        return 0;
    }
    return mode.refresh_rate;
}

// Whether the toolkit saw a pointer button go down or up in the frame just drawn.
bool pointer_button_changed() {
    for (int button = 0; button < ImGuiMouseButton_COUNT; ++button) {
        if (ImGui::IsMouseClicked(button) || ImGui::IsMouseReleased(button)) {
            return true;
        }
    }
    return false;
}

}  // namespace

class FrameLoop::Impl {
  public:
    Impl(SDL_Window* window, const ImGuiSession& imgui, Context& context, App& app,
         Uint32 wake_event)
        : window_(window),
          imgui_(imgui),
          context_(context),
          app_(app),
          wake_event_(wake_event),
          input_(modifiers_from(static_cast<Uint16>(SDL_GetModState()))) {}

    std::optional<std::string> run() {
        pacer_.set_refresh_rate(refresh_rate(window_));
        SDL_Event event;
        while (true) {
            if (!pacer_.frame_due()) {
                // With no frame due there is nothing to do until an event arrives, so the loop
                // blocks; input or a wake event can make a frame due.
                if (SDL_WaitEvent(&event) == 0) {
                    return describe_sdl_error("waiting for window events failed");
                }
                // A due frame that the pacer still wants delayed is waited for with a time-out
                // below.
                take(event);
            } else if (const int ms = whole_ms(pacer_.wait(Clock::now())); ms > 0) {
                // Input during the wait is answered at once; a time-out is no failure.
                if (SDL_WaitEventTimeout(&event, ms) != 0) {
                    take(event);
                }
            }
            // Drains the whole queue so the frame sees all input so far, and stops at a quit so
            // nothing after it is taken.
            while (!quit_ && SDL_PollEvent(&event) != 0) {
                take(event);
            }
            if (quit_) {
                return std::nullopt;
            }
            const Clock::time_point now = Clock::now();
            // The timed wait may end early on input, so the frame is drawn only once the pacer's
            // wait has run out.
            if (pacer_.frame_due() && pacer_.wait(now) <= Clock::duration::zero()) {
                frame(now);
            }
        }
    }

  private:
    void take(const SDL_Event& event) {
        // The wake event carries no input: it only schedules a frame and never reaches the toolkit
        // or the event buffer.
        if (event.type == wake_event_) {
            pacer_.on_repaint_request();
            return;
        }
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            quit_ = true;
            return;
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            held_.release_all();  // their releases will happen elsewhere
        }
        if (event.type == SDL_WINDOWEVENT &&
            event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
            pacer_.set_refresh_rate(refresh_rate(window_));
        }
        // The toolkit gets every remaining event, whether or not it translates into an InputEvent.
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (auto input = input_.translate(event)) {
            if (const auto* key = std::get_if<KeyEvent>(&*input)) {
                held_.apply(*key);
                // Modifiers follow the latest key event; before any key event they come from SDL's
                // state read in the constructor.
                modifiers_ = key->modifiers;
            }
            events_.push_back(std::move(*input));
        }
        // Every event that reaches here, translated or not, counts as input for the pacer.
        pacer_.on_input();
    }

    void frame(Clock::time_point begun) {
        if (context_.fonts_need_bake()) {
            bake_fonts();
        }
        // The buffer is moved out, so each event reaches exactly one frame, including frames where
        // the window is minimised and only logic runs.
        context_.begin_frame_input(std::exchange(events_, {}), held_, modifiers_);

        bool drawn = true;
        // The first frame is drawn before the window is shown, and the shown hook runs only after
        // both.
        if (!shown_) {
            draw_frame();
            SDL_ShowWindow(window_);
            shown_ = true;
            app_.shown(context_);
        } else if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0) {
            app_.logic(context_);
            drawn = false;
        } else {
            draw_frame();
        }
        pacer_.frame_done(begun);
        if (drawn && button_changed_) {
            pacer_.on_pointer_button_change();
        }
        // Fonts still unbaked after the frame also ask for another frame.
        if (context_.take_repaint_request() || context_.fonts_need_bake()) {
            pacer_.on_repaint_request();
        }
    }

    void bake_fonts() {
        // The GPU texture is replaced only once it exists; before that, the first NewFrame creates
        // it from the freshly baked atlas.
        if (textures_made_) {
            ImGui_ImplOpenGL3_DestroyFontsTexture();
        }
        context_.bake_fonts_into(*ImGui::GetIO().Fonts);
        if (textures_made_) {
            ImGui_ImplOpenGL3_CreateFontsTexture();
            // The in-memory pixels are dropped after the upload, as in draw_frame.
            ImGui::GetIO().Fonts->ClearTexData();
        }
    }

    void draw_frame() {
        ImGui_ImplOpenGL3_NewFrame();  // makes the font texture the first time
        textures_made_ = true;
        // Once the texture is on the GPU its pixels in memory are dead weight (a rebuild makes
        // them anew); a no-op when they are gone already.
        ImGui::GetIO().Fonts->ClearTexData();
        ImGui_ImplSDL2_NewFrame();
        imgui_.to_logical();
        // Built again when it drew fonts not baked yet; the pointer's buttons change in the
        // first build only, the rebuilds being the same instant.
        bool first_build = true;
        context_.build_frame(
            [this, &first_build] {
                run_hooks_in_frame(app_, context_);
                if (std::exchange(first_build, false)) {
                    button_changed_ = pointer_button_changed();
                }
            },
            [this] { bake_fonts(); });

        int width = 0;
        int height = 0;
        // The drawable size is in the display's pixels, which the viewport needs.
        SDL_GL_GetDrawableSize(window_, &width, &height);
        const Rgba fill = context_.clear_color();
        glViewport(0, 0, width, height);
        // Channels are stored as 0 to 255, and alpha is always opaque.
        glClearColor(fill.r / 255.0F, fill.g / 255.0F, fill.b / 255.0F, 1.0F);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        SDL_GL_SwapWindow(window_);
    }

    SDL_Window* window_;
    const ImGuiSession& imgui_;
    Context& context_;
    App& app_;
    Uint32 wake_event_;
    SdlInputTranslator input_;
    FramePacer pacer_;
    HeldKeys held_;
    Modifiers modifiers_;
    std::vector<InputEvent> events_;
    bool textures_made_ = false;
    bool button_changed_ = false;
    bool shown_ = false;
    bool quit_ = false;
};

// NewFrame and Render pair up within each build, and build_frame may call this several times for
// one shown frame, so both hooks can run more than once per frame.
void run_hooks_in_frame(App& app, Context& context) {
    ImGui::NewFrame();
    app.logic(context);
    app.ui(context);
    ImGui::Render();
}

FrameLoop::FrameLoop(SDL_Window* window, const ImGuiSession& imgui, Context& context, App& app,
                     Uint32 wake_event)
    : impl_(std::make_unique<Impl>(window, imgui, context, app, wake_event)) {}

FrameLoop::~FrameLoop() = default;

std::optional<std::string> FrameLoop::run() {
    return impl_->run();
}

}  // namespace platform
