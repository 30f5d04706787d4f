// The stb image decoder, compiled once for builds whose ImGui does not export it (the Windows
// build); on Linux the system's stb library provides it.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
