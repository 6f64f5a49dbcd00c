/*
 * Keeps each hook in a function-local static that is created on first use. Until a hook is
 * installed, VisualPlayer returns default info and LoadVisualVideo does nothing and never runs
 * done.
 */
#include "formats/VisualPlayer.h"

namespace {
VisualPlayerHook& hook() {
    static VisualPlayerHook h;
    return h;
}
VideoLoadHook& loadHook() {
    static VideoLoadHook h;
    return h;
}
} // namespace

void SetVisualPlayerHook(VisualPlayerHook h) { hook() = std::move(h); }

VisualPlayerInfo VisualPlayer() { return hook() ? hook()() : VisualPlayerInfo{}; }

void SetVideoLoadHook(VideoLoadHook h) { loadHook() = std::move(h); }

void LoadVisualVideo(std::function<void()> done) {
    if (loadHook()) loadHook()(std::move(done));
}
