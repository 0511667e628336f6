/*
 * Settles whether the program is to play or just to answer on the terminal. ReadCommandLine sorts
 * each argument through RequestOf and reduces them to one request; AnswerCommandLine prints the
 * matching text to the caller's streams and returns the exit status, or no value when the game
 * should start.
 */
#include "shell/command_line.hpp"

#include "common/game_version.hpp"

#include <ostream>
#include <string_view>

namespace {

constexpr int kWrongCommandLine = 2;

// Every option and variable here is also in the manual page, desktop/glassfall.6.
constexpr std::string_view kUsage = R"(Usage: glassfall [--help | --version]
Glassfall, a casual puzzle game: aim a cannon with the mouse and shoot
glass marbles into the hanging mass. Without an option it opens its window.

Options:
  -h, --help     print this help and end
      --version  print the game's version and end

Environment:
  GLASSFALL_RENDERER     gl draws with OpenGL, cpu on the processor; unset,
                         the game takes OpenGL where a graphics card draws it
  LIBGL_ALWAYS_SOFTWARE  when set, OpenGL counts as drawn in software, so
                         the game draws on the processor
  XDG_DATA_HOME          the folder that holds the game's own folder
                         (~/.local/share when unset)
  ALSOFT_LOGLEVEL        how much the sound library reports; unset, the game
                         keeps it quiet and says once when it plays silent

Files:
  ~/.local/share/Vantorel Games/Glassfall/
      settings, config, each player's progress in profiles/, ErrorLog.txt
  /var/games/Vantorel Games/Glassfall/
      the same, shared by the players of the machine once an administrator
      has made it
  ../share/games/glassfall/ (beside the program's folder)
      the game's data and levels, read only

The manual page, man glassfall, says more: the controls, the files and the
exit status.
)";

// The comparison is exact, so "-help", "--HELP" and an empty argument are all refused. Play is
// never returned, as it stands for a line without arguments.
TCommandLineRequest RequestOf(const std::string_view argument) {
    if (argument == "-h" || argument == "--help") {
        return TCommandLineRequest::Usage;
    }
    if (argument == "--version") {
        return TCommandLineRequest::Version;
    }
    return TCommandLineRequest::Refused;
}

void SayRefused(const std::string& argument, std::ostream& err) {
    // A leading dash marks a mistyped option, and a lone "-" counts as one; anything else is taken
    // for a file name.
    if (argument.starts_with('-')) {
        err << "glassfall: unknown option '" << argument << "'\n";
    } else {
        err << "glassfall: unexpected argument '" << argument << "': the game opens no file\n";
    }
    err << "Try 'glassfall --help' for the options.\n";
}

} // namespace

TCommandLine ReadCommandLine(const std::span<const char* const> arguments) {
    TCommandLine line;
    for (const char* const argument : arguments) {
        const TCommandLineRequest request = RequestOf(argument);
        if (request == TCommandLineRequest::Refused) {
            // Returning at once drops whatever was accepted before: "--help --foo" is refused
            // because of "--foo".
            return {request, argument};
        }
        // Play still standing means no option has been accepted yet. In "--version --help" the
        // second is checked but does not replace the first.
        if (line.request == TCommandLineRequest::Play) {
            line.request = request;
        }
    }
    return line;
}

std::optional<int> AnswerCommandLine(const std::span<const char* const> arguments, std::ostream& out,
                                     std::ostream& err) {
    const TCommandLine line = ReadCommandLine(arguments);
    switch (line.request) {
    case TCommandLineRequest::Play:
        return std::nullopt;
    case TCommandLineRequest::Usage:
        out << kUsage;
        return 0;
    case TCommandLineRequest::Version:
        out << "Glassfall " << GAME_VERSION << '\n';
        return 0;
    case TCommandLineRequest::Refused:
        SayRefused(line.refused, err);
        return kWrongCommandLine;
    }
    // Each request named in the enum has returned above; this covers the path the compiler still
    // sees after the switch.
    return std::nullopt;
}
