// While the object lives, no file this process (or a program it starts) writes can grow past a
// size: the write that would fails with the system's reason, as on a full disk, instead of the
// signal that would end the process.
#pragma once

#include <csignal>
#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool ready() const { return limited_; }

private:
    rlimit old_{};
    bool limited_ = false;
    void (*oldSignal_)(int) = SIG_ERR;
};
