#pragma once

#include "common/text_drawing.hpp"
#include "gfx/particle_list.hpp"
#include "gfx/sparks.hpp"
#include "gfx/victory_particles.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "play/ball_fixture.hpp"
#include "play/play_images.hpp"
#include "resources/game_text.hpp"
#include "resources/image_bank.hpp"
#include "support/fresh_state.hpp"
#include "ui/bitmap_font.hpp"
#include "ui/bitmap_fonts.hpp"
#include "ui/menu.hpp"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A bitmap font that draws each text as one recorded text call labelled "<font> <anchor>[ shadowed]: text",
// so that the order, font, anchor and shadow of every text can be read from the recording. Its shadow pass
// leaves the text alpha behind, as a real font's does.
class LabelFont : public TBitmapFont {
public:
    explicit LabelFont(std::string fontName) : name(std::move(fontName)) {}

    double StringWidth(const std::string& text) const override { return 10.0 * double(text.size()); }
    int Draw(const std::string& text, const double x, const double y, const bool centreX, const bool right,
             int, int, const int shadow, int) override {
        if (text.empty()) {
            return 0;
        }
        if (shadow != 0) {
            shadowed = text;
            platform::SetAlpha(textDrawingState().ccTextAlpha);
            return 0;
        }
        const std::string anchor = centreX ? "centre" : right ? "right" : "left";
        platform::DrawText(name + " " + anchor + (shadowed == text ? " shadowed" : "") + ": " + text,
                           float(x), float(y));
        shadowed.clear();
        return 0;
    }

    const std::string name;
    std::string shadowed; // the text of the shadow pass just drawn
};

// A menu that draws one recorded text call "menu: <name>" at its offsets instead of its buttons.
class MarkerMenu : public TMenu {
public:
    explicit MarkerMenu(std::string menuName) : name(std::move(menuName)) {}
    // Draws at the alpha given to its buttons, as buttons do, and leaves the alpha at 1.
    int Draw(const float offsetX, const float offsetY) override {
        platform::SetAlpha(alpha);
        platform::DrawText("menu: " + name, offsetX, offsetY);
        platform::SetAlpha(1.0f);
        return 0;
    }
    int SetAlpha(const float buttonAlpha) override {
        alpha = buttonAlpha;
        return 0;
    }
    const std::string name;
    float alpha = 1.0f;
};

// Fireworks that draw one recorded text call "fireworks".
class MarkerParticles : public TParticleList {
public:
    int Draw() override {
        platform::DrawText("fireworks", 0.0f, 0.0f);
        return 0;
    }
};

// The open 5 x 4 board of BallFixture with a small picture of its own for every board picture, label
// fonts, a text table whose texts name their keys, the bank picture "levelback", and a way to read the
// recording as the names of what was drawn. Afterwards there are no fonts, and the fireworks are put back.
class BoardDrawFixture : public BallFixture {
protected:
    static constexpr int kTrophySize = 30; // the hover area of an award slot
    static constexpr int kSilverSize = 10;

    BoardDrawFixture() {
        // The board is laid out by hand, as a level read would leave it.
        board.levelRead = 1;
        board.cannon->playing = &board;
        const std::pair<std::shared_ptr<VLImage> TPlayImages::*, const char*> fields[] = {
            {&TPlayImages::levelFree, "levelFree"},
            {&TPlayImages::levelWallBottom, "levelWallBottom"},
            {&TPlayImages::levelWallBottomLeft, "levelWallBottomLeft"},
            {&TPlayImages::levelWallBottomRight, "levelWallBottomRight"},
            {&TPlayImages::levelWallTop, "levelWallTop"},
            {&TPlayImages::levelWallTopLeft, "levelWallTopLeft"},
            {&TPlayImages::levelWallTopRight, "levelWallTopRight"},
            {&TPlayImages::levelWallLeft, "levelWallLeft"},
            {&TPlayImages::levelWallRight, "levelWallRight"},
            {&TPlayImages::levelCannon, "levelCannon"},
            {&TPlayImages::levelCornerTopLeft, "levelCornerTopLeft"},
            {&TPlayImages::levelCornerTopRight, "levelCornerTopRight"},
            {&TPlayImages::levelCornerBottomLeft, "levelCornerBottomLeft"},
            {&TPlayImages::levelCornerBottomRight, "levelCornerBottomRight"},
            {&TPlayImages::levelBallWallLeft, "levelBallWallLeft"},
            {&TPlayImages::levelBallWallRight, "levelBallWallRight"},
            {&TPlayImages::levelBallWallTop, "levelBallWallTop"},
            {&TPlayImages::levelBallWallBottom, "levelBallWallBottom"},
            {&TPlayImages::LevelComplete, "LevelComplete"},
            {&TPlayImages::LevelCompleteBack, "LevelCompleteBack"},
            {&TPlayImages::levelCannonBase, "levelCannonBase"},
            {&TPlayImages::levelCannonRamp, "levelCannonRamp"},
            {&TPlayImages::levelCannonTopBack, "levelCannonTopBack"},
        };
        for (const auto& [field, name] : fields) {
            (*board.playImages).*field = Picture(name, 8, 8);
        }
        const std::pair<std::shared_ptr<VLImage> TPlayImages::*, const char*> goldMedals[] = {
            {&TPlayImages::awardGoldTime, "goldTime"},
            {&TPlayImages::awardGoldShots, "goldShots"},
            {&TPlayImages::awardGoldScore, "goldScore"},
        };
        for (const auto& [field, name] : goldMedals) {
            (*board.playImages).*field = Picture(name, kTrophySize, kTrophySize);
        }
        const std::pair<std::shared_ptr<VLImage> TPlayImages::*, const char*> silverMedals[] = {
            {&TPlayImages::awardSilverTime, "silverTime"},
            {&TPlayImages::awardSilverShots, "silverShots"},
            {&TPlayImages::awardSilverScore, "silverScore"},
        };
        for (const auto& [field, name] : silverMedals) {
            (*board.playImages).*field = Picture(name, kSilverSize, kSilverSize);
        }
        for (std::size_t colour = 0; colour < board.ballImgs.size(); ++colour) {
            names_[board.ballImgs[colour]->image->image.get()] = "marble" + std::to_string(colour);
        }
        gameFonts().BitMapFont16 = std::make_shared<LabelFont>("F16");
        gameFonts().BitMapFont20 = std::make_shared<LabelFont>("F20");
        gameFonts().BitMapFont25 = std::make_shared<LabelFont>("F25");
        gameFonts().BitMapFontPrice = std::make_shared<LabelFont>("Price");
        images() = std::make_unique<TImageBank>();
        AddToImageBank(platform::Image::Create(platform::Pixmap(8, 8, 0xFFFFFFFFu)), "levelback", 1,
                       images().get());
        names_[images()->FindTImage("levelback").get()] = "levelback";
        gameHost->TextPath = folder.Path("data/text/");
        folder.Write("data/text/gametext.txt", TextTable());
        GameText() = VLGameText::Create("gametext.txt", 0);
    }
    ~BoardDrawFixture() override { sparkState.VictoryParticles = savedParticles_; }

    // A board picture of its own, loaded and centred like the play field's.
    std::shared_ptr<VLImage> Picture(const std::string& name, const int w, const int h) {
        auto picture = std::make_shared<VLImage>();
        picture->image = TGameImage::CreateFromImage(
            platform::Image::Create(platform::Pixmap(w, h, 0xFFFFFFFFu)), name, 1);
        picture->tmidhandle = 1;
        names_[picture->image->image.get()] = name;
        return picture;
    }

    // What each recorded call drew: a picture's name, "sight" for a polygon, "flash" for a rectangle, the
    // text of a text call.
    std::string Label(const platform::DrawCall& call) const {
        switch (call.op) {
        case platform::DrawOp::Image:
        case platform::DrawOp::ImageRect: {
            const auto found = names_.find(call.image);
            return found == names_.end() ? "unknown picture" : found->second;
        }
        case platform::DrawOp::Poly:
            return "sight";
        case platform::DrawOp::Rect:
            return "flash";
        case platform::DrawOp::Text:
            return call.text;
        default:
            return "other";
        }
    }

    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const platform::DrawCall& call : Calls()) {
            labels.push_back(Label(call));
        }
        return labels;
    }

private:
    // Each text is its key in lower case; the award texts end in a space so the hover line reads on.
    static std::string TextTable() {
        std::string table;
        const std::pair<const char*, const char*> texts[] = {
            {"Deadlock", "stuck"},
            {"Time", "time"},
            {"Marbles cleared", "cleared"},
            {"Marbles shot", "shot"},
            {"Biggest Chain Breaker", "chain"},
            {"Longest combo", "combo"},
            {"Achievements", "awards"},
            {"SilverAward", "silver "},
            {"GoldAward", "gold "},
            {"TrophyTime", "fast"},
            {"TrophyBalls", "few"},
            {"TrophyScore", "rich"},
        };
        for (const auto& [key, text] : texts) {
            table += std::string("[TEXT]\n") + key + "\n" + text + "\n";
        }
        return table;
    }

    std::map<const platform::Image*, std::string> names_;
    const FreshState<TGameFonts> freshFonts_{gameFonts()};
    const std::shared_ptr<TParticleList> savedParticles_ = sparkState.VictoryParticles;
};
