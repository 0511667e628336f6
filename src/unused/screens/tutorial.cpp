/*
 * Shows numbered page pictures one at a time and turns button clicks into page changes. Init must
 * run first: it makes the button row and the page slots, which AddPage fills in order. On each
 * tick Logic sets which buttons are active from currPage, runs the menu and passes clicks to
 * PrevPage, NextPage or Close. Both page changes go through TurnTo, which refuses a page that has
 * no picture. With no pages at all, Logic and Draw do nothing.
 */
#include "unused/screens/tutorial.hpp"

#include "common/images.hpp"
#include "common/screen_size.hpp"
#include "gfx/channel_array.hpp"
#include "gfx/game_sound.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/image.hpp"
#include "resources/sound_bank.hpp"
#include "shell/game_audio.hpp"
#include "shell/game_folders.hpp"
#include "shell/game_instance.hpp"
#include "shell/vantorel_game.hpp"
#include "ui/button.hpp"
#include "ui/menu.hpp"

namespace {

constexpr const char* PREV = "tutprev";
constexpr const char* CLOSE = "tutclose";
constexpr const char* TUTORIAL_NEXT = "tutnext";
constexpr int BUTTON_GAP = 15;
constexpr int BUTTONS_BELOW_PAGE = 160;
constexpr int TITLE_ABOVE_PAGE = 177;

// Takes a bare picture name; the folder and the extension are added here.
std::shared_ptr<platform::Image> LoadPicture(const std::string& name) {
    return ccLoadBitmap(Game->Folders.ImagePath + name + ".png", -1);
}

} // namespace

VLTutorial::VLTutorial() : posx(ScreenWidth / 2), posy(ScreenHeight / 2) {}

VLTutorial::~VLTutorial() = default;

int VLTutorial::Init(const int show, const int pageCount, const std::string& prefix,
                     const std::string& title) {
    showThisTutorial = show;
    titleImage = title.empty() ? nullptr : LoadPicture(title);
    pageAddCounter = 0;
    currPage = 0;
    numPages = pageCount;
    menu = TMenu::Create("", "", 0.0f, 0.0f, 0);
    for (const char* button : {PREV, CLOSE, TUTORIAL_NEXT}) {
        menu->AddQuick(button, button);
    }
    menu->FindButton(TUTORIAL_NEXT)->OKButton = 1;
    menu->MakeRow(BUTTON_GAP);
    menu->SetY(float(posy + BUTTONS_BELOW_PAGE));
    // The row stands centred under the pages.
    menu->SetX(float(posx - menu->CalcWidth() / 2));
    if (pageCount > 0) {
        // The slots start out null, so AddPage can store by index and PageLoaded can tell an
        // unfilled page.
        pages.assign(std::size_t(pageCount), nullptr);
        // Names count from 1 and slots from 0: prefix "p" with 3 pages puts p1, p2 and p3 in slots
        // 0, 1 and 2. An empty prefix leaves the slots to later AddPage calls.
        for (int page = 1; !prefix.empty() && page <= pageCount; ++page) {
            AddPage(prefix + std::to_string(page));
        }
    }
    isActive = 1;
    return 0;
}

int VLTutorial::AddPage(const std::string& name) {
    if (pageAddCounter >= numPages) {
        return 0;
    }
    // A page is placed by its top-left corner.
    const bool centring = platform::GetAutoMidHandle();
    platform::SetAutoMidHandle(false);
    pages[std::size_t(pageAddCounter)] = LoadPicture(name);
    // The title picture is loaded without this switch, so it keeps the handle mode the caller had
    // set.
    platform::SetAutoMidHandle(centring);
    // Init has already made page 0 current, so no page turn would announce it. The counter goes up
    // only on return, after this test.
    if (pageAddCounter == 0) {
        selectPage(0);
    }
    return pageAddCounter++;
}

int VLTutorial::Logic() {
    if (numPages <= 0 || !menu) {
        return 0;
    }
    // Close takes the place of next on the last page. With 3 pages, page 0 offers next, page 1
    // offers previous and next, and page 2 offers previous and close; a single page offers close
    // alone.
    const bool lastPage = currPage == numPages - 1;
    TButton& prev = *menu->FindButton(PREV);
    TButton& close = *menu->FindButton(CLOSE);
    TButton& next = *menu->FindButton(TUTORIAL_NEXT);
    prev.Active = currPage != 0 ? 1 : 0;
    next.Active = lastPage ? 0 : 1;
    close.Active = lastPage ? 1 : 0;
    menu->Manage(0.0f, 0.0f);
    if (prev.Clicked != 0) {
        PrevPage();
    }
    if (close.Clicked != 0) {
        Close();
    }
    if (next.Clicked != 0) {
        NextPage();
    }
    return 0;
}

int VLTutorial::Draw() {
    if (numPages <= 0) {
        return 0;
    }
    if (titleImage) {
        platform::DrawImage(*titleImage, float(posx), float(posy - TITLE_ABOVE_PAGE));
    }
    // A page without a picture is left out while the title and the buttons are still drawn.
    if (PageLoaded(currPage)) {
        platform::DrawImage(*pages[std::size_t(currPage)], float(posx), float(posy));
    }
    menu->Draw(0.0f, 0.0f);
    return 0;
}

bool VLTutorial::PageLoaded(const int index) const {
    // Checks the index as well as the picture, since currPage and pages are public and a host may
    // change either.
    return index >= 0 && index < int(pages.size()) && pages[std::size_t(index)] != nullptr;
}

void VLTutorial::TurnTo(const int index, const std::string& sound) {
    // Tested before anything changes, so a refused turn keeps the current page and plays no sound.
    if (!PageLoaded(index)) {
        return;
    }
    currPage = index;
    selectPage(currPage);
    // The button's name also names its sound. Without channels the page turns silently.
    if (Game->Audio.Channels) {
        Game->Audio.Channels->PlayGameSound(*sounds()->Find(sound), nullptr, 1.0f, 0.0f);
    }
}

int VLTutorial::PrevPage() {
    if (currPage != 0) {
        TurnTo(currPage - 1, PREV);
    }
    return 0;
}

int VLTutorial::NextPage() {
    if (currPage != numPages - 1) {
        TurnTo(currPage + 1, TUTORIAL_NEXT);
    }
    return 0;
}

int VLTutorial::Close() {
    // Only the flag drops; the menu and the pictures stay loaded until the next Init or
    // destruction.
    isActive = 0;
    return 0;
}

// Empty here. TurnTo sets currPage before the call, so an override may read it as well as the
// index.
int VLTutorial::selectPage(int) {
    return 0;
}
