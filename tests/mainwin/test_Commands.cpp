/*
 * Drives the main window through its toolbars, menus and listing signals, and checks which
 * commands are enabled, checked or shown after each step. The MainWindow fixture shows one frmMain
 * per test. Its load helper fills the subtitle list with events switched off and then raises a
 * single major change, so the window updates once and the document counts as unchanged. Tests
 * press toolbar buttons by index, trigger menu actions, and send hand-built mouse events to the
 * listing's drawing surface. Dialogs, message boxes and popups are answered by the Forms, Boxes
 * and FakeDesk helpers, which are primed before the command runs; some tests build their own
 * frmMain instead.
 */
#include "controls/SubListing.h"
#include "controls/TimeText.h"
#include "controls/timeBar.h"
#include "formats/FormatChoice.h"
#include "mainwin/frmMain.h"
#include "model/clsSubs.h"
#include "model/clsTime.h"
#include "platform/Printer.h"
#include "tests/support/Scripted.h"
#include "tests/support/TempDir.h"
#include "tools/frmMerge.h"
#include "tools/frmShift.h"
#include "tools/frmSplit.h"
#include "tools/frmStretch.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh main window, shown and waited on until the window system reports it
// active; a timeout there is only an EXPECT failure, so the test still runs.
struct MainWindow : ::testing::Test {
    frmMain w;

    MainWindow() {
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // A document as a load leaves it: filled with events off, one major change, unchanged.
    void load(int count, qint32 step = 2000) {
        // With events off, the AddSub calls below send no per-entry updates; the single RaiseMajor
        // after events are switched back on replaces them.
        w.cSubs->EnableEvents(false);
        w.cSubs->Clear();
        for (int i = 0; i < count; ++i)
            w.cSubs->AddSub(QStringLiteral("Text %1").arg(i), i * step, i * step + step * 3 / 4);
        w.cSubs->EnableEvents(true);
        w.cSubs->RaiseMajor();
        // bChanged is cleared after RaiseMajor so the document reads as freshly loaded; UpdateUI
        // then recomputes every command state from that flag.
        w.bChanged = false;
        w.UpdateUI();
    }

    // Toolbar buttons are addressed by their index through frmMain::Button; on reads the enabled
    // state, and press triggers the action directly instead of clicking a widget.
    QAction* button(QToolBar* bar, int i) { return frmMain::Button(bar, i); }
    bool on(QToolBar* bar, int i) { return button(bar, i)->isEnabled(); }
    void press(QToolBar* bar, int i) { button(bar, i)->trigger(); }

    void mouseOnListing(QEvent::Type type, Qt::MouseButton b, QPoint pos) {
        QWidget* surface = w.picListing->picMain;
        // The press carries the pressed button in its held-buttons set, and the release carries
        // none, as a real click would. The event goes straight to picMain, so the listing's mouse
        // handlers run synchronously.
        QMouseEvent e(type, pos, surface->mapToGlobal(pos), b, type == QEvent::MouseButtonRelease ? Qt::NoButton : b,
                      Qt::NoModifier);
        QApplication::sendEvent(surface, &e);
    }
    void clickRow(int row, int x, Qt::MouseButton b = Qt::LeftButton) {
        // Row r sits (r - TopIdx) rows below the top of the surface, and 7 pixels are added to
        // land inside the row; with TopIdx 0, row 3 is hit at 3*RowHeight+7. x picks the column,
        // and x 10 lands in the marker column.
        const QPoint p(x, (row - w.picListing->TopIdx) * SubListing::RowHeight + 7);
        mouseOnListing(QEvent::MouseButtonPress, b, p);
        mouseOnListing(QEvent::MouseButtonRelease, b, p);
    }
};

using CommandState = MainWindow;

// With no document, only commands that need no entries are enabled. Extra Settings keeps its
// generic caption and stays disabled while no format settings block exists.
TEST_F(CommandState, FreshStart) {
    EXPECT_FALSE(on(w.Toolbar1, 3));
    EXPECT_FALSE(w.mnuSave->isEnabled());
    EXPECT_FALSE(w.mnuSaveAs->isEnabled());
    for (int i : {2, 3, 5}) EXPECT_FALSE(on(w.BadBar, i)) << i;
    EXPECT_FALSE(on(w.ShowHideBar, 2));
    EXPECT_FALSE(on(w.ShowHideBar, 3));
    EXPECT_FALSE(on(w.ShowHideBar, 4));
    // Never disabled.
    for (int i : {1, 2, 5}) EXPECT_TRUE(on(w.Toolbar1, i)) << i;
    EXPECT_TRUE(on(w.ShowHideBar, 1));
    EXPECT_TRUE(on(w.ShowHideBar, 5));
    EXPECT_TRUE(on(w.DefBar, 1));
    EXPECT_TRUE(w.mnuAdd->isEnabled());
    EXPECT_FALSE(on(w.DefBar, 2));
    EXPECT_FALSE(on(w.DefBar, 3));
    for (QAction* a : {w.mnuSM, w.mnuSM1, w.mnuSM2, w.mnuUnMark, w.mnuGoto, w.mnuGotoShift})
        EXPECT_FALSE(a->isEnabled());
    EXPECT_FALSE(w.mnuMarkerSet->isEnabled());
    EXPECT_EQ(w.mnuProps2->text(), QStringLiteral("Extra Se&ttings"));
    EXPECT_FALSE(w.mnuProps2->isEnabled());
    EXPECT_EQ(button(w.DefBar, 4)->isSeparator(), true);
    EXPECT_EQ(button(w.BadBar, 5)->toolTip(), QStringLiteral("Find a subtitle containing a search string"));
}

TEST_F(CommandState, OneAndTwoEntriesAndTheFirstChange) {
    // One loaded entry enables Save As but not Save, because the load leaves the document
    // unchanged; Split still needs more entries.
    load(1);
    EXPECT_TRUE(w.mnuSaveAs->isEnabled());
    EXPECT_FALSE(on(w.Toolbar1, 3)); // right after a load
    EXPECT_TRUE(on(w.ShowHideBar, 2));
    EXPECT_FALSE(on(w.ShowHideBar, 3));
    EXPECT_FALSE(w.mnuSplit->isEnabled());
    EXPECT_TRUE(on(w.BadBar, 5));
    // Two entries enable Stretch and ShowHideBar buttons 3 and 4. The edit through setSubText then
    // sets bChanged, which enables Save on both the menu and the toolbar.
    load(2);
    EXPECT_TRUE(on(w.ShowHideBar, 3));
    EXPECT_TRUE(w.mnuStretch->isEnabled());
    EXPECT_TRUE(on(w.ShowHideBar, 4));
    w.cSubs->setSubText(0, QStringLiteral("edited"));
    EXPECT_TRUE(w.bChanged);
    EXPECT_TRUE(on(w.Toolbar1, 3));
    EXPECT_TRUE(w.mnuSave->isEnabled());
}

TEST_F(CommandState, ExtraSettingsFollowTheFormat) {
    std::unique_ptr<intFile> srt = NewFileHandler(FileType::SRT);
    // Giving the window a SubRip settings block renames Extra Settings after the format and
    // enables it. Triggering it must show that block's own form, which the handler captures and
    // hides so the test can go on.
    w.cSettings = srt->getSettingBlock();
    w.UpdateUI();
    EXPECT_EQ(w.mnuProps2->text(), QStringLiteral("SRT Se&ttings"));
    ASSERT_TRUE(w.mnuProps2->isEnabled());
    QDialog* shown = nullptr;
    Forms().expect([&](QDialog* f) {
        shown = f;
        f->hide();
    });
    w.mnuProps2->trigger();
    EXPECT_EQ(shown, w.cSettings->getForm());
}

TEST_F(CommandState, BadSubtitleCommandsFollowTheListing) {
    load(5);
    // Entry 3 normally ends at 7500; an out time of 100000 runs past entry 4's start at 8000, so
    // once RaiseMajor refreshes the listing, entry 3 is a bad subtitle. BadBar 3 follows the next
    // bad entry and BadBar 2 the previous one.
    w.cSubs->setSubTimeOut(3, 100000); // overlaps entry 4
    w.cSubs->RaiseMajor();
    w.cSel->setValue(0);
    EXPECT_TRUE(on(w.BadBar, 3));
    EXPECT_FALSE(on(w.BadBar, 2));
    w.mnuNextBad->trigger();
    EXPECT_EQ(w.cSel->value(), 3);
    w.cSel->setValue(4);
    EXPECT_EQ(w.picListing->PrevBad(), 3);
    EXPECT_TRUE(w.mnuPrevBad->isEnabled());
    press(w.BadBar, 2);
    EXPECT_EQ(w.cSel->value(), 3);
}

TEST_F(CommandState, MarkersThroughButtonsAndMenus) {
    load(3);
    w.cSel->setValue(1);
    EXPECT_TRUE(w.mnuMarkerSet->isEnabled());
    EXPECT_FALSE(w.mnuUnMark->isEnabled());
    // DefBar 5 sets the shift marker cMarkS on the selected row, and its checked state mirrors
    // mnuSM.
    press(w.DefBar, 5);
    EXPECT_EQ(w.cMarkS->value(), 1);
    EXPECT_TRUE(w.mnuSM->isChecked());
    EXPECT_TRUE(button(w.DefBar, 5)->isChecked());
    press(w.DefBar, 5); // pressing a pressed marker button keeps the marker: it stays down
    EXPECT_TRUE(button(w.DefBar, 5)->isChecked());
    EXPECT_EQ(w.cMarkS->value(), 1);
    // One marker per row: stretch marker 1 on the shift marker's row takes its place.
    press(w.DefBar, 6);
    EXPECT_EQ(w.cMarkS1->value(), 1);
    EXPECT_EQ(w.cMarkS->value(), -2);
    EXPECT_FALSE(w.mnuSM->isChecked());
    EXPECT_TRUE(w.mnuSM1->isChecked());
    EXPECT_FALSE(button(w.DefBar, 5)->isChecked());
    EXPECT_TRUE(button(w.DefBar, 6)->isChecked());
    EXPECT_FALSE(button(w.DefBar, 7)->isChecked());
    w.cSel->setValue(2); // another row: nothing checked there
    EXPECT_FALSE(button(w.DefBar, 6)->isChecked());
    EXPECT_FALSE(w.mnuUnMark->isEnabled());
    w.mnuSM2->trigger();
    EXPECT_EQ(w.cMarkS2->value(), 2);
    ASSERT_TRUE(w.mnuUnMark->isEnabled());
    // Unmark clears only the marker on the selected row, and -2 is the value the tests expect for
    // a cleared slot.
    w.mnuUnMark->trigger();
    EXPECT_EQ(w.cMarkS2->value(), -2);
    EXPECT_EQ(w.cMarkS1->value(), 1); // another row's marker stays
    EXPECT_FALSE(w.mnuSM2->isChecked());
    // Deselecting disables and unchecks.
    w.mnuSM->trigger();
    // Selecting -2 deselects, and every marker command follows the missing selection.
    w.picListing->SelectSub(-2);
    EXPECT_FALSE(w.mnuSM->isChecked());
    EXPECT_FALSE(w.mnuSM->isEnabled());
    EXPECT_FALSE(button(w.DefBar, 5)->isChecked());
    EXPECT_FALSE(on(w.DefBar, 5));
}

TEST_F(CommandState, EmptyListAfterDeletingTheOnlyEntry) {
    load(1);
    w.cSel->setValue(0);
    w.mnuSM->trigger();
    // Deleting the only entry leaves the selection and the shift marker below zero. Save stays
    // disabled with no entries, although the deletion edited the document.
    press(w.DefBar, 3);
    EXPECT_EQ(w.cSubs->count(), 0);
    EXPECT_LT(w.cSel->value(), 0);
    EXPECT_FALSE(on(w.DefBar, 2));
    EXPECT_FALSE(on(w.DefBar, 3));
    EXPECT_FALSE(w.mnuDelete->isEnabled());
    EXPECT_FALSE(w.mnuSM->isEnabled());
    EXPECT_FALSE(w.mnuSM->isChecked());
    EXPECT_FALSE(w.mnuMarkerSet->isEnabled());
    EXPECT_FALSE(w.mnuSave->isEnabled());
    EXPECT_LT(w.cMarkS->value(), 0);
}

TEST_F(CommandState, GotoCommandsFollowVisibility) {
    load(200);
    w.cSel->setValue(0);
    EXPECT_FALSE(on(w.BadBar, 1)); // visible
    w.mnuSM->trigger();
    // With 200 rows, scrolling to row 150 moves the selected row 0, which holds the shift marker,
    // out of view; that enables BadBar 1 and the Goto commands. Going back to the marker makes row
    // 0 visible again, so both turn off.
    w.picListing->GotoSub(150);
    EXPECT_TRUE(on(w.BadBar, 1));
    EXPECT_TRUE(w.mnuGoto->isEnabled());
    EXPECT_TRUE(w.mnuGotoShift->isEnabled());
    w.mnuGotoShift->trigger();
    EXPECT_TRUE(w.picListing->InVision(0));
    EXPECT_FALSE(w.mnuGotoShift->isEnabled());
    EXPECT_FALSE(w.mnuGoto->isEnabled());
    w.cMarkS2->setValue(199);
    EXPECT_TRUE(w.mnuGotoStretch2->isEnabled());
    w.mnuGotoStretch2->trigger();
    EXPECT_TRUE(w.picListing->InVision(199));
}

using AddInsert = MainWindow;

TEST_F(AddInsert, TimingRules) {
    // The toolbar's Add on an empty list starts at 0 and lasts 3000. The menu Add after a last
    // entry ending at 3000 starts 100 later, at 3100, and also lasts 3000, ending at 6100.
    press(w.DefBar, 1); // empty list, button rule
    ASSERT_EQ(w.cSubs->count(), 1);
    EXPECT_EQ(w.cSubs->SubTimeIn(0), 0);
    EXPECT_EQ(w.cSubs->SubTimeOut(0), 3000);
    EXPECT_EQ(w.cSel->value(), 0);
    EXPECT_TRUE(w.bChanged);
    w.mnuAdd->trigger(); // after a last entry ending at 3000
    EXPECT_EQ(w.cSubs->SubTimeIn(1), 3100);
    EXPECT_EQ(w.cSubs->SubTimeOut(1), 6100);
    EXPECT_EQ(w.cSel->value(), 1);
    EXPECT_EQ(w.focusWidget(), w.picListing->txtSubText);

    Boxes().expect(vb::OK, QStringLiteral("Changes will be lost"));
    // subNew asks first because the Add above changed the document. After OK, the menu's Add on
    // the empty list starts at 100, unlike the button's 0.
    w.subNew();
    w.mnuAdd->trigger(); // empty list, menu rule
    EXPECT_EQ(w.cSubs->SubTimeIn(0), 100);
    EXPECT_EQ(w.cSubs->SubTimeOut(0), 3100);

    load(2, 10000); // [0, 7500] and [10000, 17500]
    w.cSel->setValue(1);
    // Insert before row 1 fills the gap after entry 0. It starts one past entry 0's end
    // (7500+1=7501), lasts 1500 (ending at 9001), and pushes "Text 1" down to row 2.
    w.mnuInsert->trigger();
    ASSERT_EQ(w.cSubs->count(), 3);
    EXPECT_EQ(w.cSubs->SubTimeIn(1), 7501);
    EXPECT_EQ(w.cSubs->SubTimeOut(1), 9001);
    EXPECT_EQ(w.cSel->value(), 1);
    EXPECT_EQ(w.cSubs->SubText(2), QStringLiteral("Text 1"));
}

TEST_F(AddInsert, FullListIsToldAndTimesSaturate) {
    w.cSubs->EnableEvents(false);
    // Adding after an entry ending at 2147483600 would start 100 later, at 2147483700, which is
    // past the qint32 maximum 2147483647. Both times therefore saturate at that maximum instead of
    // wrapping.
    w.cSubs->AddSub(QString(), 2147483000, 2147483600);
    w.cSubs->EnableEvents(true);
    w.cSubs->RaiseMajor();
    w.mnuAdd->trigger();
    EXPECT_EQ(w.cSubs->SubTimeIn(1), 2147483647);
    EXPECT_EQ(w.cSubs->SubTimeOut(1), 2147483647);

    // With the list at Capacity, the menu Add, Insert, the toolbar Add and the listing's PushDown
    // signal each show a "full" box and add nothing: four boxes in all.
    load(clsSubs::Capacity);
    w.cSel->setValue(5);
    for (QAction* a : {w.mnuAdd, w.mnuInsert, button(w.DefBar, 1)}) {
        Boxes().expect(vb::OK, QStringLiteral("full"));
        a->trigger();
    }
    Boxes().expect(vb::OK, QStringLiteral("full"));
    emit w.picListing->PushDown();
    EXPECT_EQ(w.cSubs->count(), clsSubs::Capacity);
    EXPECT_EQ(Boxes().shown.size(), 4u);
}

using Hosting = MainWindow;

TEST_F(Hosting, PopupMenusOfTheListing) {
    load(5);
    // popupChoices answers the popups in order: the first is dismissed with no choice, and the
    // second picks mnuSM2. The right-click on row 2 at x 300 opens the subtitle popup; the left
    // click on row 3 in the marker column opens the marker popup and also selects row 3.
    FakeDesk().popupChoices = {QString(), QStringLiteral("mnuSM2")};
    clickRow(2, 300, Qt::RightButton);
    ASSERT_EQ(FakeDesk().popups.size(), 1);
    EXPECT_EQ(FakeDesk().popups.at(0), QStringLiteral("mnuSubPopup"));
    clickRow(3, 10); // the marker column
    ASSERT_EQ(FakeDesk().popups.size(), 2);
    EXPECT_EQ(FakeDesk().popups.at(1), QStringLiteral("mnuMarkerSet"));
    EXPECT_EQ(w.cMarkS2->value(), 3);
    // With no selection, MarkerSelect shows no popup.
    w.picListing->SelectSub(-2);
    emit w.picListing->MarkerSelect();
    EXPECT_EQ(FakeDesk().popups.size(), 2); // only while a subtitle is selected
}

TEST_F(Hosting, BoundsFollowTheCountWithNotification) {
    load(10);
    w.cSel->setValue(9);
    w.cMarkS1->setValue(8);
    int selChanges = 0;
    QObject::connect(w.cSel, &clsTime::Change, [&] { ++selChanges; });
    // Shrinking from 10 to 4 entries clamps the selection from 9 and the marker from 8 to the new
    // last index, 3. The selection announces this with exactly one Change signal, and every time
    // slot's Max becomes 3.
    load(4);
    EXPECT_EQ(w.cSel->value(), 3);
    EXPECT_EQ(w.cMarkS1->value(), 3);
    EXPECT_EQ(selChanges, 1);
    for (clsTime* t : {w.cSel, w.cSelA, w.cSelB, w.cMarkS, w.cMarkS1, w.cMarkS2}) EXPECT_EQ(t->Max(), 3);
}

TEST_F(Hosting, TimeLineRequests) {
    // The time line's enable signals drive the zoom buttons directly, and ReqTimeChange sets
    // cTime.
    emit w.tBar->EnableZoomIn(false);
    EXPECT_FALSE(w.btZoom->isEnabled());
    emit w.tBar->EnableZoomIn(true);
    EXPECT_TRUE(w.btZoom->isEnabled());
    emit w.tBar->EnableZoomOut(false);
    EXPECT_FALSE(w.btZoomOut->isEnabled());
    emit w.tBar->ReqTimeChange(12345);
    EXPECT_EQ(w.cTime->value(), 12345);
    // The zoom buttons walk the time line's steps until it disables them.
    for (int i = 0; i < 30 && w.btZoom->isEnabled(); ++i) w.btZoom->click();
    EXPECT_FALSE(w.btZoom->isEnabled());
    EXPECT_TRUE(w.btZoomOut->isEnabled());
}

TEST_F(Hosting, EditingInTheListingMarksTheDocumentChanged) {
    load(3);
    // A click at x 300 on row 1 selects it. Text typed and committed with Return is written to
    // entry 1 and marks the document changed.
    clickRow(1, 300);
    ASSERT_EQ(w.cSel->value(), 1);
    w.picListing->txtSubText->setFocus();
    QTest::keyClicks(w.picListing->txtSubText, QStringLiteral("X"));
    QTest::keyClick(w.picListing->txtSubText, Qt::Key_Return);
    EXPECT_TRUE(w.cSubs->SubText(1).contains(QStringLiteral("X")));
    EXPECT_TRUE(w.bChanged);
    EXPECT_TRUE(w.mnuSave->isEnabled());
}

} // namespace

TEST(BandBar, MovingABandRearrangesTheWindow) {
    frmMain w;
    w.resize(900, 600);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const int before = w.picListing->height();
    // The toolbar break puts DefBar on a second row, so the listing loses height. picBar's bottom
    // edge (bottom()+1) stays 2 pixels above the bottom of the central widget.
    w.insertToolBarBreak(w.DefBar); // the band moves to a second row
    QTest::qWait(0);
    QApplication::processEvents();
    QWidget* client = w.centralWidget();
    EXPECT_LT(w.picListing->height(), before);
    EXPECT_EQ(w.picBar->geometry().bottom() + 1 + 2, client->height()); // the strip stays at the bottom
}

TEST(FindCommands, OpenTheFindWindowAndSearchOn) {
    frmMain w;
    w.show();
    w.cSubs->AddSub(QStringLiteral("alpha"), 0, 1000);
    w.cSubs->AddSub(QStringLiteral("beta"), 2000, 3000);
    w.cSubs->AddSub(QStringLiteral("alpha again"), 4000, 5000);
    w.UpdateUI();
    QStringList shown;
    // The handler types "alpha" into the find window and presses Find, which selects row 0. Find
    // Next then reuses that search to reach row 2, skipping "beta". BadBar 5 shows the same
    // frmSearch window again.
    auto findAlpha = [&](QDialog* f) {
        shown << f->objectName();
        f->findChild<QLineEdit*>(QStringLiteral("txtSearch"))->setText(QStringLiteral("alpha"));
        f->findChild<QPushButton*>(QStringLiteral("btFind"))->click();
        f->hide();
    };
    Forms().expect(findAlpha);
    w.MnuFind->trigger();
    EXPECT_EQ(w.cSel->value(), 0);
    w.MnuFind2->trigger(); // find next with the window's search
    EXPECT_EQ(w.cSel->value(), 2);
    Forms().expect([&](QDialog* f) {
        shown << f->objectName();
        f->hide();
    });
    frmMain::Button(w.BadBar, 5)->trigger();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("frmSearch"), QStringLiteral("frmSearch")}));
}

TEST(FindCommands, FindNextBeforeAnySearchShowsTheWindow) {
    frmMain w;
    w.show();
    w.cSubs->AddSub(QStringLiteral("alpha"), 0, 1000);
    bool shown = false;
    Forms().expect([&](QDialog* f) {
        shown = f->objectName() == QStringLiteral("frmSearch");
        f->hide();
    });
    // Find Next with no earlier search has nothing to repeat, so it shows the find window.
    w.MnuFind2->trigger();
    EXPECT_TRUE(shown);
}

TEST(SettingsCommand, ConfigureShowsTheSettingsWindowWhichHoldsTheFolders) {
    TempDir movies;
    frmMain w;
    // The settings window exists hidden from construction. setSubFolder writes into its txtSubs
    // field, and its OK button stores txtMovie as MovieFolder.
    ASSERT_TRUE(w.Settings());
    EXPECT_FALSE(w.Settings()->isVisible());
    w.setSubFolder(QStringLiteral("/tmp/subs/"));
    EXPECT_EQ(w.Settings()->txtSubs->text(), QStringLiteral("/tmp/subs/"));
    QString shown;
    Forms().expect([&](QDialog* f) {
        shown = f->objectName();
        f->findChild<QLineEdit*>(QStringLiteral("txtMovie"))->setText(movies.folder());
        f->findChild<QPushButton*>(QStringLiteral("btOk"))->click();
    });
    w.mnuConfigure->trigger();
    EXPECT_EQ(shown, QStringLiteral("frmSettings"));
    EXPECT_EQ(w.MovieFolder(), movies.folder());
}

TEST(SmallWindowCommands, PropertiesAboutLegendAndPrint) {
    frmMain w;
    w.cSubs->AddSub(QStringLiteral("one"), 0, 1000);
    QStringList shown;
    auto close = [&](QDialog* f) {
        shown << f->objectName();
        f->hide();
    };
    // The three handlers answer the Properties, About and Legend windows in that order. The manual
    // is opened as a file URL ending in manual/index.html, through FakeDesk.
    for (int i = 0; i < 3; ++i) Forms().expect(close);
    w.mnuProps->trigger();
    w.mnuAbout->trigger();
    emit w.tBar->ReqLegend();
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("frmProps"), QStringLiteral("frmAbout"), QStringLiteral("frmLegend")}));
    w.mnuMan->trigger();
    ASSERT_EQ(FakeDesk().opened.size(), 1);
    EXPECT_TRUE(FakeDesk().opened.at(0).startsWith(QStringLiteral("file:///")));
    EXPECT_TRUE(FakeDesk().opened.at(0).endsWith(QStringLiteral("/manual/index.html")));

    TempDir dir;
    PdfPrinter pdf(dir.path(QStringLiteral("listing.pdf")));
    // While the PDF printer is installed, toolbar button 5 prints the listing into listing.pdf.
    // Installing nullptr afterwards removes it before the test reads the file.
    InstallPrinter(&pdf);
    frmMain::Button(w.Toolbar1, 5)->trigger();
    InstallPrinter(nullptr);
    EXPECT_TRUE(dir.read(QStringLiteral("listing.pdf")).startsWith("%PDF"));
}

TEST(ToolCommands, WizardOrDialogAsTheSettingsSay) {
    frmMain w;
    w.show();
    w.cSubs->AddSub(QStringLiteral("a"), 0, 1000);
    w.cSubs->AddSub(QStringLiteral("b"), 2000, 3000);
    w.UpdateUI();
    // Wizards by default: each tool's command shows its wizard modally.
    QStringList shown;
    for (int i = 0; i < 4; ++i)
        Forms().expect([&](QDialog* f) {
            shown << f->objectName();
            f->hide();
        });
    // ShowHideBar buttons 2 to 5 show the Shift, Stretch, Split and Merge wizards, in that order,
    // while the settings switches are checked.
    for (int b = 2; b <= 5; ++b) frmMain::Button(w.ShowHideBar, b)->trigger();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("wzShift"), QStringLiteral("wzStretch"), QStringLiteral("wzSplit"),
                                  QStringLiteral("wzMerge")}));
    // With the switches off, the modeless dialogs bound at start-up show instead.
    for (QCheckBox* c :
         {w.Settings()->chShiftW, w.Settings()->chStretchW, w.Settings()->chSplitW, w.Settings()->chMergeW})
        c->setChecked(false);
    // With the four switches cleared, the menu commands show the modeless fShift, fStretch, fSplit
    // and fMerge dialogs.
    w.mnuShift->trigger();
    w.mnuStretch->trigger();
    w.mnuSplit->trigger();
    w.mnuMerge->trigger();
    const QWidget* dialogs[] = {w.fShift, w.fStretch, w.fSplit, w.fMerge};
    for (const QWidget* d : dialogs) EXPECT_TRUE(d->isVisible()) << d->objectName().toStdString();
}

TEST_F(CommandState, BadSubtitleStopsFollowAChangedTimeAndItsNeighbours) {
    load(100);
    // Rows 87 and 88 overlap.
    w.cSubs->setSubTimeOut(87, 88 * 2000 + 500);
    w.cSubs->RaiseMajor();
    w.mnuNextBad->trigger();
    ASSERT_EQ(w.cSel->value(), 87);
    w.cSel->setValue(88);
    ASSERT_TRUE(w.mnuPrevBad->isEnabled());
    // Row 88's time in typed past row 87's end: both are good again.
    TimeText* in = w.picListing->txtSubTimeIn;
    // Field 4 is the millisecond part. Typing 600 moves entry 88's start to 176600, past entry
    // 87's end at 176500, so neither entry is bad any more.
    in->EnterField(4);
    QTest::keyClicks(in->txtMSec, QStringLiteral("600"));
    ASSERT_EQ(w.cSubs->SubTimeIn(88), 88 * 2000 + 600);
    EXPECT_EQ(w.picListing->PrevBad(), -2);
    EXPECT_FALSE(w.mnuPrevBad->isEnabled());
    EXPECT_FALSE(on(w.BadBar, 2));
    // Rows changed elsewhere turn bad: the stops on either side take them, nearest first.
    w.cSubs->setSubTimeOut(95, 96 * 2000 + 100);
    EXPECT_EQ(w.picListing->NextBad(), 95);
    EXPECT_TRUE(on(w.BadBar, 3));
    // Out times one millisecond before their own start (19999 and 79999) make entries 10 and 40
    // bad. From row 88, the previous stop is the nearer one, 40.
    w.cSubs->setSubTimeOut(10, 10 * 2000 - 1);
    w.cSubs->setSubTimeOut(40, 40 * 2000 - 1);
    EXPECT_EQ(w.picListing->PrevBad(), 40);
    EXPECT_TRUE(w.mnuPrevBad->isEnabled());
    // The nearest one repaired: the next one further out.
    w.cSubs->setSubTimeOut(40, 40 * 2000 + 1500);
    EXPECT_EQ(w.picListing->PrevBad(), 10);
    w.mnuPrevBad->trigger();
    EXPECT_EQ(w.cSel->value(), 10);
    EXPECT_EQ(w.picListing->NextBad(), 95);
}
