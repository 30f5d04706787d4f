// The program's entry point: the icon, the title and the window options, then the window
// shell until the window is closed. Command-line arguments are not read.
#include <cstdio>
#include <cstdlib>

#include "app_icon_png.h"
#include "platform/shell.h"
#include "window/startup.h"

namespace {

// Ends the process without the runtime's exit-time work. Detached threads (the notice download,
// voices still playing) are never waited for and may be inside libcurl, OpenSSL or the audio
// layer right now; a normal exit would run those libraries' clean-up handlers and our static
// destructors under them. _Exit runs none of that: on Linux the kernel stops every thread at
// once, and on Windows ExitProcess stops the other threads before any library's detach code
// runs. The window is gone by now and nothing is saved, so only buffered output is flushed.
[[noreturn]] void end_process(int status) {
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace

int main(int /*argc*/, char* /*argv*/[]) {
    platform::WindowOptions options;
    options.title = window::window_title(window::APP_NAME, window::APP_VERSION);
    options.inner_size = platform::WindowSize{380, 620};
    options.min_inner_size = platform::WindowSize{340, 580};
    options.resizable = true;
    options.decorations = true;
    options.icon = window::decode_icon(window::APP_ICON_PNG);
    options.centered = true;

    const auto error = platform::run(window::APP_NAME, options, window::create_app);
    if (error) {
        std::fprintf(stderr, "Error: %s\n", error->c_str());
    }
    end_process(error ? EXIT_FAILURE : EXIT_SUCCESS);
}
