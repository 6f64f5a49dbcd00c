/*
 * Covers how the main window wires the Visual Editor to a video: loading through the Visual and
 * Video commands, showing and hiding the editor, passing the listing's save, restore and pause
 * requests to the player, and what is kept when an open fails. Each test builds its own frmMain,
 * whose Visual Editor holds a FakePlayer. The expected file dialog and message box are scripted
 * before a command is triggered, and loaded() is awaited before any check, because the open
 * finishes in the background. The last test checks that the row editor turns read-only while the
 * video plays and takes typing again once it is paused.
 */
#include "controls/SubListing.h"
#include "controls/Tracker.h"
#include "formats/VisualPlayer.h"
#include "mainwin/frmMain.h"
#include "model/clsSubs.h"
#include "model/clsTime.h"
#include "tests/support/FakePlayer.h"
#include "tests/support/Scripted.h"
#include "visual/frmSettingsV.h"
#include "visual/frmVis.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {
// A video opens in the background: what follows the open comes once it has.
bool loaded(frmMain& m) {
    // qWaitFor keeps processing events until VideoOpening turns false, giving up after 5000 ms. It
    // then returns false, so the callers' ASSERT_TRUE stops the test instead of checking a
    // half-opened state.
    return QTest::qWaitFor([&] { return !m.VideoOpening(); }, 5000);
}
} // namespace

TEST(VisualWiring, LoadShowHideAndForward) {
    frmMain m;
    frmVis* vis = m.Vis();
    ASSERT_NE(vis, nullptr);
    auto* player = qobject_cast<FakePlayer*>(vis->Player);
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(vis->isVisible());
    // 70000 ms lies past the 60 s video, so the open clamps the player to 60.0 s and the slider to
    // 60000 ms, as checked below.
    m.cTime->setValue(70000); // past the 60 s video
    Dialogs().expectOpen(QStringLiteral("/videos/film.avi"));
    m.mnuVisual->trigger();
    ASSERT_TRUE(loaded(m));
    EXPECT_TRUE(vis->isVisible());
    EXPECT_EQ(vis->windowTitle(), QStringLiteral("film.avi - Lumerin Visual Editor"));
    // Button 1 of ShowHideBar is checked exactly while the Visual Editor is shown.
    EXPECT_TRUE(frmMain::Button(m.ShowHideBar, 1)->isChecked());
    EXPECT_DOUBLE_EQ(player->CurrentPosition(), 60.0); // at the video's end
    EXPECT_NE(vis->findChild<frmSettingsV*>(), nullptr);
    EXPECT_EQ(vis->tTrack->value(), 60000); // the slider keeps within the video
    // A newly constructed VisualPlayer carries the opened file's name, so the name outlives this
    // window's own player.
    EXPECT_EQ(VisualPlayer().fileName, QStringLiteral("/videos/film.avi"));
    // The toolbar button never hides it; the menu command toggles it.
    frmMain::Button(m.ShowHideBar, 1)->trigger();
    EXPECT_TRUE(vis->isVisible());
    m.mnuVisual->trigger();
    EXPECT_FALSE(vis->isVisible());
    EXPECT_FALSE(frmMain::Button(m.ShowHideBar, 1)->isChecked());
    // The listing's requests reach the player only while a video is loaded.
    player->Play();
    // The editor is hidden, but a video is still loaded. ReqSave therefore pauses playback, and
    // ReqRestore resumes it because the video was playing when saved.
    emit m.picListing->ReqSave();
    EXPECT_FALSE(vis->bPlaying);
    emit m.picListing->ReqRestore();
    EXPECT_TRUE(vis->bPlaying);
    emit m.picListing->ReqPause();
    EXPECT_EQ(player->PlayState(), MediaPlayer::Paused);
    // Cancel leaves everything as it was.
    Dialogs().expectCancel(QStringLiteral("open"));
    // The dialog is scripted to be cancelled, so the player keeps film.avi.
    m.mnuVideo->trigger();
    EXPECT_EQ(player->FileName(), QStringLiteral("/videos/film.avi"));
}

TEST(VisualWiring, VideoThatFailsToOpenIsToldAndChangesNothing) {
    frmMain m;
    frmVis* vis = m.Vis();
    auto* player = qobject_cast<FakePlayer*>(vis->Player);
    ASSERT_NE(player, nullptr);
    // FakePlayer refuses to open any path in failing.
    player->failing << QStringLiteral("/videos/broken.avi");
    const QString folder = m.MovieFolder();
    const QString caption = vis->windowTitle();
    Dialogs().expectOpen(QStringLiteral("/videos/broken.avi"));
    // The failure must be reported in a message box that is answered OK.
    Boxes().expect(vb::OK, QStringLiteral("could not be opened"));
    m.mnuVideo->trigger();
    // A failed open still ends the opening state, so loaded() returns true.
    ASSERT_TRUE(loaded(m));
    EXPECT_FALSE(vis->isVisible());
    EXPECT_EQ(vis->windowTitle(), caption);
    // The folder of a file that failed to open is not remembered.
    EXPECT_EQ(m.MovieFolder(), folder);
    EXPECT_FALSE(frmMain::Button(m.ShowHideBar, 1)->isChecked());
}

TEST(VisualWiring, AVideoThatFailsToOpenOverAnotherKeepsTheOneLoaded) {
    frmMain m;
    frmVis* vis = m.Vis();
    auto* player = qobject_cast<FakePlayer*>(vis->Player);
    ASSERT_NE(player, nullptr);
    const QString film = QStringLiteral("/videos/film.avi"), broken = QStringLiteral("/videos/broken.avi");
    player->failing << broken;
    Dialogs().expectOpen(film);
    m.mnuVisual->trigger();
    ASSERT_TRUE(loaded(m));
    m.cTime->setValue(5000);
    player->Play();
    Dialogs().expectOpen(broken);
    Boxes().expect(vb::OK, QStringLiteral("could not be opened"));
    // The broken file fails, so the player goes back to film.avi at the 5 s play time. It comes
    // back paused, not playing as before.
    m.mnuVideo->trigger();
    ASSERT_TRUE(loaded(m));
    EXPECT_EQ(player->FileName(), film);
    EXPECT_DOUBLE_EQ(player->CurrentPosition(), 5.0);
    EXPECT_EQ(player->PlayState(), MediaPlayer::Paused);
    EXPECT_TRUE(vis->isVisible());
    EXPECT_EQ(vis->windowTitle(), QStringLiteral("film.avi - Lumerin Visual Editor"));
    EXPECT_TRUE(frmMain::Button(m.ShowHideBar, 1)->isChecked());

    // When the loaded video won't open again either, the Visual Editor goes away with it.
    player->failing << film;
    Dialogs().expectOpen(broken);
    Boxes().expect(vb::OK, QStringLiteral("could not be opened"));
    // This time the open goes through the Visual Editor's own menu. Both the new video and the
    // reopened old one fail, so the player ends with no file. The editor hides, its title falls
    // back to "Visual Editor", and the toolbar button unchecks.
    vis->mnuOpen->trigger();
    ASSERT_TRUE(loaded(m));
    EXPECT_EQ(player->FileName(), QString());
    EXPECT_FALSE(vis->isVisible());
    EXPECT_EQ(vis->windowTitle(), QStringLiteral("Visual Editor"));
    EXPECT_FALSE(frmMain::Button(m.ShowHideBar, 1)->isChecked());
}

TEST(VisualWiring, TextTypedInTheListingWhileTheVideoPlaysIsNeverShownThenLost) {
    frmMain m;
    m.show();
    auto* player = qobject_cast<FakePlayer*>(m.Vis()->Player);
    ASSERT_NE(player, nullptr);
    m.cSubs->AddSub(QStringLiteral("One"), 0, 1000);
    m.cSubs->AddSub(QStringLiteral("Two"), 2000, 3000);
    Dialogs().expectOpen(QStringLiteral("/videos/film.avi"));
    m.mnuVideo->trigger();
    ASSERT_TRUE(loaded(m));
    m.picListing->SelectSub(0);
    QLineEdit* t = m.picListing->txtSubText;
    t->setFocus();
    // end(false) puts the cursor at the end without selecting, so typed letters are appended to
    // "One".
    t->end(false);
    // A key still down when playback starts is kept.
    QTest::keyPress(t, Qt::Key_A);
    player->Play();
    // The press lands before Play and the release after it, yet the "a" is still stored in the
    // subtitle.
    QTest::keyRelease(t, Qt::Key_A);
    EXPECT_EQ(m.cSubs->SubText(0), QStringLiteral("Onea"));
    // While it plays the row editor takes no typing, so it shows none.
    EXPECT_TRUE(t->isReadOnly());
    QTest::keyClicks(t, QStringLiteral("bc"));
    EXPECT_EQ(t->text(), QStringLiteral("Onea"));
    // Moving the selection away and back reloads the row editor from the subtitle. "Onea"
    // afterwards shows that the typed "bc" was neither stored nor shown.
    m.cSel->setValue(1);
    m.cSel->setValue(0);
    EXPECT_EQ(t->text(), QStringLiteral("Onea"));
    EXPECT_EQ(m.cSubs->SubText(0), QStringLiteral("Onea"));
    // Paused, it takes typing again.
    player->Pause();
    EXPECT_FALSE(t->isReadOnly());
    t->end(false);
    QTest::keyClicks(t, QStringLiteral("d"));
    EXPECT_EQ(m.cSubs->SubText(0), QStringLiteral("Onead"));
}
