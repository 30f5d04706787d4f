#include "platform/context.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

namespace platform {
namespace {

TEST(Context, RepaintAskedOnTheUiThreadIsTakenOnce) {
    Context context(nullptr);
    EXPECT_FALSE(context.take_repaint_request());
    context.request_repaint();
    EXPECT_TRUE(context.take_repaint_request());
    EXPECT_FALSE(context.take_repaint_request());
}

TEST(Context, SizeNotYetBakedIsScheduledAndTheNearestBakedSizeStandsIn) {
    Context context(nullptr);
    context.use_font_size({20.0F});
    context.use_font_size({34.0F});
    ImFontAtlas atlas;
    context.bake_fonts_into(atlas);
    ASSERT_FALSE(context.fonts_need_bake());
    context.take_repaint_request();

    ImFont* near_34 = context.font({30.0F});
    ASSERT_NE(near_34, nullptr);
    EXPECT_FLOAT_EQ(near_34->FontSize, 34.0F);
    EXPECT_TRUE(context.fonts_need_bake());
    EXPECT_TRUE(context.take_repaint_request());

    context.bake_fonts_into(atlas);
    ImFont* baked = context.font({30.0F});
    ASSERT_NE(baked, nullptr);
    EXPECT_FLOAT_EQ(baked->FontSize, 30.0F);
    EXPECT_FALSE(context.fonts_need_bake());
}

TEST(Context, FontsAreBakedAtTheDisplaysPixelSizeAndLookedUpByTheLogicalOne) {
    Context context(nullptr);
    context.set_display_scale(1.5F);
    context.use_font_size({20.0F});
    ImFontAtlas atlas;
    context.bake_fonts_into(atlas);

    ImFont* mono = context.font({20.0F});
    ImFont* body = context.font(BODY_FONT);
    ASSERT_NE(mono, nullptr);
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(mono->FontSize, 30.0F);
    EXPECT_FLOAT_EQ(body->FontSize, BODY_FONT.pixels * 1.5F);
    EXPECT_FALSE(context.fonts_need_bake());  // the logical size was found, nothing rescheduled
}

TEST(Context, KeyboardFocusIsTakenFromTheFocusedWidget) {
    ImGuiContext* imgui = ImGui::CreateContext();
    imgui->NavId = 1234;  // as a click on a button leaves it
    Context context(nullptr);
    context.drop_keyboard_focus();
    EXPECT_EQ(imgui->NavId, 0U);
    ImGui::DestroyContext(imgui);
}

TEST(Context, FrameInputIsWhatTheShellGave) {
    Context context(nullptr);
    HeldKeys held;
    held.apply(KeyEvent{Key::V, true, false, {}});
    Modifiers shift;
    shift.shift = true;
    context.begin_frame_input({TextEvent{"v"}, KeyEvent{Key::V, true, false, shift}}, held, shift);
    ASSERT_EQ(context.events().size(), 2U);
    EXPECT_EQ(context.events()[0], InputEvent(TextEvent{"v"}));
    EXPECT_TRUE(context.key_down(Key::V));
    EXPECT_FALSE(context.key_down(Key::X));
    EXPECT_TRUE(context.modifiers().shift);
}

}  // namespace
}  // namespace platform
