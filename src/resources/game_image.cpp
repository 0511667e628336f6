/*
 * Wraps one loaded picture or frame strip and keeps its name, size and handle flag in step with
 * it. Both loads run in the same order: name from the path, picture from the loader, then GetSize,
 * MidHandle and, when the shared AutoPrecache switch is set, Precache. GetSize and MidHandle work
 * on the held picture, so they must come after it is assigned.
 */
#include "resources/game_image.hpp"

#include "common/images.hpp"
#include "platform/draw.hpp"
#include "platform/image.hpp"
#include "resources/bank_files.hpp"

int TGameImage::AutoPrecache = 0;

std::shared_ptr<TGameImage> TGameImage::Create(const std::string& path, const int flags,
                                               const int midHandle) {
    auto record = std::make_shared<TGameImage>();
    record->Load(path, flags, midHandle);
    return record;
}

std::shared_ptr<TGameImage> TGameImage::CreateAuto(const std::string& path, const int cellWidth,
                                                   const int cellHeight, const int firstCell,
                                                   const int cellCount, const int flags,
                                                   const int midHandle) {
    auto record = std::make_shared<TGameImage>();
    // A count of 1 or less takes the plain load, which ignores the cell arguments.
    if (cellCount > 1) {
        record->LoadAnim(path, cellWidth, cellHeight, firstCell, cellCount, flags, midHandle);
    } else {
        record->Load(path, flags, midHandle);
    }
    return record;
}

std::shared_ptr<TGameImage> TGameImage::CreateFromImage(std::shared_ptr<platform::Image> image,
                                                        const std::string& name, const int midHandle) {
    auto record = std::make_shared<TGameImage>();
    record->name = name;
    record->image = std::move(image);
    // AutoPrecache is not consulted on this path, so no textures are asked for here even when the
    // switch is set.
    record->GetSize();
    record->MidHandle(midHandle);
    return record;
}

int TGameImage::Load(const std::string& path, const int flags, const int midHandle) {
    name = vlBankNameOfFile(path);
    image = ccLoadBitmap(path, flags);
    GetSize();
    MidHandle(midHandle);
    if (AutoPrecache != 0) {
        Precache();
    }
    return 0;
}

int TGameImage::LoadAnim(const std::string& path, const int cellWidth, const int cellHeight,
                         const int firstCell, const int cellCount, const int flags, const int midHandle) {
    name = vlBankNameOfFile(path);
    image = ccLoadAnimBitmap(path, cellWidth, cellHeight, firstCell, cellCount, flags);
    GetSize();
    MidHandle(midHandle);
    if (AutoPrecache != 0) {
        Precache();
    }
    return 0;
}

int TGameImage::GetSize() {
    if (!image) {
        return 0;
    }
    w = image->Width();
    h = image->Height();
    // The halving is done on integers before the cast, so a width of 33 gives 16.0 and not 16.5.
    w2 = float(w / 2);
    h2 = float(h / 2);
    return 0;
}

int TGameImage::MidHandle(const int flag) {
    midhandled = flag != 0 ? 1 : 0;
    ccMidhandle(image.get(), midhandled);
    return 0;
}

int TGameImage::Draw(const float x, const float y) const {
    if (image) {
        platform::DrawImage(*image, x, y, 0);
    }
    return 0;
}

int TGameImage::Precache() const {
    return ccCreateFrames(image.get());
}

int TGameImage::CalcRAM() const {
    return image ? image->Width() * 4 * image->Height() * image->Frames() : 0;
}

int TGameImage::CalcVRAM() const {
    // Each side is rounded up before multiplying: a single frame of 100 by 60 counts as 128 * 4 *
    // 64 = 32768 bytes, against 24000 in CalcRAM.
    return image ? ccPow2Size(image->Width()) * 4 * ccPow2Size(image->Height()) * image->Frames() : 0;
}
