/*
 * Keeps a list of picture buttons, stacks them downwards as they are added, and passes ticks and
 * drawing on to them. Init sets the start position and sounds; each added button copies the sounds
 * and shadow current at that moment and is placed at NextY. Layout methods first measure the
 * buttons, then move them all by one shared distance, so x, y, w and h are only as fresh as the
 * last measurement. Manage runs the buttons and records the names that Clicked and MouseOver
 * answer from until the next managed tick.
 */
#include "ui/menu.hpp"

#include "common/file_helpers.hpp"
#include "common/host_folders.hpp"
#include "common/host_input.hpp"
#include "common/numbers.hpp"
#include "common/screen_size.hpp"
#include "gfx/game_sound.hpp"
#include "platform/text.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"

#include <algorithm>

namespace {

// The smallest of the buttons' left (or top) edges; 10000 for an empty menu.
constexpr float kNoEdge = 10000.0f;

std::shared_ptr<TGameSound> MenuSound(const std::string& name) {
    return TGameSound::Create(HostFolders()->SoundFolder() + name + TMenu::SoundExt, 0);
}

} // namespace

std::unique_ptr<TMenu> TMenu::Create(const std::string& soundMouseOver, const std::string& soundClick,
                                     const float left, const float top, const int gap) {
    auto menu = std::make_unique<TMenu>();
    menu->Init(soundMouseOver, soundClick, left, top, gap);
    return menu;
}

int TMenu::Init(const std::string& soundMouseOver, const std::string& soundClick, const float left,
                const float top, const int gap) {
    // Only the list, position and names start afresh; the shadow settings, AcceptInput and the two
    // Clear switches survive a second Init.
    Clear();
    x = left;
    y = top;
    Gap = gap;
    // Marks that no button has been counted yet, so IncreaseHeight leaves out the gap for the
    // first one.
    AddGap = 0;
    h = 0;
    NextY = ccTrunc(top);
    MouseOverName.clear();
    ClickedName.clear();
    if (!soundMouseOver.empty()) {
        SoundMouseOver = MenuSound(soundMouseOver);
    }
    if (!soundClick.empty()) {
        SoundClick = MenuSound(soundClick);
    }
    return 0;
}

int TMenu::Kill() {
    // The buttons are killed while the list still holds them; Clear then gives up the menu's share
    // of each.
    for (const auto& button : Elements()) {
        button->Kill();
    }
    Clear();
    return 0;
}

int TMenu::SetButtonCaptionRoundCoords(const int round, const int roundX, const int roundY) {
    for (const auto& button : Elements()) {
        if (button->Caption) {
            button->Caption->RoundCoords = round;
            button->Caption->RoundXCoord = roundX;
            button->Caption->RoundYCoord = roundY;
        }
    }
    return 0;
}

int TMenu::SetShadow(const int on, const float offsetX, const float offsetY, const float alpha) {
    Shadow = on;
    ShadowX = offsetX;
    ShadowY = offsetY;
    ShadowAlpha = alpha;
    return 0;
}

int TMenu::ChangeShadow(const int on, const float offsetX, const float offsetY, const float alpha) {
    ResetShadow(on, offsetX, offsetY, alpha);
    return SetShadow(on, offsetX, offsetY, alpha);
}

int TMenu::SetAlpha(const float alpha) {
    for (const auto& button : Elements()) {
        button->Alpha = alpha;
    }
    return 0;
}

int TMenu::ResetShadow(const int on, const float offsetX, const float offsetY, const float alpha) {
    for (const auto& button : Elements()) {
        button->SetShadow(on, offsetX, offsetY, alpha);
    }
    return 0;
}

TButton* TMenu::AddNew(const std::string& image, const std::string& imageMouseOver, const std::string& name,
                       const int cellWidth, const int cellHeight, const int frames) {
    // The button is placed at the current NextY, so the height may only be advanced afterwards.
    auto button = DoAddNew(image, imageMouseOver, name, cellWidth, cellHeight, frames);
    IncreaseHeight(*button);
    return button;
}

TButton* TMenu::DoAddNew(const std::string& image, const std::string& imageMouseOver, const std::string& name,
                         const int cellWidth, const int cellHeight, const int frames) {
    auto button = std::make_shared<TButton>();
    button->UseMenuPath = 1;
    button->Load(image, imageMouseOver, "", "", cellWidth, cellHeight, frames);
    button->CentreX(NextY);
    // Sounds and shadow are copied from the menu here, so assigning the menu other ones later does
    // not reach this button.
    button->SoundMouseOver = SoundMouseOver;
    button->SoundClick = SoundClick;
    button->SetShadow(Shadow, ShadowX, ShadowY, ShadowAlpha);
    if (!name.empty()) {
        button->SetName(name);
    }
    Add(button);
    // The list shares ownership, so the returned pointer is borrowed and holds only while the
    // button is kept in the menu.
    return button.get();
}

// NextY includes the gap after the button, while h counts gaps only between buttons. From top 100
// with gap 10, heights 40 and 30 bring NextY to 150, then 190, and h to 40, then 80.
int TMenu::IncreaseHeight(const TButton& button) {
    NextY += button.h + Gap;
    h += button.h;
    if (AddGap != 0) {
        h += Gap;
    } else {
        AddGap = 1;
    }
    return 0;
}

TButton* TMenu::AddQuick(const std::string& image, const std::string& name) {
    return AddNew(image, image + "MO", name, 0, 0, 1);
}

TButton* TMenu::AddQuickAuto(const std::string& image, const std::string& name) {
    auto button = AddNew(image, image + "MO", name, 0, 0, 1);
    // The path is asked of the finished button, so the optional pictures are looked for in its own
    // folder; a file that is not there simply leaves that state without a picture from here.
    const std::string path = button->GetPath();
    if (ccFileExists(path + image + "_disabled" + TButton::Ext) != 0) {
        button->LoadDisabled(image + "_disabled");
    }
    if (ccFileExists(path + image + "_down" + TButton::Ext) != 0) {
        button->LoadMouseClick(image + "_down", 200);
    }
    return button;
}

int TMenu::AddPair(const std::string& image1, const std::string& image2, const int gap,
                   const std::string& prefix) {
    // DoAddNew leaves NextY alone, so both buttons get the same top edge.
    const auto first = DoAddNew(image1, image1 + "MO", "", 0, 0, 1);
    const auto second = DoAddNew(image2, image2 + "MO", "", 0, 0, 1);
    if (!prefix.empty()) {
        first->SetName(prefix + first->name);
        second->SetName(prefix + second->name);
    }
    // With the first at 300, 100 wide and a gap of 20, the second starts at 420.
    second->x = first->x + float(first->w + gap);
    // The pair counts as one line as high as its taller button, so the next button clears both.
    IncreaseHeight(first->h > second->h ? *first : *second);
    return 0;
}

TButton* TMenu::FindButton(const std::string& name) const {
    // Only the wanted name is upper-cased here, so a button can be found only if its stored name
    // is already in upper case.
    const std::string wanted = platform::AsciiUpper(name);
    for (const auto& button : Elements()) {
        if (button->name == wanted) {
            return button.get();
        }
    }
    return nullptr;
}

int TMenu::StoreOriginalCoords() {
    for (const auto& button : Elements()) {
        button->StoreOriginalCoords();
    }
    OX = x;
    OY = y;
    return 0;
}

int TMenu::SetX(const float left) {
    // Buttons may have been moved one by one, so the real left edge is measured before the
    // distance is taken: leftmost at 120 and a target of 200 moves every button by 80.
    CalcLeft();
    const float d = left - x;
    x = left;
    for (const auto& button : Elements()) {
        button->MoveBy(d, 0.0f);
    }
    return 0;
}

int TMenu::SetY(const float top) {
    CalcTop();
    const float d = top - y;
    y = top;
    for (const auto& button : Elements()) {
        button->MoveBy(0.0f, d);
    }
    return 0;
}

int TMenu::SetPairX(const std::string& name1, const std::string& name2, const int left) {
    const auto first = FindButton(name1);
    const auto second = FindButton(name2);
    if (!first || !second) {
        return 0;
    }
    // The distance has to be taken before the first button's x is overwritten.
    const int d = ccTrunc(float(left) - first->x);
    first->x = float(left);
    second->x += float(d);
    return 0;
}

int TMenu::ScaleMenu(const float scaleX, const float scaleY) {
    for (const auto& button : Elements()) {
        button->ScaleX = scaleX;
        button->ScaleY = scaleY;
        // Starts from the stored place, not the current one, so repeated calls do not compound
        // while the menu's corner stays put: corner 100, stored 160 and scale 0.5 give 130 each
        // time. StoreOriginalCoords has to come first.
        button->x = x + (button->ox - x) * scaleX;
        button->y = y + (button->oy - y) * scaleY;
    }
    return 0;
}

int TMenu::CalcCoords() {
    CalcLeft();
    return CalcTop();
}

int TMenu::CalcLeft() {
    x = kNoEdge;
    for (const auto& button : Elements()) {
        x = std::min(x, button->x);
    }
    return 0;
}

int TMenu::CalcTop() {
    y = kNoEdge;
    for (const auto& button : Elements()) {
        y = std::min(y, button->y);
    }
    return 0;
}

// The span from the leftmost to the rightmost edge: buttons at 100 (50 wide) and 180 (40 wide)
// give 220 - 100 = 120. An empty menu gives -20000.
int TMenu::CalcWidth() {
    int left = 10000;
    int right = -10000;
    for (const auto& button : Elements()) {
        if (button->x < float(left)) {
            left = ccTrunc(button->x);
        }
        if (button->x + float(button->w) > float(right)) {
            right = ccTrunc(button->x + float(button->w));
        }
    }
    w = right - left;
    return w;
}

// Replaces the height summed up by IncreaseHeight with the measured span; NextY is not touched, so
// later buttons still go where the stacking left off.
int TMenu::CalcHeight() {
    int top = 10000;
    int bottom = -10000;
    for (const auto& button : Elements()) {
        if (button->y < float(top)) {
            top = ccTrunc(button->y);
        }
        if (button->y + float(button->h) > float(bottom)) {
            bottom = ccTrunc(button->y + float(button->h));
        }
    }
    h = bottom - top;
    return h;
}

int TMenu::CentreHoriz() {
    // SetX needs the fresh width; it measures the left edge itself.
    CalcWidth();
    return SetX(float((ScreenWidth - w) / 2));
}

int TMenu::CentreVert() {
    CalcHeight();
    return SetY(float((ScreenHeight - h) / 2));
}

int TMenu::Centre() {
    CentreHoriz();
    return CentreVert();
}

int TMenu::MakeColumn(const int gap) {
    int s = 0;
    for (const auto& button : Elements()) {
        s += button->h + gap;
        // MoveBy takes a distance, so subtracting the current place lands the button at an
        // absolute one. These places are temporary, since Centre shifts the whole column
        // afterwards.
        button->MoveBy(-button->x, float(s) - button->y);
    }
    return Centre();
}

int TMenu::MakeRow(const int gap) {
    int s = 0;
    for (const auto& button : Elements()) {
        s += button->w + gap;
        button->MoveBy(float(s) - button->x, -button->y);
    }
    return Centre();
}

// Resets the buttons only; MouseOverName and ClickedName stay, so Clicked can still report the
// last managed tick.
int TMenu::ClearStates() {
    ClearGlow();
    ClearMouseClick();
    ClearMouseOver();
    return ClearScale();
}

int TMenu::ClearScale() {
    for (const auto& button : Elements()) {
        button->ScaleOnMO = 1.0f;
    }
    return 0;
}

int TMenu::ClearGlow() {
    for (const auto& button : Elements()) {
        button->Glow = 0.0f;
    }
    return 0;
}

int TMenu::ClearMouseClick() {
    for (const auto& button : Elements()) {
        button->Clicked = 0;
        button->MouseClickCounter = 0.0f;
    }
    return 0;
}

int TMenu::ClearMouseOver() {
    for (const auto& button : Elements()) {
        button->MouseOver = 0;
    }
    return 0;
}

int TMenu::Clicked(const std::string& name) {
    if (platform::AsciiUpper(name) != ClickedName) {
        return 0;
    }
    // Taking the name makes a second question about the same click answer 0, so one click is not
    // acted on twice.
    if (ClearClickedName != 0) {
        ClickedName.clear();
    }
    return 1;
}

int TMenu::MouseOver(const std::string& name) {
    if (platform::AsciiUpper(name) != MouseOverName) {
        return 0;
    }
    // Off by default, so the same hover can be asked about repeatedly.
    if (ClearMouseOverName != 0) {
        MouseOverName.clear();
    }
    return 1;
}

int TMenu::ManageNoSound(const float offsetX, const float offsetY) {
    NoSound = 1;
    Manage(offsetX, offsetY);
    // Ends at 0 whatever it was before, so a NoSound set by the owner does not outlast this call.
    NoSound = 0;
    return 0;
}

int TMenu::Precache() {
    for (const auto& button : Elements()) {
        button->Precache();
    }
    return 0;
}

int TMenu::Manage(const float offsetX, const float offsetY) {
    const THostInput& game = *HostInput();
    // During a fade or with input off, only the fixed glow goes on. The recorded names are not
    // cleared on this path, so an untaken click can still be asked for.
    if (game.ScreenFadeRunning() != 0 || AcceptInput == 0) {
        ManageFixedGlowOnly();
        return 0;
    }
    if (game.PointerShown() == 0) {
        return 0;
    }
    MouseOverName.clear();
    ClickedName.clear();
    for (const auto& button : Elements()) {
        button->offx = offsetX;
        button->offy = offsetY;
        if (NoSound != 0) {
            button->ManageNoSound();
        } else {
            button->Manage();
        }
        // A later button overwrites the name, so where buttons overlap the last one added wins,
        // which is also the one drawn on top.
        if (button->MouseOver != 0) {
            MouseOverName = button->name;
        }
        if (button->Clicked != 0) {
            ClickedName = button->name;
        }
    }
    return 1;
}

int TMenu::ManageFixedGlowOnly() {
    for (const auto& button : Elements()) {
        // Other buttons' glow stands still while the menu takes no input.
        if (button->FixedGlowOnMO == 1) {
            button->ManageGlow();
        }
    }
    return 0;
}

int TMenu::ManageScaleOnMO() {
    for (const auto& button : Elements()) {
        button->ManageScaleOnMO();
    }
    return 0;
}

int TMenu::Draw(const float offsetX, const float offsetY) {
    for (const auto& button : Elements()) {
        // Draw sets its own offset, so it replaces the one left by Manage; callers pass the same
        // values to both to keep picture and click area together.
        button->offx = offsetX;
        button->offy = offsetY;
        button->Draw();
    }
    return 0;
}
