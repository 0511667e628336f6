
/*
 * Covers putting the pointer back, stopping the audio and handling the profile files. The fixture
 * installs a plain game; pointer moves are read from the shared record and error boxes from the
 * hooks, while the profile tests work on real files in a temporary folder.
 */
#include "platform/audio.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/program_fixture.hpp"
#include "shell/vantorel_game.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class GameTeardown : public ProgramFixture {
protected:
    GameTeardown() { SetGame(std::make_shared<TVantorelGame>()); }
};

// The limits are those of an 800 by 600 picture, so x stays within 0 to 799 and y within 0 to 599:
// -5,620 becomes 0,599. In a window the same point is kept. The pointer is moved in each case,
// even when nothing was clamped.
TEST_F(GameTeardown, RestoringThePointerClampsItInFullScreenOnly) {
    struct Case {
        int fullScreen;
        int x, y;
        int keptX, keptY;
    };
    const Case cases[] = {
        {1, -5, 620, 0, 599}, {0, -5, 620, -5, 620}, {1, 800, -1, 799, 0}, {1, 12, 34, 12, 34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fullScreen) + ": " + std::to_string(c.x) + "," + std::to_string(c.y));
        record.clear();
        Game->Window.FullScreen = c.fullScreen;
        Game->Screens.Mouse->x = c.x;
        Game->Screens.Mouse->y = c.y;
        EXPECT_EQ(Game->RestoreMouseCoords(), 0);
        EXPECT_EQ(Game->Screens.Mouse->x, c.keptX);
        EXPECT_EQ(Game->Screens.Mouse->y, c.keptY);
        EXPECT_EQ(record, std::vector<std::string>{"move " + std::to_string(c.keptX) + "," +
                                                   std::to_string(c.keptY)});
    }
}

TEST_F(GameTeardown, KillStopsTheChannelsThatExistAndDropsThePool) {
    // The test keeps its own reference, so it can still ask whether the channel plays after Kill
    // has let go of it. SpeechChannel is left unset, which Kill has to accept.
    const std::shared_ptr<platform::Channel> music = platform::AllocChannel();
    Game->MusicPart.MusicChannel = music;
    Game->Audio.EscapeChannel = platform::AllocChannel();
    Game->Audio.ChannelsCreate(3);
    EXPECT_EQ(Game->Kill(), 0);
    EXPECT_FALSE(Game->MusicPart.MusicChannel);
    EXPECT_FALSE(Game->Audio.SpeechChannel);
    EXPECT_FALSE(Game->Audio.EscapeChannel);
    EXPECT_FALSE(Game->Audio.Channels);
    EXPECT_FALSE(music->Playing());
}

// A name must stand before ".dat": an empty one, a leading dot or a colon does not count. The
// answer is a flag and no count, so two profiles still give 1. Deleting follows the same rule and
// leaves other files alone.
TEST_F(GameTeardown, ProfileFilesArePlayersNamesEndingInDat) {
    Game->Folders.ProfilePath = folder.Root() + "/";
    EXPECT_EQ(Game->ProfileFolderInUse(), 0);
    folder.Write(".dat", "");
    folder.Write("notes.txt", "");
    folder.Write(".hidden.dat", "");
    folder.Write("A:b.dat", "");
    EXPECT_EQ(Game->ProfileFolderInUse(), 0);
    folder.Write("Anna.dat", "");
    folder.Write("Bo.dat", "");
    EXPECT_EQ(Game->ProfileFolderInUse(), 1);

    Game->DeleteAllProfiles();
    EXPECT_EQ(Game->ProfileFolderInUse(), 0);
    EXPECT_TRUE(Exists(folder.Path("notes.txt")));
    EXPECT_TRUE(Exists(folder.Path(".dat")));
}

TEST_F(GameTeardown, AnUnreadableProfileFolderIsFatal) {
    Game->Folders.ProfilePath = folder.Path("missing/");
    EXPECT_THROW(Game->ProfileFolderInUse(), ProgramEnded);
    EXPECT_EQ(hooks.boxes,
              std::vector<std::string>{"Failed to read directory '" + folder.Path("missing/") + "'"});
    // Deleting from the same missing folder is no error, unlike asking whether it is in use.
    EXPECT_NO_THROW(Game->DeleteAllProfiles());
}

} // namespace
