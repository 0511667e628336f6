#pragma once

#include <functional>
#include <vector>

// Puts the globals it was given back to the values they held when it was made. A fixture holds one for
// each global that it sets up or that the code under test may change, so that no test sees what another
// left behind, whatever order the tests run in.
class KeptGlobals {
public:
    template <typename... T> explicit KeptGlobals(T&... globals) { (Keep(globals), ...); }
    ~KeptGlobals() {
        for (const std::function<void()>& restore : restores_) {
            restore();
        }
    }
    KeptGlobals(const KeptGlobals&) = delete;
    KeptGlobals& operator=(const KeptGlobals&) = delete;

private:
    template <typename T> void Keep(T& global) {
        restores_.push_back([&global, saved = global] { global = saved; });
    }

    std::vector<std::function<void()>> restores_;
};
