#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace lanternfall {

/// Discards the standard error while it lives. Drivers that look for a device complain of each one that they do
/// not find, which would bury the one line that tells the player what is wrong.
class MutedErrors {
public:
    MutedErrors() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedErrors() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;

private:
    int saved_;
};

}  // namespace lanternfall
