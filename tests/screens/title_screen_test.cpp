/*
 * Drives the title screen through arrivals, key presses and clicks, and checks who ends up
 * playing, which dialog is open and where the program goes next. Each arrival is prepared from two
 * sides: the files in the profiles folder and the player name in the settings. Whether a current
 * screen is set decides if it counts as the first arrival, which settles the player and starts the
 * music, or as a later one, which does neither. The game, the screen set and the current profile
 * are shared globals, so the helpers set them afresh before they arrive.
 */
#include "screens/title_screen.hpp"
#include "shell/shell_state.hpp"

#include "platform/key_table.hpp"
#include "platform/recording_backend.hpp"
#include "profiles/players.hpp"
#include "profiles/vl_player_manager.hpp"
#include "profiles/vl_profile.hpp"
#include "screen_fixture.hpp"
#include "screens/help_screen.hpp"
#include "screens/options_screen.hpp"
#include "screens/side_screen.hpp"
#include "shell/game_folders.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_keys.hpp"
#include "shell/game_screens.hpp"
#include "shell/game_settings.hpp"
#include "shell/vantorel_game.hpp"
#include "ui/button.hpp"
#include "ui/menu.hpp"
#include "ui/text_input_dialog.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace key = platform::key;

class TitleScreenTest : public ScreenFixture {
protected:
    // The profiles folder holds exactly the players' files of `players` and the further `files`.
    void PrepareProfiles(const std::vector<std::string>& players, const std::vector<std::string>& files) {
        // The whole folder goes first, because an arrival can add files of its own, such as
        // Cy.dat, which would spoil the exact listings compared in the next case.
        std::filesystem::remove_all(writable.Path("profiles"));
        std::filesystem::create_directories(writable.Path("profiles"));
        for (const std::string& player : players) {
            CreateProfile(player);
        }
        for (const std::string& file : files) {
            writable.Write("profiles/" + file, "");
        }
        // Cleared last, after the profiles are made, so a player found after the arrival was
        // chosen by the title screen and is not left over from the preparation.
        currentProfile = nullptr;
    }
    // The first arrival of the run, from the loading pass, with `name` kept in the settings.
    std::shared_ptr<TTitleScreen> FirstArrival(const std::string& name) {
        Game->Settings.ProfileName = name;
        // No current screen is what makes this the first arrival; the test of a later arrival puts
        // the options screen here instead.
        Game->Screens.CurrentTScreen = nullptr;
        // A new title screen for each call, so no dialog opened in an earlier case is still there.
        screenSet.TitleScreen = std::make_shared<TTitleScreen>();
        Arrive(*screenSet.TitleScreen);
        return screenSet.TitleScreen;
    }
    // The title screen with Ann playing and no dialog open.
    TTitleScreen& ArriveAsAnn() {
        PrepareProfiles({"Ann"}, {});
        // The returned pointer is dropped here, but the screen set still owns the screen. The
        // reference holds until the next first arrival replaces that screen, so callers in a loop
        // must fetch it again each time.
        return *FirstArrival("Ann");
    }
};

TEST_F(TitleScreenTest, TheFirstArrivalSettlesWhoIsPlaying) {
    struct Case {
        const char* what;
        std::vector<std::string> players; // with a profile file
        std::vector<std::string> files;   // besides
        std::string settingsName;
        bool prompt;
        bool dialog;
        const char* player; // the current player's name; null for none
        std::vector<std::string> profilesAfter;
    };
    // The prompt is for a folder without any player's file, even when the settings hold a name.
    // Once there is a player's file, an empty or refused name opens the dialog instead. The second
    // case has three near misses: a file with nothing before .dat, one with the extension in
    // capitals, and one with another ending.
    const Case cases[] = {
        {"no profile file: the name prompt", {}, {}, "", true, false, nullptr, {}},
        {"files that are no player's profile count as none",
         {},
         {".dat", "Ann.DAT", "Annlv.ini"},
         "Ann",
         true,
         false,
         nullptr,
         {".dat", "Ann.DAT", "Annlv.ini"}},
        {"a saved name: that player", {"Ann", "Bob"}, {}, "Bob", false, false, "Bob", {"Ann.dat", "Bob.dat"}},
        {"a saved name without a file: that player, started afresh",
         {"Ann"},
         {},
         "Cy",
         false,
         false,
         "Cy",
         {"Ann.dat", "Cy.dat"}},
        {"an empty name: the player dialog, and no nameless file",
         {"Ann"},
         {},
         "",
         false,
         true,
         "",
         {"Ann.dat"}},
        {"a name no player may have: the player dialog", {"Ann"}, {}, "../Ann", false, true, "", {"Ann.dat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrepareProfiles(c.players, c.files);
        // Set back in each case, since the first case leaves it at 1 and the check below would
        // then prove nothing for the others.
        shellState.HasMusicStarted = 0;
        const auto title = FirstArrival(c.settingsName);

        EXPECT_EQ(title->EnterName != nullptr, c.prompt);
        EXPECT_EQ(title->EnterName && title->EnterName->Active == 1, c.prompt) << "the prompt is open";
        EXPECT_EQ(title->PlayerManager && title->PlayerManager->Active == 1, c.dialog);
        // With the dialog open there is a current player whose name is empty, which differs from
        // no player at all. The assertion also keeps a null profile from being read below.
        ASSERT_EQ(currentProfile != nullptr, c.player != nullptr);
        if (c.player != nullptr) {
            EXPECT_EQ(currentProfile->Name, c.player);
        }
        // The prompt keeps Escape from the shell; the dialog opened on arrival does not.
        EXPECT_EQ(Game->Keys.IgnoreEscapeKey, c.prompt ? 1 : 0);
        EXPECT_EQ(shellState.HasMusicStarted, 1);
        // The whole listing is compared, so a stray file written for a nameless player would show
        // up too.
        EXPECT_EQ(Profiles(), c.profilesAfter);
    }
}

// A name the rules refuse never becomes a path: the player dialog opens, and the player learns why, with the
// name shown harmless to a terminal; the player's file is left alone.
TEST_F(TitleScreenTest, ASettingsNameTheRulesRefuseIsSaidAndItsFileLeftAlone) {
    // In the last case the escape byte \x1b is shown as a question mark, while the ordinary
    // characters [2J after it stay as they are.
    const struct {
        std::string settingsName;
        std::string shown;
        std::vector<std::string> players;
        std::vector<std::string> files;
    } cases[] = {
        {"Elevenchars", "Elevenchars", {"Ann"}, {"Elevenchars.dat"}},
        {"Elevenchars", "Elevenchars", {}, {"Elevenchars.dat"}}, // the only file: the name prompt follows
        {"Bo\x1b[2J", "Bo?[2J", {"Ann"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        PrepareProfiles(c.players, c.files);
        // Alerts pile up over the cases, and the check below expects exactly one.
        hooks.alerts.clear();

        testing::internal::CaptureStderr();
        const auto title = FirstArrival(c.settingsName);
        const std::string printed = testing::internal::GetCapturedStderr();

        // One text is expected in three places: the alert, standard error with the program's name
        // before it and a line end after it, and the error log. The log is only searched, as it
        // may hold other lines as well.
        const std::string message =
            Text("Player Name Refused") + c.shown + "'\n'" + Game->Folders.ProfilePath + c.shown + ".dat'";
        EXPECT_EQ(hooks.alerts, std::vector<std::string>{message});
        EXPECT_EQ(printed, "Glassfall: " + message + "\n");
        EXPECT_NE(writable.Read("ErrorLog.txt").find(message), std::string::npos);
        EXPECT_EQ(title->PlayerManager && title->PlayerManager->Active == 1, !c.players.empty());
        EXPECT_EQ(title->EnterName != nullptr, c.players.empty());
        // Player files are put in front of the refused name's file to match the order of the
        // listing, so Ann.dat comes before Elevenchars.dat.
        std::vector<std::string> left = c.files;
        for (const std::string& player : c.players) {
            left.insert(left.begin(), player + ".dat");
        }
        EXPECT_EQ(Profiles(), left);
    }
}

TEST_F(TitleScreenTest, AProfilesFolderThatCannotBeListedIsFatal) {
    // With the folder gone the listing itself fails, which is a different case from an empty
    // folder, where the name prompt opens.
    std::filesystem::remove_all(writable.Path("profiles"));
    Game->Screens.CurrentTScreen = nullptr;
    EXPECT_EQ(FatalMessage([] { screenSet.TitleScreen->Load(); }),
              Text("Failed Read Directory") + Game->Folders.ProfilePath + "'");
    EXPECT_EQ(currentProfile, nullptr);
}

TEST_F(TitleScreenTest, TheNameAcceptedInThePromptBecomesThePlayer) {
    PrepareProfiles({}, {});
    TTitleScreen& title = *FirstArrival("");
    // Each character is queued and followed by one pass of the logic, so the prompt takes them one
    // by one as if typed; Return then accepts the name.
    for (const char32_t c : std::u32string(U"Dee")) {
        ccPutChar(int(c));
        title.Logic();
    }
    HitKey(title, key::Return);

    EXPECT_EQ(title.EnterName, nullptr);
    ASSERT_NE(currentProfile, nullptr);
    EXPECT_EQ(currentProfile->Name, "Dee");
    EXPECT_EQ(Game->Settings.ProfileName, "Dee");
    EXPECT_EQ(Profiles(), std::vector<std::string>{"Dee.dat"});
}

TEST_F(TitleScreenTest, TheTitleLiesVeiledUnderTheDialogThatTakesItsClicks) {
    const struct {
        const char* what;
        std::vector<std::string> players;
        const char* settingsName;
        std::vector<float> veils;
    } cases[] = {
        {"the first player's name prompt", {}, "", {0.5f}},
        {"the player dialog", {"Ann", "Bob"}, "", {0.5f}},
        {"no dialog", {"Ann"}, "Ann", {}},
    };
    for (const auto& c : cases) {
        PrepareProfiles(c.players, {});
        TTitleScreen& title = *FirstArrival(c.settingsName);
        // Drops what was drawn during the arrival, leaving just the one frame drawn next.
        recorder->Clear();
        title.Draw();
        std::vector<float> veils;
        for (const platform::DrawCall& call : recorder->Calls()) {
            // A veil is known by its look, a black rectangle over the full 800 by 600. Collecting
            // the alphas in a list also catches a veil drawn twice, which would darken the title
            // further.
            if (call.op == platform::DrawOp::Rect && call.width == 800.0f && call.height == 600.0f &&
                call.state.color == platform::Rgb{0, 0, 0}) {
                veils.push_back(call.state.alpha);
            }
        }
        EXPECT_EQ(veils, c.veils) << c.what;
    }
}

TEST_F(TitleScreenTest, ALaterArrivalNeitherAsksForAPlayerNorRestartsTheMusic) {
    PrepareProfiles({"Ann"}, {});
    // The preparation leaves no current player, so Ann is made again to have one that the arrival
    // must keep.
    CreateProfile("Ann");
    const std::shared_ptr<VLProfile> ann = currentProfile;
    // On a first arrival an empty name would open the player dialog, so its absence below shows
    // that the question was skipped.
    Game->Settings.ProfileName = "";
    shellState.HasMusicStarted = 0;
    Game->Screens.CurrentTScreen = screenSet.OptionsScreen;
    Arrive(*screenSet.TitleScreen);

    EXPECT_EQ(screenSet.TitleScreen->EnterName, nullptr);
    EXPECT_EQ(screenSet.TitleScreen->PlayerManager, nullptr);
    EXPECT_EQ(currentProfile, ann);
    EXPECT_EQ(shellState.HasMusicStarted, 0);
}

TEST_F(TitleScreenTest, EachButtonLeadsToItsScreen) {
    struct Case {
        const char* button;
        std::shared_ptr<TScreen> destination;
    };
    const Case cases[] = {{"play", screenSet.LevelSelectScreen},
                          {"help", screenSet.HelpScreen},
                          {"options", screenSet.OptionsScreen},
                          {"exit", Game->Screens.ExitScreen}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Both start with the other value, so the change to the title seen below must come from
        // the click, and the screen not visited must keep its value.
        screenSet.HelpScreen->ReturnType = RETURN_TO_GAME;
        screenSet.OptionsScreen->ReturnType = RETURN_TO_GAME;
        TTitleScreen& title = ArriveAsAnn();
        ClickButton(title, *title.Menu, c.button);
        EXPECT_TRUE(LeavingFor(c.destination));
        // The screen visited leads back to the title.
        EXPECT_EQ(screenSet.HelpScreen->ReturnType,
                  c.destination == screenSet.HelpScreen ? RETURN_TO_TITLE : RETURN_TO_GAME);
        EXPECT_EQ(screenSet.OptionsScreen->ReturnType,
                  c.destination == screenSet.OptionsScreen ? RETURN_TO_TITLE : RETURN_TO_GAME);
    }
    screenSet.HelpScreen->ReturnType = RETURN_TO_TITLE;
    screenSet.OptionsScreen->ReturnType = RETURN_TO_TITLE;

    TTitleScreen& title = ArriveAsAnn();
    EXPECT_EQ(title.SetEscDestination(), 0);
    EXPECT_EQ(Game->Screens.DestinationTScreen, Game->Screens.ExitScreen) << "Escape ends the program";

    ClickButton(title, *title.Menu, "changeplayer");
    ASSERT_NE(title.PlayerManager, nullptr);
    EXPECT_EQ(title.PlayerManager->Active, 1);
    // The dialog opens over the title itself, so no fade to another screen may begin.
    EXPECT_EQ(Game->Screens.GameFade->Active, 0);
}

TEST_F(TitleScreenTest, PlayIsDisabledWhileThereIsNoLevel) {
    for (const int levels : {0, 3}) {
        SCOPED_TRACE(levels);
        gameNumLevels() = levels;
        const bool playable = levels > 0;
        TTitleScreen& title = ArriveAsAnn();
        EXPECT_EQ(title.Menu->FindButton("play")->Disabled, playable ? 0 : 1);

        ClickButton(title, *title.Menu, "play");
        EXPECT_EQ(LeavingFor(screenSet.LevelSelectScreen), playable) << "a click";
        // Takes back the departure the click began, so that Enter is judged by itself.
        Game->Screens.GameFade->Active = 0;
        Game->Screens.DestinationTScreen = nullptr;
        HitKey(title, key::Return);
        EXPECT_EQ(LeavingFor(screenSet.LevelSelectScreen), playable) << "Enter";
    }
}

} // namespace
