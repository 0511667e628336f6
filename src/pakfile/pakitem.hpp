#pragma once

#include "pakfile/pakconsts.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Image;
class MemoryStream;
class Pixmap;
class Sound;
class Stream;
class TrueTypeFont;
struct SoundData;
} // namespace platform

// One named resource held whole in memory, a pack item or a loose file, handed out decoded as whatever the
// caller asks for. Every accessor decodes afresh from Data and never changes it.
class TPakItem {
public:
    using Bytes = std::vector<std::uint8_t>;

    TPakItem();
    TPakItem(std::string name, int varType, Bytes data);

    // Data itself, shared.
    std::shared_ptr<const Bytes> GetBinary() const { return Data; }
    // A memory bank over Data; a write goes to a copy.
    std::unique_ptr<platform::MemoryStream> GetBank() const;
    // One character per byte (Latin-1).
    std::string GetString() const;
    std::unique_ptr<platform::Stream> GetStream() const;
    // Honours a UTF-8 or UTF-16 byte-order mark; without one the bytes are taken as they are.
    std::string GetText() const;
    // Null for anything but a PNG or JPEG picture.
    std::unique_ptr<platform::Pixmap> GetPixmap() const;
    // flags -1: the drawing layer's defaults. The handle follows the layer's automatic mid-handle setting.
    std::shared_ptr<platform::Image> GetImage(int flags) const;
    std::shared_ptr<platform::Image> GetAnimImage(int cellWidth, int cellHeight, int firstCell, int cellCount,
                                                  int flags) const;
    // At `size` pixels or the largest smaller size the face accepts; null when no font can be made.
    std::shared_ptr<platform::TrueTypeFont> GetImageFont(int size, int style) const;
    // WAV or Ogg Vorbis; null when it does not decode.
    std::shared_ptr<platform::Sound> GetSound(int flags) const;
    std::unique_ptr<platform::SoundData> GetAudioSample() const;

    const std::string& ToString() const { return Name; }

    std::string Name; // as stored, case kept
    int VarType = PAK_TYPE_BINARY;
    std::shared_ptr<const Bytes> Data; // never null
};
