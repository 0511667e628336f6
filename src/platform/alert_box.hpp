#pragma once

#include <SDL2/SDL_messagebox.h>

#include <string>

namespace platform {

// The alert's own process: the game's executable run again with these arguments before the message. It
// shares nothing with the game but the screen, so a broken X connection or a killed game can never hang
// the game or leave the alert behind.
inline constexpr const char* kAlertBoxSwitch = "--glassfall-alert-box";

// Shows the message in SDL's box, its lines wrapped to the screen's width, and ends this process without
// running any exit handler: status 0 once the player has answered, 1 when the box could not be shown.
[[noreturn]] void RunAlertBox(const std::string& message);

// Called first thing by a program that shows alerts: in an alert's own process it runs the box and never
// returns; otherwise it notes that this executable understands the switch. Only such an executable is run
// again for an alert: any other (a test program) would start over as itself, so its alerts are printed.
void RunAlertBoxWhenAsked(int argc, char** argv);
bool ShowsAlertsInOwnProcess();

// The one button of the alert box: OK, pressed by a click, by Return or by Escape, so that a player at the
// keyboard can close a fatal error without reaching for the mouse.
SDL_MessageBoxButtonData AlertOkButton();

} // namespace platform
