// The Visual Editor with the real player on a clip made for the test.
#include "controls/TimeText.h"
#include "controls/Tracker.h"
#include "platform/MediaPlayer.h"
#include "tests/support/ClipMaker.h"
#include "tests/support/FakePlayer.h"
#include "tests/visual/VisFixture.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cmath>

namespace {
constexpr int kWait = 10000;

struct VisRealPlayer : ::testing::Test {
    static void SetUpTestSuite() {
        QString error;
        clip = SharedTestClip(&error);
        ASSERT_FALSE(clip.isEmpty()) << error.toStdString();
    }
    void SetUp() override {
        if (clip.isEmpty()) GTEST_SKIP() << "no test clip";
        SetMediaPlayerFactory({});
        h = std::make_unique<VisHost>(2); // 0-1500, 2000-3500
        InstallFakePlayers();
    }
    // Opened as the main window opens a video.
    void open() {
        MediaPlayer* player = h->vis->Player;
        QSignalSpy done(player, &MediaPlayer::OpenFinished);
        player->setFileName(clip);
        ASSERT_TRUE(done.wait(kWait));
        ASSERT_EQ(player->FileName(), clip) << player->ErrorText().toStdString();
        player->Play();
        player->Pause();
        player->setCurrentPosition(h->cTime.value() / 1000.0);
    }
    static qint32 ms(double seconds) { return qint32(std::nearbyint(seconds * 1000)); }
    static inline QString clip;
    std::unique_ptr<VisHost> h;
};
} // namespace

TEST_F(VisRealPlayer, OpensPlaysFollowsAndPauses) {
    frmVis& vis = *h->vis;
    MediaPlayer* player = vis.Player;
    ASSERT_EQ(qobject_cast<FakePlayer*>(player), nullptr);
    vis.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vis));

    open();
    EXPECT_NEAR(vis.tTrack->Max(), 2000, 50);
    EXPECT_FALSE(vis.bPlaying);

    // Playing: the timer carries the play time, the slider and the selection along.
    vis.btPlayState->click();
    EXPECT_TRUE(vis.bPlaying);
    EXPECT_TRUE(vis.Synchro->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return h->cTime.value() >= 300; }, kWait));
    EXPECT_EQ(vis.tTrack->value(), h->cTime.value());
    EXPECT_EQ(vis.txtTime->lTime(), h->cTime.value());
    EXPECT_EQ(h->sel.value(), 0);
    EXPECT_FALSE(vis.txtSub->isEnabled());

    vis.btPlayState->click();
    EXPECT_FALSE(vis.bPlaying);
    EXPECT_FALSE(vis.Synchro->isActive());
    EXPECT_EQ(player->PlayState(), MediaPlayer::Paused);
    // The play time is where it halted, not the last refresh.
    EXPECT_EQ(h->cTime.value(), ms(player->CurrentPosition()));
    const qint32 last = h->cTime.value();
    QMetaObject::invokeMethod(&vis, "Synchro_Timer");
    EXPECT_EQ(h->cTime.value(), last);

    // Halted, the play time drives the player: a seek that the player confirms.
    QSignalSpy moved(player, &MediaPlayer::PositionChange);
    h->cTime.setValue(1700);
    ASSERT_TRUE(moved.wait(kWait));
    EXPECT_NEAR(player->CurrentPosition(), 1.7, 0.001);
    EXPECT_EQ(h->cTime.value(), 1700);
    EXPECT_EQ(h->sel.value(), -2);

    // Played to the end: the time line gets the stop position.
    vis.btPlayState->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vis.bPlaying; }, kWait));
    EXPECT_EQ(player->PlayState(), MediaPlayer::Stopped);
    EXPECT_NEAR(h->tBar->lCurrentPosition, player->CurrentPosition() * 1000, 1);
    EXPECT_GE(h->cTime.value(), 1700);
}

// The play time is the frame on the screen: the commands that use it while the video plays take
// the player's position of that moment, and a pause the frame it halted on, whenever the last
// refresh came.
TEST_F(VisRealPlayer, PauseAndTimingCommandsTakeThePlayersPosition) {
    frmVis& vis = *h->vis;
    MediaPlayer* player = vis.Player;
    vis.Synchro->setInterval(60000); // no refresh in between
    vis.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vis));
    open();
    vis.btPlayState->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->CurrentPosition() >= 0.3; }, kWait));
    vis.btSetStart->click();
    const qint32 at = ms(player->CurrentPosition());
    EXPECT_EQ(h->cTime.value(), at);
    ASSERT_GE(h->sel.value(), 0);
    EXPECT_EQ(h->subs.SubTimeIn(h->sel.value()), at);

    ASSERT_TRUE(QTest::qWaitFor([&] { return player->CurrentPosition() >= at / 1000.0 + 0.2; }, kWait));
    ASSERT_TRUE(vis.bPlaying);
    vis.btPlayState->click();
    EXPECT_EQ(player->PlayState(), MediaPlayer::Paused);
    EXPECT_EQ(h->cTime.value(), ms(player->CurrentPosition()));
    EXPECT_EQ(vis.txtTime->lTime(), h->cTime.value());
}
