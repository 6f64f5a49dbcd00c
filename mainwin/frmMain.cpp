/*
 * Builds the main window and the state it shares. The constructor builds menus and controls, then
 * Form_Load creates the time and subtitle objects and the settings and Visual Editor windows. It
 * hands those objects to the listing, the time line and the editor, and finally opens any file
 * given on the command line. Layout is done by hand: an event filter on the central widget runs
 * subArrange on each resize, placing the listing above a bottom strip with the time line, its
 * scroll bar and two zoom buttons. Closing asks about unsaved changes, unloads every other
 * top-level window and quits; the folder and last-used accessors read and write the settings
 * window's controls.
 */
#include "mainwin/frmMain.h"
#include "controls/SubListing.h"
#include "controls/timeBar.h"
#include "formats/VisualPlayer.h"
#include "formats/intFile.h"
#include "model/clsSubs.h"
#include "model/clsTime.h"
#include "platform/Desktop.h"
#include "platform/ScreenFit.h"
#include "platform/Unloadable.h"
#include "visual/frmVis.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>

namespace {
// Measured inside the central widget, which already excludes the menu and band bar: these
// margins keep the listing and strip clear of the window's edges.
constexpr int kSideMargin = 8;   // each side of the listing and the bottom strip
constexpr int kBottomMargin = 2; // below the bottom strip
constexpr int kGap = 3;          // between the listing and the bottom strip
// Minimum window size in twips; divided by Twips (15 per pixel) in integer arithmetic this gives
// 333 × 266 pixels.
constexpr int kMinWidthTwips = 5000;
constexpr int kMinHeightTwips = 4000;
} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Untitled - Lumerin"));
    // buildMenus and buildControls must run before Form_Load, which hands scrBar, picListing and
    // tBar to the shared objects and views.
    buildMenus();
    buildControls();
    Form_Load();
    resize(760, 560);
    // Runs after the 760 × 560 pixel resize, with the same minimum that resizeEvent enforces.
    FitOnFirstShow(this, QSize(kMinWidthTwips / Twips, kMinHeightTwips / Twips));
}

// Clears the video load hook, whose lambda captures this, so it can no longer be called once the
// window is gone.
frmMain::~frmMain() { SetVideoLoadHook({}); }

void frmMain::buildControls() {
    buildToolbars();

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmMainClient"));
    setCentralWidget(central);
    // The client area also changes when a band of the band bar moves to another row.
    central->installEventFilter(this);

    picListing = new SubListing(central);
    picListing->setObjectName(QStringLiteral("picListing"));

    picBar = new QWidget(central);
    picBar->setObjectName(QStringLiteral("picBar"));
    tBar = new timeBar(picBar);
    tBar->setObjectName(QStringLiteral("tBar"));
    scrBar = new QScrollBar(Qt::Horizontal, picBar);
    scrBar->setObjectName(QStringLiteral("scrBar"));
    btZoom = new QPushButton(QStringLiteral("Zoom In"), picBar);
    btZoom->setObjectName(QStringLiteral("btZoom"));
    btZoomOut = new QPushButton(QStringLiteral("Zoom Out"), picBar);
    btZoomOut->setObjectName(QStringLiteral("btZoomOut"));
    // The zoom buttons take no keyboard focus, so clicking them leaves focus where it was.
    for (QPushButton* b : {btZoom, btZoomOut}) b->setFocusPolicy(Qt::NoFocus);
}

void frmMain::Form_Load() {
    sFile.clear();
    cTime = new clsTime(this);
    cSel = new clsTime(this);
    cSelA = new clsTime(this);
    cSelB = new clsTime(this);
    cSubs = new clsSubs(this);
    bTime = new clsTime(this);
    cMarkS = new clsTime(this);
    cMarkS1 = new clsTime(this);
    cMarkS2 = new clsTime(this);
    cMarkT = new clsTime(this);
    cMarkT1 = new clsTime(this);
    cMarkT2 = new clsTime(this);

    // setMin comes before setValue so that -2 is within range when it is set; -2 is also the value
    // mnuUnMark_Click uses to clear a marker.
    for (clsTime* m : {cMarkS, cMarkS1, cMarkS2}) m->setMin(-2);
    for (clsTime* m : {cMarkT, cMarkT1, cMarkT2}) m->setMax(MaxTime);
    for (clsTime* m : {cMarkS, cMarkS1, cMarkS2}) m->setValue(-2);
    // bTime is bound to the strip's scroll bar, which exists because buildControls ran first.
    bTime->SetScroller(scrBar, 1000);
    for (clsTime* m : {cSel, cSelA, cSelB}) {
        m->setMin(-2);
        m->setValue(-2);
    }
    cTime->setMin(0);
    cTime->setMax(MaxTime);

    picListing->setNewLineChar(QStringLiteral("\u00A4"));
    bChanged = false;

    // Loaded hidden for the whole run: its load reads "lumi.ini".
    settings_ = new frmSettings(picListing, this, this);
    vis_ = new frmVis(this, picListing, tBar, this);

    // Before the views bind: the bounds must fall before the listing's own handlers run.
    connectViews();

    picListing->SetStruct(cSubs, cSel, cSelA, cSelB);
    picListing->SetMarkers(cMarkS, cMarkS1, cMarkS2);
    tBar->SetSubs(cSubs);
    tBar->SetTime(bTime, cMarkT, cMarkT1, cMarkT2);
    tBar->SetSel(cSel, cMarkS, cMarkS1, cMarkS2, cSelA, cSelB);
    vis_->SetTime(cTime);
    vis_->SetStructs(cSubs, cSel, cMarkT, cMarkT1, cMarkT2);
    SetVideoLoadHook([this](std::function<void()> done) { SubLoadVideo2(std::move(done)); });
    createTools();

    // Redraws and command state come after every binding, so the first paint and enabled commands
    // match the empty document; openCommandLine comes last so a file it opens replaces that state.
    tBar->Redraw();
    UpdateUI();
    openCommandLine();
}

void frmMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // The minimum is held only for a normal window; minimized, maximized and full-screen sizes
    // come from the system.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        const int minW = kMinWidthTwips / Twips, minH = kMinHeightTwips / Twips;
        if (width() < minW || height() < minH) {
            // Each side grows only as needed, e.g. 300 × 400 becomes 333 × 400.
            resize(std::max(width(), minW), std::max(height(), minH));
            return; // the resize arranges the children
        }
    }
}

bool frmMain::eventFilter(QObject* watched, QEvent* e) {
    // Only the central widget's resizes arrange the children, and a minimized window skips it.
    if (watched == centralWidget() && e->type() == QEvent::Resize && !(windowState() & Qt::WindowMinimized))
        subArrange();
    // The event is passed on, so the filter never swallows it.
    return QMainWindow::eventFilter(watched, e);
}

void frmMain::subArrange() {
    QWidget* client = centralWidget();
    const int W = client->width(), H = client->height();
    const int scrH = scrBar->sizeHint().height();
    const int rulers = bRulers ? 20 : 0;
    // Strip height: the scroll bar, 34 px for the time line, 3 px, and 20 px more with rulers.
    // With a 17 px scroll bar and rulers on, barH = 74.
    const int barH = scrH + 34 + 3 + rulers;
    // However many rows the band bar takes, the window keeps room for the strip and a listing
    // that still shows its rows and scroll arrows.
    const QSize listMin = picListing->minimumSizeHint();
    // The client's minimum is the listing's minimum plus the side margins, the gap, the strip and
    // the bottom margin. This makes the window grow rather than crush the listing.
    client->setMinimumSize(listMin.width() + 2 * kSideMargin, listMin.height() + kGap + barH + kBottomMargin);
    // Clamped at 0 so a client narrower than the margins never yields a negative width.
    const int stripW = std::max(0, W - 2 * kSideMargin);
    const int barTop = H - barH - kBottomMargin;
    // The listing fills from the top down to kGap above the strip.
    picListing->setGeometry(kSideMargin, 0, stripW, std::max(0, barTop - kGap));
    picBar->setGeometry(kSideMargin, barTop, stripW, barH);

    // Both zoom buttons take the wider of their hints, and at least 60 px.
    const int zoomW = std::max({60, btZoom->sizeHint().width(), btZoomOut->sizeHint().width()});
    const int innerW = picBar->width(), innerH = picBar->height();
    scrBar->setGeometry(0, innerH - scrH, std::max(0, innerW - zoomW), scrH);
    // The strip's height is split between the two buttons, e.g. innerH 74 gives two of 37; an odd
    // height leaves the bottom pixel uncovered.
    const int half = innerH / 2;
    btZoom->setGeometry(innerW - zoomW, 0, zoomW, half);
    btZoomOut->setGeometry(innerW - zoomW, half, zoomW, half);
    // One pixel is left between the time line and the zoom buttons; the time line sits above the
    // scroll bar.
    tBar->setGeometry(0, 0, std::max(0, innerW - zoomW - 1), std::max(0, innerH - scrH));

    // Redrawn after every geometry change so both views paint at their new sizes.
    picListing->Redraw();
    tBar->Redraw();
}

void frmMain::closeEvent(QCloseEvent* e) {
    // Refusing to discard changes keeps the window and the program open.
    if (!askDiscardChanges()) {
        e->ignore();
        return;
    }
    e->accept();
    // Form_Unload ends with QCoreApplication::quit, so nothing after the close should rely on the
    // other windows.
    Form_Unload();
}

void frmMain::Form_Unload() {
    // Later windows first, as they were loaded after this one.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        QWidget* w = *it;
        if (w == this) continue;
        // A window that can unload itself is told to, whether shown or not; any other window is
        // closed only when visible.
        if (auto* u = dynamic_cast<Unloadable*>(w)) u->Unload();
        else if (w->isVisible()) w->close();
    }
    QCoreApplication::quit();
}

// These accessors read and write settings_'s controls, so they can only be used once Form_Load has
// created it.
QString frmMain::SubFolder() const { return settings_->txtSubs->text(); }
void frmMain::setSubFolder(const QString& f) { settings_->txtSubs->setText(f); }
QString frmMain::MovieFolder() const { return settings_->txtMovie->text(); }
void frmMain::setMovieFolder(const QString& f) { settings_->txtMovie->setText(f); }
bool frmMain::LastUsed() const { return settings_->chLastUsed->checkState() == Qt::Checked; }
void frmMain::setLastUsed(bool b) { settings_->chLastUsed->setChecked(b); }
