#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// A file that always holds the input being run, mapped into memory, so that whatever ends the process
// (a sanitizer's report, an abort, a timeout, the kernel) the input that did it is left on disk.
class InputRecord {
public:
    explicit InputRecord(const std::string& path);
    ~InputRecord();
    InputRecord(const InputRecord&) = delete;
    InputRecord& operator=(const InputRecord&) = delete;

    // Makes the file exactly these bytes.
    void Hold(const std::uint8_t* data, std::size_t size);
    // Empties the file once the runs are over, so that what is left after a clean end is no finding.
    void Clear();

private:
    void Map(std::size_t size);

    int file_ = -1;
    std::uint8_t* mapped_ = nullptr;
    std::size_t mapped_size_ = 0;
};

} // namespace fuzz
