#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Stream;
}

// Opens an item of the resource name space (packs and loose resource files) by name; null when the name
// space holds no such item.
using TResourceOpener = std::function<std::unique_ptr<platform::Stream>(const std::string& name)>;

// How the loaders that read "from the pack" reach the resource name space. Start-up points it at the
// name space once that exists; until then every item is absent.
TResourceOpener& vlResourceOpener();

// The item through vlResourceOpener; null when it is absent or no opener is set.
std::unique_ptr<platform::Stream> vlOpenResource(const std::string& name);
// A data file read "from the pack" or not: from-pack flag 0 opens the loose file at the path (see
// ccLoadFile); otherwise the named item, whose absence is fatal: "Could not read file '" + name + "'".
std::unique_ptr<platform::Stream> vlOpenDataFile(const std::string& path, const std::string& name,
                                                 int fromPack);
