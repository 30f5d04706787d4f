// The UI hook driven headless: Dear ImGui runs its frames with a baked font atlas and no
// renderer, and what a frame paints is read back from its draw lists by colour.
#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "platform/shell.h"
#include "platform/widgets.h"
#include "window/cjk_font.h"
#include "window/credit_line.h"
#include "window/display_panel.h"
#include "window/frame_ui.h"
#include "window/key_grid.h"
#include "window/startup.h"
#include "window/visuals.h"

namespace window {
namespace {

using platform::InputEvent;
using platform::Key;

const ImVec2 WINDOW = {380.0F, 620.0F};
const ImVec2 NOWHERE = {-100.0F, -100.0F};

bool keypad_down = false;
bool keypad_probe() {
    return keypad_down;
}

// The box around every opaque vertex of one colour, grown by the half pixel that the
// anti-aliased fill keeps inside a shape's edge.
std::optional<Rect> painted(Rgba color) {
    const ImU32 wanted = platform::to_im_color(color);
    std::optional<Rect> box;
    const ImDrawData* data = ImGui::GetDrawData();
    for (int i = 0; i < data->CmdListsCount; ++i) {
        for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) {
            if (v.col != wanted) {
                continue;
            }
            if (!box) {
                box = Rect{v.pos.x, v.pos.y, v.pos.x, v.pos.y};
            }
            box->left = std::min(box->left, v.pos.x);
            box->top = std::min(box->top, v.pos.y);
            box->right = std::max(box->right, v.pos.x);
            box->bottom = std::max(box->bottom, v.pos.y);
        }
    }
    return box;
}

// The box around the vertices of one colour that lie on the line y, and on the pixel above it.
std::optional<Rect> painted_row(Rgba color, float y) {
    const std::optional<Rect> all = painted(color);
    if (!all) {
        return all;
    }
    const ImU32 wanted = platform::to_im_color(color);
    std::optional<Rect> box;
    const ImDrawData* data = ImGui::GetDrawData();
    for (int i = 0; i < data->CmdListsCount; ++i) {
        for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) {
            if (v.col != wanted || v.pos.y < y - 1.01F || v.pos.y > y + 0.01F) {
                continue;
            }
            box = box ? Rect{std::min(box->left, v.pos.x), std::min(box->top, v.pos.y),
                             std::max(box->right, v.pos.x), std::max(box->bottom, v.pos.y)}
                      : Rect{v.pos.x, v.pos.y, v.pos.x, v.pos.y};
        }
    }
    return box;
}

Rect filled(Rgba color) {
    const std::optional<Rect> box = painted(color);
    EXPECT_TRUE(box.has_value()) << "nothing painted in " << int{color.r} << "," << int{color.g}
                                 << "," << int{color.b};
    const Rect r = box.value_or(Rect{});
    return {r.left - 0.5F, r.top - 0.5F, r.right + 0.5F, r.bottom + 0.5F};
}

void expect_rect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.left, expected.left, 0.01F) << what;
    EXPECT_NEAR(actual.top, expected.top, 0.01F) << what;
    EXPECT_NEAR(actual.right, expected.right, 0.01F) << what;
    EXPECT_NEAR(actual.bottom, expected.bottom, 0.01F) << what;
}

ImVec2 centre(const Rect& r) {
    return {(r.left + r.right) * 0.5F, (r.top + r.bottom) * 0.5F};
}

Rgba darker(Rgba c) {
    return key_look(c, {}, true, false).fill;
}

Rgba lighter(Rgba c) {
    return key_look(c, {}, false, true).fill;
}

// How many glyphs the last frame drew as the fallback glyph, which stands in for a character
// its font does not hold. Each font's fallback is its "?" (no text drawn here holds one), and a
// glyph is one quad whose first corner has the glyph's top-left texture coordinates.
int fallback_glyphs_drawn() {
    int count = 0;
    const ImDrawData* data = ImGui::GetDrawData();
    for (int i = 0; i < data->CmdListsCount; ++i) {
        for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) {
            for (const ImFont* font : ImGui::GetIO().Fonts->Fonts) {
                const ImFontGlyph* fallback = font->FallbackGlyph;
                if (fallback != nullptr && v.uv.x == fallback->U0 && v.uv.y == fallback->V0) {
                    ++count;
                }
            }
        }
    }
    return count;
}

// The window's hooks as the shell calls them, with the UI hook replaced while `ui_instead` is
// set (to draw what the window does not draw yet).
struct HooksUnderTest final : platform::App {
    HooksUnderTest(platform::App& hooks, const std::function<void()>& ui)
        : window(hooks), ui_instead(ui) {}
    void logic(platform::Context& context) override { window.logic(context); }
    void ui(platform::Context& context) override {
        if (ui_instead) {
            ui_instead();
        } else {
            window.ui(context);
        }
    }

    platform::App& window;
    const std::function<void()>& ui_instead;
};

class UiFrame : public testing::Test {
  protected:
    UiFrame() : context_(nullptr) {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = WINDOW;
        io.DeltaTime = 1.0F / 60.0F;
        install_cjk_font(context_);
        apply_visuals(ImGui::GetStyle());
        context_.set_url_opener([this](const std::string& url) { opened_.push_back(url); });

        auto [tx, rx] = platform::make_channel<credit::CreditInfo>();
        credit_tx_ = std::move(tx);
        window_.app.credit_rx = std::move(rx);
        window_.app.credit_info = {"notice text", "maker.example", "https://maker.example/"};
        window_.app.voice_enabled = false;  // keys compute without playing anything
        window_.numpad_multiply_down = keypad_probe;
        keypad_down = false;

        run();  // the first frame makes the window and bakes what it draws
        first_frame_builds_ = builds_;
        run();
        locate_grid();
    }
    ~UiFrame() override { ImGui::DestroyContext(); }

    // One frame: the pointer at `mouse` with these buttons down, these keys held, these events.
    // Built again, as the shell does, when it drew fonts not baked yet.
    void run(ImVec2 mouse = NOWHERE, std::initializer_list<int> buttons = {},
             std::vector<Key> held = {}, std::vector<InputEvent> events = {}) {
        ImGuiIO& io = ImGui::GetIO();
        const auto bake = [&] {
            context_.bake_fonts_into(*io.Fonts);
            ++bakes_;
        };
        if (context_.fonts_need_bake()) {
            bake();  // the atlas the very first frame needs
        }
        context_.take_repaint_request();  // as the shell does before each frame
        io.MousePos = mouse;
        for (bool& down : io.MouseDown) {
            down = false;
        }
        for (int b : buttons) {
            io.MouseDown[b] = true;
        }
        platform::HeldKeys keys;
        for (Key k : held) {
            keys.apply(platform::KeyEvent{k, true, false, {}});
        }
        context_.begin_frame_input(std::move(events), keys, {});
        HooksUnderTest hooks{window_, ui_};
        builds_ =
            context_.build_frame([&] { platform::run_hooks_in_frame(hooks, context_); }, bake);
        // What the frame kept shows: every size it asked for baked, no character missing.
        unbaked_frames_ += context_.fonts_need_bake() ? 1 : 0;
        fallback_glyphs_ += fallback_glyphs_drawn();
    }

    // Moves there, presses and releases a button: three frames.
    void click(ImVec2 at, int button = ImGuiMouseButton_Left) {
        run(at);
        run(at, {button});
        run(at);
    }

    // Whether a system font for the Chinese texts was found (a bare Windows has none).
    bool has_cjk_font() const { return context_.font_plan().front_font().has_value(); }

    // The grid's cells, from the two keys whose fills are used once: "C" ends the top row and
    // "=" is third in the bottom row.
    void locate_grid() {
        const Rect c = filled(CLEAR_FILL);
        const Rect eq = filled(EQUALS_FILL);
        key_w_ = c.right - c.left;
        key_h_ = c.bottom - c.top;
        grid_left_ = eq.left - 2 * (key_w_ + GRID_SPACING);
        grid_top_ = c.top;
    }

    // Where a cell lies, to within the pixel to which the layout rounds each row's place.
    Rect cell(int row, int column) const {
        const float left = grid_left_ + static_cast<float>(column) * (key_w_ + GRID_SPACING);
        const float top = grid_top_ + static_cast<float>(row) * (key_h_ + GRID_SPACING);
        return {left, top, left + key_w_, top + key_h_};
    }

    // Exactly where a key lies: its hovered fill is the only one of its colour.
    Rect key_rect(int row, int column) {
        run(centre(cell(row, column)));
        const Rect r = filled(lighter(KEY_GRID[row][column].fill));
        run(NOWHERE);
        return r;
    }

    platform::Context context_;
    CalculatorWindow window_;
    platform::Sender<credit::CreditInfo> credit_tx_;
    std::vector<std::string> opened_;
    std::function<void()> ui_;  // in place of the window's UI hook, when set
    int bakes_ = 0;
    int builds_ = 0;  // of the last frame
    int first_frame_builds_ = 0;
    int unbaked_frames_ = 0;
    int fallback_glyphs_ = 0;
    float key_w_ = 0.0F, key_h_ = 0.0F, grid_left_ = 0.0F, grid_top_ = 0.0F;
};

TEST_F(UiFrame, PanelCardDisplayAndGridFillTheWindow) {
    const std::optional<Rect> panel = painted(PANEL_FILL);  // square corners: no soft edge
    ASSERT_TRUE(panel.has_value());
    expect_rect(*panel, {0, 0, WINDOW.x, WINDOW.y}, "panel");
    // The card sits 12 in; its content 14 further in, and the grid reaches the content's bottom.
    expect_rect(filled(CARD_FILL), {12, 12, WINDOW.x - 12, WINDOW.y - 12}, "card");
    const Rect display = filled(DISPLAY_FILL);
    EXPECT_NEAR(display.left, 26.0F, 0.01F);
    EXPECT_NEAR(display.right, WINDOW.x - 26.0F, 0.01F);
    EXPECT_NEAR(display.bottom - display.top, DISPLAY_HEIGHT, 0.01F);

    // Below the display: the layout's own spacing and then 10 more.
    const float grid_top = display.bottom + ImGui::GetStyle().ItemSpacing.y + SPACE_AFTER_DISPLAY;
    const KeySize expected = key_size(WINDOW.x - 52.0F, WINDOW.y - 26.0F - grid_top);
    EXPECT_NEAR(key_w_, expected.width, 0.01F);
    EXPECT_NEAR(key_h_, expected.height, 0.01F);
    EXPECT_NEAR(grid_left_, 26.0F, 0.01F);
    EXPECT_NEAR(grid_top_, grid_top, 0.01F);
    expect_rect(filled(EQUALS_FILL), cell(4, 2), "the = key");
    EXPECT_NEAR(cell(4, 2).bottom, WINDOW.y - 26.0F, 0.01F);
    expect_rect(key_rect(1, 0), cell(1, 0), "the 7 key");
}

// Whatever the window changes of Dear ImGui's style it pushes around its own items and pops
// again: after frames with a hover, a click and a link, the style is still the one the creator
// set (the dark preset's sizes, which give the spacing the layout reads, and its colours).
TEST_F(UiFrame, FramesLeaveTheCreatorsStyleAsItWas) {
    click(centre(cell(1, 0)));
    click(centre(filled(HYPERLINK_COLOR)));
    ImGuiStyle dark;  // Dear ImGui's default style: the dark preset
    apply_visuals(dark);
    const ImGuiStyle& style = ImGui::GetStyle();
    for (int i = 0; i < ImGuiCol_COUNT; ++i) {
        SCOPED_TRACE(ImGui::GetStyleColorName(i));
        EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(style.Colors[i]),
                  ImGui::ColorConvertFloat4ToU32(dark.Colors[i]));
    }
    EXPECT_EQ(style.ItemSpacing.x, dark.ItemSpacing.x);
    EXPECT_EQ(style.ItemSpacing.y, dark.ItemSpacing.y);
    EXPECT_EQ(style.WindowPadding.x, dark.WindowPadding.x);
    EXPECT_EQ(style.WindowRounding, dark.WindowRounding);
}

// Where the panel does not reach yet, the window shows Dear ImGui's dark window fill, opaque.
TEST(Backdrop, IsDearImGuisDarkWindowFillMadeOpaque) {
    ImGuiStyle dark;
    ImGui::StyleColorsDark(&dark);
    ImVec4 fill = dark.Colors[ImGuiCol_WindowBg];
    fill.w = 1.0F;
    EXPECT_EQ(platform::to_im_color(BACKDROP_FILL), ImGui::ColorConvertFloat4ToU32(fill));
}

TEST_F(UiFrame, SwitchCellIsTwoHalvesWithAGapOfThree) {
    const Rect voice = filled(SWITCH_HALVES[0].fill_off);  // the voice is off in this fixture
    const Rect arrow = filled(SWITCH_HALVES[1].fill_on);
    const Rect whole = cell(0, 0);
    const float half = (key_w_ - SWITCH_GAP) * 0.5F;
    expect_rect(voice, {whole.left, whole.top, whole.left + half, whole.bottom}, "voice half");
    expect_rect(arrow, {whole.right - half, whole.top, whole.right, whole.bottom}, "arrow half");
    EXPECT_NEAR(arrow.left - voice.right, SWITCH_GAP, 0.01F);
}

TEST_F(UiFrame, KeyLightensUnderThePointerAndSinksWhilePressed) {
    const Rect seven = key_rect(1, 0);
    EXPECT_NEAR(seven.right - seven.left, key_w_, 0.01F);
    EXPECT_NEAR(seven.bottom - seven.top, key_h_, 0.01F);
    run(centre(seven));
    EXPECT_TRUE(painted(lighter(DIGIT_FILL)).has_value());
    run(centre(seven), {ImGuiMouseButton_Left});
    expect_rect(filled(darker(DIGIT_FILL)), key_look(DIGIT_FILL, seven, true, true).rect,
                "pressed 7");
    EXPECT_FALSE(painted(lighter(DIGIT_FILL)).has_value());
    EXPECT_EQ(window_.app.calculator.display, "0");  // a press acts on release
}

TEST_F(UiFrame, ClickPressesTheKeyOnceAfterTheGrid) {
    const Rect seven = cell(1, 0);
    run(centre(seven));
    run(centre(seven), {ImGuiMouseButton_Left});
    run(centre(seven));
    EXPECT_EQ(window_.app.calculator.display, "7");
    // The frame of the click was painted before the key acted: it still showed "0" then.
    run(centre(seven));
    run(NOWHERE);
    EXPECT_EQ(window_.app.calculator.display, "7");

    const int row_keys[][2] = {{3, 0}, {4, 3}, {3, 1}, {4, 2}};  // 1 ＋ 2 =
    for (const auto& [row, column] : row_keys) {
        click(centre(cell(row, column)));
    }
    EXPECT_EQ(window_.app.calculator.display, "73");  // 71 + 2
    EXPECT_EQ(window_.app.calculator.expression, "71+2=");
}

TEST_F(UiFrame, OnlyThePrimaryButtonClicks) {
    for (int button : {ImGuiMouseButton_Right, ImGuiMouseButton_Middle}) {
        // Any button held on a key pushes it in; only the primary one presses it.
        run(centre(cell(1, 0)));
        run(centre(cell(1, 0)), {button});
        EXPECT_TRUE(painted(darker(DIGIT_FILL)).has_value()) << "button " << button;
        run(centre(cell(1, 0)));
        click(centre(cell(1, 0)), button);
        click(centre(filled(SWITCH_HALVES[0].fill_off)), button);
    }
    EXPECT_EQ(window_.app.calculator.display, "0");
    EXPECT_FALSE(window_.app.voice_enabled);
    EXPECT_TRUE(window_.app.arrow_clear);
}

TEST_F(UiFrame, HeldKeyboardKeyOnlyLooksPressed) {
    const Rect eight = key_rect(1, 1);
    for (int i = 0; i < 3; ++i) {
        run(NOWHERE, {}, {Key::Num8, Key::V});
        expect_rect(filled(darker(DIGIT_FILL)), key_look(DIGIT_FILL, eight, true, false).rect,
                    "8 held");
        // V held: the voice half looks pressed (the voice is off, so its fill is the off one).
        EXPECT_TRUE(painted(darker(SWITCH_OFF_FILL)).has_value());
    }
    EXPECT_EQ(window_.app.calculator.display, "0");
    EXPECT_FALSE(window_.app.voice_enabled);
}

TEST_F(UiFrame, ArrowHeldLightsTheArrowHalfWhateverTheSwitch) {
    window_.app.arrow_clear = false;
    run();
    run(NOWHERE, {}, {Key::ArrowLeft});
    EXPECT_TRUE(painted(darker(SWITCH_HALVES[1].fill_off)).has_value());
    EXPECT_FALSE(painted(darker(CLEAR_FILL)).has_value());  // "C" does not light
    EXPECT_FALSE(window_.app.arrow_clear);
}

TEST_F(UiFrame, HalvesFlipTheirSwitchesAndTheGapDoesNothing) {
    const Rect voice = filled(SWITCH_HALVES[0].fill_off);  // the voice is off in this fixture
    const Rect arrow = filled(SWITCH_HALVES[1].fill_on);
    click({(voice.right + arrow.left) * 0.5F, centre(voice).y});
    EXPECT_FALSE(window_.app.voice_enabled);
    EXPECT_TRUE(window_.app.arrow_clear);

    click(centre(voice));
    EXPECT_TRUE(window_.app.voice_enabled);
    EXPECT_TRUE(window_.app.arrow_clear);
    run(NOWHERE);
    expect_rect(filled(SWITCH_HALVES[0].fill_on), voice, "voice half, now on");

    click(centre(arrow));
    EXPECT_FALSE(window_.app.arrow_clear);
    run(NOWHERE);
    expect_rect(filled(SWITCH_HALVES[1].fill_off), arrow, "arrow half, now off");
    EXPECT_FALSE(painted(SWITCH_HALVES[1].fill_on).has_value());
}

TEST_F(UiFrame, NumberTurnsToTheErrorColourAfterDivisionByZero) {
    EXPECT_TRUE(painted(NUMBER_COLOR).has_value());
    EXPECT_FALSE(painted(ERROR_COLOR).has_value());
    run(NOWHERE, {}, {}, {platform::TextEvent{"1/0="}});
    run(NOWHERE);
    ASSERT_EQ(window_.app.calculator.display, calc::ERROR_TEXT);
    EXPECT_TRUE(painted(ERROR_COLOR).has_value());
    EXPECT_FALSE(painted(NUMBER_COLOR).has_value());
}

TEST_F(UiFrame, LinkOpensItsTargetOnAPrimaryClickOnly) {
    const Rect label = filled(CREDIT_TEXT_COLOR);
    const Rect link = filled(HYPERLINK_COLOR);
    // The underline is the lowest thing in the link's colour; it starts where the caption does,
    // 6 after the end of the label's text.
    const std::optional<Rect> underline = painted_row(HYPERLINK_COLOR, link.bottom - 0.5F);
    ASSERT_TRUE(underline.has_value());
    ImFont* font = context_.font({CREDIT_FONT_SIZE}, "");
    const float label_width = font->CalcTextSizeA(CREDIT_FONT_SIZE, FLT_MAX, 0.0F, "notice text").x;
    EXPECT_NEAR(underline->left, 26.0F + label_width + CREDIT_GAP, 0.01F);
    EXPECT_NEAR(underline->bottom - underline->top, 1.0F, 0.01F);
    EXPECT_LT(label.right, underline->left);

    click(centre(link), ImGuiMouseButton_Right);
    click(centre(label));
    EXPECT_TRUE(opened_.empty());
    click(centre(link));
    EXPECT_EQ(opened_, std::vector<std::string>{"https://maker.example/"});
}

TEST_F(UiFrame, ANoticeOnTheChannelReplacesTheLineFromTheNextFrame) {
    const Rect old_link = filled(HYPERLINK_COLOR);
    ASSERT_FALSE(credit_tx_.send({"\u65b0\u516c\u544a", "other.example", "https://other.example/x"})
                     .has_value());
    run(NOWHERE);  // takes it in the logic hook; it shows in this frame's UI already
    EXPECT_EQ(window_.app.credit_info.url, "https://other.example/x");
    EXPECT_EQ(builds_, 2);  // its new characters were baked and the frame built again
    run(NOWHERE);
    const Rect new_link = filled(HYPERLINK_COLOR);
    EXPECT_NE(new_link.left, old_link.left);  // the text before it changed

    click(centre(new_link));
    EXPECT_EQ(opened_, std::vector<std::string>{"https://other.example/x"});
}

TEST_F(UiFrame, KeypadMultiplyHeldLightsTimesAndKeepsFramesComing) {
    const Rect times = key_rect(2, 3);
    run(NOWHERE);
    EXPECT_FALSE(context_.take_repaint_request());
    EXPECT_FALSE(painted(darker(OPERATOR_FILL)).has_value());

    keypad_down = true;
    for (int i = 0; i < 2; ++i) {
        run(NOWHERE);
        EXPECT_TRUE(context_.take_repaint_request());
        expect_rect(filled(darker(OPERATOR_FILL)), key_look(OPERATOR_FILL, times, true, false).rect,
                    "times");
    }
    keypad_down = false;
    run(NOWHERE);
    EXPECT_FALSE(context_.take_repaint_request());
}

// Whatever a frame draws is baked before the frame is kept, with no list of texts to keep up:
// each of these states draws text not drawn before (a new size, new characters or both),
// which the frame bakes and is built again for.
TEST_F(UiFrame, EveryTextDrawnIsBakedBeforeItsFrameIsKept) {
    if (!has_cjk_font()) {
        GTEST_SKIP() << "no Chinese-capable system font: the built-in one lacks the labels";
    }
    EXPECT_EQ(first_frame_builds_, 2);  // the start: keys, switches, indicator, notice, "0"
    EXPECT_EQ(bakes_, 2);               // the atlas the first frame needs, then what it drew
    const auto type = [this](const char* text) {
        run(NOWHERE, {}, {}, {platform::TextEvent{text}});
    };
    std::string long_line;
    for (int i = 0; i < 100; ++i) {
        long_line += "8*9/7-";
    }
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"an expression with every sign", [&] { type("12*3/4-5+"); }},
        {"the error text", [&] { type("1/0="); }},
        {"a long expression, at its smaller sizes", [&] { type(long_line.c_str()); }},
        {"a notice with new characters in its text and link",
         [&] {
             ASSERT_FALSE(credit_tx_
                              .send({"\u6b22\u8fce\u4f7f\u7528\uff01", "\u4f8b\u5b50.example",
                                     "https://xn--fsqu00a.example/"})
                              .has_value());
             run(NOWHERE);
         }},
        {"the voice switched on",
         [&] {
             click(centre(filled(SWITCH_HALVES[0].fill_off)));
             run(NOWHERE);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const int bakes = bakes_;
        step.act();
        EXPECT_GT(bakes_, bakes);  // the step drew something new
        EXPECT_EQ(unbaked_frames_, 0);
        EXPECT_EQ(fallback_glyphs_, 0);
        // And the fonts baked really hold what was asked of them.
        const platform::FontPlan& plan = context_.font_plan();
        for (const platform::FontSize& size : plan.sizes()) {
            const ImFont* font = context_.font(size, "");
            for (char32_t ch : plan.chars(size)) {
                EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(ch)), nullptr)
                    << "U+" << std::hex << static_cast<unsigned>(ch) << " at " << size.pixels;
            }
        }
    }
    EXPECT_EQ(window_.app.calculator.expression.substr(0, 3), "8\u00d7");
    EXPECT_TRUE(context_.font_plan().sizes().contains({EXPRESSION_SIZES.back()}));
    EXPECT_TRUE(window_.app.voice_enabled);
}

// A key drawn with a label that no table holds yet, as a new cell of the grid would be, is
// baked by being drawn.
TEST_F(UiFrame, NewKeyLabelIsBakedByBeingDrawn) {
    if (!has_cjk_font()) {
        GTEST_SKIP() << "no Chinese-capable system font: the built-in one lacks the labels";
    }
    struct Case {
        std::string_view label;
        std::u32string_view chars;  // beyond printable ASCII, written out
    };
    const Case cases[] = {
        {"\u221a", U"\u221a"},               // one character: the large size
        {"\u5e73\u5747", U"\u5e73\u5747"},   // two
        {"x\u00b2\u6839", U"\u00b2\u6839"},  // three
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label));
        const platform::FontSize size = {label_font_size(c.label)};
        for (char32_t ch : c.chars) {
            ASSERT_FALSE(context_.font_plan().chars(size).contains(ch));
        }
        ui_ = [&] {
            ImGui::Begin("keys");
            key_button(context_, {80.0F, 50.0F}, c.label, DIGIT_FILL, DARK_LABEL, false);
            ImGui::End();
        };
        run();
        EXPECT_EQ(builds_, 2);
        EXPECT_EQ(unbaked_frames_, 0);
        EXPECT_EQ(fallback_glyphs_, 0);
        const ImFont* font = context_.font(size, "");
        for (char32_t ch : c.chars) {
            EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(ch)), nullptr);
        }
    }
    ui_ = nullptr;
}

// A frame built again for new fonts acts on its input once: the keys typed in it and a click
// released in it are pressed by the first build alone.
TEST_F(UiFrame, FrameBuiltAgainForNewFontsPressesItsKeysOnce) {
    const Rect seven = cell(1, 0);
    run(centre(seven));
    run(centre(seven), {ImGuiMouseButton_Left});
    // The button goes up on 7 as "2*" is typed: the line's first sign is new to the fonts.
    run(centre(seven), {}, {}, {platform::TextEvent{"2*"}});
    EXPECT_EQ(builds_, 2);
    EXPECT_EQ(window_.app.calculator.expression, "2\u00d77");
    EXPECT_EQ(window_.app.calculator.display, "7");

    // The error text shows for the first time; a second "0=" would have cleared it to "0".
    run(NOWHERE, {}, {}, {platform::TextEvent{"/0="}});
    EXPECT_EQ(builds_, 2);
    EXPECT_EQ(window_.app.calculator.display, calc::ERROR_TEXT);
}

}  // namespace
}  // namespace window
