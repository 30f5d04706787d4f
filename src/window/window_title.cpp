/*
 * Joins the name, " V" and the version into the title text; "Calc" and "2.0" give "Calc V2.0".
 */
#include "window/window_title.h"

namespace window {

std::string window_title(std::string_view name, std::string_view version) {
    std::string title(name);
    title += " V";
    title += version;
    return title;
}

}  // namespace window
