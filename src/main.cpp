#include "screens/screen_parts.hpp"
#include "shell/program.hpp"

// The program ends inside RunGame, in order or after an error; it never comes back here.
int main() {
    InstallScreenParts();
    RunGame();
}
