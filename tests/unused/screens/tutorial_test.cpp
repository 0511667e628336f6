/*
 * Leafs through a tutorial made of pictures, with buttons for previous, close and next. Init loads
 * the pages and sets up the buttons, Logic handles clicks, and Draw paints the title and then the
 * current page. currPage counts from 0, while the picture names count from 1. The page sounds come
 * from the global sound bank, so the fixture puts in its own and returns the old one at the end.
 */
#include "unused/screens/tutorial.hpp"

#include "platform/image.hpp"
#include "resources/sound_bank.hpp"
#include "shell/game_folders.hpp"
#include "shell/game_instance.hpp"
#include "shell/shell_game_in.hpp"
#include "shell/vantorel_game.hpp"
#include "ui/button.hpp"
#include "ui/menu.hpp"
#include "ui/widget_fixture.hpp"

#include <gtest/gtest.h>

namespace {

// Three pages "page1" to "page3" (300 x 200), a title picture, the three buttons (40 x 30) and the two page
// sounds in the sound bank, with the game's pool of channels.
class Tutorial : public ShellGameIn<WidgetFixture> {
protected:
    Tutorial() {
        for (const char* name : {"page1", "page2", "page3"}) {
            WritePicture(name, 300, 200, "data/graphics/");
        }
        WritePicture("title", 200, 50, "data/graphics/");
        for (const char* name : {"tutprev", "tutclose", "tutnext"}) {
            WritePicture(name, 40, 30);
            WritePicture(std::string(name) + "mo", 40, 30);
            WriteSound(name);
        }
        MakeChannelPool();
        sounds() = std::make_unique<TSoundBank>();
        sounds()->SetPath(Game->Folders.SoundPath);
        sounds()->Load("tutprev", 1.0f, 1.0f, "", 0);
        sounds()->Load("tutnext", 1.0f, 1.0f, "", 0);
    }
    ~Tutorial() override { sounds() = std::move(savedSounds_); }

    TButton& Button(const std::string& name) const { return *viewer.menu->FindButton(name); }
    // A click on the named button in the viewer's next tick.
    void Click(const std::string& name) {
        Point(int(Button(name).x) + 2, int(Button(name).y) + 2);
        Press(1);
        viewer.Logic();
        Point(0, 0);
        // A second tick with the pointer away lets the viewer settle before a test looks at the
        // buttons or clicks again.
        viewer.Logic();
    }
    // Which of previous, close and next are shown.
    std::string Shown() const {
        std::string shown;
        for (const char* name : {"tutprev", "tutclose", "tutnext"}) {
            if (Button(name).Active != 0) {
                // The first three letters are dropped, so tutnext is listed as next.
                shown += (shown.empty() ? "" : " ") + std::string(name).substr(3);
            }
        }
        return shown;
    }

    VLTutorial viewer;

private:
    // Moved out before the constructor body runs, so the body's new bank does not destroy the old
    // one.
    std::unique_ptr<TSoundBank> savedSounds_ = std::move(sounds());
};

TEST_F(Tutorial, LeafsThroughThePagesAndClosesOnTheLast) {
    viewer.Init(1, 3, "page", "title");
    EXPECT_EQ(viewer.isActive, 1);
    EXPECT_EQ(viewer.pageAddCounter, 3);
    EXPECT_EQ(Button("tutnext").OKButton, 1);
    EXPECT_EQ(Button("tutprev").y, 460.0f);
    viewer.Logic();
    // Nothing comes before the first page, so next stands alone; on the last page close takes the
    // place of next.
    EXPECT_EQ(Shown(), "next");
    Click("tutnext");
    EXPECT_EQ(viewer.currPage, 1);
    EXPECT_EQ(Shown(), "prev next");
    Click("tutnext");
    EXPECT_EQ(Shown(), "prev close");
    Click("tutprev");
    EXPECT_EQ(viewer.currPage, 1);
    // One sound for each page turn: two forward and one back.
    EXPECT_EQ(noted.Names(), (std::vector<std::string>{"TUTNEXT", "TUTNEXT", "TUTPREV"}));

    recorder->Clear();
    viewer.Draw();
    ASSERT_GE(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].image, viewer.titleImage.get());
    EXPECT_EQ(Calls()[0].y, 123.0f);
    EXPECT_EQ(Calls()[1].image, viewer.pages[1].get());
    EXPECT_EQ(viewer.pages[1]->HandleX(), 0.0f) << "pages are placed by their corner";

    Click("tutnext");
    Click("tutclose");
    EXPECT_EQ(viewer.isActive, 0);
}

TEST_F(Tutorial, PagesNeverLoadedCannotBeReached) {
    viewer.Init(1, 2, "", "");
    EXPECT_EQ(viewer.titleImage, nullptr);
    // An empty prefix makes Init load nothing and leaves both slots to AddPage. The result 0 comes
    // back for the first page and also when the viewer is full, so it does not tell the two apart.
    EXPECT_EQ(viewer.AddPage("page1"), 0);
    EXPECT_EQ(viewer.AddPage("page2"), 1);
    EXPECT_EQ(viewer.AddPage("page3"), 0) << "no slot is left";
    viewer.pages[1] = nullptr;
    // The second slot is empty, so the viewer stays on its page and plays no sound.
    viewer.NextPage();
    EXPECT_EQ(viewer.currPage, 0);
    EXPECT_TRUE(noted.played.empty());
}

TEST_F(Tutorial, WithoutPagesDoesNothing) {
    viewer.Init(1, 0, "page", "");
    // With a page count of 0 there is no current page, and both Logic and Draw have to cope with
    // that.
    viewer.Logic();
    recorder->Clear();
    viewer.Draw();
    EXPECT_TRUE(Calls().empty());
}

} // namespace
