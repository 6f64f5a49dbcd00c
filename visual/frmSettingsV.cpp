/*
 * Settings dialog for the play-time refresh interval and the subtitle display font, kept in a
 * three-line text file: signature, speed, font name. Both controls act at once: the slider sets
 * the synchro timer's interval and the font list sets subBox's font family. OK and Apply write the
 * file; Cancel, Escape and close hide the dialog and reload the file, which undoes unsaved changes
 * through the same live paths. A file that fails to load is deleted, the user is told, and the
 * defaults are put in place.
 */
#include "visual/frmSettingsV.h"

#include "model/CFileFnc.h"
#include "model/Num.h"
#include "model/RuntimeError.h"
#include "model/TextFile.h"
#include "platform/Desktop.h"
#include "platform/MsgBox.h"
#include "platform/ScreenFit.h"
#include "platform/SettingsPath.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString kSignature = QStringLiteral("Lumerin2.2V");
constexpr int kMinSpeed = 1;
constexpr int kMaxSpeed = 200;
} // namespace

// Fonts are listed before the file is read, so the font named in the file can be found; the list
// fill already applies a default font to subBox.
frmSettingsV::frmSettingsV(QTimer* synchro, QWidget* subBox, QWidget* parent)
    : QDialog(parent), synchro_(synchro), subBox_(subBox) {
    setObjectName(QStringLiteral("frmSettingsV"));
    setWindowTitle(QStringLiteral("Settings"));
    buildControls();
    FillFonts();
    LoadVisSettings();
}

QString frmSettingsV::SettingsFile() { return SettingsFilePath(QStringLiteral("lumiv.ini")); }

void frmSettingsV::buildControls() {
    auto* top = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    top->addWidget(SSTab1);

    auto* ui = new QWidget;
    auto* g = new QGridLayout(ui);
    g->addWidget(new QLabel(QStringLiteral("Interface refresh speed while playing :")), 0, 0, 1, 3);
    sldRSpeed = new QSlider(Qt::Horizontal);
    sldRSpeed->setObjectName(QStringLiteral("sldRSpeed"));
    sldRSpeed->setRange(kMinSpeed, kMaxSpeed);
    // Set before the slider is connected, so building the dialog leaves the timer's interval
    // alone.
    sldRSpeed->setValue(DefaultSpeed);
    sldRSpeed->setToolTip(QStringLiteral("Alter interface refresh speed. Higher speeds might slow down the program "
                                         "on older computers."));
    // The value is the interval: the left end refreshes most often.
    g->addWidget(new QLabel(QStringLiteral("Fast")), 1, 0);
    g->addWidget(sldRSpeed, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Slow ")), 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Subtitle Display Font :")), 2, 0, 1, 3);
    cmbFont = new QComboBox;
    cmbFont->setObjectName(QStringLiteral("cmbFont"));
    g->addWidget(cmbFont, 3, 0, 1, 3);
    btFolderDefaults = new QPushButton(QStringLiteral("Defaults"));
    btFolderDefaults->setObjectName(QStringLiteral("btFolderDefaults"));
    g->addWidget(btFolderDefaults, 4, 2, Qt::AlignRight);
    g->setRowStretch(5, 1);
    SSTab1->addTab(ui, QStringLiteral("User Interface"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btOk = new QPushButton(QStringLiteral("&OK"));
    btOk->setObjectName(QStringLiteral("btOk"));
    btCancel = new QPushButton(QStringLiteral("&Cancel"));
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btApply = new QPushButton(QStringLiteral("&Apply"));
    btApply->setObjectName(QStringLiteral("btApply"));
    for (QPushButton* b : {btOk, btCancel, btApply}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    top->addLayout(buttons);
    // 5000 / 15 by 3500 / 15 gives 333 by 233 px.
    resize(5000 / 15, 3500 / 15);
    FitOnFirstShow(this);

    // Connected before the first fill, so that the editor takes the preselected font.
    connect(sldRSpeed, &QSlider::valueChanged, this, &frmSettingsV::sldRSpeed_Change);
    connect(cmbFont, &QComboBox::currentIndexChanged, this, &frmSettingsV::cmbFont_Click);
    connect(btFolderDefaults, &QPushButton::clicked, this, &frmSettingsV::btFolderDefaults_Click);
    connect(btOk, &QPushButton::clicked, this, &frmSettingsV::btOk_Click);
    connect(btCancel, &QPushButton::clicked, this, &frmSettingsV::btCancel_Click);
    connect(btApply, &QPushButton::clicked, this, &frmSettingsV::btApply_Click);
}

void frmSettingsV::FillFonts() {
    cmbFont->clear();
    for (const QString& name : ScreenFonts())
        if (!name.trimmed().isEmpty()) cmbFont->addItem(name);
    selectDefaultFont();
}

// Preference order: Arial Black, then Arial, then the application's font family, then the first
// listed font; with an empty list nothing is selected.
void frmSettingsV::selectDefaultFont() {
    if (FindFont(QStringLiteral("Arial Black")) || FindFont(QStringLiteral("Arial"))) return;
    // Neither is installed on many desktops: the desktop's own font rather than none at all.
    if (!FindFont(QApplication::font().family()) && cmbFont->count() > 0) cmbFont->setCurrentIndex(0);
}

// Match ignores case and outer spaces. Every match is selected in turn, so the last matching entry
// stays selected; the result tells whether any matched.
bool frmSettingsV::FindFont(const QString& name) {
    const QString wanted = name.trimmed().toLower();
    bool found = false;
    for (int i = 0; i < cmbFont->count(); ++i) {
        if (cmbFont->itemText(i).trimmed().toLower() == wanted) {
            cmbFont->setCurrentIndex(i);
            found = true;
        }
    }
    return found;
}

void frmSettingsV::LoadVisSettings() {
    try {
        // Only RuntimeError is caught; any other exception passes to the caller.
        readSettingsFile();
    } catch (const RuntimeError&) {
        settingsFailed();
    }
}

void frmSettingsV::readSettingsFile() {
    const QString path = SettingsFile();
    // A missing file is first written from the current control values.
    if (!FileExists(path)) SaveVisSettings();
    QStringList lines;
    if (!ReadLines(path, lines) || lines.isEmpty()) throw RuntimeError(RuntimeError::FileAccess);
    if (lines.first() != kSignature) {
        // Another version's file: the current values replace it.
        SaveVisSettings();
        if (!ReadLines(path, lines) || lines.isEmpty()) throw RuntimeError(RuntimeError::FileAccess);
    }
    // Signature, speed and font lines are all needed.
    if (lines.size() < 3) throw RuntimeError(RuntimeError::FileAccess, QStringLiteral("past the end"));
    const int speed = CInt(Val(lines.at(1)));
    // The slider refuses values outside its range, as a damaged file would give.
    if (speed < kMinSpeed || speed > kMaxSpeed) throw RuntimeError(RuntimeError::InvalidCall);
    sldRSpeed->setValue(speed);
    // An uninstalled saved font falls back to Arial Black; if that is missing too, the selection
    // stays as it was.
    if (!FindFont(lines.at(2))) FindFont(QStringLiteral("Arial Black"));
}

void frmSettingsV::settingsFailed() {
    // The file is deleted, so the next read writes a fresh one.
    QFile::remove(SettingsFile());
    MsgBox(QStringLiteral("Couldn't load settings.  Settings have been reset to default.\r\n"
                          "Please restart Lumerin.  We are sorry for the inconvenience."),
           vb::OKOnly);
    // The editor is running with the user's document, which may hold unsaved work: instead of
    // ending, the defaults take over and the file is written afresh at the next save.
    sldRSpeed->setValue(DefaultSpeed);
    selectDefaultFont();
}

void frmSettingsV::SaveVisSettings() {
    // Written as the signature, then the speed with a trailing space, then the selected font name,
    // each line ended by CR LF.
    const QString text = kSignature + QStringLiteral("\r\n") + Str(sldRSpeed->value()) + QStringLiteral(" \r\n") +
                         cmbFont->currentText() + QStringLiteral("\r\n");
    WriteTextFile(SettingsFile(), text);
}

void frmSettingsV::Unload() {
    // Marks the close as final, so closeEvent accepts it instead of hiding.
    unloading_ = true;
    SaveVisSettings();
    close();
}

void frmSettingsV::sldRSpeed_Change(int value) {
    // The slider value passes through IntervalOf before it becomes the timer's interval.
    if (synchro_) synchro_->setInterval(IntervalOf(value));
}

void frmSettingsV::cmbFont_Click() {
    const QString name = cmbFont->currentText();
    // An empty name, as while the list is cleared, keeps the current font.
    if (!subBox_ || name.isEmpty()) return;
    QFont f = subBox_->font();
    f.setFamily(name);
    subBox_->setFont(f);
}

// Resets only the speed; the font is kept.
void frmSettingsV::btFolderDefaults_Click() { sldRSpeed->setValue(DefaultSpeed); }

void frmSettingsV::btOk_Click() {
    hide();
    SaveVisSettings();
}

void frmSettingsV::btApply_Click() { SaveVisSettings(); }

void frmSettingsV::btCancel_Click() {
    hide();
    // Reloading the file puts back the saved speed and font, undoing any live change since the
    // last save.
    LoadVisSettings();
}

// Escape acts as Cancel.
void frmSettingsV::reject() { btCancel_Click(); }

void frmSettingsV::closeEvent(QCloseEvent* e) {
    // Only Unload's close is accepted; any other close is turned into a cancel.
    if (unloading_) {
        e->accept();
        return;
    }
    e->ignore();
    hide();
    LoadVisSettings();
}
