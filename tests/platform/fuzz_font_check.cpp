// libFuzzer target over the font check and the bake: any bytes as a font file, its first byte
// choosing the face. The check may not crash on any bytes; bytes that pass it are baked as the
// front font (checked again and rasterized with FreeType), which may not crash either and
// always builds the atlas. Most inputs fail the check, so the bake runs only after a pass.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/font_atlas.h"
#include "platform/font_check.h"

namespace {

// An operator sign and two Chinese key-label characters, beside the ASCII every size bakes.
constexpr std::string_view BAKED_TEXT = "\u00d7\u9000\u683c";
constexpr std::u32string_view DIGITS = U"0123456789";
constexpr platform::GlyphRequest REQUESTS[] = {{13.0F, U"07=\u2026"},
                                               {22.0F, U"07=\u00d7\u9000\u683c"}};
constexpr int FACES_TRIED = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const int index = data[0] % FACES_TRIED;
    // A buffer of exactly the font's size, so that a read past its end is caught.
    const auto bytes = std::make_shared<const std::vector<std::uint8_t>>(data + 1, data + size);
    if (!platform::is_usable_font(*bytes, index, DIGITS, REQUESTS)) {
        return 0;
    }
    platform::FontPlan plan;
    plan.set_front_font(platform::share_font_bytes(bytes, index));
    plan.use_text({22.0F}, BAKED_TEXT);
    plan.use_size({34.0F});
    ImFontAtlas atlas;
    platform::GlyphRanges ranges;
    platform::bake_fonts(plan, atlas, ranges);
    if (!atlas.IsBuilt()) {
        std::abort();
    }
    return 0;
}
