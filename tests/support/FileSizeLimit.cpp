/*
 * Lowers the soft file-size limit and ignores SIGXFSZ while alive, then restores both; ready()
 * stays false when either limit call fails.
 */
#include "tests/support/FileSizeLimit.h"

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    if (getrlimit(RLIMIT_FSIZE, &old_) != 0) return;
    rlimit small = old_;
    small.rlim_cur = bytes;
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    limited_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
}

FileSizeLimit::~FileSizeLimit() {
    if (limited_) setrlimit(RLIMIT_FSIZE, &old_);
    if (oldSignal_ != SIG_ERR) std::signal(SIGXFSZ, oldSignal_);
}
