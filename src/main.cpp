#include <cstdio>

int main() {
    std::fputs("Glassfall: the game itself is not built yet.\n", stderr);
    return 0;
}
