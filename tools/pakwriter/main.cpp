/*
 * Passes the arguments after the program name to RunPakWriter and returns its exit code.
 */
#include "pak_writer.hpp"

#include <iostream>

int main(int argc, char** argv) {
    return pakwriter::RunPakWriter(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
