#pragma once

#include <sys/resource.h>

#include <csignal>

// While it lives, every write of file content in this process fails as on a full disk (the size limit is
// no bytes), whoever runs the test: root writes in every folder, but not past the limit.
class RefusedWrites {
public:
    RefusedWrites() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~RefusedWrites() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedSignal_);
    }
    RefusedWrites(const RefusedWrites&) = delete;
    RefusedWrites& operator=(const RefusedWrites&) = delete;

private:
    rlimit saved_{};
    void (*savedSignal_)(int) = SIG_DFL;
};
