#pragma once

#include "platform/file_sharing.hpp"
#include "platform/stream.hpp"

#include <cstdio>
#include <memory>

namespace platform {

enum class OpenMode {
    Read,   // an existing file
    Write,  // created, or emptied when it exists
    Update, // an existing file, read and written from its start
};

// A file on disk read and written as a stream.
class FileStream : public Stream {
public:
    // `name` may carry the "littleendian::" and "utf8::" prefixes. Null when the file cannot be opened (a
    // folder cannot be opened as a file). A shared file written here is readable and writable by all and is
    // never reached through a symbolic link.
    static std::unique_ptr<FileStream> Open(std::string_view name, OpenMode mode,
                                            FileSharing sharing = FileSharing::PerUser);
    ~FileStream() override;

    std::size_t ReadSome(std::span<std::uint8_t> into) override;
    void WriteAll(std::span<const std::uint8_t> bytes) override;
    std::int64_t Position() const override { return position_; }
    std::int64_t Size() const override { return size_; }
    bool Seek(std::int64_t position) override;

    // Writes out what is buffered and closes the file; throws StreamError when that fails (a full disk).
    // Closing an already closed stream does nothing.
    void Close();

private:
    FileStream(std::FILE* file, std::int64_t size, TextEncoding encoding);
    void SwitchDirection(bool writing);

    std::FILE* file_;
    std::int64_t position_ = 0;
    std::int64_t size_;
    bool writing_ = false;
};

} // namespace platform
