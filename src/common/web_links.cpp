#include "common/web_links.hpp"

#include "common/file_helpers.hpp"
#include "common/host_display.hpp"
#include "common/host_folders.hpp"
#include "platform/system.hpp"

#include <stdexcept>

std::function<void()> ccCloseDisplayHook;
std::function<void(int saveProfile)> ccShutdownHook;
std::function<void(const std::string& page)> vlOpenPageHook = platform::OpenLocalPage;

namespace {

bool InFullScreen() {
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
    if (!ccCloseDisplayHook) {
        throw std::logic_error("Cannot leave full screen for the browser: no ccCloseDisplayHook installed");
    }
    ccCloseDisplayHook();
}

void Shutdown() {
    if (!ccShutdownHook) {
        throw std::logic_error("Cannot end the game after opening the browser: no ccShutdownHook installed");
    }
    ccShutdownHook(1);
}

void OpenPage(const std::string& page) {
    if (vlOpenPageHook) {
        vlOpenPageHook(page);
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
