#include "platform/shell.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <utility>

#include "platform/frame_pacer.h"
#include "platform/repaint_signal.h"
#include "platform/sdl_input.h"

namespace platform {

namespace {

constexpr const char* GLSL_VERSION = "#version 130";  // goes with an OpenGL 3.0 context

std::string describe(std::string_view what) {
    return std::string(what) + ": " + SDL_GetError();
}

// Drivers that draw into memory with no screen behind them. SDL falls back on them when no
// display can be reached; a window nobody can see is not a running program, so they are taken
// only when asked for by name (SDL's own SDL_VIDEODRIVER setting).
constexpr std::string_view WINDOWLESS_DRIVERS[] = {"offscreen", "dummy"};

bool windowless_fallback() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) {
        return true;
    }
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    for (std::string_view name : WINDOWLESS_DRIVERS) {
        if (name == driver) {
            return requested == nullptr || name != requested;
        }
    }
    return false;
}

// Only the video subsystem is started and stopped here: voice threads may be using audio
// when the window closes, and must not see it shut down under them.
struct SdlVideo {
    bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    ~SdlVideo() {
        if (started) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
};

struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;

struct GlContext {
    SDL_GLContext handle = nullptr;
    ~GlContext() {
        if (handle != nullptr) {
            SDL_GL_DeleteContext(handle);
        }
    }
};

struct ImGuiSession {
    bool platform_ready = false;
    bool renderer_ready = false;

    ImGuiSession(SDL_Window* window, SDL_GLContext gl) {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;  // nothing is saved between runs
        io.LogFilename = nullptr;
        platform_ready = ImGui_ImplSDL2_InitForOpenGL(window, gl);
        renderer_ready = platform_ready && ImGui_ImplOpenGL3_Init(GLSL_VERSION);
    }
    ~ImGuiSession() {
        if (renderer_ready) {
            ImGui_ImplOpenGL3_Shutdown();
        }
        if (platform_ready) {
            ImGui_ImplSDL2_Shutdown();
        }
        ImGui::DestroyContext();
    }
    ImGuiSession(const ImGuiSession&) = delete;
    ImGuiSession& operator=(const ImGuiSession&) = delete;
};

// Switches the repaint handle off before SDL goes away; threads may outlive the window.
struct SignalGuard {
    std::shared_ptr<RepaintSignal> signal;
    ~SignalGuard() { signal->switch_off(); }
};

void set_icon(SDL_Window* window, const WindowIcon& icon) {
    const std::size_t expected = std::size_t{icon.width} * icon.height * 4;
    if (icon.width == 0 || icon.height == 0 || icon.rgba.size() != expected) {
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(icon.rgba.data()), static_cast<int>(icon.width),
        static_cast<int>(icon.height), 32, static_cast<int>(icon.width * 4),
        SDL_PIXELFORMAT_RGBA32);
    if (surface != nullptr) {
        SDL_SetWindowIcon(window, surface);  // SDL keeps its own copy
        SDL_FreeSurface(surface);
    }
}

SDL_Window* open_window(std::string_view app_name, const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // Hidden until the first frame has been drawn, so that the window never shows empty.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    flags |= options.resizable ? SDL_WINDOW_RESIZABLE : 0;
    flags |= options.decorations ? 0 : SDL_WINDOW_BORDERLESS;
    const int position =
        options.centered ? SDL_WINDOWPOS_CENTERED_DISPLAY(0) : SDL_WINDOWPOS_UNDEFINED;
    const WindowSize size = options.inner_size.value_or(WindowSize{800, 600});
    const std::string title = options.title.value_or(std::string(app_name));
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), position, position, size.width, size.height, flags);
    if (window == nullptr) {
        return nullptr;
    }
    if (options.min_inner_size) {
        SDL_SetWindowMinimumSize(window, options.min_inner_size->width,
                                 options.min_inner_size->height);
    }
    if (options.icon) {
        set_icon(window, *options.icon);
    }
    return window;
}

// The reactive loop: sleeps in SDL until an event arrives, gathers what came, draws a frame
// when one is due.
class Loop {
  public:
    Loop(SDL_Window* window, Context& context, App& app, Uint32 wake_event)
        : window_(window),
          context_(context),
          app_(app),
          wake_event_(wake_event),
          input_(modifiers_from(static_cast<Uint16>(SDL_GetModState()))) {}

    std::optional<std::string> run() {
        SDL_Event event;
        while (true) {
            if (!pacer_.frame_due()) {
                if (SDL_WaitEvent(&event) == 0) {
                    return describe("waiting for window events failed");
                }
                take(event);
            }
            while (!quit_ && SDL_PollEvent(&event) != 0) {
                take(event);
            }
            if (quit_) {
                return std::nullopt;
            }
            if (pacer_.frame_due()) {
                frame();
            }
        }
    }

  private:
    void take(const SDL_Event& event) {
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
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (auto input = input_.translate(event)) {
            if (const auto* key = std::get_if<KeyEvent>(&*input)) {
                held_.apply(*key);
                modifiers_ = key->modifiers;
            }
            events_.push_back(std::move(*input));
        }
        pacer_.on_input();
    }

    void frame() {
        if (context_.fonts_need_bake()) {
            if (textures_made_) {
                ImGui_ImplOpenGL3_DestroyFontsTexture();
            }
            context_.bake_fonts_into(*ImGui::GetIO().Fonts);
            if (textures_made_) {
                ImGui_ImplOpenGL3_CreateFontsTexture();
            }
        }
        context_.begin_frame_input(std::exchange(events_, {}), held_, modifiers_);

        if (!shown_) {
            draw_frame();
            SDL_ShowWindow(window_);
            shown_ = true;
        } else if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0) {
            app_.logic(context_);
        } else {
            draw_frame();
        }
        pacer_.frame_done();
        if (context_.take_repaint_request() || context_.fonts_need_bake()) {
            pacer_.on_repaint_request();
        }
    }

    void draw_frame() {
        ImGui_ImplOpenGL3_NewFrame();  // makes the font texture the first time
        textures_made_ = true;
        // Once the texture is on the GPU its pixels in memory are dead weight (a rebuild makes
        // them anew); a no-op when they are gone already.
        ImGui::GetIO().Fonts->ClearTexData();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        app_.logic(context_);
        app_.ui(context_);
        ImGui::Render();

        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(window_, &width, &height);
        const Rgba fill = context_.visuals().noninteractive.bg_fill;
        glViewport(0, 0, width, height);
        glClearColor(fill.r / 255.0F, fill.g / 255.0F, fill.b / 255.0F, 1.0F);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        SDL_GL_SwapWindow(window_);
    }

    SDL_Window* window_;
    Context& context_;
    App& app_;
    Uint32 wake_event_;
    SdlInputTranslator input_;
    FramePacer pacer_;
    HeldKeys held_;
    Modifiers modifiers_;
    std::vector<InputEvent> events_;
    bool textures_made_ = false;
    bool shown_ = false;
    bool quit_ = false;
};

}  // namespace

std::optional<std::string> run(std::string_view app_name, const WindowOptions& options,
                               const AppCreator& creator) {
    SdlVideo video;
    if (!video.started) {
        return describe("SDL video could not start");
    }
    if (windowless_fallback()) {
        return "no display to open the window on (SDL found only its windowless driver \"" +
               std::string(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") + "\")";
    }
    const Uint32 wake_event = SDL_RegisterEvents(1);
    if (wake_event == static_cast<Uint32>(-1)) {
        return describe("SDL has no event type left for repaint requests");
    }
    WindowPtr window(open_window(app_name, options));
    if (!window) {
        return describe("the window could not be made");
    }
    GlContext gl{SDL_GL_CreateContext(window.get())};
    if (gl.handle == nullptr) {
        return describe("the OpenGL context could not be made");
    }
    SDL_GL_MakeCurrent(window.get(), gl.handle);
    SDL_GL_SetSwapInterval(1);

    ImGuiSession imgui(window.get(), gl.handle);
    if (!imgui.renderer_ready) {
        return "the OpenGL painter could not be made";
    }
    SignalGuard signal{std::make_shared<RepaintSignal>(wake_event)};
    Context context(signal.signal);
    context.set_visuals(dark_visuals());

    std::unique_ptr<App> app = creator(context);
    if (!app) {
        return "the application could not be made";
    }
    return Loop(window.get(), context, *app, wake_event).run();
}

}  // namespace platform
