/*
 * Files pictures under upper-case names, so lookups work whatever case the caller uses. The
 * loaders build a TGameImage and finish with Insert; SetPath has to come before them, because they
 * put Path in front of the file name. Find can stop the program on a missing name, while
 * FindTImage goes straight to the map and gives null.
 */
#include "resources/image_bank.hpp"

#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "platform/text.hpp"
#include "resources/bank_files.hpp"

int TImageBank::SetPath(const std::string& folder) {
    Path = ccAddSlash(folder);
    return 0;
}

int TImageBank::Load(const std::string& file, const std::string& name, const int flags, const int midHandle) {
    auto record = TGameImage::Create(vlBankFilePath(Path, file, Ext), flags, midHandle);
    if (!name.empty()) {
        // Set before Insert, so that the record's own name and its key in the map stay the same.
        record->name = platform::AsciiUpper(name);
    }
    Insert(record->name, record);
    return 0;
}

int TImageBank::LoadNoMid(const std::string& file, const std::string& name, const int flags) {
    return Load(file, name, flags, 0);
}

int TImageBank::LoadAnim(const std::string& file, const int cellWidth, const int cellHeight,
                         const int firstCell, const int cellCount, const int flags, const int midHandle) {
    auto record = std::make_shared<TGameImage>();
    // Ext is added whatever the name looks like, so it must come without an extension: with
    // ".png", "Balls" reads Balls.png, but "Balls.png" would ask for Balls.png.png.
    record->LoadAnim(Path + file + Ext, cellWidth, cellHeight, firstCell, cellCount, flags, midHandle);
    Insert(record->name, record);
    return 0;
}

std::shared_ptr<TGameImage> TImageBank::Find(const std::string& name) const {
    const std::string key = platform::AsciiUpper(name);
    // The map's Find is named outright, as a plain Find would call this method again without end.
    std::shared_ptr<TGameImage> record = Map::Find(key);
    if (!record && ShowErrors() != 0) {
        ccRunTimeError("Image '" + key + "' was Not found in the ImageBank", 1);
        ccEndProgram();
    }
    return record;
}

std::shared_ptr<platform::Image> TImageBank::FindTImage(const std::string& name) const {
    const std::shared_ptr<TGameImage> record = Map::Find(platform::AsciiUpper(name));
    return record ? record->image : nullptr;
}

int TImageBank::Precache() const {
    for (const auto& [key, record] : *this) {
        record->Precache();
    }
    return 0;
}

int TImageBank::CalcRAM() const {
    int bytes = 0;
    for (const auto& [key, record] : *this) {
        bytes += record->CalcRAM();
    }
    // Divides once, after summing, so small pictures still count: three of 600 bytes give 1800 /
    // 1024 = 1, not 0.
    return bytes / 1024;
}

int TImageBank::CalcVRAM() const {
    int bytes = 0;
    for (const auto& [key, record] : *this) {
        bytes += record->CalcVRAM();
    }
    return bytes / 1024;
}

int AddToImageBank(std::shared_ptr<platform::Image> image, const std::string& name, const int midHandle,
                   TImageBank* bank) {
    // A picture its source could not give must never reach the drawing layer as an empty entry.
    if (!image) {
        ccRunTimeError("Error loading bitmap " + name, 1);
        ccEndProgram();
    }
    const std::string key = platform::AsciiUpper(name);
    // With a null bank the shared one is dereferenced, so it must already exist.
    TImageBank& target = bank ? *bank : *images();
    target.Insert(key, TGameImage::CreateFromImage(std::move(image), key, midHandle));
    return 0;
}
