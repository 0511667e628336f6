/*
 * Opens a page through a hook if one is installed, and through the platform otherwise. In full
 * screen the display is closed before the page opens; vlOpenURL then ends the game, while
 * vlOpenInstallationUrl lets it run on. The hooks for closing and ending must be installed before
 * a call made in full screen.
 */
#include "common/web_links.hpp"

#include "common/file_helpers.hpp"
#include "common/host_display.hpp"
#include "common/host_folders.hpp"
#include "platform/system.hpp"

#include <stdexcept>

namespace {

bool InFullScreen() {
    // Without a host display the game counts as windowed, so neither the close nor the shutdown
    // hook is needed.
    const THostDisplay* const host = HostDisplay();
    return host && host->IsFullScreen() != 0;
}

// A data file's path; with no resource folder set, relative to the current folder.
std::string DataFile(const std::string& name) {
    const THostFolders* const host = HostFolders();
    const std::string folder = host ? host->DataFolder() : std::string();
    return folder.empty() ? name : ccAddSlash(folder) + name;
}

void CloseDisplay() {
    // Throwing here keeps the page from opening behind a display that is still full screen.
    if (!webLinkHooks().ccCloseDisplayHook) {
        throw std::logic_error("Cannot leave full screen for the browser: no ccCloseDisplayHook installed");
    }
    webLinkHooks().ccCloseDisplayHook();
}

void Shutdown() {
    if (!webLinkHooks().ccShutdownHook) {
        throw std::logic_error("Cannot end the game after opening the browser: no ccShutdownHook installed");
    }
    webLinkHooks().ccShutdownHook(1);
}

void OpenPage(const std::string& page) {
    if (webLinkHooks().vlOpenPageHook) {
        webLinkHooks().vlOpenPageHook(page);
    } else {
        platform::OpenLocalPage(page);
    }
}

} // namespace

std::string vlInstallationPage() {
    return DataFile("data/welcome.html");
}

std::string vlVantorelWebsitePage() {
    return DataFile("data/vantorel.html");
}

int vlOpenURL(const std::string& address) {
    // Read once up front, because closing the display may change the answer and the shutdown below
    // depends on it.
    const bool fullScreen = InFullScreen();
    if (fullScreen) {
        CloseDisplay();
    }
    OpenPage(address);
    if (fullScreen) {
        Shutdown();
    }
    return 0;
}

int vlOpenVantorelWebsite() {
    return vlOpenURL(vlVantorelWebsitePage());
}

int vlOpenInstallationUrl(const int flag) {
    if (flag == 0) {
        return 0;
    }
    if (InFullScreen()) {
        CloseDisplay();
    }
    OpenPage(vlInstallationPage());
    return 0;
}
