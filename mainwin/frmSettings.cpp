/*
 * Settings dialog with three tabs (folders, user interface, file associations) that mirrors a
 * line-based settings file and the desktop's file associations. Form_Load reads the file into the
 * controls and writes it straight back, so a missing or older file becomes a complete current one.
 * SaveSettings and readSettingsFile must keep exactly the same line order. Band widths and new-row
 * flags pass through a SettingsBands interface: either the caller's or an internal OwnBands that
 * only round-trips them. OK and Apply write everything out; Cancel, Esc and the close box hide the
 * window and reload the file, and RuntimeErrors during loading reset the file.
 */
#include "mainwin/frmSettings.h"
#include "controls/SubListing.h"
#include "mainwin/Associate.h"
#include "mainwin/ExtIcons.h"
#include "model/CFileFnc.h"
#include "model/Common.h"
#include "model/Num.h"
#include "model/RuntimeError.h"
#include "model/TextFile.h"
#include "platform/Desktop.h"
#include "platform/FileDialogs.h"
#include "platform/MsgBox.h"
#include "platform/ScreenFit.h"
#include "platform/SettingsPath.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cfloat>
#include <cmath>

namespace {
// First line of the settings file. Any other first line makes the file be rewritten from the
// current control values.
const QString kSignature = QStringLiteral("Lumerin2.0");
const QString kDefaultNewLine = QStringLiteral("\u00A4");
// Default widths for bands 1 to 3, used by OwnBands and by the user-defaults button.
constexpr float kDefaultBandWidth[3] = {1770, 1950, 1710};

// Check box values as the settings file stores them: 0 clear, 1 checked, 2 greyed.
int CheckValue(const QCheckBox* c) {
    switch (c->checkState()) {
    case Qt::Unchecked: return 0;
    case Qt::Checked: return 1;
    default: return 2;
    }
}

void setCheckValue(QCheckBox* c, int v) {
    // A value out of range, for example from a damaged file, throws; LoadSettings turns that into
    // a settings reset. The box is made tristate only for 2, since only then can it show the
    // greyed state.
    if (v < 0 || v > 2) throw RuntimeError(RuntimeError::InvalidCall, QStringLiteral("check box value"));
    c->setTristate(v == 2);
    c->setCheckState(v == 0 ? Qt::Unchecked : v == 1 ? Qt::Checked : Qt::PartiallyChecked);
}

// A number line of the file: the number with a blank before it when not negative and one after.
QString NumberLine(double v) { return Str(v) + u' '; }

// Without the round trip through seven significant digits, widening a float would carry its binary
// error into the file (0.1f widens to about 0.10000000149).
QString WidthLine(float twips) {
    // Single precision shows at most seven digits.
    return NumberLine(QString::number(static_cast<double>(twips), 'g', 7).toDouble());
}

float WidthOf(const QString& line) {
    const double v = Val(line);
    // A damaged line whose value is beyond float range is thrown as an overflow instead of being
    // stored as infinity.
    if (std::fabs(v) > FLT_MAX) throw RuntimeError(RuntimeError::Overflow);
    return static_cast<float>(v);
}

// Tabs whose height for a width holds the wrapped texts of every page: Qt counts only the page
// in front, and the window would squeeze the wizard switches under the warning's extra lines.
class AllPagesTabs : public QTabWidget {
public:
    using QTabWidget::QTabWidget;
    // Claiming height-for-width makes the layout ask heightForWidth, so the dialog's height
    // follows wrapped text.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        QStyleOptionTabWidgetFrame opt;
        initStyleOption(&opt);
        // This is the size the style adds around an empty page, that is, the tab widget's borders.
        // It is subtracted to get the page width and added back to the height.
        const QSize frame = style()->sizeFromContents(QStyle::CT_TabWidget, &opt, QSize(0, 0), this);
        const int pageWidth = width - frame.width();
        int pages = 0;
        for (int i = 0; i < count(); ++i) {
            const QWidget* page = widget(i);
            const QLayout* l = page->layout();
            // A page with a wrapping layout uses its height at that width; any other page uses its
            // minimum size hint. The tallest page wins, so pages of 180 and 240 give 240.
            pages = std::max(pages, l && l->hasHeightForWidth() ? l->totalMinimumHeightForWidth(pageWidth)
                                                                : page->minimumSizeHint().height());
        }
        // The tab bar and frame heights go on top of the tallest page.
        return pages + tabBar()->sizeHint().height() + frame.height();
    }
};
} // namespace

// The band values when no band bar is attached: the file still round-trips them.
class frmSettings::OwnBands : public SettingsBands {
public:
    // Widths use bands 1 to 3 and new-row flags use bands 2 to 4, so both map to indexes 0 to 2.
    // Other band numbers fall outside the arrays.
    float BandWidth(int band) override { return width_[band - 1]; }
    void setBandWidth(int band, float twips) override { width_[band - 1] = twips; }
    bool BandNewRow(int band) override { return newRow_[band - 2]; }
    void setBandNewRow(int band, bool newRow) override { newRow_[band - 2] = newRow; }

private:
    float width_[3] = {kDefaultBandWidth[0], kDefaultBandWidth[1], kDefaultBandWidth[2]};
    bool newRow_[3] = {false, false, false};
};

frmSettings::frmSettings(SubListing* listing, SettingsBands* bands, QWidget* parent)
    : QDialog(parent), listing_(listing) {
    // Without caller bands, an owned OwnBands takes their place, so bands_ is never null
    // afterwards.
    if (!bands) {
        ownBands_ = std::make_unique<OwnBands>();
        bands = ownBands_.get();
    }
    bands_ = bands;
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(QStringLiteral("Settings"));
    // The controls must exist before Form_Load writes the loaded values into them.
    buildControls();
    Form_Load();
}

frmSettings::~frmSettings() = default;

void frmSettings::buildControls() {
    auto* top = new QVBoxLayout(this);
    SSTab1 = new AllPagesTabs(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    top->addWidget(SSTab1);

    auto named = [](auto* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };

    // Default folders.
    auto* folders = new QWidget;
    auto* fg = new QGridLayout(folders);
    fg->addWidget(new QLabel(QStringLiteral("Default Subtitle folder :")), 0, 0, 1, 2);
    // Form_Load overwrites this starting text with the program folder, as it does for txtMovie.
    txtSubs = named(new QLineEdit(QStringLiteral("c:\\subs")), "txtSubs");
    txtSubs->setToolTip(QStringLiteral("Enter the default folder for subtitles here"));
    btBrowseSubs = named(new QPushButton(QStringLiteral("...")), "btBrowseSubs");
    btBrowseSubs->setToolTip(QStringLiteral("Browse for folder"));
    fg->addWidget(txtSubs, 1, 0);
    fg->addWidget(btBrowseSubs, 1, 1);
    fg->addWidget(new QLabel(QStringLiteral("Default Movie folder :")), 2, 0, 1, 2);
    txtMovie = named(new QLineEdit(QStringLiteral("c:\\divx")), "txtMovie");
    txtMovie->setToolTip(QStringLiteral("Enter the default folder for movie files here"));
    btBrowseMovie = named(new QPushButton(QStringLiteral("...")), "btBrowseMovie");
    btBrowseMovie->setToolTip(QStringLiteral("Browse for folder"));
    fg->addWidget(txtMovie, 3, 0);
    fg->addWidget(btBrowseMovie, 3, 1);
    chLastUsed = named(new QCheckBox(QStringLiteral("Use last used folders as defaults")), "chLastUsed");
    chLastUsed->setToolTip(QStringLiteral("When this is selected, the default folders will automatically change "
                                          "to the last used directory for that filetype."));
    fg->addWidget(chLastUsed, 4, 0, 1, 2);
    btFolderDefaults = named(new QPushButton(QStringLiteral("Defaults")), "btFolderDefaults");
    fg->addWidget(btFolderDefaults, 5, 1);
    fg->setRowStretch(6, 1);
    // The fixed width keeps the browse buttons narrow so the text fields take the rest of the row.
    for (QPushButton* b : {btBrowseSubs, btBrowseMovie}) b->setFixedWidth(32);
    SSTab1->addTab(folders, QStringLiteral("Default Folders"));

    // User interface.
    auto* ui = new QWidget;
    auto* ug = new QGridLayout(ui);
    ug->addWidget(new QLabel(QStringLiteral("Character for Newline :")), 0, 0);
    txtNewLine = named(new QLineEdit(kDefaultNewLine), "txtNewLine");
    txtNewLine->setToolTip(QStringLiteral("This character or group of characters will be used to represent a "
                                          "new line (carriage return) in the subtitle listing."));
    txtNewLine->setMaximumWidth(80);
    ug->addWidget(txtNewLine, 0, 1, Qt::AlignLeft);
    auto* warning = new QLabel(QStringLiteral(
        "WARNING : Each character or group of characters matching the one entered above will be interpreted as a "
        "carriage return.  Do not enter a character which is used in the text itself"));
    warning->setWordWrap(true);
    ug->addWidget(warning, 1, 0, 1, 2);
    frWizards = named(new QGroupBox(QStringLiteral("Wizards ")), "frWizards");
    auto* wl = new QVBoxLayout(frWizards);
    chStretchW = named(new QCheckBox(QStringLiteral("Use Wizard for Time Stretching")), "chStretchW");
    chShiftW = named(new QCheckBox(QStringLiteral("Use Wizard for Time Shifting")), "chShiftW");
    chSplitW = named(new QCheckBox(QStringLiteral("Use Wizard for Splitting")), "chSplitW");
    chMergeW = named(new QCheckBox(QStringLiteral("Use Wizard for Merging")), "chMergeW");
    const QString unselect = QStringLiteral(" (recommended for less experienced users)  Unselect to use the dialog.");
    chStretchW->setToolTip(QStringLiteral("Select to use the Wizard for Time Stretching.") + unselect);
    chShiftW->setToolTip(QStringLiteral("Select to use the Wizard for Time Shifting.") + unselect);
    chSplitW->setToolTip(QStringLiteral("Select to use the Wizard for file Splitting.") + unselect);
    chMergeW->setToolTip(QStringLiteral("Select to use the Wizard for File Merging.") + unselect);
    for (QCheckBox* c : {chStretchW, chShiftW, chSplitW, chMergeW}) wl->addWidget(c);
    ug->addWidget(frWizards, 2, 0, 1, 2);
    btUserDefaults = named(new QPushButton(QStringLiteral("Defaults")), "btUserDefaults");
    ug->addWidget(btUserDefaults, 3, 1, Qt::AlignRight);
    ug->setRowStretch(4, 1);
    SSTab1->addTab(ui, QStringLiteral("User Interface"));

    // File associations.
    auto* assoc = new QWidget;
    auto* ag = new QGridLayout(assoc);
    auto* intro = new QLabel(QStringLiteral("Associate Lumerin with the following filetypes so the program is run "
                                            "automatically when they are activated (double-clicked) :"));
    intro->setWordWrap(true);
    ag->addWidget(intro, 0, 0, 1, 2);
    // ReadAssociations and WriteAssociations index this list's rows by the same positions as the
    // six flags from EditorRows.
    lstExt = AddExtList(ag, 1, imgIcon);
    auto* txtWarning = new QLabel(QStringLiteral(
        "Since TXT is such a widely used extension, it is strongly advised NOT ot associate it with Lumerin."));
    txtWarning->setWordWrap(true);
    ag->addWidget(txtWarning, 2, 0, 1, 2);
    SSTab1->addTab(assoc, QStringLiteral("File Associations"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btOk = named(new QPushButton(QStringLiteral("&OK")), "btOk");
    btCancel = named(new QPushButton(QStringLiteral("&Cancel")), "btCancel");
    btApply = named(new QPushButton(QStringLiteral("&Apply")), "btApply");
    for (QPushButton* b : {btOk, btCancel, btApply}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    top->addLayout(buttons);
    // Initial size is 400 by 333 pixels.
    resize(6000 / 15, 5000 / 15);
    // The warning above the wizard switches wraps to more lines in a wider font.
    FitOnFirstShow(this);

    // These are checked before Form_Load. When no settings file exists, SaveSettings writes these
    // states as the first file's values.
    for (QCheckBox* c : {chLastUsed, chStretchW, chShiftW, chSplitW, chMergeW}) c->setChecked(true);

    connect(btOk, &QPushButton::clicked, this, &frmSettings::btOk_Click);
    connect(btCancel, &QPushButton::clicked, this, &frmSettings::btCancel_Click);
    connect(btApply, &QPushButton::clicked, this, &frmSettings::btApply_Click);
    connect(btFolderDefaults, &QPushButton::clicked, this, &frmSettings::btFolderDefaults_Click);
    connect(btUserDefaults, &QPushButton::clicked, this, &frmSettings::btUserDefaults_Click);
    connect(btBrowseSubs, &QPushButton::clicked, this, &frmSettings::btBrowseSubs_Click);
    connect(btBrowseMovie, &QPushButton::clicked, this, &frmSettings::btBrowseMovie_Click);
    // Both signals are needed: currentRowChanged covers keyboard moves, and itemClicked covers a
    // click on the row that is already current, which changes no row.
    connect(lstExt, &QListWidget::currentRowChanged, this, &frmSettings::lstExt_Click);
    connect(lstExt, &QListWidget::itemClicked, this, &frmSettings::lstExt_Click);
    // Each edit updates the shared newline field that word-delimiter tests read, before OK or
    // Apply.
    connect(txtNewLine, &QLineEdit::textChanged, this, &frmSettings::txtNewLine_Change);
}

QString frmSettings::SettingsFile() { return SettingsFilePath(QStringLiteral("lumi.ini")); }

void frmSettings::Form_Load() {
    txtSubs->setText(ProgramFolder());
    txtMovie->setText(ProgramFolder());
    txtNewLine->setText(listing_ ? listing_->NewLineChar() : kDefaultNewLine);
    // setText emits textChanged only when the text differs, so this explicit call sets the shared
    // field even when the text stays the same.
    txtNewLine_Change();
    if (!LoadSettings()) return; // the program is ending
    // Saving right after the load rewrites the file with normalized values; for example, a folder
    // that is no longer a directory becomes the program folder.
    SaveSettings();
    loaded_ = true;
}

void frmSettings::Unload() {
    // unloading_ lets closeEvent accept this close instead of turning it into a cancel.
    unloading_ = true;
    SaveSettings();
    close();
}

// With withBands false, the band lines are still read and checked but the bands are left as they
// are.
bool frmSettings::LoadSettings(bool withBands) {
    try {
        ReadAssociations();
        readSettingsFile(withBands);
    } catch (const RuntimeError&) {
        settingsFailed();
        return false;
    }
    return true;
}

void frmSettings::readSettingsFile(bool withBands) {
    const QString path = SettingsFile();
    // A missing file is first written from the current control values, so there is always a file
    // to read.
    if (!FileExists(path)) SaveSettings();
    QStringList lines;
    if (!ReadLines(path, lines) || lines.isEmpty()) throw RuntimeError(RuntimeError::FileAccess);
    if (lines.first() != kSignature) {
        // A file of another version: the current values replace it.
        SaveSettings();
        if (!ReadLines(path, lines) || lines.isEmpty()) throw RuntimeError(RuntimeError::FileAccess);
    }
    // n starts at 1, past the signature. next() throws on a missing line, so a truncated file is
    // reset like a damaged one.
    int n = 1;
    auto next = [&]() -> const QString& {
        if (n >= lines.size()) throw RuntimeError(RuntimeError::FileAccess, QStringLiteral("past the end"));
        return lines.at(n++);
    };
    txtMovie->setText(next());
    txtSubs->setText(next());
    setCheckValue(chLastUsed, CInt(Val(next())));
    // Once the program runs, the bands are as the user left them, not as last saved.
    for (int band = 1; band <= 3; ++band) {
        const float width = WidthOf(next());
        if (withBands) bands_->setBandWidth(band, width);
    }
    for (int band = 2; band <= 4; ++band) {
        // New-row flags are stored as 1 or −1 by SaveSettings, and any value other than 1 reads as
        // false.
        const bool newRow = Val(next()) == 1;
        if (withBands) bands_->setBandNewRow(band, newRow);
    }
    // The order merge, split, shift, stretch must match the order SaveSettings writes.
    for (QCheckBox* c : {chMergeW, chSplitW, chShiftW, chStretchW}) setCheckValue(c, CInt(Val(next())));
}

void frmSettings::settingsFailed() {
    // Removing the file makes the next load write a fresh one from the control values.
    QFile::remove(SettingsFile());
    MsgBox(QStringLiteral("Couldn't load settings.  Settings have been reset to default.\r\n"
                          "Please restart Lumerin.  We are sorry for the inconvenience."),
           vb::OKOnly);
    // Once the program runs, the user's document may hold unsaved work: it goes on, and the
    // file is written afresh at the next save.
    if (!loaded_) ExitProgram(0);
}

// The file has 14 lines, each ended by CR LF: signature, movie folder, subtitle folder, last-used
// flag, three band widths, three new-row flags and four wizard flags.
void frmSettings::SaveSettings() {
    const QString program = ProgramFolder();
    if (txtMovie->text().isEmpty()) txtMovie->setText(program);
    if (txtSubs->text().isEmpty()) txtSubs->setText(program);
    // A folder that does not exist as a directory falls back to the program folder, both in the
    // box and in the file.
    if (!QFileInfo(txtMovie->text()).isDir()) txtMovie->setText(program);
    if (!QFileInfo(txtSubs->text()).isDir()) txtSubs->setText(program);

    QString text = kSignature + QStringLiteral("\r\n");
    auto line = [&text](const QString& s) { text += s + QStringLiteral("\r\n"); };
    line(txtMovie->text());
    line(txtSubs->text());
    line(NumberLine(CheckValue(chLastUsed)));
    for (int band = 1; band <= 3; ++band) line(WidthLine(bands_->BandWidth(band)));
    for (int band = 2; band <= 4; ++band) line(NumberLine(bands_->BandNewRow(band) ? 1 : -1));
    for (QCheckBox* c : {chMergeW, chSplitW, chShiftW, chStretchW}) line(NumberLine(CheckValue(c)));
    // A failed write throws nothing; it only resets both folder boxes to the program folder.
    if (!WriteTextFile(SettingsFile(), text)) {
        txtMovie->setText(program);
        txtSubs->setText(program);
    }
}

void frmSettings::ReadAssociations() {
    // readRows_ keeps what the desktop had when the list was filled, and WriteAssociations
    // compares the ticks against it.
    readRows_ = EditorRows();
    for (int i = 0; i < lstExt->count(); ++i) lstExt->item(i)->setSelected(readRows_[i]);
}

// The desktop may have changed while the window was hidden (another program, the association
// program): each showing starts from what it has now.
void frmSettings::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system rather than from a show() call, and they
    // do not trigger a re-read.
    if (!e->spontaneous()) ReadAssociations();
}

void frmSettings::WriteAssociations() {
    // Only the rows the user changed: the others keep what the desktop has now, even when it
    // changed since they were read.
    const std::array<bool, 6> editors = EditorRows();
    std::array<bool, 6> wanted = editors;
    for (int i = 0; i < 6; ++i) {
        const bool ticked = lstExt->item(i)->isSelected();
        // Suppose row 2 was read as on and is still ticked, but the desktop now says off. Then
        // wanted[2] stays off, because the user did not change that row.
        if (ticked != readRows_[i]) wanted[i] = ticked;
    }
    MatchAssociations(wanted, ProgramPath(), editors);
    // Re-reading makes readRows_ and the ticks match what the desktop now holds.
    ReadAssociations();
}

// Without a character for line breaks the listing would show a two-line text as one line, and
// the first key in that row would store it so: an empty field is refused and the old one comes back.
bool frmSettings::newLineAccepted() {
    // Any non-empty text is accepted, even a single space.
    if (!txtNewLine->text().isEmpty()) return true;
    MsgBox(QStringLiteral("Please enter the character (or group of characters) that stands for a newline."),
           vb::Exclamation, QStringLiteral("Incorrect Value"));
    txtNewLine->setText(listing_ ? listing_->NewLineChar() : kDefaultNewLine);
    txtNewLine->setFocus();
    return false;
}

void frmSettings::btOk_Click() {
    // Validation comes first, so nothing is written while the newline field is empty.
    if (!newLineAccepted()) return;
    WriteAssociations();
    hide();
    SaveSettings();
    // Dropping the snapshot makes band changes from User Defaults permanent, so a later Cancel has
    // nothing to restore.
    bandsBefore_.reset();
    // The listing receives the newline text only here and in Apply.
    if (listing_) listing_->setNewLineChar(txtNewLine->text());
}

void frmSettings::btApply_Click() {
    if (!newLineAccepted()) return;
    WriteAssociations();
    SaveSettings();
    bandsBefore_.reset();
    if (listing_) listing_->setNewLineChar(txtNewLine->text());
}

void frmSettings::btCancel_Click() {
    hide();
    // Reloading the file discards unsaved edits in the controls without touching the bands. The
    // band snapshot is restored only when that load succeeded.
    if (LoadSettings(false)) putBandsBack();
}

void frmSettings::putBandsBack() {
    // A snapshot exists only if User Defaults was pressed since the last OK, Apply or Cancel.
    if (!bandsBefore_) return;
    for (int band = 1; band <= 3; ++band) bands_->setBandWidth(band, bandsBefore_->width[band - 1]);
    for (int band = 2; band <= 4; ++band) bands_->setBandNewRow(band, bandsBefore_->newRow[band - 2]);
    bands_->setBandLayout(bandsBefore_->layout);
    bandsBefore_.reset();
}

// Esc runs the same path as Cancel: the window is hidden, the file reloaded and the bands
// restored.
void frmSettings::reject() { btCancel_Click(); }

// A close started by Unload goes through. Any other close becomes a cancel, and the window stays
// alive, hidden.
void frmSettings::closeEvent(QCloseEvent* e) {
    if (unloading_) {
        e->accept();
        return;
    }
    e->ignore();
    btCancel_Click();
}

// Only the controls change here; nothing is written until OK or Apply.
void frmSettings::btFolderDefaults_Click() {
    txtSubs->setText(ProgramFolder());
    txtMovie->setText(ProgramFolder());
    chLastUsed->setChecked(true);
}

void frmSettings::btUserDefaults_Click() {
    txtNewLine->setText(kDefaultNewLine);
    for (QCheckBox* c : {chStretchW, chShiftW, chMergeW, chSplitW}) setCheckValue(c, 1);
    // The snapshot is taken only on the first press, so pressing twice still remembers the bands
    // as they were before the first press.
    if (!bandsBefore_) {
        BandState was{};
        for (int band = 1; band <= 3; ++band) was.width[band - 1] = bands_->BandWidth(band);
        for (int band = 2; band <= 4; ++band) was.newRow[band - 2] = bands_->BandNewRow(band);
        // The layout is saved even though it is not changed here, so putBandsBack can restore it
        // as well.
        was.layout = bands_->BandLayout();
        bandsBefore_ = was;
    }
    for (int band = 1; band <= 3; ++band) bands_->setBandWidth(band, kDefaultBandWidth[band - 1]);
    for (int band = 2; band <= 4; ++band) bands_->setBandNewRow(band, false);
}

void frmSettings::btBrowseSubs_Click() {
    // A cancelled browse keeps the folder the box had.
    const QString folder = BrowseFolder(QStringLiteral("Select a folder to use as default subtitle folder"), this);
    if (!folder.isEmpty()) txtSubs->setText(folder);
}

void frmSettings::btBrowseMovie_Click() {
    const QString folder = BrowseFolder(QStringLiteral("Select a folder to use as default movie folder"), this);
    if (!folder.isEmpty()) txtMovie->setText(folder);
}

void frmSettings::lstExt_Click() { ShowExtIcon(lstExt, imgIcon); }

void frmSettings::txtNewLine_Change() { SetNewLineField(txtNewLine->text()); }
