// The real player on libmpv. mpv decodes and times the video on its own threads; its callbacks
// only queue work to the GUI thread, where mpv's software renderer draws each frame into an
// image that this widget paints. The environment variable LUMERIN_MPV_AO chooses mpv's audio
// output ("null" plays without a sound device, as the tests do); unset, mpv picks one.
#pragma once

#include "platform/MediaPlayer.h"

#include <QElapsedTimer>
#include <QImage>
#include <atomic>
#include <cstdint>
#include <memory>

class QThread;
class QTimer;

struct mpv_handle;
struct mpv_render_context;
struct mpv_event;

class MpvPlayer : public MediaPlayer {
    Q_OBJECT
public:
    explicit MpvPlayer(QWidget* parent = nullptr);
    ~MpvPlayer() override;

    // Longest wait for a file to open; a file that takes longer counts as failed.
    static constexpr int OpenTimeoutMs = 15000;

    QString FileName() const override { return fileName_; }
    void setFileName(const QString& path) override;
    bool Opening() const override { return opening_; }
    QString ErrorText() const override { return error_; }
    double Duration() const override;
    double CurrentPosition() const override { return pos_; }
    void setCurrentPosition(double seconds) override;
    int PlayState() const override { return state_; }
    int DisplayMode() const override { return mode_; }
    void setDisplayMode(int mode) override { mode_ = mode; }
    void Play() override;
    void Pause() override;
    void Stop() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    static void onWakeup(void* self);
    static void onRenderUpdate(void* self);
    void drainEvents();
    void handleEvent(const mpv_event& e);
    void updateFrame();
    void renderFrame();
    void forgetFile();
    void setState(int s);
    void seekTo(double seconds);
    void command(std::initializer_list<const char*> args);
    void setPause(bool b);

    // Loading the library and starting mpv take up to a second: that runs on a thread of its own.
    void start();
    void started();
    void loadFile();
    void fileLoaded();
    void openFailed(const QString& why);
    bool startTried_ = false;
    std::unique_ptr<QThread> starter_;
    // Written by the starting thread, read once it has finished.
    mpv_handle* startedMpv_ = nullptr;
    QString startError_;
    mpv_handle* mpv_ = nullptr;
    mpv_render_context* render_ = nullptr;
    // Set while a wake-up is queued to the GUI thread, so that mpv's threads queue one at a time.
    std::atomic<bool> eventsQueued_{false};
    std::atomic<bool> frameQueued_{false};

    QString fileName_;
    QString error_;
    // The file being opened; its playlist entry in mpv once loading was asked for (-1 before).
    bool opening_ = false;
    // Counts the opens asked for, so that work queued for an earlier one does nothing.
    std::uint64_t openSerial_ = 0;
    bool starting_ = false;
    bool loadAsked_ = false;
    QString openPath_;
    std::int64_t openEntry_ = -1;
    bool openStarted_ = false;
    QTimer* openTimeout_ = nullptr;
    double duration_ = 0;
    double fps_ = 0;
    double pos_ = 0;
    int state_ = Stopped;
    int mode_ = Time;
    // Playback ran into the end: the next play starts again from the beginning.
    bool atEnd_ = false;
    // Seeks are numbered; lastSeek_ is the newest asked for, seekTaken_ the newest mpv has taken.
    // While one is outstanding mpv's own position reports are stale, so the asked-for position
    // stands until playback restarts there.
    std::uint64_t lastSeek_ = 0;
    std::uint64_t seekTaken_ = 0;
    bool seekPending_ = false;
    double seekFrom_ = 0;
    // Since the newest seek was taken: a restart that never comes must not freeze the position.
    QElapsedTimer takenAt_;
    QImage image_;
};
