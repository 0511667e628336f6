#include "platform/audio_stream.hpp"

#include "platform/files.hpp"

#include <bit>

namespace platform {

namespace {

// A rate beyond any real recording would only make the decoder's blocks absurdly large.
constexpr long MAX_SAMPLE_RATE = 384000;

} // namespace

std::unique_ptr<VorbisStream> VorbisStream::Open(EncodedSound sound) {
    if (!sound) {
        return nullptr;
    }
    std::unique_ptr<VorbisStream> stream(new VorbisStream(std::move(sound)));
    if (!stream->OpenDecoder()) {
        return nullptr;
    }
    stream->open_ = true;
    const vorbis_info* info = ov_info(&stream->file_, -1);
    if (info == nullptr || (info->channels != 1 && info->channels != 2) || info->rate <= 0 ||
        info->rate > MAX_SAMPLE_RATE) {
        return nullptr;
    }
    stream->channels_ = info->channels;
    stream->sampleRate_ = int(info->rate);
    stream->frames_ = ov_pcm_total(&stream->file_, -1);
    return stream;
}

VorbisStream::VorbisStream(EncodedSound sound) : sound_(std::move(sound)) {
    if (sound_.Bytes()) {
        reader_.bytes = *sound_.Bytes();
    }
}

bool VorbisStream::OpenDecoder() {
    // A file is opened only when it is a plain file: a pipe would wait for a writer.
    if (!sound_.Bytes()) {
        return GetFileType(sound_.Path()) == FileType::File && ov_fopen(sound_.Path().c_str(), &file_) == 0;
    }
    return ov_open_callbacks(&reader_, &file_, nullptr, 0, VorbisMemoryCallbacks()) == 0;
}

VorbisStream::~VorbisStream() {
    // A failed open leaves nothing for ov_clear to free.
    if (open_) {
        ov_clear(&file_);
    }
}

std::size_t VorbisStream::Read(const std::span<std::uint8_t> out, const bool loop) {
    const std::size_t frameBytes = std::size_t(channels_) * 2;
    const std::span<std::uint8_t> whole = out.first(out.size() - out.size() % frameBytes);
    std::size_t filled = ReadOnce(whole);
    // The start follows the end in the same buffer, so a looping track has no gap at its seam.
    while (loop && filled < whole.size()) {
        if (ov_pcm_seek(&file_, 0) != 0) {
            break;
        }
        const std::size_t more = ReadOnce(whole.subspan(filled));
        if (more == 0) {
            break;
        }
        filled += more;
    }
    return filled;
}

// Decodes until `out` is full or the sound ends; a part in another layout counts as the end.
std::size_t VorbisStream::ReadOnce(const std::span<std::uint8_t> out) {
    constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
    std::size_t filled = 0;
    while (filled < out.size()) {
        int link = 0;
        const long got = ov_read(&file_, reinterpret_cast<char*>(out.data() + filled),
                                 int(out.size() - filled), kBigEndian, 2, 1, &link);
        if (got == OV_HOLE) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        const vorbis_info* info = ov_info(&file_, link);
        if (info == nullptr || info->channels != channels_ || info->rate != sampleRate_) {
            break;
        }
        filled += std::size_t(got);
    }
    return filled;
}

} // namespace platform
