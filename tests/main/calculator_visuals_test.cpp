#include "main/calculator_visuals.h"

#include <gtest/gtest.h>

namespace window {
namespace {

TEST(CalculatorVisuals, FiveColoursReplacedEverythingElseKept) {
    const platform::Visuals preset = platform::dark_visuals();
    const platform::Visuals visuals = calculator_visuals(preset);

    EXPECT_EQ(visuals.override_text_color, (platform::Rgba{20, 32, 20, 255}));
    EXPECT_EQ(visuals.hyperlink_color, (platform::Rgba{255, 236, 140, 255}));
    EXPECT_EQ(visuals.inactive.bg_fill, (platform::Rgba{238, 244, 232, 255}));
    EXPECT_EQ(visuals.hovered.bg_fill, (platform::Rgba{250, 252, 240, 255}));
    EXPECT_EQ(visuals.active.bg_fill, (platform::Rgba{210, 220, 200, 255}));

    // Put the preset's five back: what remains must be the preset itself, the weaker fills
    // and the non-interactive and open looks among it.
    platform::Visuals restored = visuals;
    restored.override_text_color = preset.override_text_color;
    restored.hyperlink_color = preset.hyperlink_color;
    restored.inactive.bg_fill = preset.inactive.bg_fill;
    restored.hovered.bg_fill = preset.hovered.bg_fill;
    restored.active.bg_fill = preset.active.bg_fill;
    EXPECT_EQ(restored, preset);
    EXPECT_TRUE(visuals.dark_mode);
}

}  // namespace
}  // namespace window
