/*
 * Picker dialog showing a subtitle listing of fourteen rows' height under an instruction, with an
 * OK button that only hides it; the listing is redrawn each time it appears, and closing also just
 * hides it.
 */
#include "tools/frmSubSelector.h"
#include "controls/SubListing.h"
#include "platform/ScreenFit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

frmSubSelector::frmSubSelector(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSubSelector"));
    setWindowTitle(QStringLiteral("Select Subtitle"));
    FitOnFirstShow(this);
    constexpr int w = 480, rows = 14;
    lbInfo = new QLabel(QStringLiteral("Please select the subtitle and click OK"), this);
    lbInfo->setObjectName(QStringLiteral("lbInfo"));
    lbInfo->setWordWrap(true);
    lbInfo->setGeometry(8, 6, w - 16, 44);
    Listing = new SubListing(this);
    Listing->setObjectName(QStringLiteral("Listing"));
    // 16 px above the rows' total, for fourteen rows of SubListing::RowHeight.
    Listing->setGeometry(8, 54, w - 16, 16 + rows * SubListing::RowHeight);
    const int top = Listing->geometry().bottom() + 8;
    btOk = new QPushButton(QStringLiteral("OK"), this);
    btOk->setObjectName(QStringLiteral("btOk"));
    btOk->setGeometry(w - 8 - 90, top, 90, 25);
    btOk->setAutoDefault(false);
    setFixedSize(w, top + 25 + 8);
    // OK only hides; the dialog is not accepted and no result code is set.
    connect(btOk, &QPushButton::clicked, this, &QWidget::hide);
}

void frmSubSelector::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Redrawn after the base show, so the listing reflects the subtitles as they are now.
    Listing->Redraw();
}

void frmSubSelector::closeEvent(QCloseEvent* event) {
    // The owning wizard unloads the picker; the user only puts it away.
    event->ignore();
    hide();
}
