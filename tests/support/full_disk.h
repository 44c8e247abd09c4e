#pragma once

#include <sys/resource.h>

#include <csignal>

namespace lw {

// While it lives, every write of a byte to a file fails as it does on a full disk, whichever folder the file is in;
// the files already there stay as they are and can be read.
class FullDisk {
public:
    FullDisk() : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit none{0, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit limit{};
    void (*oldHandler)(int);
};

} // namespace lw
