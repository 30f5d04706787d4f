// The stb image decoder and font rasterizer, compiled once for builds whose ImGui does not
// export them (the Windows build); on Linux the system's stb library provides them.
#define STB_IMAGE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_truetype.h>
