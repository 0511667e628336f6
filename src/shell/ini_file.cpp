#include "shell/ini_file.hpp"

#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "common/game_values.hpp"
#include "platform/file_stream.hpp"
#include "platform/files.hpp"
#include "platform/memory_stream.hpp"
#include "platform/text.hpp"

#include <memory>
#include <stdexcept>

namespace {

std::string StreamName(const std::string& fileName) {
    return vlUseUtf8() + fileName + ".ini";
}

} // namespace

int TIniFile::Add(const std::string& name, const std::string& value) {
    platform::List<TIniLine>::Add(std::make_shared<TIniLine>(TIniLine{platform::AsciiUpper(name), value}));
    return 0;
}

int TIniFile::Load() {
    const std::unique_ptr<platform::FileStream> file =
        platform::FileStream::Open(StreamName(FileName), platform::OpenMode::Read);
    while (file && !file->Eof()) {
        const std::string text = file->ReadLine();
        const std::size_t equals = text.find('=');
        const std::string key = platform::AsciiUpper(text.substr(0, equals));
        const std::string value = equals == std::string::npos ? std::string() : text.substr(equals + 1);
        for (const std::shared_ptr<TIniLine>& line : Elements()) {
            if (line->Name == key) {
                line->Value = value;
            }
        }
    }
    return Save();
}

int TIniFile::Save() const {
    const std::string name = StreamName(FileName);
    try {
        DebugInt = 5007;
        platform::MemoryStream content(platform::TextEncoding::Utf8);
        for (const std::shared_ptr<TIniLine>& line : Elements()) {
            DebugInt = 5008;
            content.WriteLine(line->Name + "=" + line->Value);
        }
        DebugInt = 5009;
        const std::string path = FileName + ".ini";
        if (!platform::WriteFileSafely(path, content.Bytes(), vlFileSharingFor(path))) {
            // The file could not be created: the code says so, whichever step found it out.
            DebugInt = 5007;
            ccRunTimeError("Failed to save file " + name, 1);
        }
        DebugInt = 5010;
    } catch (const std::exception&) {
        // Not a TRunTimeError, so the top-level handler shows it as it stands, with its code given once.
        throw std::runtime_error("(" + std::to_string(DebugInt) + ") Failed to save the file: " + name);
    }
    return 0;
}
