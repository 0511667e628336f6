#pragma once

#include "resources/resource_opener.hpp"
#include "resources/startup_loading.hpp"

#include <memory>

class TImageBank;
class TPakFileManager;
class TSoundBank;
class VLGameText;
class VLGlobals;
class VLIMDB;

namespace platform {
class Image;
}

// Everything the resource layer loads and the ways it reaches its files, owned in one place so that a fresh
// game lets all of it go at once. Each concern's own header offers the accessor of its piece (images(),
// GameText(), ...), so that a file reading one bank includes that bank's header and never this one.
struct TResourceState {
    TResourceState();
    ~TResourceState();
    TResourceState(TResourceState&&) noexcept;
    TResourceState& operator=(TResourceState&&) noexcept;
    // Every bank let go and every hook emptied, as before start-up made them.
    void Reset();

    // The name space over the resource folder and the way the loaders reach it.
    std::unique_ptr<TPakFileManager> pakManager;
    TResourceOpener opener;
    // The image database, the banks, the text table and the tuning values.
    std::unique_ptr<VLIMDB> imdb;
    std::unique_ptr<TImageBank> images;
    std::unique_ptr<TSoundBank> sounds;
    std::unique_ptr<TSoundBank> music;
    std::unique_ptr<VLGameText> gameText;
    std::unique_ptr<VLGlobals> globals;
    // When not 0, a bank's lookup of a name it does not hold is fatal.
    int showErrors = 1;
    // The loading screen's steps and pictures; the background is the image bank's TITLESCREEN picture.
    TStartupHooks startupHooks;
    std::shared_ptr<platform::Image> loadingBackground;
    std::shared_ptr<platform::Image> loadingImage;
};

// Made on first use, as the common state is.
TResourceState& resourceState();
