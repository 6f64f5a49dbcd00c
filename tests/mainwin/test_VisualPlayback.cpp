// The Visual Editor's playback as the main window drives it: the play state across the
// listing's mouse actions, and a second video loaded over the first.
#include "controls/SubListing.h"
#include "controls/Tracker.h"
#include "controls/timeBar.h"
#include "mainwin/frmMain.h"
#include "model/clsSubs.h"
#include "model/clsTime.h"
#include "tests/support/FakePlayer.h"
#include "tests/support/Scripted.h"
#include "visual/frmVis.h"

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
struct Playback : ::testing::Test {
    frmMain m;
    frmVis* vis = m.Vis();
    FakePlayer* player = qobject_cast<FakePlayer*>(m.Vis()->Player);

    void SetUp() override {
        ASSERT_NE(player, nullptr);
        for (int i = 0; i < 3; ++i)
            m.cSubs->AddSub(QStringLiteral("Sub %1").arg(i), 1000 + 20000 * i, 3000 + 20000 * i);
    }
    void loadVideo(const QString& path, double seconds) {
        player->duration = seconds;
        Dialogs().expectOpen(path);
        m.mnuVideo->trigger();
        settle();
    }
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
};
} // namespace

TEST_F(Playback, AVideoThatEndedDuringAListingActionIsNotPlayingAfterwards) {
    loadVideo(QStringLiteral("/videos/film.avi"), 60);
    player->Play();
    ASSERT_TRUE(vis->bPlaying);
    // The video ends while the listing's marker menu is open.
    emit m.picListing->ReqSave();
    player->reachEnd();
    emit m.picListing->ReqRestore();
    EXPECT_FALSE(vis->bPlaying);
    // Play-time changes seek the player again.
    player->calls.clear();
    m.cTime->setValue(5000);
    EXPECT_TRUE(player->calls.contains(QStringLiteral("CurrentPosition=5")));

    // A video still playing is playing again afterwards.
    player->Play();
    emit m.picListing->ReqSave();
    EXPECT_FALSE(vis->bPlaying);
    emit m.picListing->ReqRestore();
    EXPECT_TRUE(vis->bPlaying);
}

TEST_F(Playback, ANewVideoKeepsTheSelectionAndClampsThePlayTime) {
    loadVideo(QStringLiteral("/videos/long.avi"), 60);
    m.picListing->SelectSub(2);
    settle();
    ASSERT_EQ(m.cTime->value(), 41000);
    ASSERT_EQ(m.cSel->value(), 2);

    loadVideo(QStringLiteral("/videos/longer.avi"), 90);
    EXPECT_EQ(m.cTime->value(), 41000);
    EXPECT_EQ(m.cSel->value(), 2);
    EXPECT_DOUBLE_EQ(player->CurrentPosition(), 41.0);

    // A shorter video: the play time goes to its end; the selection stays.
    loadVideo(QStringLiteral("/videos/short.avi"), 30);
    EXPECT_EQ(m.cTime->value(), 30000);
    EXPECT_EQ(m.cSel->value(), 2);
    EXPECT_DOUBLE_EQ(player->CurrentPosition(), 30.0);
    EXPECT_EQ(vis->tTrack->Max(), 30000);
    EXPECT_EQ(m.tBar->lCurrentPosition, 30000); // the time line's play marker too
}

// The step buttons follow where the player was put after an open: at the play time, also when a
// failed open brought the old video back, and at the end of a shorter video.
TEST_F(Playback, StepButtonsFollowThePlaceAVideoOpensAt) {
    m.cTime->setValue(5000);
    loadVideo(QStringLiteral("/videos/film.avi"), 60);
    ASSERT_DOUBLE_EQ(player->CurrentPosition(), 5.0);
    EXPECT_TRUE(vis->btnSecB->isEnabled());
    EXPECT_TRUE(vis->btnSecF->isEnabled());

    player->failing << QStringLiteral("/videos/broken.avi");
    Boxes().expect(vb::OK, QStringLiteral("could not be opened"));
    loadVideo(QStringLiteral("/videos/broken.avi"), 60);
    ASSERT_EQ(player->FileName(), QStringLiteral("/videos/film.avi"));
    ASSERT_DOUBLE_EQ(player->CurrentPosition(), 5.0);
    EXPECT_TRUE(vis->btnSecB->isEnabled());

    loadVideo(QStringLiteral("/videos/short.avi"), 4);
    ASSERT_DOUBLE_EQ(player->CurrentPosition(), 4.0);
    EXPECT_TRUE(vis->btnSecB->isEnabled());
    EXPECT_FALSE(vis->btnSecF->isEnabled());
}

// While a video opens no second command reaches the player: another load, the Visual Editor's
// transport and close, a wizard that would play it. What follows the open comes once it has.
TEST_F(Playback, WhileAVideoOpensItsCommandsWait) {
    m.cTime->setValue(5000);
    player->duration = 60;
    m.setWizardFor(Tool::Shift, true);
    player->calls.clear();
    Dialogs().expectOpen(QStringLiteral("/videos/film.avi"));
    m.mnuVideo->trigger();
    ASSERT_TRUE(player->Opening());
    EXPECT_TRUE(m.VideoOpening());
    // Unexpected dialogs and forms fail the test: these are refused.
    m.mnuVideo->trigger();
    m.mnuVisual->trigger();
    m.mnuShift->trigger();
    EXPECT_FALSE(vis->btPlayState->isEnabled());
    EXPECT_FALSE(vis->mnuOpen->isEnabled());
    EXPECT_FALSE(vis->mnuClos->isEnabled());
    EXPECT_EQ(player->calls, QStringList{QStringLiteral("FileName=/videos/film.avi")});
    EXPECT_FALSE(vis->isVisible());

    settle();
    EXPECT_FALSE(m.VideoOpening());
    EXPECT_TRUE(vis->isVisible());
    EXPECT_TRUE(vis->btPlayState->isEnabled());
    EXPECT_TRUE(vis->mnuClos->isEnabled());
    EXPECT_EQ(player->calls, (QStringList{QStringLiteral("FileName=/videos/film.avi"), QStringLiteral("Play"),
                                          QStringLiteral("Pause"), QStringLiteral("CurrentPosition=5")}));
}
