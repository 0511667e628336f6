#include "platform/alert_box.hpp"
#include "screens/screen_parts.hpp"
#include "shell/command_line.hpp"
#include "shell/program.hpp"

#include <iostream>
#include <span>

// The program ends inside RunGame, in order or after an error; it never comes back here. The game runs
// its own executable again to show an alert, which ends inside RunAlertBox. Asked only for its usage or
// its version, or given what it does not understand, it answers and ends before it starts.
int main(const int argc, char** const argv) {
    platform::RunAlertBoxWhenAsked(argc, argv);
    const std::span<const char* const> arguments(argv + 1, argv + argc);
    if (const std::optional<int> status = AnswerCommandLine(arguments, std::cout, std::cerr)) {
        return *status;
    }
    InstallScreenParts();
    RunGame();
}
