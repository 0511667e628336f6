#include "shell/ini_file.hpp"

#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "common/ini_line_file.hpp"
#include "common/ini_lines.hpp"
#include "common/progress_code.hpp"
#include "platform/error_text.hpp"
#include "platform/file_stream.hpp"
#include "platform/files.hpp"
#include "platform/memory_stream.hpp"
#include "platform/text.hpp"

#include <memory>
#include <stdexcept>
#include <vector>

int TIniFile::Add(const std::string& name, const std::string& value) {
    platform::List<TIniLine>::Add(std::make_shared<TIniLine>(TIniLine{platform::AsciiUpper(name), value}));
    return 0;
}

int TIniFile::Load() {
    const std::string path = FileName + ".ini";
    for (const std::string& text : vlReadIniFileLines(path).value_or(std::vector<std::string>())) {
        // Without "=" the line holds no value, and taking it would empty the key's value.
        if (text.find('=') != std::string::npos) {
            ccTakeIniValue(*this, text);
        }
    }
    return Save();
}

int TIniFile::Save() const {
    const std::string path = FileName + ".ini";
    std::string reason;
    try {
        if (!ccSaveIniLines(path, *this, DebugInt())) {
            reason = ": " + platform::LastErrorText();
            // The file could not be created: the code says so, whichever step found it out.
            DebugInt() = 5007;
            ccRunTimeError("Failed to save file " + path + reason, 1);
        }
    } catch (const std::exception&) {
        // The log of the top-level handler gives the code of the step that failed; the player reads the path
        // and, when the system gave one, the reason.
        throw TRunTimeError("Failed to save the file: " + path + reason);
    }
    return 0;
}
