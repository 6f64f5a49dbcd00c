// The windows on a small screen at twice the scale, as a laptop with a high-density panel has
// it: every window opens inside the screen and shows its texts whole. The screen (1280x800 at
// scale 2 unless LUM_TEST_SCREEN names another, as "1600x1000@2") is set up before the
// application starts, so this program has a main of its own.
#include "assoc/main.h"
#include "controls/SubListing.h"
#include "controls/Tracker.h"
#include "controls/timeBar.h"
#include "formats/clsFileRAWFrm1.h"
#include "formats/clsFileSMIFrm1.h"
#include "formats/clsFileSMIFrm2.h"
#include "formats/clsFileSRTFrm1.h"
#include "formats/clsFileSSAFrm1.h"
#include "formats/clsFileSV1Frm1.h"
#include "formats/clsFileSV2Frm1.h"
#include "formats/clsFileTXTFrm1.h"
#include "formats/frmProg.h"
#include "mainwin/frmAbout.h"
#include "mainwin/frmLegend.h"
#include "mainwin/frmMain.h"
#include "mainwin/frmProps.h"
#include "mainwin/frmSearch.h"
#include "mainwin/frmSettings.h"
#include "platform/Application.h"
#include "platform/MediaPlayer.h"
#include "tests/support/Scripted.h"
#include "tools/frmMerge.h"
#include "tools/frmShift.h"
#include "tools/frmSplit.h"
#include "tools/frmStretch.h"
#include "tools/frmSubSelector.h"
#include "tools/wzMerge.h"
#include "tools/wzShift.h"
#include "tools/wzSplit.h"
#include "tools/wzStretch.h"
#include "visual/frmSettingsV.h"
#include "visual/frmTimeSelector.h"
#include "visual/frmVProps.h"
#include "visual/frmVis.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {
// The available area is the screen minus any space the platform reserves, so each check measures
// against what a window can really use.
QRect area(const QWidget* w) { return w->screen()->availableGeometry(); }

// Where a user can reach the window: its frame inside the screen's available area; when even
// its least size is larger, its caption's corner at the area's top-left.
void expectReachable(const QWidget* w) {
    const QRect a = area(w), frame = w->frameGeometry();
    // The frame's extra size is added to the minimum size to get the smallest the framed window
    // can be: a 400x300 minimum inside a 404x330 frame around a 400x300 client gives 404x330.
    const QSize least = w->minimumSize() + frame.size() - w->size();
    const QString name =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    SCOPED_TRACE(name.toStdString());
    // QRect::right() is left plus width minus one, so the two bounds below hold exactly when the
    // frame lies inside the area.
    if (least.width() <= a.width()) {
        EXPECT_GE(frame.left(), a.left());
        EXPECT_LE(frame.right(), a.right());
    } else {
        EXPECT_EQ(frame.left(), a.left());
    }
    if (least.height() <= a.height()) {
        EXPECT_GE(frame.top(), a.top());
        EXPECT_LE(frame.bottom(), a.bottom());
    } else {
        EXPECT_EQ(frame.top(), a.top());
    }
    // A window pinned to the corner must still not be shrunk below its minimum size.
    EXPECT_GE(w->width(), w->minimumWidth());
    EXPECT_GE(w->height(), w->minimumHeight());
}

// The control is shown, and whole on the screen.
void expectOnScreen(const QWidget* c) {
    SCOPED_TRACE(c->objectName().toStdString());
    EXPECT_TRUE(c->isVisible());
    // The control's top-left in global coordinates plus its size gives its rectangle on the
    // screen, and that rectangle must lie wholly inside the area.
    EXPECT_TRUE(area(c).contains(QRect(c->mapToGlobal(QPoint(0, 0)), c->size())))
        << "at " << c->mapToGlobal(QPoint(0, 0)).y() << " high " << c->height() << " on a screen " << area(c).height()
        << " high";
}

// The design's size where it fits the screen with the frame.
bool designFits(const QWidget* w, QSize design) {
    // expandedTo keeps the larger of each dimension, so the area stays unchanged only if the
    // framed design fits both ways; an area of 640x400 against a 760x560 design grows, and the
    // function returns false.
    return area(w).size().expandedTo(design + w->frameGeometry().size() - w->size()) == area(w).size();
}

void settle() {
    // Handling posted events can post more of them (layout requests, deferred shows), so a few
    // rounds are run to let those settle too.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A font as wide as the fallback font of an East Asian desktop, where the Latin texts are
// drawn a quarter wider than in the usual one.
class WideFont {
public:
    WideFont() {
        QFont f = old_;
        // Integer arithmetic rounds down, so a 12-pixel font becomes 15 and a 13-pixel font
        // becomes 16.
        f.setPixelSize(QFontInfo(old_).pixelSize() * 5 / 4);
        QApplication::setFont(f);
    }
    // Restoring the font keeps later tests on the usual one.
    ~WideFont() { QApplication::setFont(old_); }

private:
    // This default initializer runs before the constructor body, so the constructor already has
    // the application's font to scale.
    QFont old_ = QApplication::font();
};
} // namespace

TEST(ScaledScreen, TheMainWindowOpensWithItsTimeLineOnTheScreen) {
    frmMain w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    expectReachable(&w);
    // The lower bounds are given in twips and turned into pixels by dividing by frmMain::Twips.
    EXPECT_GE(w.width(), 5000 / frmMain::Twips);
    EXPECT_GE(w.height(), 4000 / frmMain::Twips);
    // The exact design size is expected only where it fits; otherwise only reachability is
    // checked.
    if (designFits(&w, QSize(760, 560))) {
        EXPECT_EQ(w.size(), QSize(760, 560));
    }
    using Controls = std::initializer_list<const QWidget*>;
    for (const QWidget* c : Controls{w.picListing, w.picBar, w.tBar, w.scrBar, w.btZoom, w.btZoomOut})
        expectOnScreen(c);
}

TEST(ScaledScreen, TheVisualEditorOpensWithItsLowerControlsOnTheScreen) {
    frmMain w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // A subtitle at the play time: its text shows at the bottom.
    w.cSubs->AddSub(QStringLiteral("First"), 0, 2000);
    w.picListing->SelectSub(0);
    // The video menu asks for a file, and this queues the path that is given back to it.
    Dialogs().expectOpen(QStringLiteral("/videos/film.avi"));
    w.mnuVideo->trigger();
    // The visual editor appears through posted events, so they are handled before its state is
    // read.
    settle();
    frmVis* vis = w.Vis();
    ASSERT_TRUE(vis->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(vis));
    expectReachable(vis);
    EXPECT_GE(vis->width(), 6240 / 15);
    EXPECT_GE(vis->height(), 3600 / 15);
    if (designFits(vis, QSize(9600 / 15, 8400 / 15))) {
        EXPECT_EQ(vis->size(), QSize(9600 / 15, 8400 / 15));
    }
    using Controls = std::initializer_list<const QWidget*>;
    for (const QWidget* c :
         Controls{vis->Player, vis->tTrack, vis->frmTime, vis->frmSub, vis->frmSubButtons, vis->txtSub})
        expectOnScreen(c);
    // Only one of the two marker frames is shown at a time, so the check goes to whichever one is
    // visible.
    expectOnScreen(vis->frmMark->isVisible() ? vis->frmMark : vis->frmMarker);
}

TEST(ScaledScreen, TheSettingsWindowShowsEveryWizardSwitchWhole) {
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide font" : "usual font");
        std::unique_ptr<WideFont> font;
        // The font object is declared before the window, so the window is built with the wider
        // font and destroyed before the font is restored.
        if (wide) font = std::make_unique<WideFont>();
        frmMain w;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        frmSettings* s = w.Settings();
        bool shown = false;
        // The callback runs when the settings dialog opens from the menu triggered below; pressing
        // Cancel at its end closes the dialog so that the trigger returns.
        Forms().expect([&](QDialog* f) {
            ASSERT_EQ(f, s);
            f->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
            shown = true;
            expectReachable(f);
            s->SSTab1->setCurrentIndex(1);
            settle();
            const auto labels = s->SSTab1->currentWidget()->findChildren<QLabel*>();
            for (QLabel* l : labels) {
                if (!l->wordWrap()) continue;
                SCOPED_TRACE(l->text().left(20).toStdString());
                // A word-wrapped label shorter than its height for its width would cut off its
                // last lines.
                EXPECT_GE(l->height(), l->heightForWidth(l->width()));
            }
            for (QCheckBox* c : {s->chStretchW, s->chShiftW, s->chSplitW, s->chMergeW}) {
                expectOnScreen(c);
                EXPECT_GE(c->height(), c->sizeHint().height()) << c->objectName().toStdString();
                EXPECT_GE(c->width(), c->sizeHint().width()) << c->objectName().toStdString();
                // A check box's geometry is in its parent's coordinates, so this requires the box
                // to lie inside the wizard frame's contents.
                EXPECT_TRUE(s->frWizards->contentsRect().contains(c->geometry())) << c->objectName().toStdString();
            }
            expectOnScreen(s->frWizards);
            expectOnScreen(s->btOk);
            QTest::mouseClick(s->btCancel, Qt::LeftButton);
        });
        w.mnuConfigure->trigger();
        // This fails if the dialog never reached the callback.
        EXPECT_TRUE(shown);
    }
}

TEST(ScaledScreen, EveryOtherWindowOpensWhereTheUserCanReachIt) {
    frmMain w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The settings window for the video is given this timer to work with.
    QTimer synchro;
    // These four windows belong to the main window; the ones added below are held by own.
    std::vector<QWidget*> windows = {w.fShift, w.fStretch, w.fSplit, w.fMerge};
    // own is declared after w, so it is destroyed first and deletes its windows before w would
    // delete them as children.
    std::vector<std::unique_ptr<QWidget>> own;
    auto add = [&](QWidget* form) {
        own.emplace_back(form);
        windows.push_back(form);
    };
    add(new wzShift(&w, &w));
    add(new wzStretch(&w, &w));
    add(new wzSplit(&w, &w));
    add(new wzMerge(&w, &w));
    add(new frmSubSelector(&w));
    add(new frmTimeSelector(100, &w));
    add(new frmSettingsV(&synchro, nullptr, &w));
    add(new frmVProps(&w));
    add(new frmSearch(w.picListing, &w));
    add(new frmAbout(&w));
    add(new frmLegend(&w));
    add(new frmProps(&w));
    add(new clsFileRAWFrm1(&w));
    add(new clsFileSMIFrm1(&w));
    add(new clsFileSMIFrm2(&w));
    add(new clsFileSRTFrm1(&w));
    add(new clsFileSSAFrm1(&w));
    add(new clsFileSV1Frm1(&w));
    add(new clsFileSV2Frm1(&w));
    add(new clsFileTXTFrm1(&w));
    add(new frmProg(&w));
    add(new assoc::main);
    for (QWidget* form : windows) {
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        expectReachable(form);
        // Each window is hidden before the next one is shown, so only one dialog is open at a
        // time.
        form->hide();
    }
}

int main(int argc, char** argv) {
    QByteArray screen = qgetenv("LUM_TEST_SCREEN");
    if (screen.isEmpty()) screen = "1280x800@2";
    // at is -1 when there is no '@'.
    const int at = screen.indexOf('@'), x = screen.indexOf('x');
    QTemporaryFile config;
    if (!config.open()) return 2;
    // With "1600x1000@2", x is 4 and at is 9, giving width "1600" and height mid(5, 4), which is
    // "1000"; without '@', the negative length makes mid take the rest of the string.
    config.write(R"({"screens":[{"name":"screen","x":0,"y":0,"width":)" + screen.left(x) + R"(,"height":)" +
                 screen.mid(x + 1, at - x - 1) + "}]}");
    config.close();
    // The platform plugin and its settings are read when the application is created, so these
    // variables are set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    // The scale is the text after '@', or 2 when no '@' is given.
    qputenv("QT_SCALE_FACTOR", at < 0 ? QByteArray("2") : screen.mid(at + 1));
    // The user's own scaling would change the screen the tests expect.
    for (const char* v : {"QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING"})
        qunsetenv(v);
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already taken its own flags out of argc and argv, so the application sees
    // only the rest.
    LumApplication app(argc, argv);
    ::testing::AddGlobalTestEnvironment(new ScriptedEnvironment);
    return RUN_ALL_TESTS();
}
