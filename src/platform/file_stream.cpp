/*
 * Opens a path as a POSIX descriptor, wraps it in a C FILE and reads, writes and seeks through
 * that. The stream tracks position and size itself, and SwitchDirection relies on the tracked
 * position when reading turns to writing or back. A failed write throws, while a read just returns
 * a smaller count. Buffered bytes may fail to reach the disk as late as closing, so call Close to
 * learn of it; the destructor drops that result.
 */
#include "platform/file_stream.hpp"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

int OpenFlags(const OpenMode mode, const FileSharing sharing) {
    // With this flag open fails when the path's last component is a symbolic link. Read mode does
    // not use it.
    const int noFollow = sharing == FileSharing::Shared ? O_NOFOLLOW : 0;
    switch (mode) {
    case OpenMode::Read:
        return O_RDONLY | O_CLOEXEC;
    case OpenMode::Write:
        return O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | noFollow;
    case OpenMode::Update:
        return O_RDWR | O_CLOEXEC | noFollow;
    }
    return O_RDONLY | O_CLOEXEC;
}

// The mode must agree with the access OpenFlags asked for. fdopen does not empty a file for "wb";
// O_TRUNC has already done that.
const char* StdioMode(const OpenMode mode) {
    switch (mode) {
    case OpenMode::Read:
        return "rb";
    case OpenMode::Write:
        return "wb";
    case OpenMode::Update:
        return "r+b";
    }
    return "rb";
}

struct OpenFile {
    int fd = -1;
    std::int64_t size = 0;
};

// Open and prepared for the file's users; fd -1 when the path is no file that can be opened so.
OpenFile OpenDescriptor(const std::string& path, const OpenMode mode, const FileSharing sharing) {
    // The umask cuts this mode for a new file, 022 giving 0644, hence the fchmod for shared files
    // below.
    const int fd = ::open(path.c_str(), OpenFlags(mode, sharing), 0666);
    if (fd < 0)
        return {};
    struct stat info {};
    // A folder opens without error for reading, so it has to be turned away here.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return {};
    }
    // Another user's shared file keeps its mode: it was made readable and writable by all already.
    if (sharing == FileSharing::Shared && mode != OpenMode::Read)
        ::fchmod(fd, 0666);
    return {fd, std::int64_t(info.st_size)};
}

} // namespace

std::unique_ptr<FileStream> FileStream::Open(std::string_view name, const OpenMode mode,
                                             const FileSharing sharing) {
    const StreamName parsed = ParseStreamName(name);
    const OpenFile opened = OpenDescriptor(parsed.path, mode, sharing);
    if (opened.fd < 0)
        return nullptr;
    // On success the FILE owns the descriptor and fclose closes it; on failure it is still ours to
    // close.
    std::FILE* const file = ::fdopen(opened.fd, StdioMode(mode));
    if (file == nullptr) {
        ::close(opened.fd);
        return nullptr;
    }
    return std::unique_ptr<FileStream>(new FileStream(file, opened.size, parsed.encoding));
}

FileStream::FileStream(std::FILE* file, const std::int64_t size, const TextEncoding encoding)
    : Stream(encoding), file_(file), size_(size) {}

FileStream::~FileStream() {
    if (file_ != nullptr)
        std::fclose(file_);
}

void FileStream::SwitchDirection(const bool writing) {
    // The C library wants a seek between a read and a write on one file.
    if (writing != writing_)
        ::fseeko(file_, position_, SEEK_SET);
    writing_ = writing;
}

std::size_t FileStream::ReadSome(std::span<std::uint8_t> into) {
    if (file_ == nullptr || into.empty())
        return 0;
    SwitchDirection(false);
    const std::size_t count = std::fread(into.data(), 1, into.size(), file_);
    position_ += std::int64_t(count);
    return count;
}

void FileStream::WriteAll(std::span<const std::uint8_t> bytes) {
    if (file_ == nullptr)
        throw StreamError("Error writing to stream");
    SwitchDirection(true);
    const std::size_t count = std::fwrite(bytes.data(), 1, bytes.size(), file_);
    position_ += std::int64_t(count);
    // Only writing past the end grows the size: 20 bytes at 90 of 100 make it 110, at 10 it stays
    // 100.
    size_ = std::max(size_, position_);
    if (count != bytes.size())
        throw StreamError("Error writing to stream");
}

bool FileStream::Seek(const std::int64_t position) {
    // The end itself is a valid position, anything beyond it is refused.
    if (file_ == nullptr || position < 0 || position > size_ || ::fseeko(file_, position, SEEK_SET) != 0)
        return false;
    position_ = position;
    return true;
}

void FileStream::Close() {
    if (file_ == nullptr)
        return;
    std::FILE* const file = file_;
    // Cleared before fclose, which gives up the FILE even when it fails; the destructor would
    // otherwise close it again.
    file_ = nullptr;
    if (std::fclose(file) != 0)
        throw StreamError("Error writing to stream");
}

} // namespace platform
