/*
 * Scripts a media player: opens and seeks complete from the event loop through queued finishOpen
 * and finishSeek, which tests may also call directly. openPath_ and seekPending_ mark a pending
 * open or seek, so repeated requests before the loop runs queue one completion. The overridden
 * setters and the transport calls append to calls first, and Play, Pause and Stop act only with a
 * file open. InstallFakePlayers' factory adds each fake it makes to one process-wide list.
 */
#include "tests/support/FakePlayer.h"

#include <QMetaObject>
#include <algorithm>
#include <utility>

FakePlayer::FakePlayer(QWidget* parent) : MediaPlayer(parent) {}

void FakePlayer::setFileName(const QString& path) {
    calls.append(QStringLiteral("FileName=") + path);
    const int old = state_;
    state_ = Stopped;
    fileName_.clear();
    error_.clear();
    position = 0;
    // Dropping the pending seek makes a queued finishSeek for the old file return without a
    // PositionChange.
    seekPending_ = false;
    // An open still pending already has a finishOpen queued; replacing its path lets that one call
    // open the newest file.
    const bool queued = !openPath_.isEmpty();
    openPath_ = path;
    if (!path.isEmpty() && !queued) QMetaObject::invokeMethod(this, &FakePlayer::finishOpen, Qt::QueuedConnection);
    if (old != Stopped) emit PlayStateChange(old, Stopped);
}

void FakePlayer::finishOpen() {
    if (openPath_.isEmpty()) return;
    // Clearing the pending path before the signals lets a handler's setFileName queue a fresh
    // finishOpen, and lets the check below see it.
    const QString path = std::exchange(openPath_, QString());
    if (failing.contains(path)) {
        error_ = QStringLiteral("The file could not be opened.");
        emit OpenFinished(false);
        return;
    }
    fileName_ = path;
    emit FileOpened();
    // Unless a handler opened another file meanwhile.
    if (openPath_.isEmpty() && fileName_ == path) emit OpenFinished(true);
}

void FakePlayer::setCurrentPosition(double seconds) {
    calls.append(QStringLiteral("CurrentPosition=") + QString::number(seconds));
    if (!fileName_.isEmpty()) seek(seconds);
}

void FakePlayer::seek(double seconds) {
    // Only the first seek of a burst records its start and queues finishSeek; later ones just move
    // position, e.g. seeks to 5 then 9 from 0 give one PositionChange(0, 9).
    if (!seekPending_) {
        seekFrom_ = position;
        seekPending_ = true;
        QMetaObject::invokeMethod(this, &FakePlayer::finishSeek, Qt::QueuedConnection);
    }
    position = seconds > 0 ? seconds : 0.0;
    // As the real player: a video of unknown length (0) is not held at its start.
    if (duration > 0) position = std::min(position, duration);
}

void FakePlayer::finishSeek() {
    if (!seekPending_) return;
    seekPending_ = false;
    emit PositionChange(seekFrom_, position);
}

void FakePlayer::setDisplayMode(int mode) {
    calls.append(QStringLiteral("DisplayMode=") + QString::number(mode));
    mode_ = mode;
}

void FakePlayer::setPlayState(int s) {
    if (s == state_) return;
    const int old = state_;
    state_ = s;
    emit PlayStateChange(old, s);
}

void FakePlayer::Play() {
    calls.append(QStringLiteral("Play"));
    if (!fileName_.isEmpty()) setPlayState(Playing);
}

void FakePlayer::Pause() {
    calls.append(QStringLiteral("Pause"));
    if (!fileName_.isEmpty() && state_ == Playing) setPlayState(Paused);
}

void FakePlayer::Stop() {
    calls.append(QStringLiteral("Stop"));
    if (fileName_.isEmpty()) return;
    // Position is 0 before PlayStateChange reaches handlers; the PositionChange follows from the
    // event loop.
    seek(0);
    setPlayState(Stopped);
}

void FakePlayer::reachEnd() {
    // Of unknown length, it ends where it had got to.
    if (duration > 0) position = duration;
    setPlayState(Stopped);
}

std::vector<QPointer<FakePlayer>>& FakePlayers() {
    static std::vector<QPointer<FakePlayer>> list;
    return list;
}

FakePlayer* LastFakePlayer() { return FakePlayers().empty() ? nullptr : FakePlayers().back().data(); }

void InstallFakePlayers() {
    SetMediaPlayerFactory([](QWidget* parent) -> MediaPlayer* {
        auto* p = new FakePlayer(parent);
        FakePlayers().emplace_back(p);
        return p;
    });
}
