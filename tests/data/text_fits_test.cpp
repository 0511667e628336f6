// Every text of the text table against the place it is drawn in, measured in its real font: the game's
// bitmap fonts through their own reader and the TrueType fonts rendered from the resource pack. Numbers
// drawn beside a text take the widest values a level gives: six-digit scores, three-digit counts and
// times under 100 minutes.

#include "common/error_hooks.hpp"
#include "common/strings.hpp"
#include "data/data_file_keys.hpp"
#include "data/game_data_fixture.hpp"
#include "platform/font.hpp"
#include "platform/image_file.hpp"
#include "platform/text.hpp"
#include "resources/game_text.hpp"
#include "resources/globals.hpp"
#include "resources/pak_file_manager.hpp"
#include "screens/goal_texts.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double kScreenWidth = 800.0;
constexpr double kScreenCentre = 400.0;
constexpr int kDialogBorder = 20;
constexpr int kLongestName = 10;
const std::string kScore = "999999";
const std::string kCount = "999";
const std::string kTime = "99:59";

// The keys whose texts no test below places, and why.
const std::map<std::string, std::string> kNotPlaced = {
    {"FAILED READ DIRECTORY", "a fatal message: shown in the system's alert box, in the system's font"},
    {"COULD NOT CREATE FILE", "a player-file message: shown in the system's alert box, in the system's font"},
    {"WRONG SAVE FILE", "a player-file message: shown in the system's alert box, in the system's font"},
    {"DAMAGED SAVE FILE", "a player-file message: shown in the system's alert box, in the system's font"},
    {"SAVE FILE SET ASIDE", "a player-file message: shown in the system's alert box, in the system's font"},
    {"UNREADABLE SAVE FILE", "a player-file message: shown in the system's alert box, in the system's font"},
    {"SAVE FILE LEFT", "a player-file message: shown in the system's alert box, in the system's font"},
    {"PLAYER NAME REFUSED", "a player-file message: shown in the system's alert box, in the system's font"},
    {"SAVE FAILED", "a player-file message: shown in the system's alert box, in the system's font"},
    {"CELLS FIELD", "the level list's size line, which the level selection never shows"},
};

// A font a text is drawn in: its width of a text and whether it has a character.
struct TextFont {
    std::string name;
    std::function<double(const std::string&)> width;
    std::function<bool(char32_t)> has;
};

enum class Anchor { Left, Centre, Right };

// One text at its place: anchored at x, it must lie within [lo, hi].
struct Placement {
    std::vector<std::string> keys; // the keys of the texts it is made of
    std::string text;
    const TextFont* font;
    Anchor anchor;
    double x;
    double lo;
    double hi;
};

struct Size {
    int w = 0;
    int h = 0;
};

class TextFits : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        errorState().ccGraphicalErrors = 0;
        table_ = VLGameText::Create("gametext.txt", 0);
        keys_ =
            data_test::ReadTextTableKeys(platform::LoadText(GamePath("data/text/gametext.txt")).value_or(""))
                .keys;
        const auto pack = TPakFileManager::Create(ResourcesPath(), ".pak");
        calibri20_ = pack->GetImageFont("calibri.ttf", 20, 4);
        calibri25_ = pack->GetImageFont("calibri.ttf", 25, 4);
        ASSERT_TRUE(calibri20_ && calibri25_);
        globals_.Load("globals.ini");
        fonts_ = {Bitmap("BitMapFont16", gameFonts().BitMapFont16),
                  Bitmap("BitMapFont20", gameFonts().BitMapFont20),
                  Bitmap("BitMapFont25", gameFonts().BitMapFont25),
                  Bitmap("BitMapFontPrice", gameFonts().BitMapFontPrice),
                  Image("FontCalibri20", calibri20_),
                  Image("FontCalibri25", calibri25_)};
    }

    std::string Text(const std::string& key) const { return table_->FindString(key); }
    const TextFont& Font(const std::string& name) const {
        for (const TextFont& font : fonts_) {
            if (font.name == name) {
                return font;
            }
        }
        throw std::logic_error("no font " + name);
    }
    static Size Picture(const std::string& path) {
        const std::optional<platform::Pixmap> pixmap = platform::LoadPixmapFile(GamePath(path));
        EXPECT_TRUE(pixmap) << path;
        return pixmap ? Size{pixmap->Width(), pixmap->Height()} : Size{};
    }

    // The player's name at its longest, in the widest character a name may hold.
    std::string WidestName(const TBitmapFont& font) const {
        char32_t widest = U'W';
        for (char32_t code = 33; code < 256; ++code) {
            if (font.Glyph(int(code)).ID != 0 &&
                font.Glyph(int(code)).xAdvance > font.Glyph(int(widest)).xAdvance) {
                widest = code;
            }
        }
        return platform::EncodeUtf8(std::u32string(kLongestName, widest));
    }

    std::vector<Placement> Placements() const;

    std::set<std::string> keys_;
    std::shared_ptr<platform::TrueTypeFont> calibri20_;
    std::shared_ptr<platform::TrueTypeFont> calibri25_;

private:
    static TextFont Bitmap(const std::string& name, const std::shared_ptr<TBitmapFont>& font) {
        return {name, [font](const std::string& text) { return font->StringWidth(text); },
                [font](const char32_t code) { return font->Glyph(font->SlotOf(code)).ID == int(code); }};
    }
    static TextFont Image(const std::string& name, const std::shared_ptr<platform::TrueTypeFont>& font) {
        return {name, [font](const std::string& text) { return double(font->TextWidth(text)); },
                [font](const char32_t code) { return font->GlyphFor(code) != nullptr; }};
    }

    const ErrorHooks hooks_;
    std::shared_ptr<VLGameText> table_;
    VLGlobals globals_;
    std::vector<TextFont> fonts_;
};

std::vector<Placement> TextFits::Placements() const {
    std::vector<Placement> places;
    using Keys = std::vector<std::string>;
    const auto centred = [&places](const Keys& keys, const std::string& text, const TextFont& font,
                                   const double width) {
        places.push_back({keys, text, &font, Anchor::Centre, kScreenCentre, kScreenCentre - width / 2.0,
                          kScreenCentre + width / 2.0});
    };
    const auto leftOf = [&places](const Keys& keys, const std::string& text, const TextFont& font,
                                  const double x, const double end) {
        places.push_back({keys, text, &font, Anchor::Left, x, x, end});
    };
    const TextFont& font16 = Font("BitMapFont16");
    const TextFont& font20 = Font("BitMapFont20");
    const TextFont& font25 = Font("BitMapFont25");
    const TextFont& price = Font("BitMapFontPrice");

    // The title screen: the welcome line centred at the foot of the screen, the version line ending at 785.
    centred({"Welcome"}, Text("Welcome") + WidestName(*gameFonts().BitMapFont20) + "!", font20, kScreenWidth);
    places.push_back({{"Version"}, Text("Version") + "1.04", &font16, Anchor::Right, 785.0, 0.0, 785.0});

    // The level selection's award panel: labels from 197 up to their value, which ends at 407; the
    // requirement ends at 602 and starts right of the trophy centred at 432.
    centred({"Level Achievements"}, Text("Level Achievements"), font20,
            Picture("data/graphics/achievementback.png").w);
    leftOf({"Time Award"}, Text("Time Award") + " " + kTime, font16, 197.0, 407.0);
    leftOf({"Accuracy Award"}, Text("Accuracy Award") + " " + kCount, font16, 197.0, 407.0);
    leftOf({"Score Award"}, Text("Score Award") + " " + kScore, font16, 197.0, 407.0);
    const double trophyEnd = 432.0 + Picture("data/graphics/trophygold.png").w / 2;
    for (const std::string key : {"Gold Req", "Silver Req"}) {
        places.push_back(
            {{key}, "(" + Text(key) + kScore + ")", &font16, Anchor::Right, 602.0, trophyEnd, 602.0});
    }

    // The in-game screen's goals at 105, 350 and 600, each ending before the next begins.
    const std::string goal = Text("Goal");
    leftOf({"Score", "Goal"}, Text("Score") + kScore + goal + kScore + ")", font20, 105.0, 350.0);
    const std::string shots = Text("Balls Shot") + kCount + goal + kCount + ")";
    leftOf({"Balls Shot", "Goal"}, shots, font20, 350.0, 600.0);
    // The time's goal moves left from 600 when it would pass the screen's edge, never into the shots' goal.
    const std::string time = Text("Time") + kTime + goal + kTime + ")";
    leftOf({"Time", "Goal"}, time, font20, WithinScreenLeft(600.0f, font20.width(time)), kScreenWidth);
    EXPECT_GT(WithinScreenLeft(600.0f, font20.width(time)), 350.0 + font20.width(shots));

    // The quit question's second line, centred inside the dialog picture.
    centred({"Exit Message 2"}, Text("Exit Message 2"), font20,
            Picture("data/graphics/inputlong.png").w - 2 * kDialogBorder);

    // The options: labels from 200 up to the sliders at 356 and the check buttons' column.
    const double checkColumn = (kScreenWidth - Picture("data/menus/check.png").w) / 2 + 183.0;
    leftOf({"Options Music Field"}, Text("Options Music Field"), font25, 200.0, 356.0);
    leftOf({"Options Sound Field"}, Text("Options Sound Field"), font25, 200.0, 356.0);
    leftOf({"Options Fullscreen Field"}, Text("Options Fullscreen Field"), font25, 200.0, checkColumn);
    leftOf({"Options Color Field"}, Text("Options Color Field"), font25, 200.0, checkColumn);

    // The help text: each line from 400 to the right edge of the panel centred at 400.
    const double panelEnd = kScreenCentre + Picture("data/graphics/blackback.png").w / 2;
    for (const std::string& line : ccSplitStringIntoLines(Text("Help Message"))) {
        leftOf({"Help Message"}, line, Font("FontCalibri20"), 400.0, panelEnd);
    }

    // The play field's panels: the deadlock on "levelback", the results on "levelcompleteback" with their
    // values ending at the second column.
    centred({"Deadlock"}, Text("Deadlock"), font25, Picture("data/graphics/levelback.png").w);
    const double results = Picture("data/graphics/levelcompleteback.png").w;
    const double column = double(globals_.ResultsStartX);
    const double column2 = double(globals_.ResultsStartX2);
    leftOf({"Time"}, Text("Time") + " " + kTime, font20, column, column2);
    leftOf({"Marbles cleared"}, Text("Marbles cleared") + " " + kCount, font20, column, column2);
    leftOf({"Marbles shot"}, Text("Marbles shot") + " " + kCount, font20, column, column2);
    leftOf({"Biggest Chain Breaker"}, Text("Biggest Chain Breaker") + " " + kCount, font20, column, column2);
    leftOf({"Longest combo"}, Text("Longest combo") + " " + kCount, font20, column, column2);
    centred({"Achievements"}, Text("Achievements"), font20, results);
    for (const std::string award : {"SilverAward", "GoldAward"}) {
        for (const std::string kind : {"TrophyTime", "TrophyBalls", "TrophyScore"}) {
            centred({award, kind}, Text(award) + Text(kind), font16, results);
        }
    }

    // The board's chain and combo messages, centred on the screen.
    for (int level = 1; level <= 4; ++level) {
        const std::string key = "Chain Text " + std::to_string(level);
        centred({key}, Text(key), price, kScreenWidth);
    }
    for (int level = 1; level <= 5; ++level) {
        const std::string key = "Combo Level " + std::to_string(level);
        centred({key}, "+ 99" + Text(key), price, kScreenWidth);
    }

    // The level list without levels: each line centred on the screen.
    for (const std::string& line : ccSplitStringIntoLines(Text("No levels"))) {
        centred({"No levels"}, line, Font("FontCalibri25"), kScreenWidth);
    }
    return places;
}

TEST_F(TextFits, EveryPlacedTextLiesInsideItsPlaceAndHasEveryCharacterInItsFont) {
    for (const Placement& place : Placements()) {
        SCOPED_TRACE(place.keys.front() + ": \"" + place.text + "\" in " + place.font->name);
        const double width = place.font->width(place.text);
        const double left = place.anchor == Anchor::Left     ? place.x
                            : place.anchor == Anchor::Centre ? place.x - width / 2.0
                                                             : place.x - width;
        EXPECT_GE(left, place.lo);
        EXPECT_LE(left + width, place.hi);
        for (const char32_t code : platform::DecodeUtf8(place.text)) {
            EXPECT_TRUE(place.font->has(code)) << "lacks character " << unsigned(code);
        }
    }
}

// The captions of the dialogs the game builds on a picture are not wrapped: each stays one line within
// the picture's border, and on the question and message pictures above the buttons.
TEST_F(TextFits, DialogCaptionsFitTheirPictures) {
    const Size input = Picture("data/graphics/inputlong.png");
    const int buttons = std::max(
        {Picture("data/menus/ok.png").h, Picture("data/menus/yes.png").h, Picture("data/menus/no.png").h});
    const struct {
        const char* key;
        platform::Font* font;
        Size picture;
        bool withButtons;
    } captions[] = {
        {"Name Error", calibri20_.get(), input, true},
        {"Name Not Allowed", calibri20_.get(), input, true},
        {"Name Case Error", calibri20_.get(), input, true},
        {"Player No More", calibri20_.get(), input, true},
        {"Player One Player", calibri20_.get(), input, true},
        {"Player Delete Player", calibri20_.get(), input, true},
        {"Exit Message 1", calibri20_.get(), input, true},
        {"Restart Game", calibri20_.get(), input, true},
        {"Level Not Read", calibri20_.get(), input, true},
        {"Enter Name", calibri20_.get(), Picture("data/graphics/entername.png"), false},
        {"Choose Player", calibri25_.get(), Picture("data/graphics/manager.png"), false},
    };
    for (const auto& c : captions) {
        SCOPED_TRACE(c.key);
        const std::string text = Text(c.key);
        EXPECT_EQ(text.find('\n'), std::string::npos) << "a caption is one line";
        EXPECT_LE(c.font->TextWidth(text) + 2 * kDialogBorder, c.picture.w);
        for (const char32_t code : platform::DecodeUtf8(text)) {
            EXPECT_TRUE(c.font->GlyphFor(code)) << "lacks " << unsigned(code);
        }
        if (c.withButtons) {
            EXPECT_LE(kDialogBorder + c.font->Height(), c.picture.h - kDialogBorder - buttons);
        }
    }
    // The quit question's second line stands at 265, between its caption and its buttons.
    const int top = (600 - input.h) / 2;
    EXPECT_GE(265, top + kDialogBorder + calibri20_->Height());
    EXPECT_LE(265.0 + gameFonts().BitMapFont20->StringHeight(gameFonts().BitMapFont20->TestString),
              double(top + input.h - kDialogBorder - buttons));
}

// The help text's lines stand 25 apart from 127 down; the lowest inked pixel of the last one stays on the
// panel centred at 284.
TEST_F(TextFits, TheHelpTextStaysOnItsPanel) {
    const Size panel = Picture("data/graphics/blackback.png");
    const std::vector<std::string> lines = ccSplitStringIntoLines(Text("Help Message"));
    ASSERT_FALSE(lines.empty());
    const int baseline = 127 + int(lines.size() - 1) * 25 + calibri20_->Ascender();
    int bottom = baseline;
    for (const char32_t code : platform::DecodeUtf8(lines.back())) {
        if (const platform::Glyph* glyph = calibri20_->GlyphFor(code)) {
            bottom = std::max(bottom, baseline - glyph->offsetY + glyph->pixmap.Height());
        }
    }
    EXPECT_LE(bottom, 284 + panel.h / 2) << lines.back();
}

TEST_F(TextFits, EveryKeyOfTheTextTableIsPlacedOrNamedAsNotPlaced) {
    std::set<std::string> placed = {"NAME ERROR",     "NAME NOT ALLOWED",  "NAME CASE ERROR",
                                    "PLAYER NO MORE", "PLAYER ONE PLAYER", "PLAYER DELETE PLAYER",
                                    "EXIT MESSAGE 1", "RESTART GAME",      "LEVEL NOT READ",
                                    "ENTER NAME",     "CHOOSE PLAYER"};
    for (const Placement& place : Placements()) {
        for (const std::string& key : place.keys) {
            placed.insert(platform::AsciiUpper(key));
        }
    }
    for (const std::string& key : keys_) {
        EXPECT_TRUE(placed.count(key) + kNotPlaced.count(key) == 1) << key;
    }
}

} // namespace
