/*
 * Routes stream names to registered factories through one map shared by the whole program, with
 * plain files as the fallback.
 */
#include "unused/platform/stream_factory.hpp"

#include <map>

namespace platform {

namespace {

constexpr std::string_view kProtocolEnd = "::";

std::map<std::string, std::shared_ptr<StreamFactory>, std::less<>>& Factories() {
    // Built on first use, so a factory can be registered even during static initialisation.
    static std::map<std::string, std::shared_ptr<StreamFactory>, std::less<>> factories;
    return factories;
}

} // namespace

void RegisterStreamFactory(const std::string& protocol, std::shared_ptr<StreamFactory> factory) {
    Factories()[protocol] = std::move(factory);
}

std::unique_ptr<Stream> OpenStream(const std::string_view name, const OpenMode mode) {
    const StreamName parsed = ParseStreamName(name);
    // For "pak::a/b.txt" the end is 3: the key is "pak" and the factory gets "a/b.txt". A null
    // from the factory is returned as it is, without trying a file.
    const std::size_t end = parsed.path.find(kProtocolEnd);
    if (end != std::string::npos) {
        const auto factory = Factories().find(std::string_view(parsed.path).substr(0, end));
        if (factory != Factories().end()) {
            return factory->second->CreateStream(parsed.path.substr(end + kProtocolEnd.size()), mode,
                                                 parsed.encoding);
        }
    }
    return FileStream::Open(name, mode);
}

} // namespace platform
