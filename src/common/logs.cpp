/*
 * Sends developer messages to the console or to a log file. Both vlLogToFile forms end in
 * vlAppendTextToFile, which opens and closes the file for each line, so no handle stays open
 * between calls.
 */
#include "common/logs.hpp"

#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "common/host_folders.hpp"
#include "platform/date_time.hpp"
#include "platform/file_stream.hpp"
#include "platform/files.hpp"
#include "platform/system.hpp"

namespace {

std::string LogPath() {
    const THostFolders* const host = HostFolders();
    return (host ? host->WritableFolder() : errorState().ccErrorPath) + "log.txt";
}

} // namespace

int vPrint(const std::string& text) {
    platform::ConsolePrint(text);
    return 0;
}

int vlLogToFile(const std::string& text) {
    const std::tm now = platform::LocalTimeNow();
    vlAppendTextToFile(LogPath(),
                       "[" + platform::DateText(now) + " " + platform::TimeText(now) + "] " + text);
    return 1;
}

int vlLogToFile(const std::exception& error) {
    // A run-time error has its own reported text, which ccFatalErrorText builds; other exceptions
    // are logged by what() alone, without the prefix.
    if (dynamic_cast<const TRunTimeError*>(&error) != nullptr) {
        return vlLogToFile("Exception Caught: " + ccFatalErrorText(error));
    }
    return vlLogToFile(std::string(error.what()));
}

std::string vlAppendTextToFile(const std::string& path, const std::string& line) {
    const platform::FileSharing sharing = vlFileSharingFor(path);
    // The file is made first because the open below is for updating existing content.
    if (!platform::FileExists(path) && !platform::CreateEmptyFile(path, sharing)) {
        return "";
    }
    const std::unique_ptr<platform::FileStream> file =
        platform::FileStream::Open(path, platform::OpenMode::Update, sharing);
    if (!file) {
        return "";
    }
    try {
        // Without this move to the end the new line would be written over the start of the log.
        file->Seek(file->Size());
        file->WriteLine(line);
        file->Close();
    } catch (const platform::StreamError&) {
        // A log line lost to a full disk is not worth stopping the game for.
    }
    ccShareFileOSX(path);
    return "";
}
