/*
 * Turns a state flag into picture names and loads them into menu buttons, new or existing. The
 * flag is not kept here, so the caller passes it on each change. Reloads go through Reload,
 * because TButton::Load on its own would also rename the button.
 */
#include "ui/button_helpers.hpp"

#include "common/screen_size.hpp"
#include "platform/text.hpp"
#include "resources/sound_bank.hpp"
#include "ui/button.hpp"
#include "ui/menu.hpp"

namespace {

// New pictures for a button of the menu; the button keeps its name and gets the menu's sounds.
void Reload(const TMenu& menu, TButton& button, const std::string& image, const std::string& imageMouseOver) {
    // Load names the button after its picture. Without putting the name back, the next
    // vlReloadCheckButton would add a second "On".
    const std::string name = button.name;
    button.Load(image, imageMouseOver, "", "", 0, 0, 1);
    button.SetName(name);
    button.SoundMouseOver = menu.SoundMouseOver;
    button.SoundClick = menu.SoundClick;
}

// mouseOverOn matters only for the selected button; the others use the "MO" picture either way.
std::string RadioMouseOver(const std::string& name, const bool selected, const int mouseOverOn) {
    return selected && mouseOverOn != 0 ? name + "OnMO" : name + "MO";
}

} // namespace

int vlAddCheckButtonV2(TMenu& menu, const int checked, const std::string& name) {
    menu.AddQuick(checked != 0 ? "checkOn" : "check", name);
    return 0;
}

int vlReloadCheckButtonV2(const TMenu& menu, TButton& button, const int checked) {
    const std::string image = checked != 0 ? "checkOn" : "check";
    Reload(menu, button, image, image + "MO");
    return 0;
}

int vlAddCheckButton(TMenu& menu, const int checked, const std::string& name) {
    menu.AddQuick(checked != 0 ? name + "On" : name, name);
    return 0;
}

int vlReloadCheckButton(const TMenu& menu, TButton& button, const int checked) {
    const std::string image = checked != 0 ? button.name + "On" : button.name;
    Reload(menu, button, image, image + "MO");
    return 0;
}

int vlAddRadioButton(TMenu& menu, const std::string& name, const std::string& selectedName,
                     const int mouseOverOn) {
    const bool selected = selectedName == name;
    menu.AddNew(selected ? name + "On" : name, RadioMouseOver(name, selected, mouseOverOn), name, 0, 0, 1);
    return 0;
}

int vlReloadRadioButtons(const TMenu& menu, const std::string& selectedName, const int mouseOverOn) {
    // Only the wanted name is converted. Button names are compared as they are stored, so one with
    // a lower-case letter never matches.
    const std::string wanted = platform::AsciiUpper(selectedName);
    for (const auto& button : menu.Elements()) {
        const std::string name = button->name;
        const bool selected = name == wanted;
        Reload(menu, *button, selected ? name + "On" : name, RadioMouseOver(name, selected, mouseOverOn));
    }
    return 0;
}

std::shared_ptr<TButton> vlMakeButton(const std::string& image, const std::string& imageMouseOver,
                                      const int cellWidth, const int cellHeight, const int frames) {
    auto button = std::make_shared<TButton>();
    // Has to be set before Load, which picks the picture folder from it.
    button->UseMenuPath = 1;
    button->Load(image, imageMouseOver, "", "", cellWidth, cellHeight, frames);
    // Needs the width that Load has just found.
    button->CentreX(ScreenWidth / 2);
    button->SoundMouseOver = sounds()->Find("buttonMO");
    button->SoundClick = sounds()->Find("buttonclick");
    return button;
}
