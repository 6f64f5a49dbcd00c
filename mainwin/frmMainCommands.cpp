// The main window's menus and band bar, the command state (UpdateUI), and the commands that
// work on the listing: go-to, markers, add, insert and delete.
#include "controls/SubListing.h"
#include "controls/Tracker.h"
#include "formats/VisualPlayer.h"
#include "formats/intSettings.h"
#include "mainwin/PrintListing.h"
#include "mainwin/ShowProps.h"
#include "mainwin/ToolIcons.h"
#include "mainwin/frmAbout.h"
#include "mainwin/frmLegend.h"
#include "mainwin/frmMain.h"
#include "mainwin/frmSearch.h"
#include "model/CFileFnc.h"
#include "model/Common.h"
#include "model/Num.h"
#include "model/RuntimeError.h"
#include "model/clsSubs.h"
#include "model/clsTime.h"
#include "platform/Desktop.h"
#include "platform/FileDialogs.h"
#include "platform/MediaPlayer.h"
#include "platform/Modal.h"
#include "platform/MsgBox.h"
#include "platform/Shell.h"
#include "visual/frmVis.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>
#include <array>
#include <tuple>

namespace {
// A band of the band bar: as wide as the user left it, even where its buttons need less. The
// width is what the bar asks for; where the window is too narrow it still gets less.
class BandBar : public QToolBar {
public:
    BandBar(const QString& title, QWidget* parent) : QToolBar(title, parent) {}
    // Skips equal widths; updateGeometry makes the main window's layout ask sizeHint again.
    void setBandWidth(int px) {
        if (px == bandWidth_) return;
        bandWidth_ = px;
        updateGeometry();
    }
    // Never narrower than the width set; at 0, the default, the hint is QToolBar's own.
    QSize sizeHint() const override {
        QSize s = QToolBar::sizeHint();
        s.setWidth(std::max(s.width(), bandWidth_));
        return s;
    }

private:
    int bandWidth_ = 0;
};

// An entry with no tip is a separator; {} in a band list leaves tip and icon null.
struct ButtonSpec {
    const char* tip;
    const char* icon;
    bool checkable = false;
};

// Button returns null for an index out of range, so a null action is skipped.
void enable(QAction* a, bool b) {
    if (a) a->setEnabled(b);
}

// The main window stretches the last band of a row to the row's end.
bool endsItsRow(const QMainWindow& w, const QToolBar* b, std::initializer_list<const QToolBar*> bands) {
    // Floating or vertical bands are never taken as stretched.
    if (b->isFloating() || b->orientation() != Qt::Horizontal) return false;
    // Any other visible, docked band in the same area, on the same row and further right means b
    // is not the last in its row.
    for (const QToolBar* o : bands)
        if (o != b && o->isVisible() && !o->isFloating() && w.toolBarArea(o) == w.toolBarArea(b) && o->y() == b->y() &&
            o->x() > b->x())
            return false;
    return true;
}
} // namespace

// Buttons count from 1 and separators count too. In DefBar, index 4 is the separator and 5 is the
// Shift Marker button.
QAction* frmMain::Button(QToolBar* bar, int index) {
    const QList<QAction*> buttons = bar->actions();
    return index >= 1 && index <= buttons.size() ? buttons.at(index - 1) : nullptr;
}

void frmMain::buildMenus() {
    auto menu = [this](QMenu* parent, const char* name, const QString& caption) {
        // A null parent makes a top-level menu on the menu bar; otherwise a submenu.
        QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    // slot is auto, so items take either a member function pointer or a lambda, as mnuVisual does.
    auto item = [this](QMenu* m, const char* name, const QString& caption, auto slot) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };

    mnuFile = menu(nullptr, "mnuFile", QStringLiteral("&File"));
    mnuNew = item(mnuFile, "mnuNew", QStringLiteral("&New subtitle file"), &frmMain::mnuNew_Click);
    mnuOpen = item(mnuFile, "mnuOpen", QStringLiteral("&Open subtitle file"), &frmMain::mnuOpen_Click);
    mnuSave = item(mnuFile, "mnuSave", QStringLiteral("&Save subtitle file"), &frmMain::mnuSave_Click);
    mnuSaveAs = item(mnuFile, "mnuSaveAs", QStringLiteral("Save subtitle file &As"), &frmMain::mnuSaveAs_Click);
    mnuFile->addSeparator();
    mnuVideo = item(mnuFile, "mnuVideo", QStringLiteral("Load &Video file"), &frmMain::subLoadVideo);
    mnuFile->addSeparator();
    mnuProps = item(mnuFile, "mnuProps", QStringLiteral("P&roperties"), &frmMain::mnuProps_Click);
    mnuProps2 = item(mnuFile, "mnuProps2", QStringLiteral("Ex&tra Properties"), &frmMain::mnuProps2_Click);
    mnuFile->addSeparator();
    mnuPrint = item(mnuFile, "mnuPrint", QStringLiteral("&Print subtitle Listing"), &frmMain::mnuPrint_Click);
    mnuFile->addSeparator();
    mnuExit = item(mnuFile, "mnuExit", QStringLiteral("E&xit"), &frmMain::mnuExit_Click);

    mnuView = menu(nullptr, "mnuView", QStringLiteral("&Goto"));
    mnuGoto = item(mnuView, "mnuGoto", QStringLiteral("&Current subtitle"), &frmMain::mnuGoto_Click);
    mnuPrevBad = item(mnuView, "mnuPrevBad", QStringLiteral("&Previous bad subtitle"), &frmMain::mnuPrevBad_Click);
    mnuNextBad = item(mnuView, "mnuNextBad", QStringLiteral("&Next bad subtitle"), &frmMain::mnuNextBad_Click);
    mnuView->addSeparator();
    mnuGotoShift = item(mnuView, "mnuGotoShift", QStringLiteral("Shift &Marker"), &frmMain::mnuGotoShift_Click);
    mnuGotoStretch1 =
        item(mnuView, "mnuGotoStretch1", QStringLiteral("Stretch Marker &1"), &frmMain::mnuGotoStretch1_Click);
    mnuGotoStretch2 =
        item(mnuView, "mnuGotoStretch2", QStringLiteral("Stretch Marker &2"), &frmMain::mnuGotoStretch2_Click);
    mnuView->addSeparator();
    MnuFind = item(mnuView, "MnuFind", QStringLiteral("&Find Subtitle"), &frmMain::MnuFind_Click);
    MnuFind2 = item(mnuView, "MnuFind2", QStringLiteral("&Find Next (F3)"), &frmMain::MnuFind2_Click);

    mnuSubPopup = menu(nullptr, "mnuSubPopup", QStringLiteral("S&ubtitle"));
    mnuAdd = item(mnuSubPopup, "mnuAdd", QStringLiteral("&Add sub"), &frmMain::mnuAdd_Click);
    mnuInsert = item(mnuSubPopup, "mnuInsert", QStringLiteral("&Insert sub"), &frmMain::mnuInsert_Click);
    mnuDelete = item(mnuSubPopup, "mnuDelete", QStringLiteral("&Delete sub"), &frmMain::mnuDelete_Click);
    mnuSubPopup->addSeparator();
    mnuMarkerSet = menu(mnuSubPopup, "mnuMarkerSet", QStringLiteral("Set as &Marker"));
    mnuSM = item(mnuMarkerSet, "mnuSM", QStringLiteral("Shift &Marker"), &frmMain::mnuSM_Click);
    mnuSM1 = item(mnuMarkerSet, "mnuSM1", QStringLiteral("Stretch Marker &1"), &frmMain::mnuSM1_Click);
    mnuSM2 = item(mnuMarkerSet, "mnuSM2", QStringLiteral("Stretch Marker &2"), &frmMain::mnuSM2_Click);
    mnuMarkerSet->addSeparator();
    mnuUnMark = item(mnuMarkerSet, "mnuUnMark", QStringLiteral("&No Marker"), &frmMain::mnuUnMark_Click);
    // Checkable so UpdateUI can show which markers point at the selected subtitle.
    for (QAction* a : {mnuSM, mnuSM1, mnuSM2}) a->setCheckable(true);

    mnuTools = menu(nullptr, "mnuTools", QStringLiteral("&Tools"));
    // A lambda rather than the member, so subShowHideVisual runs with its default empty done.
    mnuVisual = item(mnuTools, "mnuVisual", QStringLiteral("&Visual Editor"), [this] { subShowHideVisual(); });
    mnuTools->addSeparator();
    mnuStretch = item(mnuTools, "mnuStretch", QStringLiteral("&Time Stretch"), &frmMain::subSHWzStretch);
    mnuShift = item(mnuTools, "mnuShift", QStringLiteral("Time &Shift"), &frmMain::subSHWzShift);
    mnuSplit = item(mnuTools, "mnuSplit", QStringLiteral("S&plit File"), &frmMain::subSHWzSplit);
    mnuMerge = item(mnuTools, "mnuMerge", QStringLiteral("&Merge File"), &frmMain::subSHWzMerge);

    mnuSettings = menu(nullptr, "mnuSettings", QStringLiteral("&Settings"));
    mnuConfigure = item(mnuSettings, "mnuConfigure", QStringLiteral("&Configure"), &frmMain::mnuConfigure_Click);

    mnuHelp = menu(nullptr, "mnuHelp", QStringLiteral("&Help"));
    mnuMan = item(mnuHelp, "mnuMan", QStringLiteral("&HTML Manual"), &frmMain::mnuMan_Click);
    mnuAbout = item(mnuHelp, "mnuAbout", QStringLiteral("&About Lumerin"), &frmMain::mnuAbout_Click);
}

void frmMain::buildToolbars() {
    // Each band is a BandBar, which setBandWidth relies on. Every entry, separators included,
    // advances index, so the indices given to click match Button's numbering.
    auto bar = [this](const char* name, std::initializer_list<ButtonSpec> buttons, void (frmMain::*click)(int)) {
        auto* tb = new BandBar(QString::fromLatin1(name), this);
        tb->setObjectName(QString::fromLatin1(name));
        tb->setToolButtonStyle(Qt::ToolButtonIconOnly);
        tb->setIconSize(QSize(20, 20));
        // Every band starts in the top area, in the order the bars are built.
        addToolBar(Qt::TopToolBarArea, tb);
        int index = 0;
        for (const ButtonSpec& b : buttons) {
            ++index;
            QAction* a = nullptr;
            if (!b.tip) {
                a = tb->addSeparator();
            } else {
                const QString tip = QString::fromLatin1(b.tip);
                a = tb->addAction(ToolIcon(QString::fromLatin1(b.icon)), tip);
                a->setToolTip(tip);
                a->setCheckable(b.checkable);
                // UpdateUI follows every button, so a pressed button always shows its state.
                connect(a, &QAction::triggered, this, [this, click, index] {
                    (this->*click)(index);
                    UpdateUI();
                });
            }
            // Separators get names too, e.g. "Toolbar1_4".
            a->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(index));
        }
        return tb;
    };
    // Index 4 is the separator; Toolbar1_ButtonClick's cases 1, 2, 3 and 5 match this list.
    Toolbar1 = bar("Toolbar1",
                   {{"New subtitle file", "new"},
                    {"Open subtitle file", "open"},
                    {"Save subtitle file", "save"},
                    {},
                    {"Print a listing of the subtitles", "print"}},
                   &frmMain::Toolbar1_ButtonClick);
    // Every ShowHideBar button is checkable; index 1 is the Visual Editor button that
    // setVisualButton sets.
    ShowHideBar = bar("ShowHideBar",
                      {{"Show / Hide the visual editor", "visual", true},
                       {"Shift Timing", "shift", true},
                       {"Stretch Timing", "stretch", true},
                       {"Split file", "split", true},
                       {"Merge file", "merge", true}},
                      &frmMain::ShowHideBar_ButtonClick);
    BadBar = bar("BadBar",
                 {{"GoTo current sub", "goto"},
                  {"Previous incorrectly timed sub", "prevbad"},
                  {"Next incorrectly timed sub", "nextbad"},
                  {},
                  {"Find a subtitle containing a search string", "find"}},
                 &frmMain::BadBar_ButtonClick);
    // Indices 5 to 7 are the marker buttons that UpdateUI keeps matched with mnuSM, mnuSM1 and
    // mnuSM2.
    DefBar = bar("DefBar",
                 {{"Add Subtitle", "add"},
                  {"Insert Subtitle before selected", "insert"},
                  {"Delete Subtitle", "delete"},
                  {},
                  {"Set current sub as Shift Marker", "markshift", true},
                  {"Set current sub as Stretch Marker 1", "markstretch1", true},
                  {"Set current sub as Stretch Marker 2", "markstretch2", true}},
                 &frmMain::DefBar_ButtonClick);
}

QToolBar* frmMain::Band(int band) const {
    const std::array<QToolBar*, 4> bands{Toolbar1, ShowHideBar, BadBar, DefBar};
    // Bands count from 1 to 4; any other number gives null.
    return band >= 1 && band <= 4 ? bands[band - 1] : nullptr;
}

float frmMain::BandWidth(int band) {
    // Only bands 1 to 3 keep a width; DefBar and any other number report 0.
    if (band < 1 || band > 3) return 0;
    // A band on screen has the width the user left it at; before the window shows, the one set.
    QToolBar* b = Band(band);
    if (isVisible() && b->isVisible()) {
        int px = b->width();
        // The stretch to the row's end belongs to the row: the band's own width is what it asks for.
        if (endsItsRow(*this, b, {Toolbar1, ShowHideBar, BadBar, DefBar})) px = std::min(px, b->sizeHint().width());
        // Stored in twips: a 118 px band reads as 1770.
        bandWidth_[band - 1] = float(px * Twips);
    }
    return bandWidth_[band - 1];
}

void frmMain::setBandWidth(int band, float twips) {
    if (band < 1 || band > 3) return;
    // Pixels from twips rounded half to even, e.g. 1770 gives 118 and 1777.5 (118.5) gives 118.
    const double px = RoundHalfEven(double(twips) / Twips);
    // Written as !(px <= max) so that a NaN width is refused along with one too large.
    if (!(px <= QWIDGETSIZE_MAX)) throw RuntimeError(RuntimeError::Overflow, QStringLiteral("band width"));
    // The twips are stored as given, before the negative clamp below.
    bandWidth_[band - 1] = twips;
    // A band asked for less than nothing just takes what its buttons need.
    const int w = int(std::max(px, 0.0));
    // The cast holds because buildToolbars creates every band as a BandBar.
    static_cast<BandBar*>(Band(band))->setBandWidth(w);
    // A width the band already has needs no new layout.
    if (!isVisible() || Band(band)->width() == w) return;
    relayBands();
}

// A band the user dragged keeps its dragged width over any asked for until it is laid anew:
// the bands are put back in their areas, order and rows, so the width asked for shows at once.
void frmMain::relayBands() {
    std::array<QToolBar*, 4> order{Toolbar1, ShowHideBar, BadBar, DefBar};
    // Where a band sits: its area, its row, its place in the row.
    auto place = [this](const QToolBar* b) {
        const bool across = b->orientation() == Qt::Horizontal;
        // Sorted by area, then row (y for a horizontal band, x for a vertical one), then place in
        // the row.
        return std::tuple{int(toolBarArea(b)), across ? b->y() : b->x(), across ? b->x() : b->y()};
    };
    std::array<std::tuple<int, int, int>, 4> at{};
    // stable_sort keeps the build order for bands that tie.
    std::stable_sort(order.begin(), order.end(),
                     [&place](const QToolBar* a, const QToolBar* b) { return place(a) < place(b); });
    // Places are recorded before any addToolBar call moves the bands.
    for (size_t i = 0; i < order.size(); ++i) at[i] = place(order[i]);
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i]->isFloating()) continue;
        addToolBar(Qt::ToolBarArea(std::get<0>(at[i])), order[i]);
        // A break goes before a band whose row differs from the previous band in the same area.
        // Example: Toolbar1 and ShowHideBar at y 0 and BadBar at y 30 give one break, before
        // BadBar.
        if (i > 0 && std::get<0>(at[i]) == std::get<0>(at[i - 1]) && std::get<1>(at[i]) != std::get<1>(at[i - 1]))
            insertToolBarBreak(order[i]);
    }
}

// saveState holds the whole main window's tool bar layout, and setBandLayout restores it.
QByteArray frmMain::BandLayout() { return saveState(); }

void frmMain::setBandLayout(const QByteArray& layout) {
    // An empty layout leaves the bands where they are.
    if (!layout.isEmpty()) restoreState(layout);
}

// An unknown band has no break.
bool frmMain::BandNewRow(int band) { return Band(band) && toolBarBreak(Band(band)); }

void frmMain::setBandNewRow(int band, bool newRow) {
    QToolBar* b = Band(band);
    // An unknown band, or one that already has the state asked for, is left alone.
    if (!b || newRow == toolBarBreak(b)) return;
    if (newRow) insertToolBarBreak(b);
    else removeToolBarBreak(b);
}

void frmMain::UpdateUI() {
    if (!cSubs || !mnuFile || !DefBar) return; // still being built

    // The Extra Properties item takes the file handler's setting name, and is disabled when there
    // is none.
    const QString setting = cSettings ? cSettings->getSettingName() : QString();
    mnuProps2->setText(setting.isEmpty() ? QStringLiteral("Extra Se&ttings") : setting + QStringLiteral(" Se&ttings"));
    mnuProps2->setEnabled(!setting.isEmpty());

    const int n = cSubs->count();
    // With an empty list, saving, finding, moving between bad subs and shifting are all off.
    if (n == 0) {
        for (QAction* a : {Button(BadBar, 2), Button(BadBar, 3), Button(BadBar, 5), Button(Toolbar1, 3), mnuSave,
                           mnuSaveAs, Button(ShowHideBar, 2)})
            enable(a, false);
    } else {
        // Save is on only when the document has changed.
        enable(Button(Toolbar1, 3), bChanged);
        // PrevBad and NextBad return a negative index when there is no such subtitle.
        enable(Button(BadBar, 2), picListing->PrevBad() >= 0);
        enable(Button(BadBar, 3), picListing->NextBad() >= 0);
        for (QAction* a : {Button(BadBar, 5), Button(ShowHideBar, 2), mnuSaveAs}) enable(a, true);
    }

    // A negative selection (-1 after deleting the only subtitle) is no selection.
    const int sel = cSel->value();
    if (sel >= 0) {
        // Go to current is on only when the selected subtitle is out of view.
        enable(Button(BadBar, 1), !picListing->InVision(sel));
        enable(Button(DefBar, 2), true);
        enable(Button(DefBar, 3), true);
    } else {
        enable(Button(DefBar, 2), false);
        enable(Button(DefBar, 3), false);
    }

    // Stretch and split need at least two subtitles.
    enable(Button(ShowHideBar, 3), n >= 2);
    enable(Button(ShowHideBar, 4), n >= 2);

    // Each menu item copies its button's enabled state, so the buttons must be set before this
    // loop.
    const std::pair<QAction*, QAction*> twins[] = {
        {mnuSave, Button(Toolbar1, 3)},      {mnuDelete, Button(DefBar, 3)},  {mnuInsert, Button(DefBar, 2)},
        {mnuAdd, Button(DefBar, 1)},         {MnuFind, Button(BadBar, 5)},    {mnuSplit, Button(ShowHideBar, 4)},
        {mnuPrevBad, Button(BadBar, 2)},     {mnuNextBad, Button(BadBar, 3)}, {mnuShift, Button(ShowHideBar, 2)},
        {mnuStretch, Button(ShowHideBar, 3)}};
    for (const auto& [menuItem, twin] : twins) menuItem->setEnabled(twin->isEnabled());
    // The Visual Editor's bad-sub items follow the main menu's.
    vis_->mnuPrevBad->setEnabled(mnuPrevBad->isEnabled());
    vis_->mnuNextBad->setEnabled(mnuNextBad->isEnabled());

    const std::pair<QAction*, clsTime*> markers[] = {{mnuSM, cMarkS}, {mnuSM1, cMarkS1}, {mnuSM2, cMarkS2}};
    for (const auto& [menuItem, marker] : markers) {
        menuItem->setEnabled(sel >= 0);
        // Checked when that marker holds the selected index.
        menuItem->setChecked(sel >= 0 && marker->value() == sel);
    }
    mnuMarkerSet->setEnabled(sel >= 0);
    // DefBar buttons 5, 6 and 7 copy mnuSM, mnuSM1 and mnuSM2 in the order of markers.
    for (int i = 0; i < 3; ++i) {
        QAction* button = Button(DefBar, 5 + i);
        button->setEnabled(markers[i].first->isEnabled());
        button->setChecked(markers[i].first->isChecked());
    }
    // No Marker is on only when at least one marker is on the selection.
    mnuUnMark->setEnabled(mnuSM->isChecked() || mnuSM1->isChecked() || mnuSM2->isChecked());

    subUpdateGoto();
}

void frmMain::subUpdateGoto() {
    const std::pair<clsTime*, QAction*> targets[] = {
        {cSel, Button(BadBar, 1)}, {cMarkS, mnuGotoShift}, {cMarkS1, mnuGotoStretch1}, {cMarkS2, mnuGotoStretch2}};
    for (const auto& [target, command] : targets) {
        const int t = target->value();
        // Each go-to command is on only when its target is set (not negative) and out of view.
        command->setEnabled(t >= 0 && !picListing->InVision(t));
    }
    // Copied after the loop has set BadBar button 1.
    mnuGoto->setEnabled(Button(BadBar, 1)->isEnabled());
}

bool frmMain::roomForOneMore() {
    if (!cSubs->full()) return true;
    // Warns and refuses the add once the list holds clsSubs::Capacity subtitles.
    MsgBox(QStringLiteral("The list is full: a subtitle file holds at most %1 subtitles.").arg(clsSubs::Capacity),
           vb::Exclamation);
    return false;
}

void frmMain::appendSub(bool emptyRule) {
    if (!roomForOneMore()) return;
    // Redraws are held during the add and select, so the listing redraws once at the end.
    picListing->BlockRedraw = true;
    const int last = cSubs->count() - 1;
    int index;
    // The Add button gives an empty list a first subtitle at 0–3000 ms. The menu's Add takes the
    // branch below: SubTimeOut(-1) gives 0, so it adds 100–3100 ms.
    if (emptyRule && last == -1) {
        index = cSubs->AddSub(QString(), 0, 3000);
    } else {
        const qint64 out = cSubs->SubTimeOut(last); // 0 on an empty list
        // The new subtitle starts 100 ms after the last one ends and lasts 3 s, e.g. after an end
        // of 5000 it runs 5100–8100. The sums are taken in qint64 and passed through SatLong.
        index = cSubs->AddSub(QString(), SatLong(out + 100), SatLong(out + 3100));
    }
    picListing->SelectSub(index);
    picListing->GoToSel();
    picListing->BlockRedraw = false;
    picListing->Redraw();
    picListing->SetTextFocus();
}

void frmMain::insertSub() {
    // Nothing happens without a selection or when the list is full.
    if (cSel->value() < 0 || !roomForOneMore()) return;
    cSubs->InsertP(cSel->value(), *cSel, true, QString());
}

// The marker takes the selected index, so a negative selection also clears it.
void frmMain::setMarker(clsTime* marker) { marker->setValue(cSel->value()); }

void frmMain::Toolbar1_ButtonClick(int index) {
    switch (index) {
    case 1: subNew(); break;
    case 2: subOpen(); break;
    case 3: subSave(); break;
    case 5: subPrint(); break;
    default: break;
    }
}

void frmMain::ShowHideBar_ButtonClick(int index) {
    switch (index) {
    // The tool buttons only start their tool; index 1 falls through to the Visual Editor code
    // below.
    case 2: return subSHWzShift();
    case 3: return subSHWzStretch();
    case 4: return subSHWzSplit();
    case 5: return subSHWzMerge();
    default: break;
    }
    // The button never hides the editor: it brings a shown one to the front.
    if (vis_->isVisible()) {
        vis_->show();
        vis_->raise();
        vis_->activateWindow();
        setVisualButton(true);
        return;
    }
    // Shows or loads the editor; if no video is loaded at the end, the button is released again.
    subShowHideVisual([this] {
        if (!VideoLoaded()) setVisualButton(false);
    });
}

void frmMain::setVisualButton(bool pressed) { Button(ShowHideBar, 1)->setChecked(pressed); }

void frmMain::ShowAbout() { ShowModal(About()); }

void frmMain::SubLoadVideo2(std::function<void()> done) {
    // Refused while a video is opening; done is not run then.
    if (VideoOpening()) return;
    QString path = GetOpenFile(this, MediaFileFilter(), QStringLiteral("Open video file"), MovieFolder());
    // On a cancel, the dialog helper returns the text "cancel"; done still runs.
    if (path == u"cancel") {
        if (done) done();
        return;
    }
    // A trailing NUL character in the path is dropped.
    if (path.endsWith(QChar(0))) path.chop(1);
    // The video open now is kept, so a failed open can reopen it.
    const QString loaded = vis_->Player->FileName();
    // loadingVideo_ stays set until finish runs, whether the video opened or the old one came
    // back.
    loadingVideo_ = true;
    // The player is placed only after a successful open. The flag is cleared before done, so done
    // no longer sees a video opening.
    auto finish = [this, done](bool placed) {
        if (placed) placeVideo();
        loadingVideo_ = false;
        if (done) done();
    };
    vis_->OpenVideo(path, [this, path, loaded, finish](bool opened) {
        // A video that doesn't open is told, and the captions and folders stay as they were.
        if (!opened) {
            MsgBox(QStringLiteral("The video ") + path + QStringLiteral(" could not be opened.\r\n") +
                       vis_->Player->ErrorText(),
                   vb::Exclamation, QStringLiteral("Error"));
            // reopenVideo passes true to finish once the earlier video is open again, so that
            // video is placed as before.
            reopenVideo(loaded, finish);
            return;
        }
        vis_->setWindowTitle(FileTitleOf(path) + QStringLiteral(" - Lumerin Visual Editor"));
        // The folder is remembered only when the last-used switch is on.
        if (LastUsed()) setMovieFolder(FolderOf(path));
        finish(true);
    });
}

void frmMain::placeVideo() {
    MediaPlayer* player = vis_->Player;
    player->Play();
    player->Pause();
    // The Visual Editor has already kept the play time within the new video.
    player->setCurrentPosition(std::min(cTime->value() / 1000.0, player->Duration()));
    vis_->tTrack->setValue(cTime->value());
}

void frmMain::subLoadVideo() { loadVideoAndShow({}); }

void frmMain::loadVideoAndShow(std::function<void()> done) {
    SubLoadVideo2([this, done] {
        // The editor is shown only if a video ended up loaded; the button follows its visibility
        // either way.
        if (VideoLoaded()) vis_->show();
        setVisualButton(vis_->isVisible());
        if (done) done();
    });
}

void frmMain::subShowHideVisual(std::function<void()> done) {
    // With a video loaded, the command toggles the editor and runs done at once.
    if (VideoLoaded()) {
        vis_->setVisible(!vis_->isVisible());
        setVisualButton(vis_->isVisible());
        if (done) done();
        return;
    }
    // While a video is opening, the button is just synced to the editor and done is not run.
    if (VideoOpening()) {
        setVisualButton(vis_->isVisible());
        return;
    }
    loadVideoAndShow([this, done] {
        if (VideoLoaded()) {
            vis_->SettingsV(); // loaded, not shown
            setVisualButton(vis_->isVisible());
        }
        if (done) done();
    });
}

void frmMain::BadBar_ButtonClick(int index) {
    switch (index) {
    case 1: picListing->GoToSel(); break;
    case 2: mnuPrevBad_Click(); break;
    case 3: mnuNextBad_Click(); break;
    case 5: MnuFind_Click(); break;
    default: break;
    }
}

void frmMain::DefBar_ButtonClick(int index) {
    switch (index) {
    case 1: appendSub(true); break;
    case 2: insertSub(); break;
    case 3: picListing->Delete(); break;
    case 5: setMarker(cMarkS); break;
    case 6: setMarker(cMarkS1); break;
    case 7: setMarker(cMarkS2); break;
    default: break;
    }
}

void frmMain::mnuProps2_Click() {
    // Without a file handler's settings there is no form to show.
    if (cSettings) ShowModal(cSettings->getForm());
}

void frmMain::mnuGoto_Click() { picListing->GoToSel(); }
void frmMain::mnuPrevBad_Click() { cSel->setValue(picListing->PrevBad()); }
void frmMain::mnuNextBad_Click() { cSel->setValue(picListing->NextBad()); }
void frmMain::mnuGotoShift_Click() { picListing->GotoSub(cMarkS->value()); }
void frmMain::mnuGotoStretch1_Click() { picListing->GotoSub(cMarkS1->value()); }
void frmMain::mnuGotoStretch2_Click() { picListing->GotoSub(cMarkS2->value()); }
// Created on first use, parented to the main window, then kept.
frmSearch* frmMain::Search() {
    if (!search_) search_ = new frmSearch(picListing, this);
    return search_;
}

void frmMain::MnuFind_Click() { ShowModal(Search()); }
void frmMain::MnuFind2_Click() { picListing->SearchNext(); }
// Prints the whole subtitle list with the current file name.
void frmMain::subPrint() { PrintListing(*cSubs, sFile); }
void frmMain::mnuPrint_Click() { subPrint(); }

void frmMain::subShowProps() {
    // Gathers the document, selection, play time and the six markers' values for the properties
    // dialog.
    PropsFigures d;
    d.subs = cSubs;
    d.file = sFile;
    d.time = cTime->value();
    d.sel = cSel->value();
    d.selRange = picListing->GetSelString();
    d.markS = cMarkS->value();
    d.markS1 = cMarkS1->value();
    d.markS2 = cMarkS2->value();
    d.markT = cMarkT->value();
    d.markT1 = cMarkT1->value();
    d.markT2 = cMarkT2->value();
    ShowProps(this, d);
}
void frmMain::mnuProps_Click() { subShowProps(); }

void frmMain::mnuMan_Click() {
    // The manual is opened from the manual folder under the program folder, as a file URL.
    ShellOpen(QStringLiteral("file://") + ProgramFolder() + QStringLiteral("manual/index.html"));
}

frmAbout* frmMain::About() {
    if (!about_) about_ = new frmAbout(this);
    return about_;
}
void frmMain::mnuAbout_Click() { ShowModal(About()); }

frmLegend* frmMain::Legend() {
    if (!legend_) legend_ = new frmLegend(this);
    return legend_;
}

void frmMain::mnuConfigure_Click() {
    ShowModal(settings_);
    // Command states are refreshed once the modal settings dialog has closed.
    UpdateUI();
}

void frmMain::mnuAdd_Click() { appendSub(false); }
void frmMain::mnuInsert_Click() { insertSub(); }
void frmMain::mnuDelete_Click() { picListing->Delete(); }
void frmMain::mnuSM_Click() { setMarker(cMarkS); }
void frmMain::mnuSM1_Click() { setMarker(cMarkS1); }
void frmMain::mnuSM2_Click() { setMarker(cMarkS2); }

// Clears every marker that points at the selection, setting it back to the -2 that Form_Load
// starts them with.
void frmMain::mnuUnMark_Click() {
    const int sel = cSel->value();
    for (clsTime* m : {cMarkS, cMarkS1, cMarkS2})
        if (m->value() == sel) m->setValue(-2);
}
