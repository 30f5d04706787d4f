/*
 * Tests Context, which stands between the shell and the UI: it records repaint requests, tracks
 * which font sizes and characters have been asked for, bakes them into an ImGui atlas at the
 * display scale, and hands each frame's input to the UI hooks. A font request that is not yet
 * baked returns the nearest baked size, marks a bake as needed and asks for a repaint. build_frame
 * runs the build hook, and when that build asked for new fonts it bakes and builds again, giving
 * the input to the first build alone. The fixture drives this through a real ImGui context.
 */
#include "platform/context.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <string_view>
#include <vector>

namespace platform {
namespace {

// take_repaint_request reads and clears the flag, so a second take gives false.
TEST(Context, RepaintAskedOnTheUiThreadIsTakenOnce) {
    Context context(nullptr);
    EXPECT_FALSE(context.take_repaint_request());
    context.request_repaint();
    EXPECT_TRUE(context.take_repaint_request());
    EXPECT_FALSE(context.take_repaint_request());
}

TEST(Context, SizeNotYetBakedIsScheduledAndTheNearestBakedSizeStandsIn) {
    Context context(nullptr);
    // Asking for sizes before any bake declares them, so the first bake covers 20 and 34.
    context.font({20.0F}, "");
    context.font({34.0F}, "");
    ImFontAtlas atlas;
    context.bake_fonts_into(atlas);
    ASSERT_FALSE(context.fonts_need_bake());
    context.take_repaint_request();

    // Of the baked 20 and 34, 34 is nearer to 30 (4 away against 10), so it stands in.
    ImFont* near_34 = context.font({30.0F}, "");
    ASSERT_NE(near_34, nullptr);
    EXPECT_FLOAT_EQ(near_34->FontSize, 34.0F);
    EXPECT_TRUE(context.fonts_need_bake());
    EXPECT_TRUE(context.take_repaint_request());

    context.bake_fonts_into(atlas);
    ImFont* baked = context.font({30.0F}, "");
    ASSERT_NE(baked, nullptr);
    EXPECT_FLOAT_EQ(baked->FontSize, 30.0F);
    EXPECT_FALSE(context.fonts_need_bake());
}

TEST(Context, FontsAreBakedAtTheDisplaysPixelSizeAndLookedUpByTheLogicalOne) {
    Context context(nullptr);
    // At scale 1.5 a logical 20 is baked at 30 pixels but is still found by asking for 20, so the
    // lookup counts as nothing new.
    context.set_display_scale(1.5F);
    context.font({20.0F}, "");
    ImFontAtlas atlas;
    context.bake_fonts_into(atlas);

    ImFont* mono = context.font({20.0F}, "");
    ImFont* body = context.font(BODY_FONT, "");
    ASSERT_NE(mono, nullptr);
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(mono->FontSize, 30.0F);
    EXPECT_FLOAT_EQ(body->FontSize, BODY_FONT.pixels * 1.5F);
    EXPECT_FALSE(context.fonts_need_bake());  // the logical size was found, nothing rescheduled
}

TEST(Context, CharactersOfTheTextAskedForAreBakedAtThatSizeOnly) {
    Context context(nullptr);
    const FontSize mono = {34.0F};
    ImFontAtlas atlas;
    context.bake_fonts_into(atlas);
    context.take_repaint_request();

    // Only × and ÷ are new here; the digits and the space are ASCII and already baked.
    context.font(mono, "\u00d7\u00f7 12");  // × ÷
    EXPECT_TRUE(context.fonts_need_bake());
    EXPECT_TRUE(context.take_repaint_request());
    context.bake_fonts_into(atlas);
    ImFont* font = context.font(mono, "\u00d7");
    ASSERT_NE(font, nullptr);
    EXPECT_NE(font->FindGlyphNoFallback(U'\u00d7'), nullptr);
    EXPECT_NE(font->FindGlyphNoFallback(U'\u00f7'), nullptr);
    // The glyphs went into the 34 pixel font alone; BODY_FONT did not gain ×.
    EXPECT_EQ(context.font(BODY_FONT, "")->FindGlyphNoFallback(U'\u00d7'), nullptr);
    EXPECT_FALSE(context.fonts_need_bake());  // nothing new asked for
    EXPECT_FALSE(context.take_repaint_request());

    // Bytes that do not decode declare no characters, yet the unseen size 20 still schedules a
    // bake.
    context.font({20.0F}, "\xff");  // not UTF-8: the size alone is new
    EXPECT_TRUE(context.fonts_need_bake());
}

// One build of a frame, as the shell makes it, remembering what the hooks saw.
struct Build {
    // How many events Context exposed during the build, whether the left button changed state in
    // it, and the frame time ImGui reported.
    std::size_t events = 0;
    bool clicked = false;
    float delta_time = 0.0F;
};

class ContextFrames : public testing::Test {
  protected:
    // Creates a fresh ImGui context for each test, writes no ini file, uses a 200 by 100 display
    // at 60 frames a second, and bakes once so BODY_FONT exists before any frame.
    ContextFrames() : imgui_(ImGui::CreateContext()), context_(nullptr) {
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = {200.0F, 100.0F};
        io.DeltaTime = 1.0F / 60.0F;
        bake();
    }
    ~ContextFrames() override { ImGui::DestroyContext(imgui_); }

    // Counts bakes so a test can tell whether build_frame triggered one.
    void bake() {
        context_.bake_fonts_into(*ImGui::GetIO().Fonts);
        ++bakes_;
    }

    // Builds one frame whose hooks draw `text` at `size`, the primary button going down in it.
    int build_frame(FontSize size, std::string_view text) {
        builds_.clear();
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = {10.0F, 10.0F};
        // Flips the button on each call, so consecutive frames alternate between press and release
        // and each frame's first build sees a change.
        io.MouseDown[ImGuiMouseButton_Left] = !io.MouseDown[ImGuiMouseButton_Left];
        // One text event for the frame, with no held keys and no modifiers.
        context_.begin_frame_input({TextEvent{"7"}}, {}, {});
        return context_.build_frame(
            [&] {
                ImGui::NewFrame();
                // Records what this build saw before the font request, so a rebuilt frame's two
                // builds can be compared.
                builds_.push_back({context_.events().size(),
                                   ImGui::IsMouseClicked(ImGuiMouseButton_Left) ||
                                       ImGui::IsMouseReleased(ImGuiMouseButton_Left),
                                   ImGui::GetIO().DeltaTime});
                // This request is what can make the frame need a bake and a second build.
                ImFont* font = context_.font(size, text);
                ImGui::GetForegroundDrawList()->AddText(font, size.pixels, {0.0F, 0.0F},
                                                        IM_COL32_WHITE, text.data(),
                                                        text.data() + text.size());
                ImGui::Render();
            },
            [this] { bake(); });
    }

    ImGuiContext* imgui_;
    Context context_;
    std::vector<Build> builds_;
    int bakes_ = 0;
};

TEST_F(ContextFrames, FrameDrawingOnlyBakedFontsIsBuiltOnce) {
    // build_frame returns the number of builds, so 1 means no rebuild.
    EXPECT_EQ(build_frame(BODY_FONT, "abc"), 1);
    ASSERT_EQ(builds_.size(), 1U);
    EXPECT_EQ(builds_[0].events, 1U);
    EXPECT_TRUE(builds_[0].clicked);
    EXPECT_EQ(bakes_, 1);
}

TEST_F(ContextFrames, FrameDrawingNewFontsIsBakedAndBuiltAgainWithoutItsInput) {
    struct Case {
        const char* what;
        FontSize size;
        std::string_view text;
        std::u32string_view chars;  // the text's, written out
    };
    // The pointer's button goes down in the first frame, up in the second, down in the third.
    const Case cases[] = {
        {"a new size", {34.0F}, "0", U"0"},
        {"new characters at a baked size", BODY_FONT, "\u00d7\u00f7", U"\u00d7\u00f7"},
        {"a new size with new characters", {16.0F}, "1\u00b12", U"1\u00b12"},
    };
    // The cases share one fixture in order, so each builds on the earlier bakes and the button
    // goes down, up and down again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int bakes = bakes_;
        EXPECT_EQ(build_frame(c.size, c.text), 2);
        EXPECT_EQ(bakes_, bakes + 1);
        EXPECT_FALSE(context_.fonts_need_bake());
        ASSERT_EQ(builds_.size(), 2U);
        // The events and the pointer's change were the first build's alone.
        EXPECT_EQ(builds_[0].events, 1U);
        EXPECT_TRUE(builds_[0].clicked);
        EXPECT_EQ(builds_[1].events, 0U);
        EXPECT_FALSE(builds_[1].clicked);
        // The second build gets a smaller frame time than the first, and the full 1/60 is back
        // afterwards, so the frame's time is not counted twice.
        EXPECT_LT(builds_[1].delta_time, builds_[0].delta_time);
        EXPECT_EQ(ImGui::GetIO().DeltaTime, 1.0F / 60.0F);  // the next frame's time is whole
        // What was kept shows every character from the size it asked for.
        ImFont* font = context_.font(c.size, "");
        for (char32_t ch : c.chars) {
            EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(ch)), nullptr);
        }
        EXPECT_FLOAT_EQ(font->FontSize, c.size.pixels);
    }
}

TEST(Context, KeyboardFocusIsTakenFromTheFocusedWidget) {
    ImGuiContext* imgui = ImGui::CreateContext();
    // Any non-zero id stands for a focused widget.
    imgui->NavId = 1234;  // as a click on a button leaves it
    Context context(nullptr);
    // Acts on ImGui's current context, here the one just created.
    context.drop_keyboard_focus();
    EXPECT_EQ(imgui->NavId, 0U);
    ImGui::DestroyContext(imgui);
}

TEST(Context, FrameInputIsWhatTheShellGave) {
    Context context(nullptr);
    HeldKeys held;
    // Held keys built from a press of V, which key_down then reports.
    held.apply(KeyEvent{Key::V, true, false, {}});
    Modifiers shift;
    shift.shift = true;
    // Events, held keys and modifiers pass through as given; modifiers() reports the shift passed
    // separately, not the shift carried inside the key event.
    context.begin_frame_input({TextEvent{"v"}, KeyEvent{Key::V, true, false, shift}}, held, shift);
    ASSERT_EQ(context.events().size(), 2U);
    EXPECT_EQ(context.events()[0], InputEvent(TextEvent{"v"}));
    EXPECT_TRUE(context.key_down(Key::V));
    EXPECT_FALSE(context.key_down(Key::X));
    EXPECT_TRUE(context.modifiers().shift);
}

}  // namespace
}  // namespace platform
