#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>

// What the command line asks of the game before it starts: to play, or only its usage or its version.

enum class TCommandLineRequest {
    Play,    // no argument: the game opens its window
    Usage,   // -h or --help
    Version, // --version
    Refused, // an argument the game does not know, which a start would otherwise pass over unseen
};

struct TCommandLine {
    TCommandLineRequest request = TCommandLineRequest::Play;
    std::string refused; // the first argument not understood, when the request is Refused
};

// Reads the arguments after the program's name. An argument not understood outweighs every other, so a
// mistyped option never starts the game; of --help and --version the first given holds.
TCommandLine ReadCommandLine(std::span<const char* const> arguments);

// Answers a command line that asks for more than a game: the usage or the version on `out` with status 0,
// or what was not understood on `err` with status 2. Nothing when the game is to start.
std::optional<int> AnswerCommandLine(std::span<const char* const> arguments, std::ostream& out,
                                     std::ostream& err);
