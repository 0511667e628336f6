#include "platform/alert_box.hpp"
#include "screens/screen_parts.hpp"
#include "shell/program.hpp"

#include <string_view>

// The program ends inside RunGame, in order or after an error; it never comes back here. The game runs
// its own executable again to show an alert, which ends inside RunAlertBox.
int main(const int argc, char** const argv) {
    if (argc == 3 && std::string_view(argv[1]) == platform::kAlertBoxSwitch) {
        platform::RunAlertBox(argv[2]);
    }
    InstallScreenParts();
    RunGame();
}
