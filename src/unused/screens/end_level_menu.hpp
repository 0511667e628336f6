#pragma once

#include <memory>
#include <string>

class TMenu;

// A ready-made end-of-level menu (next puzzle, restart puzzle, back to the menu) over its background
// picture, at a given corner or centred; its owner can switch buttons off for good.
class VLEndLevelMenu {
public:
    static constexpr int SELECTED_NONE = 0;
    static constexpr int SELECTED_NEXT = 1;
    static constexpr int SELECTED_RESTART = 2;
    static constexpr int SELECTED_BACK = 3;

    VLEndLevelMenu();
    virtual ~VLEndLevelMenu();
    VLEndLevelMenu(const VLEndLevelMenu&) = delete;
    VLEndLevelMenu& operator=(const VLEndLevelMenu&) = delete;

    // Builds the buttons with the menu's corner at (x, y), or centred when x is below 0, and shows it.
    virtual int Init(int x, int y);
    virtual int PositionMenu();
    // One tick; Selected holds this tick's choice. A flag of 0 ignores its button.
    virtual int Logic(int next, int restart, int back);
    // The picture and the buttons; a button whose flag is 0 leaves the menu for good.
    virtual int Draw(int next, int restart, int back);

    std::shared_ptr<TMenu> Menu;
    int X;
    int Y;
    int orgX = 0;
    int orgY = 0;
    int Selected = SELECTED_NONE;
    int Show = 0;

private:
    void TakeOut(const std::string& button);
};
