#include "ui/font_style.hpp"

#include "common/shadow.hpp"
#include "common/text_drawing.hpp"
#include "gfx/color.hpp"
#include "platform/draw_fixture.hpp"
#include "platform/fake_font.hpp"
#include "support/fresh_state.hpp"
#include "ui/block_bitmap_font.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using platform::Rgb;

// Fresh drawing state, and the global text shadow and text alpha put back afterwards.
class FontStyle : public platform::test::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        ResetTextState();
    }
    void ResetTextState() {
        platform::SetColor(10, 20, 30);
        platform::SetAlpha(0.3f);
        ccShadowTextSet(1.0f, 1.0f, 0.5f);
        textDrawingState().ccTextAlpha = 0.7f;
    }

    const std::shared_ptr<platform::Font> imageFont = std::make_shared<platform::test::FakeFont>();
    const std::shared_ptr<TColor> red = TColor::Create(200, 0, 0, 0.6f);
    const std::shared_ptr<TShadow> shadow = TShadow::Create(3.0f, 4.0f, 0.25f);

private:
    const FreshState<TTextDrawingState> freshText_{textDrawingState()};
};

TEST_F(FontStyle, ApplySetsOnlyThePartsTheStyleHas) {
    const struct {
        const char* name;
        bool color;
        bool shadow;
        Rgb drawColor;
        float alpha;
        float textAlpha;
        float shadowX;
    } cases[] = {
        {"colour and shadow", true, true, {200, 0, 0}, 0.6f, 0.6f, 3.0f},
        {"colour only: the text alpha stays", true, false, {200, 0, 0}, 0.6f, 0.7f, 1.0f},
        {"shadow only: colour and text alpha stay", false, true, {10, 20, 30}, 0.3f, 0.7f, 3.0f},
        {"neither", false, false, {10, 20, 30}, 0.3f, 0.7f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetTextState();
        const auto font = TFont::Create(imageFont, c.color ? red : nullptr, c.shadow ? shadow : nullptr, 0,
                                        nullptr, nullptr, "style");
        platform::SetImageFont(nullptr);
        font->Apply();
        EXPECT_EQ(platform::GetColor(), c.drawColor);
        EXPECT_FLOAT_EQ(platform::GetAlpha(), c.alpha);
        EXPECT_FLOAT_EQ(textDrawingState().ccTextAlpha, c.textAlpha);
        EXPECT_EQ(textDrawingState().ccShadowTextDepthX, c.shadowX);
        EXPECT_EQ(platform::GetImageFont(), imageFont);
    }
}

TEST_F(FontStyle, ABitmapFontLeavesTheImageFontAloneAndTakesPrecedenceInMeasuring) {
    const auto font = TFont::Create(imageFont, red, nullptr, 0, ui::test::MakeBlockFont(), nullptr, "");
    EXPECT_EQ(font->H, 12.0f) << "the height of the test string in the bitmap font";
    platform::SetImageFont(nullptr);
    font->Apply();
    font->ApplyInverse();
    EXPECT_EQ(platform::GetImageFont(), nullptr);
}

TEST_F(FontStyle, AnImageFontStyleMeasuresTheFontsTextHeight) {
    const auto font = TFont::Create(imageFont, red, nullptr, 0, nullptr, nullptr, "");
    EXPECT_EQ(font->H, float(platform::test::FakeFont().Height()));
}

TEST_F(FontStyle, CustomAndInverseColoursReplaceTheStylesColour) {
    const auto font = TFont::Create(imageFont, red, shadow, 0, nullptr, TColor::Create(0, 0, 255, 0.9f), "");
    font->ApplyCustomColor(TColor::Create(0, 255, 0, 0.4f));
    EXPECT_EQ(platform::GetColor(), (Rgb{0, 255, 0}));
    EXPECT_FLOAT_EQ(textDrawingState().ccTextAlpha, 0.4f);
    font->ApplyCustomColor(nullptr);
    EXPECT_EQ(platform::GetColor(), (Rgb{0, 255, 0}));
    EXPECT_FLOAT_EQ(textDrawingState().ccTextAlpha, 0.4f);
    ccShadowTextSet(1.0f, 1.0f, 0.5f);
    font->ApplyInverse();
    EXPECT_EQ(platform::GetColor(), (Rgb{0, 0, 255}));
    EXPECT_FLOAT_EQ(platform::GetAlpha(), 0.9f);
    EXPECT_FLOAT_EQ(textDrawingState().ccTextAlpha, 0.4f);
    EXPECT_EQ(textDrawingState().ccShadowTextDepthX, 1.0f) << "the inverse colour leaves the shadow alone";
}

TEST_F(FontStyle, ScalingReplacesTheBitmapFontsScaleAndPutsItBack) {
    const std::shared_ptr<TBitmapFont> bitmap = ui::test::MakeBlockFont();
    bitmap->ScaleFactor = 0.5;
    const auto font = TFont::Create(nullptr, red, nullptr, 0, bitmap, nullptr, "");
    font->ApplyScale(2.0f);
    EXPECT_EQ(bitmap->StringWidth("AB"), 40.0) << "2, not 2 x 0.5";
    EXPECT_EQ(platform::GetScaleX(), 1.0f);
    font->RestoreScale();
    EXPECT_EQ(bitmap->ScaleFactor, 0.5);
}

TEST_F(FontStyle, ScalingAnImageFontStyleEndsAtTheScaleOfOne) {
    const auto font = TFont::Create(imageFont, red, nullptr, 0, nullptr, nullptr, "");
    platform::SetScale(1.5f, 1.5f);
    font->ApplyScale(2.0f);
    EXPECT_EQ(platform::GetScaleX(), 2.0f);
    EXPECT_EQ(platform::GetScaleY(), 2.0f);
    font->RestoreScale();
    EXPECT_EQ(platform::GetScaleX(), 1.0f);
    EXPECT_EQ(platform::GetScaleY(), 1.0f);
}

TEST_F(FontStyle, KillDropsThePartsButKeepsTheName) {
    const auto font = TFont::Create(imageFont, red, shadow, 7, ui::test::MakeBlockFont(), red, "caption");
    EXPECT_EQ(font->FixedWidth, 7);
    font->Kill();
    EXPECT_FALSE(font->ImageFont || font->BitmapFont || font->Color || font->InverseColor || font->Shadow);
    EXPECT_EQ(font->Name, "caption");
}

TEST_F(FontStyle, StylesShareTheirColourAndShadowByReference) {
    const auto first = TFont::Create(imageFont, red, shadow, 0, nullptr, nullptr, "");
    const auto second = TFont::Create(imageFont, red, shadow, 0, nullptr, nullptr, "");
    red->Set(0, 0, 100, 1.0f);
    shadow->Init(5.0f, 5.0f, 0.1f);
    second->Apply();
    EXPECT_EQ(platform::GetColor(), (Rgb{0, 0, 100}));
    EXPECT_EQ(textDrawingState().ccShadowTextDepthX, 5.0f);
    EXPECT_EQ(first->Color, second->Color);
}

} // namespace
