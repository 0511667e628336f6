#include "resources/bank_files.hpp"

#include "platform/text.hpp"

namespace {

// Where the extension's dot stands; npos when the last "." is followed by a "/" or there is none.
std::size_t ExtensionDot(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) {
        return std::string::npos;
    }
    return dot;
}

} // namespace

std::string vlBankNameOfFile(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    return platform::AsciiUpper(file.substr(0, file.find_last_of('.')));
}

std::string vlBankFilePath(const std::string& folder, const std::string& file, const std::string& ext) {
    const std::size_t dot = ExtensionDot(file);
    if (dot == std::string::npos || dot + 1 == file.size()) {
        return folder + file.substr(0, dot) + ext;
    }
    return folder + file;
}
