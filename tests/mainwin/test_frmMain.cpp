/*
 * Covers frmMain: the state it starts in, including the bounds of its shared clsTime values and a
 * file named on the command line, and the band widths read from and written back to the settings
 * file. It also covers the layout of the listing and the bottom strip, the question about unsaved
 * changes on close, and how a digit pending in the row editor is stored before the document is
 * replaced or playback moves the selection. Message boxes, file dialogs and the command line are
 * scripted through the support helpers. The Visual Editor's player is a FakePlayer, moved by
 * setting its position.
 */
#include "controls/SubListing.h"
#include "controls/TimeText.h"
#include "controls/timeBar.h"
#include "mainwin/frmMain.h"
#include "mainwin/frmSettings.h"
#include "model/clsSubs.h"
#include "model/clsTime.h"
#include "platform/Unloadable.h"
#include "tests/support/FakePlayer.h"
#include "tests/support/Scripted.h"
#include "tests/support/TempDir.h"
#include "visual/frmVis.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>

TEST(MainWindowStartup, SharedValuesStartWithTheirBounds) {
    frmMain w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Untitled - Lumerin"));
    EXPECT_TRUE(w.sFile.isEmpty());
    EXPECT_FALSE(w.bChanged);
    // With no subtitles, every selection-type value starts at -2 in the range -2..0. The time
    // values below instead reach MaxTime.
    for (clsTime* t : {w.cSel, w.cSelA, w.cSelB, w.cMarkS, w.cMarkS1, w.cMarkS2}) {
        EXPECT_EQ(t->value(), -2);
        EXPECT_EQ(t->Min(), -2);
        EXPECT_EQ(t->Max(), 0);
    }
    for (clsTime* t : {w.cMarkT, w.cMarkT1, w.cMarkT2, w.cTime}) EXPECT_EQ(t->Max(), frmMain::MaxTime);
    EXPECT_EQ(w.bTime->scroller(), w.scrBar);
    EXPECT_DOUBLE_EQ(w.bTime->coefficient(), 1000.0);
    // The listing shows each line break as the ¤ character.
    EXPECT_EQ(w.picListing->NewLineChar(), QStringLiteral("\u00A4"));
    EXPECT_EQ(w.btZoom->text(), QStringLiteral("Zoom In"));
    EXPECT_EQ(w.btZoomOut->text(), QStringLiteral("Zoom Out"));
}

TEST(MainWindowStartup, SelectionBoundsFollowTheCount) {
    frmMain w;
    w.cSubs->AddSub(QStringLiteral("a"), 0, 10);
    w.cSubs->AddSub(QStringLiteral("b"), 20, 30);
    // With two subtitles, each upper bound becomes count - 1 = 1.
    for (clsTime* t : {w.cSel, w.cSelA, w.cSelB, w.cMarkS, w.cMarkS1, w.cMarkS2}) EXPECT_EQ(t->Max(), 1);
    w.cSel->setValue(1);
    // The Clear runs with events off, so the bounds only change on RaiseMajor. They end at -1
    // (count 0 minus 1), not at the -2 a new window starts with.
    w.cSubs->EnableEvents(false);
    w.cSubs->Clear();
    w.cSubs->EnableEvents(true);
    w.cSubs->RaiseMajor();
    EXPECT_EQ(w.cSel->Max(), -1);
    EXPECT_EQ(w.cSel->value(), -1);
}

TEST(MainWindowStartup, ARelativeNameOnTheCommandLineIsTakenFromTheCurrentFolder) {
    TempDir dir;
    const QString file = dir.write(QStringLiteral("a.srt"), "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n\r\n");
    const QString was = QDir::currentPath();
    // The current folder is changed only while the window is constructed, so the absolute path
    // checked below must have been resolved inside the constructor.
    QDir::setCurrent(dir.folder());
    // FakeDesk().command is the command line that the new window reads.
    FakeDesk().command = QStringLiteral("a.srt");
    frmMain w;
    QDir::setCurrent(was);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("a.srt - Lumerin"));
    EXPECT_EQ(w.sFile, QFileInfo(file).absoluteFilePath());
    EXPECT_EQ(w.cSubs->count(), 1);
}

TEST(MainWindowStartup, BandWidthsComeFromTheSettingsFileAndGoBackToIt) {
    QFile ini(frmSettings::SettingsFile());
    auto lines = [&ini] {
        EXPECT_TRUE(ini.open(QIODevice::ReadOnly));
        const QStringList l = QString::fromLatin1(ini.readAll()).split(QStringLiteral("\r\n"));
        ini.close();
        return l;
    };
    { frmMain first; } // writes the file
    QStringList text = lines();
    text[4] = QStringLiteral(" 3000 ");
    text[5] = QStringLiteral(" 3300 ");
    text[6] = QStringLiteral(" 2700 ");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(text.join(QStringLiteral("\r\n")).toLatin1());
    ini.close();
    frmMain w;
    w.resize(1000, 600);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.Toolbar1->width(), 200);
    EXPECT_EQ(w.ShowHideBar->width(), 220);
    EXPECT_EQ(w.BadBar->width(), 180);
    // Saved from what the bands show.
    w.ShowHideBar->resize(250, w.ShowHideBar->height());
    // Apply saves the widths the bands show, so a 250 px ShowHideBar goes back as 250 × 15 = 3750
    // and the other two are unchanged.
    w.Settings()->btApply->click();
    EXPECT_EQ(lines().mid(4, 3),
              (QStringList{QStringLiteral(" 3000 "), QStringLiteral(" 3750 "), QStringLiteral(" 2700 ")}));
    // Settings left with Cancel put every band back where the user docked it.
    w.addToolBar(Qt::LeftToolBarArea, w.BadBar);
    w.Settings()->btCancel->click();
    EXPECT_EQ(w.toolBarArea(w.BadBar), Qt::LeftToolBarArea);
    EXPECT_EQ(w.toolBarArea(w.ShowHideBar), Qt::TopToolBarArea);
}

TEST(MainWindowListing, AKeyThatChangesNoTextStoresNothing) {
    frmMain w;
    w.show();
    // The new-line character typed as text, not standing for a line break.
    w.cSubs->AddSub(QStringLiteral("5\u00A4 each"), 0, 1000);
    w.bChanged = false;
    w.UpdateUI();
    w.picListing->SelectSub(0);
    w.picListing->SetTextFocus();
    QLineEdit* t = w.picListing->txtSubText;
    // Cursor and modifier keys change no text, so the ¤ is not read as a line break. Nothing is
    // stored, bChanged stays false, and toolbar button 3 stays disabled.
    for (int key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Shift, Qt::Key_Control}) QTest::keyClick(t, Qt::Key(key));
    EXPECT_EQ(w.cSubs->SubText(0), QStringLiteral("5\u00A4 each"));
    EXPECT_FALSE(w.bChanged);
    EXPECT_FALSE(w.Toolbar1Button(3)->isEnabled());
}

TEST(MainWindowLayout, MinimumSizeAndRulerSpace) {
    frmMain w;
    w.show();
    w.resize(100, 100);
    // The minimum size is given as 5000 × 4000 in the same units, and dividing by Twips turns it
    // into pixels.
    EXPECT_GE(w.width(), 5000 / frmMain::Twips);
    EXPECT_GE(w.height(), 4000 / frmMain::Twips);
    w.resize(800, 600);
    const int listH = w.picListing->height(), barH = w.picBar->height();
    // Asking for ruler space grows the bottom strip by 20 px, taken from the listing above it.
    emit w.tBar->AskRulerSpace(true);
    EXPECT_EQ(w.picBar->height(), barH + 20);
    EXPECT_EQ(w.picListing->height(), listH - 20);
    // Inside the strip: the bar at the bottom, the zoom buttons stacked at the right.
    EXPECT_EQ(w.scrBar->geometry().bottom(), w.picBar->height() - 1);
    EXPECT_EQ(w.btZoom->x(), w.picBar->width() - w.btZoom->width());
    EXPECT_EQ(w.btZoomOut->y(), w.btZoom->height());
    EXPECT_EQ(w.tBar->height(), w.picBar->height() - w.scrBar->height());
    EXPECT_LT(w.tBar->geometry().right(), w.btZoom->x());
}

TEST(MainWindowLayout, TheSmallestWindowKeepsTheListingAndTheStripWhole) {
    frmMain w;
    // Giving bands 2 to 4 a row each makes the toolbar area as tall as it gets, the hardest case
    // for the smallest window.
    for (int band = 2; band <= 4; ++band) w.setBandNewRow(band, true);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    emit w.tBar->AskRulerSpace(true);
    w.resize(100, 100);
    QCoreApplication::processEvents();
    const QRect list = w.picListing->geometry(), strip = w.picBar->geometry();
    // At least three listing rows remain, and the listing's scrollbar is as tall as its main
    // picture.
    EXPECT_GE(w.picListing->Rows, 3);
    EXPECT_EQ(w.picListing->scrList->height(), w.picListing->picMain->height());
    EXPECT_LT(list.bottom(), strip.top());
    EXPECT_GE(list.top(), 0);
    EXPECT_LE(strip.bottom(), w.centralWidget()->height() - 1);
    EXPECT_GT(w.tBar->height(), 0);
    EXPECT_GT(w.tBar->width(), 0);
}

TEST(MainWindowClose, UnsavedChangesQuestion) {
    frmMain w;
    w.show();
    w.bChanged = true;
    Boxes().expect(vb::Cancel, QStringLiteral("Changes will be lost.  Are you sure?"));
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(Boxes().shown.size(), 1u);
    EXPECT_EQ(Boxes().shown[0].title, QStringLiteral("Sure?"));
    EXPECT_EQ(Boxes().shown[0].flags, vb::OKCancel);
    Boxes().expect(vb::OK);
    EXPECT_TRUE(w.close());
}

TEST(MainWindowClose, ADigitPendingInTheRowEditorIsAChangeToAskAbout) {
    frmMain w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.cSubs->AddSub(QStringLiteral("a"), 1000, 2000);
    TimeText* in = w.picListing->txtSubTimeIn;
    // The close box, and the commands that replace the document, asked without a press in
    // the window that would have stored the digit first.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"close box", [&] { EXPECT_FALSE(w.close()); }},
        {"New", [&] { w.mnuNew->trigger(); }},
        {"Open", [&] { w.mnuOpen->trigger(); }},
    };
    // The value is raised before each pass, so the passes type 5, 6 and 7. Each pass can then tell
    // its own stored digit from the previous one's.
    int hours = 4;
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        w.picListing->SelectSub(0);
        w.bChanged = false;
        w.UpdateUI();
        // EnterField(1) enters the hours field. The typed digit stays pending there until
        // something stores it.
        in->EnterField(1);
        ++hours;
        QTest::keyClicks(in->txtHr, QString::number(hours));
        Boxes().expect(vb::Cancel, QStringLiteral("Changes will be lost.  Are you sure?"));
        leave();
        EXPECT_EQ(Boxes().shown.size(), 1u);
        // In the first pass 5 × 3600000 + 1000 = 18001000. The digit is stored before the
        // question, even though Cancel keeps the document and the window.
        EXPECT_EQ(w.cSubs->SubTimeIn(0), hours * 3600000 + 1000);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.cSubs->count(), 1);
        // reset clears the list of shown boxes, so each pass counts only its own question.
        Boxes().reset();
    }
}

TEST(MainWindowListing, PlaybackMovingTheSelectionStoresAPendingDigit) {
    frmMain w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The subtitles start at 0, 20000 and 40000 ms, and each lasts 3 s.
    for (int i = 0; i < 3; ++i) w.cSubs->AddSub(QStringLiteral("Sub %1").arg(i), 20000 * i, 3000 + 20000 * i);
    auto* player = qobject_cast<FakePlayer*>(w.Vis()->Player);
    ASSERT_NE(player, nullptr);
    Dialogs().expectOpen(QStringLiteral("/videos/film.avi"));
    w.mnuVideo->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.VideoOpening(); }, 3000));
    // The Visual Editor comes up active; the user goes back to the listing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.Vis()));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.picListing->SelectSub(0);
    player->Play();
    ASSERT_TRUE(w.Vis()->bPlaying);
    // The windows settled, so that no focus change leaves the field before the selection moves.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    ASSERT_TRUE(w.isActiveWindow());
    // Time fields take typing while the video plays.
    TimeText* in = w.picListing->txtSubTimeIn;
    // EnterField(2) enters the minutes field. The 7 stays pending, so SubTimeIn is still 0
    // afterwards.
    in->EnterField(2);
    QTest::keyClicks(in->txtMin, QStringLiteral("7"));
    QCoreApplication::processEvents();
    ASSERT_EQ(w.cSel->value(), 0);
    ASSERT_EQ(w.cSubs->SubTimeIn(0), 0);
    // At 21.5 s playback selects subtitle 1 (20000–23000 ms). Before the selection moves, the
    // pending 7 is stored in subtitle 0 as 7 × 60000 = 420000 ms, and the field then shows
    // subtitle 1's 20000.
    player->position = 21.5;
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.cSel->value() == 1; }, 3000));
    EXPECT_EQ(w.cSubs->SubTimeIn(0), 7 * 60000);
    EXPECT_EQ(in->lTime(), 20000);
    player->Pause();
}

namespace {
// A widget implementing Unloadable that counts the Unload calls it receives.
struct ToolWindow : QWidget, Unloadable {
    int unloads = 0;
    void Unload() override { ++unloads; }
};
} // namespace

TEST(MainWindowClose, UnloadReachesEveryOtherWindow) {
    frmMain w;
    w.show();
    ToolWindow tool;
    QWidget plain;
    plain.show();
    // bChanged is false, so close asks nothing. The tool window is never shown but still gets one
    // Unload, and the shown plain widget is hidden.
    EXPECT_TRUE(w.close()); // unchanged: no question
    EXPECT_EQ(tool.unloads, 1);
    EXPECT_FALSE(plain.isVisible());
}
