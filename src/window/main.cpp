// The program's entry point: the icon, the title and the window options, then the window
// shell until the window is closed. Command-line arguments are not read.
#include <cstdio>

#include "app_icon_png.h"
#include "platform/shell.h"
#include "window/startup.h"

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
        return 1;
    }
    return 0;
}
