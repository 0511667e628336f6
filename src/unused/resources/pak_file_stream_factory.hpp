#pragma once

#include "unused/platform/stream_factory.hpp"

#include <memory>
#include <string>

class TPakFileManager;

// Read-only streams of the items of a resource name space under a protocol name: "protocol::name" opens
// the item the manager finds under that name.
class TPakFileStreamFactory : public platform::StreamFactory {
public:
    TPakFileStreamFactory(std::shared_ptr<TPakFileManager> pakMan, std::string protocol);

    // Null for a name the manager does not hold and for any mode but reading.
    std::unique_ptr<platform::Stream> CreateStream(const std::string& path, platform::OpenMode mode,
                                                   platform::TextEncoding encoding) override;

    std::shared_ptr<TPakFileManager> PakMan;
    std::string Protocoll;
};

// Makes a factory over the manager and registers it under the protocol; returns it.
std::shared_ptr<TPakFileStreamFactory> RegisterPakFileStream(std::shared_ptr<TPakFileManager> manager,
                                                             const std::string& protocol);
