#include "input_record.hpp"

#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>

namespace fuzz {

namespace {

constexpr std::size_t kFirstMapping = 1 << 20;

} // namespace

InputRecord::InputRecord(const std::string& path) {
    file_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file_ < 0) {
        throw std::runtime_error("cannot open " + path);
    }
    Map(kFirstMapping);
}

InputRecord::~InputRecord() {
    ::munmap(mapped_, mapped_size_);
    ::close(file_);
}

void InputRecord::Hold(const std::uint8_t* const data, const std::size_t size) {
    if (size > mapped_size_) {
        ::munmap(mapped_, mapped_size_);
        Map(size);
    }
    // Only the pages below the file's end may be touched, so the length is set first.
    if (::ftruncate(file_, static_cast<off_t>(size)) != 0) {
        throw std::runtime_error("cannot size the input record");
    }
    if (size > 0) {
        std::memcpy(mapped_, data, size);
    }
}

void InputRecord::Clear() {
    Hold(nullptr, 0);
}

// Mapped once at a size larger than most inputs; the file's length follows each input.
void InputRecord::Map(const std::size_t size) {
    void* const mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, file_, 0);
    if (mapped == MAP_FAILED) {
        throw std::runtime_error("cannot map the input record");
    }
    mapped_ = static_cast<std::uint8_t*>(mapped);
    mapped_size_ = size;
}

} // namespace fuzz
