#pragma once

#include <memory>
#include <string>

class TButton;
class TMenu;

// Buttons of a menu whose pictures show a state the owner keeps: check buttons (a ticked or empty box)
// and radio buttons (the selected one of a group), which the owner reloads after each change; and a
// stand-alone centred button with the game's button sounds.

// A check button with the pictures "checkOn" or "check" (and their "MO" pictures). Returns 0.
int vlAddCheckButtonV2(TMenu& menu, int checked, const std::string& name);
// Shows the state on an existing check button of the menu; its name, place and the menu's sounds stay,
// its click and hover state are cleared. Returns 0.
int vlReloadCheckButtonV2(const TMenu& menu, TButton& button, int checked);
// The same with pictures named after the button: name + "On" when checked, else name.
int vlAddCheckButton(TMenu& menu, int checked, const std::string& name);
int vlReloadCheckButton(const TMenu& menu, TButton& button, int checked);
// One radio button: name + "On" when `selectedName` is the name exactly, else name; the selected one's
// mouse-over picture is name + "OnMO" when `mouseOverOn` is set. Returns 0.
int vlAddRadioButton(TMenu& menu, const std::string& name, const std::string& selectedName, int mouseOverOn);
// Shows the selection on every button of the menu, names compared upper-cased. Returns 0.
int vlReloadRadioButtons(const TMenu& menu, const std::string& selectedName, int mouseOverOn);
// A button from the menu folder, centred with its top at half the screen's width, with the sound bank's
// "buttonMO" and "buttonclick".
std::shared_ptr<TButton> vlMakeButton(const std::string& image, const std::string& imageMouseOver,
                                      int cellWidth, int cellHeight, int frames);
