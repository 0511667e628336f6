#include "resources/resource_opener.hpp"

#include "platform/stream.hpp"

TResourceOpener vlResourceOpener;

std::unique_ptr<platform::Stream> vlOpenResource(const std::string& name) {
    if (!vlResourceOpener) {
        return nullptr;
    }
    return vlResourceOpener(name);
}
