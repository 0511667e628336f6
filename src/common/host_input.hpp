#pragma once

class TMouseRecord;

// The running game's mouse record and who owns the input at the moment.
class THostInput {
public:
    virtual ~THostInput() = default;

    // The game's mouse record; null before the game has one.
    virtual TMouseRecord* MouseRecord() = 0;
    // Whether the game draws its own mouse pointer; menus take no input while it is off.
    virtual int PointerShown() const = 0;
    // Whether the shared screen fade is running; menus take no input meanwhile.
    virtual int ScreenFadeRunning() const = 0;
    // Keyboard ownership: while the flag is 1 the shell leaves the Escape key to an open dialog.
    virtual int& EscapeKeyIgnored() = 0;
    // While the flag is 1 text is being typed and the shell's global keys are not handled at all.
    virtual int& GlobalKeysBlocked() = 0;
};

// The running game's input; null before start-up makes the game object.
THostInput* HostInput();
