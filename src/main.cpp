#include "platform/alert_box.hpp"
#include "screens/screen_parts.hpp"
#include "shell/program.hpp"

// The program ends inside RunGame, in order or after an error; it never comes back here. The game runs
// its own executable again to show an alert, which ends inside RunAlertBox.
int main(const int argc, char** const argv) {
    platform::RunAlertBoxWhenAsked(argc, argv);
    InstallScreenParts();
    RunGame();
}
