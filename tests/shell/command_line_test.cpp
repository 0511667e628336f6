/*
 * Checks how the program's arguments become a request, and how that request is answered with text
 * on a stream and an exit status. Both tests run tables of argument lists, one looking at the
 * parsed result and the other at the complete answer.
 */
#include "shell/command_line.hpp"

#include "common/game_version.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

using Request = TCommandLineRequest;

TCommandLine Read(const std::vector<const char*>& arguments) {
    return ReadCommandLine(arguments);
}

} // namespace

TEST(CommandLine, ReadsTheRequestAndAnyArgumentNotUnderstoodOutweighsTheRest) {
    struct Case {
        std::vector<const char*> arguments;
        Request request;
        const char* refused;
    };
    // Among understood options the first one decides, so --help --version asks for the usage and
    // --version -h for the version. A later argument that is not understood still overrides them,
    // and is the one reported.
    const Case cases[] = {
        {{}, Request::Play, ""},
        {{"-h"}, Request::Usage, ""},
        {{"--help"}, Request::Usage, ""},
        {{"--version"}, Request::Version, ""},
        {{"--help", "--version"}, Request::Usage, ""},
        {{"--version", "-h"}, Request::Version, ""},
        {{"--help", "--fullscreen"}, Request::Refused, "--fullscreen"},
        {{"--Help"}, Request::Refused, "--Help"},
        {{"--help=all"}, Request::Refused, "--help=all"},
        {{"-hv"}, Request::Refused, "-hv"},
        {{"levels/001.ini"}, Request::Refused, "levels/001.ini"},
        {{""}, Request::Refused, ""},
        // The alert's switch without its message is no alert: the game must not start on it.
        {{"--glassfall-alert-box"}, Request::Refused, "--glassfall-alert-box"},
    };
    for (const Case& c : cases) {
        const TCommandLine line = Read(c.arguments);
        // The first argument may be read only when there is one.
        EXPECT_EQ(line.request, c.request) << (c.arguments.empty() ? "(none)" : c.arguments[0]);
        EXPECT_EQ(line.refused, c.refused);
    }
}

TEST(CommandLine, AnswersOnTheRightStreamWithTheRightStatus) {
    struct Case {
        std::vector<const char*> arguments;
        // No value means there is nothing to answer, as with no arguments.
        std::optional<int> status;
        const char* onOut; // a part of what standard output says, or "" for nothing
        const char* onErr;
    };
    const std::string version = "Glassfall " + std::string(GAME_VERSION) + "\n";
    const Case cases[] = {
        {{}, std::nullopt, "", ""},
        {{"--help"}, 0, "Usage: glassfall", ""},
        {{"--version"}, 0, version.c_str(), ""},
        {{"--fast"}, 2, "", "glassfall: unknown option '--fast'\nTry 'glassfall --help'"},
        {{"save.dat"}, 2, "", "glassfall: unexpected argument 'save.dat'"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(AnswerCommandLine(c.arguments, out, err), c.status);
        // Searching for an empty text succeeds in any output, so this check is what proves that a
        // stream expected to be silent was.
        EXPECT_EQ(out.str().empty(), *c.onOut == '\0') << out.str();
        EXPECT_NE(out.str().find(c.onOut), std::string::npos) << out.str();
        EXPECT_EQ(err.str().empty(), *c.onErr == '\0') << err.str();
        EXPECT_NE(err.str().find(c.onErr), std::string::npos) << err.str();
    }
}
