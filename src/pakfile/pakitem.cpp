/*
 * Turns the raw bytes of one resource into text, streams, pictures, fonts or sounds. The work is
 * done by the platform decoders; the accessors only pass Data on, either as the shared pointer or
 * as a plain reference to the bytes. Nothing decoded is kept here, so a repeated call does the
 * work again.
 */
#include "pakfile/pakitem.hpp"

#include "platform/audio.hpp"
#include "platform/audio_decode.hpp"
#include "platform/font.hpp"
#include "platform/image.hpp"
#include "platform/image_file.hpp"
#include "platform/memory_stream.hpp"
#include "platform/text.hpp"

#include <string_view>

namespace {

// A view without a copy: it is valid only while the bytes live, and both callers use it within one
// expression.
std::string_view AsChars(const TPakItem::Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

// An empty buffer instead of a null pointer, since the accessors dereference Data without
// checking.
TPakItem::TPakItem() : Data(std::make_shared<const Bytes>()) {}

TPakItem::TPakItem(std::string name, const int varType, Bytes data)
    : Name(std::move(name)), VarType(varType), Data(std::make_shared<const Bytes>(std::move(data))) {}

std::unique_ptr<platform::MemoryStream> TPakItem::GetBank() const {
    return std::make_unique<platform::MemoryStream>(Data);
}

std::string TPakItem::GetString() const {
    return platform::Latin1ToUtf8(AsChars(*Data));
}

std::unique_ptr<platform::Stream> TPakItem::GetStream() const {
    // The same bank as GetBank, returned as its base type.
    return GetBank();
}

std::string TPakItem::GetText() const {
    return platform::TextFromBytes(AsChars(*Data));
}

std::unique_ptr<platform::Pixmap> TPakItem::GetPixmap() const {
    std::optional<platform::Pixmap> pixmap = platform::DecodePixmap(*Data);
    // Moves the decoded picture to the heap; a failed decode becomes null.
    return pixmap ? std::make_unique<platform::Pixmap>(std::move(*pixmap)) : nullptr;
}

std::shared_ptr<platform::Image> TPakItem::GetImage(const int flags) const {
    return platform::Image::CreateFromFile(Data, 1, flags);
}

std::shared_ptr<platform::Image> TPakItem::GetAnimImage(const int cellWidth, const int cellHeight,
                                                        const int firstCell, const int cellCount,
                                                        const int flags) const {
    return platform::Image::CreateCellsFromFile(Data, cellWidth, cellHeight, firstCell, cellCount, flags);
}

std::shared_ptr<platform::TrueTypeFont> TPakItem::GetImageFont(const int size, const int style) const {
    // Without bytes there is no font to open, so the loader is not called.
    if (Data->empty())
        return nullptr;
    // Every size opened from the item reads the item's own bytes, which it holds for its whole life.
    return platform::LoadTrueTypeFont(Data, size, style);
}

std::shared_ptr<platform::Sound> TPakItem::GetSound(const int flags) const {
    return platform::LoadSoundFromMemory(*Data, flags);
}

std::unique_ptr<platform::SoundData> TPakItem::GetAudioSample() const {
    std::optional<platform::SoundData> sound = platform::DecodeSound(*Data);
    // As in GetPixmap, a failed decode becomes null.
    return sound ? std::make_unique<platform::SoundData>(std::move(*sound)) : nullptr;
}
