/*
 * Base dialog for one tool: the tool's controls above, a bottom row of OK, Wizard, a Help switch
 * and Cancel, and a scrollable help panel in between. Heights are given in twips and turned into
 * pixels by px; the Help switch picks between the hidden and shown height, and Arrange moves the
 * button row to that height's bottom. Help text from SetHelp is only stored until the panel is
 * first shown, when buildHelp lays it out as labels inside picHelp2, which scrHelp slides within
 * picHelp1. Closing only hides the dialog, and each activation change is reported to the host's
 * tool button.
 */
#include "tools/ToolDialog.h"
#include "model/Num.h"
#include "platform/ScreenFit.h"
#include "tools/MarkerFields.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {
int px(double twips) { return static_cast<int>(RoundHalfEven(twips / ToolDialog::Twips)); }
constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 25;
} // namespace

// hiddenHeight and shownHeight are in twips, width in pixels. The help panel is placed from
// ContentBottom before Arrange sets the real height, so both heights must already be stored.
ToolDialog::ToolDialog(ToolHost* host, Tool tool, int hiddenHeight, int shownHeight, int width, QWidget* parent)
    : QDialog(parent), host_(host), tool_(tool), hiddenHeight_(hiddenHeight), shownHeight_(shownHeight) {
    setFixedWidth(width);
    FitOnFirstShow(this);

    chHelp = new QCheckBox(QStringLiteral("&Help"), this);
    chHelp->setObjectName(QStringLiteral("chHelp"));

    // The panel fills the room between the controls and the buttons' help-shown place.
    picHelp1 = new QWidget(this);
    picHelp1->setObjectName(QStringLiteral("picHelp1"));
    const int top = ContentBottom();
    // The panel's top is where the buttons sit with help hidden, and its bottom is 6 px above
    // where they sit with help shown; its height is positive only when shownHeight exceeds
    // hiddenHeight by enough.
    picHelp1->setGeometry(8, top, width - 16, px(shownHeight - ButtonsAboveBottom) - top - 6);
    picHelp1->setAutoFillBackground(true);
    picHelp1->hide();
    // picHelp2 is the content and picHelp1 its window: as a child, the content is clipped to the
    // window, and the scroll bar on its right edge shifts it.
    scrHelp = new QScrollBar(Qt::Vertical, picHelp1);
    scrHelp->setObjectName(QStringLiteral("scrHelp"));
    const int sw = scrHelp->sizeHint().width();
    scrHelp->setGeometry(picHelp1->width() - sw, 0, sw, picHelp1->height());
    picHelp2 = new QWidget(picHelp1);
    picHelp2->setObjectName(QStringLiteral("picHelp2"));
    picHelp2->setGeometry(0, 0, picHelp1->width() - sw - 2, picHelp1->height());

    btOk = new QPushButton(this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btWizard = new QPushButton(QStringLiteral("Wi&zard"), this);
    btWizard->setObjectName(QStringLiteral("btWizard"));
    btWizard->setToolTip(QStringLiteral("Click here to use the wizard"));
    btCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    // No button becomes the default on focus, so Enter in a tool field does not click one.
    for (QPushButton* b : {btOk, btWizard, btCancel}) {
        b->setAutoDefault(false);
        b->resize(kButtonWidth, kButtonHeight);
    }

    connect(chHelp, &QCheckBox::clicked, this, &ToolDialog::chHelp_Click);
    connect(scrHelp, &QScrollBar::valueChanged, this, &ToolDialog::scrHelp_Change);
    connect(btCancel, &QPushButton::clicked, this, &ToolDialog::btCancel_Click);
    connect(btWizard, &QPushButton::clicked, this, &ToolDialog::btWizard_Click);
    Arrange();
}

// Pixel y of the button row with help hidden, which is also where the tool's own controls have to
// end.
int ToolDialog::ContentBottom() const { return px(hiddenHeight_ - ButtonsAboveBottom); }

int ToolDialog::heightTwips() const { return chHelp->isChecked() ? shownHeight_ : hiddenHeight_; }

// Button row ButtonsAboveBottom twips above the chosen height's bottom. Across, OK is at 8, Wizard
// at 8 + 84 + 6 = 98, Help at 98 + 84 + 10 = 192, and Help is at most 70 px wide and stops 6 px
// before Cancel.
void ToolDialog::Arrange() {
    const int h = heightTwips();
    setFixedHeight(px(h));
    const int top = px(h - ButtonsAboveBottom);
    const int w = width();
    btOk->move(8, top);
    btWizard->move(8 + kButtonWidth + 6, top);
    btCancel->move(w - 8 - kButtonWidth, top);
    // The help switch sits between the wizard and cancel buttons.
    const int x = btWizard->x() + kButtonWidth + 10;
    chHelp->setGeometry(x, top + 4, std::min(70, btCancel->x() - 6 - x), 18);
}

// A change while the panel is shown is laid out at once; otherwise helpBuilt_ turns false and
// chHelp_Click builds it on the next opening.
void ToolDialog::SetHelp(const QString& headline, const QStringList& paragraphs) {
    helpHeadline_ = headline;
    helpParagraphs_ = paragraphs;
    helpBuilt_ = false;
    if (picHelp1->isVisible()) buildHelp();
}

// Word-wrapping the help text is the costliest part of a dialog; most users never open it.
void ToolDialog::buildHelp() {
    helpBuilt_ = true;
    const QString headline = helpHeadline_;
    const QStringList paragraphs = helpParagraphs_;
    // Earlier labels and the layout are deleted first, because a widget holds only one layout and
    // a rebuild must replace, not add to, the text.
    qDeleteAll(picHelp2->findChildren<QLabel*>(Qt::FindDirectChildrenOnly));
    delete picHelp2->layout();
    auto* lay = new QVBoxLayout(picHelp2);
    lay->setContentsMargins(4, 4, 4, 4);
    auto* head = new QLabel(headline, picHelp2);
    head->setObjectName(QStringLiteral("lbHelpHead"));
    QFont f = head->font();
    f.setBold(true);
    head->setFont(f);
    lay->addWidget(head);
    for (const QString& p : paragraphs) {
        auto* l = new QLabel(p, picHelp2);
        l->setWordWrap(true);
        lay->addWidget(l);
    }
    const int w = picHelp2->width();
    // The content is never shorter than its window, so the scroll range starts at 0. A 500 px text
    // in a 200 px window gives a range of 0 to 300, paged by 200; text that fits gives 0 to 0.
    picHelp2->resize(w, std::max(lay->totalHeightForWidth(w), picHelp1->height()));
    scrHelp->setRange(0, picHelp2->height() - picHelp1->height());
    scrHelp->setPageStep(picHelp1->height());
    scrHelp->setSingleStep(15);
}

void ToolDialog::chHelp_Click() {
    // Built before the panel becomes visible, so it never shows empty.
    if (chHelp->isChecked() && !helpBuilt_) buildHelp();
    picHelp1->setVisible(chHelp->isChecked());
    Arrange();
}

// The scroll value is how many pixels of content lie above the window.
void ToolDialog::scrHelp_Change(int value) { picHelp2->move(0, -value); }

void ToolDialog::btCancel_Click() { hide(); }

// The wizard choice is stored in the host for this tool before OpenTool runs.
void ToolDialog::btWizard_Click() {
    host_->setWizardFor(tool_, true);
    hide();
    OpenTool(*host_, tool_);
}

void ToolDialog::changeEvent(QEvent* event) {
    // The host's tool button follows whether this dialog is the active window.
    if (event->type() == QEvent::ActivationChange) host_->setToolButton(tool_, isActiveWindow());
    QDialog::changeEvent(event);
}

void ToolDialog::closeEvent(QCloseEvent* event) {
    // The dialog lives for the whole run, bound to the main window's objects.
    event->ignore();
    hide();
}
