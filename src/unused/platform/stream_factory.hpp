#pragma once

#include "platform/file_stream.hpp"
#include "platform/stream.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// Opens the streams of one protocol, whose names are written "protocol::path".
class StreamFactory {
public:
    virtual ~StreamFactory() = default;

    // Null when the protocol serves nothing under the path, or not in that mode.
    virtual std::unique_ptr<Stream> CreateStream(const std::string& path, OpenMode mode,
                                                 TextEncoding encoding) = 0;
};

// From now on every name of the protocol opens through the factory; a second factory for the same
// protocol replaces the first.
void RegisterStreamFactory(const std::string& protocol, std::shared_ptr<StreamFactory> factory);

// Opens "protocol::path" through the protocol's factory when one is registered, and any other name as a
// file. The "littleendian::" and "utf8::" prefixes may stand in front. Null when nothing can be opened.
std::unique_ptr<Stream> OpenStream(std::string_view name, OpenMode mode);

} // namespace platform
