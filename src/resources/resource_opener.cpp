/*
 * Opens data either from a path through ccLoadFile or by name through the opener that has been
 * set.
 */
#include "resources/resource_opener.hpp"

#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "platform/stream.hpp"

std::unique_ptr<platform::Stream> vlOpenResource(const std::string& name) {
    // With no opener set, the result is null, as for a failed open.
    if (!vlResourceOpener()) {
        return nullptr;
    }
    return vlResourceOpener()(name);
}

std::unique_ptr<platform::Stream> vlOpenDataFile(const std::string& path, const std::string& name,
                                                 const int fromPack) {
    if (fromPack == 0) {
        return ccLoadFile(path);
    }
    std::unique_ptr<platform::Stream> stream = vlOpenResource(name);
    // A missing resource stops the program, whereas the result of ccLoadFile goes back unchecked.
    if (!stream) {
        ccRunTimeError("Could not read file '" + name + "'", 1);
        ccEndProgram();
    }
    return stream;
}
