/*
 * Serves the items of a TPakFileManager as streams. RegisterPakFileStream enters a factory in the
 * shared registry; from then on OpenStream cuts off the protocol and hands the rest of the name to
 * CreateStream, which asks the manager for the item.
 */
#include "unused/resources/pak_file_stream_factory.hpp"

#include "pakfile/pakitem.hpp"
#include "platform/memory_stream.hpp"
#include "resources/pak_file_manager.hpp"

TPakFileStreamFactory::TPakFileStreamFactory(std::shared_ptr<TPakFileManager> pakMan, std::string protocol)
    : PakMan(std::move(pakMan)), Protocoll(std::move(protocol)) {}

std::unique_ptr<platform::Stream> TPakFileStreamFactory::CreateStream(const std::string& path,
                                                                      const platform::OpenMode mode,
                                                                      const platform::TextEncoding encoding) {
    // Without a manager every name counts as not found.
    if (mode != platform::OpenMode::Read || !PakMan) {
        return nullptr;
    }
    const std::shared_ptr<TPakItem> item = PakMan->GetItem(path);
    if (!item) {
        return nullptr;
    }
    // A stream over the item's own bytes; were it written to, the write would go to a copy.
    return std::make_unique<platform::MemoryStream>(item->Data, encoding);
}

std::shared_ptr<TPakFileStreamFactory> RegisterPakFileStream(std::shared_ptr<TPakFileManager> manager,
                                                             const std::string& protocol) {
    auto factory = std::make_shared<TPakFileStreamFactory>(std::move(manager), protocol);
    // The registry shares ownership, so the protocol keeps working when the caller drops the
    // returned pointer.
    platform::RegisterStreamFactory(protocol, factory);
    return factory;
}
