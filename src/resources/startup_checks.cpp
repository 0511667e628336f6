/*
 * Checks at start-up that the image database, the pack items and the loading picture are there,
 * and ends the program with a message when one is not. The checks for pack items ask pakManager,
 * so it has to be made before they run. The database check reads the file into an object of its
 * own and leaves the shared imdb() alone.
 */
#include "resources/startup_checks.hpp"

#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "common/host_folders.hpp"
#include "common/resources_path.hpp"
#include "resources/imdb.hpp"
#include "resources/pak_file_manager.hpp"
#include "resources/startup_loading.hpp"

#include <algorithm>

namespace {

const std::string kDatabaseFile = "imdb.ini";
const std::string kFontItem = "calibri.ttf";

// Being noreturn, it lets callers carry on as if the item were present; that holds only while
// ccEndProgram does not come back.
[[noreturn]] void Missing(const std::string& message) {
    ccRunTimeError(message, 1);
    ccEndProgram();
}

std::string DatabaseProblem(const int result, const std::string& path, const int line) {
    const std::string where = " at line " + std::to_string(line) + " of " + path;
    switch (result) {
    case VLIMDB::IMDB_ERROR_IMDBFILE_NOT_FOUND:
        return "Error: did not find the file " + path;
    case VLIMDB::IMDB_ERROR_NO_IMAGES_IN_IMDB_FILE:
        return "Error: no image entries in " + path;
    case VLIMDB::IMDB_ERROR_WHILE_READING_IMAGES:
        return "Error: the image entry" + where + " could not be read";
    default:
        return "Error: the animation" + where + " could not be read";
    }
}

void RequirePackItem(const std::string& name) {
    // Testing the manager first turns a check that runs before pakManager is made into the same
    // fatal message, not a null access.
    if (!pakManager() || !pakManager()->GetItem(name)) {
        Missing("Error: did not find '" + name + "' in the resources of " + ResourcesPath());
    }
}

} // namespace

const std::vector<std::string>& vlRequiredDatabaseImages() {
    // Built once, on the first call. The loader's list repeats names such as
    // "levelBallWallRight.png"; the search keeps the first and skips the second, so the order of
    // first requests is preserved.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const std::string& name : vlStartupDatabaseImages()) {
            if (std::find(all.begin(), all.end(), name) == all.end()) {
                all.push_back(name);
            }
        }
        // The in-game screen's menu bar; everything else the play field and the level list ask for, the
        // loader asks for too.
        all.push_back("topmenu.png");
        return all;
    }();
    return names;
}

int vlCheckImageDatabase() {
    const std::string path = ResourcesPath() + kDatabaseFile;
    VLIMDB database;
    // Init takes the bare file name; path only serves the messages. The line number is used just
    // for entries that could not be read.
    if (const int result = database.Init(kDatabaseFile, ""); result != VLIMDB::IMDB_OK) {
        Missing(DatabaseProblem(result, path, database.RejectedLine()));
    }
    for (const std::string& name : vlRequiredDatabaseImages()) {
        if (!database.GetImage(name)) {
            Missing("Error: the entry '" + name + "' is missing from " + path);
        }
    }
    return 0;
}

int vlCheckFontItem() {
    RequirePackItem(kFontItem);
    return 0;
}

int vlCheckPackPictures() {
    for (const std::string& name : vlPackPictureNames()) {
        RequirePackItem(name);
    }
    return 0;
}

int vlCheckLoadingPicture() {
    const std::string path = HostFolders()->ImageFolder() + "loading.png";
    if (ccFileExists(path) == 0) {
        Missing("Error: did not find the file " + path);
    }
    return 0;
}
