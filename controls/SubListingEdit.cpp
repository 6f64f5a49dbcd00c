// The listing's row editor: the keys of its three fields, and the typing that is stored into
// the row the edit bar shows before anything moves the selection away from it.
#include "controls/SubListing.h"
#include "controls/TimeText.h"
#include "model/clsSubs.h"
#include "model/clsTime.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <functional>

namespace {

bool isVerticalKey(int key) { return key == Qt::Key_Up || key == Qt::Key_Down; }
bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

void putText(QLineEdit* e, const QString& s) {
    if (e->text() != s) e->setText(s);
}

// A key as the keyboard knows it: the press and release of one physical key may carry different
// key codes (Shift let go before the "2" of "@" gives a press of @ and a release of 2).
quint64 physicalKey(const QKeyEvent* k) {
    if (k->nativeScanCode()) return (quint64(1) << 32) | k->nativeScanCode();
    return quint32(k->key());
}

// Hands every event of the program to the listing before its receiver sees it.
class EventTap : public QObject {
public:
    explicit EventTap(std::function<void(QObject*, QEvent*)> seen) : seen_(std::move(seen)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        seen_(watched, event);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> seen_;
};
} // namespace

void SubListing::watchOutside() {
    tap_ = std::make_unique<EventTap>([this](QObject* watched, QEvent* event) { outsideEvent(watched, event); });
}

void SubListing::GiveSelValues() {
    if (!bound_) return;
    if (!inList(curRow_)) {
        if (curRow_ < 0) editRow_ = -2;
        return;
    }
    editRow_ = curRow_;
    putText(txtSubText, shown(cSubs->SubText(editRow_)));
    txtSubTimeOut->setlTime(cSubs->SubTimeOut(editRow_));
    txtSubTimeIn->setlTime(cSubs->SubTimeIn(editRow_));
    const QString nr = QString::number(editRow_);
    if (lbNr->text() != nr) lbNr->setText(nr);
    rowColors();
    QImage& icon = picMarker->image();
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    for (int k = 0; k < 3; ++k)
        if (marks_[k] && marks_[k]->value() == editRow_) p.drawImage(0, 0, markPics_[k]);
    p.end();
    picMarker->update();
}

void SubListing::SetTextFocus() { txtSubText->setFocus(Qt::OtherFocusReason); }

void SubListing::commitText() {
    if (!inList(editRow_)) return;
    const QString current = shown(cSubs->SubText(editRow_));
    // A key that changed nothing stores nothing: a stored text that already holds the new-line
    // character would otherwise have it turned into a line break.
    if (txtSubText->text() == current) return;
    if (simple_) putText(txtSubText, current);
    else cSubs->setSubText(editRow_, stored(txtSubText->text()));
}

// What is typed belongs to the row it was typed in, stored before anything moves on: a time
// field keeps a half-typed value until it is left, the text box a key's text until it comes up.
void SubListing::storeTyping() {
    if (storing_) return;
    storing_ = true;
    txtSubTimeIn->Commit();
    txtSubTimeOut->Commit();
    commitText();
    storing_ = false;
}

// Line ends in pasted or dropped text are line breaks: the box shows them as the new-line
// character, and the document gets CR LF like every other line break.
void SubListing::txtSubText_Edited() {
    const QString text = txtSubText->text();
    if (text.contains(u'\r') || text.contains(u'\n')) {
        const QString mark = newLineChar_.isEmpty() ? QStringLiteral("\r\n") : newLineChar_;
        auto breaks = [&mark](QString s) {
            s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
            return s.replace(QStringLiteral("\n"), mark);
        };
        const QString withBreaks = breaks(text);
        if (withBreaks != text) {
            const int caret = static_cast<int>(breaks(text.left(txtSubText->cursorPosition())).size());
            txtSubText->setText(withBreaks);
            txtSubText->setCursorPosition(caret);
        }
    }
    // Text that came without a key (a paste with the middle button, an input method) has no
    // release to wait for.
    if (textKeys_.isEmpty() && !noEdit_ && bound_) commitText();
}

void SubListing::outsideEvent(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // The window's own copy of a press comes first; the widget's is the one to judge.
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w) return;
        // A held arrow whose release may land elsewhere stops as its release would.
        Scroller->stop();
        // A tool bar button takes no focus, so a time field being typed in would never be left
        // before the button's command moves the selection.
        if (w != picSelBar && !picSelBar->isAncestorOf(w)) storeTyping();
        break;
    }
    case QEvent::Shortcut: storeTyping(); break;
    case QEvent::FocusOut: {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && picSelBar->isAncestorOf(w)) Scroller->stop();
        break;
    }
    default: break;
    }
}

void SubListing::txtSubTimeIn_Change(qint32 lTime) {
    if (!inList(editRow_)) return;
    if (simple_) txtSubTimeIn->setlTime(cSubs->SubTimeIn(editRow_));
    else cSubs->setSubTimeIn(editRow_, lTime);
}

void SubListing::txtSubTimeOut_Change(qint32 lTime) {
    if (!inList(editRow_)) return;
    if (simple_) txtSubTimeOut->setlTime(cSubs->SubTimeOut(editRow_));
    else cSubs->setSubTimeOut(editRow_, lTime);
}

// --- keys --------------------------------------------------------------------------------------

bool SubListing::textKeyDown(QKeyEvent* k) {
    const int key = k->key();
    // A held arrow moves at the Scroller's pace, not the keyboard's.
    if (isVerticalKey(key) && k->isAutoRepeat()) return true;
    if (!noEdit_ && bound_) {
        moveKey(key, false);
        // With text selected the caret stands at the selection's start (a row entered by a
        // click, Enter or a move has all its text selected, and Left then leaves the box).
        const int caret = txtSubText->hasSelectedText() ? txtSubText->selectionStart() : txtSubText->cursorPosition();
        leftAtStart_ = key == Qt::Key_Left && caret == 0;
        if (isEnterKey(key) && !k->isAutoRepeat())
            enterBreaks_ = k->modifiers().testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    }
    // Enter never reaches the text, nor a default button of the host's window.
    return isEnterKey(key) || isVerticalKey(key);
}

void SubListing::textKeyUp(QKeyEvent* k) {
    if (noEdit_ || !bound_) return;
    const int key = k->key();
    Scroller->stop();
    commitText();
    if (key == Qt::Key_End) SelectSub(cSubs->count() - 1);
    if (key == Qt::Key_Left && leftAtStart_) txtSubTimeOut->EnterRight();
    if (key == Qt::Key_Home || key == Qt::Key_End || isVerticalKey(key))
        txtSubText->setSelection(0, static_cast<int>(txtSubText->text().size()));
    if (key == Qt::Key_F3) SearchNext();
    if (isEnterKey(key)) {
        // The modifiers held when Enter went down count, whichever key is released first.
        if (enterBreaks_) {
            txtSubText->insert(newLineChar_);
            commitText();
        } else {
            const int v = cSel->value();
            if (v != cSubs->count() - 1) {
                SelectSub(v + 1);
                txtSubText->setSelection(0, static_cast<int>(txtSubText->text().size()));
            } else {
                emit PushDown();
            }
        }
    }
}

bool SubListing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picSelBar) {
        // A button on the bar's number or marker icon stays with the bar: passed on to the rows
        // beneath, it would hide the bar (and drop the range) behind the marker menu.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: return true;
        default: return QWidget::eventFilter(watched, event);
        }
    }
    if (watched == txtSubText) {
        switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // F3 in the text box searches on its release; a window shortcut on the same key
            // must not search a second time.
            auto* k = static_cast<QKeyEvent*>(event);
            if (!noEdit_ && k->key() == Qt::Key_F3 && k->modifiers() == Qt::NoModifier) {
                k->accept();
                return true;
            }
            break;
        }
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(event);
            textKeys_.insert(physicalKey(k));
            return textKeyDown(k);
        }
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->isAutoRepeat() || !textKeys_.contains(physicalKey(k))) return true;
            textKeyUp(k);
            textKeys_.remove(physicalKey(k));
            return false;
        }
        case QEvent::FocusOut:
            // A key still down when the focus leaves (a click on another row) never comes up
            // here: what it typed is stored now, before the row changes.
            if (!textKeys_.isEmpty() && !noEdit_) commitText();
            [[fallthrough]];
        case QEvent::FocusIn:
            textKeys_.clear();
            enterBreaks_ = false;
            break;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
                emit RightClick();
                return true;
            }
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SubListing::timeKeyDown(TimeText*, int key) {
    if (noEdit_ || !bound_) return;
    moveKey(key, true);
}

// Home, End, Up and Down move the selection on their press; a held Up or Down goes on at the
// Scroller's pace. Down on the last row clears the selection when offTheEnd is set.
void SubListing::moveKey(int key, bool offTheEnd) {
    const int v = cSel->value();
    const int last = cSubs->count() - 1;
    switch (key) {
    case Qt::Key_Home: SelectSub(0); break;
    case Qt::Key_End: SelectSub(last); break;
    case Qt::Key_Up:
        if (v != 0) SelectSub(v - 1);
        scrollerTag_ = -7;
        Scroller->start();
        break;
    case Qt::Key_Down:
        if (v != last || offTheEnd) SelectSub(v + 1);
        scrollerTag_ = 7;
        Scroller->start();
        break;
    default: break;
    }
}

void SubListing::timeKeyUp(TimeText* t, int key) {
    if (noEdit_) return;
    Scroller->stop();
    if (key == Qt::Key_Home || key == Qt::Key_End || isVerticalKey(key)) t->EnterField(t->cField());
}

void SubListing::txtSubTimeIn_KeyDown(int KeyCode) { timeKeyDown(txtSubTimeIn, KeyCode); }
void SubListing::txtSubTimeOut_KeyDown(int KeyCode) { timeKeyDown(txtSubTimeOut, KeyCode); }
void SubListing::txtSubTimeIn_KeyUp(int KeyCode) { timeKeyUp(txtSubTimeIn, KeyCode); }
void SubListing::txtSubTimeOut_KeyUp(int KeyCode) { timeKeyUp(txtSubTimeOut, KeyCode); }

void SubListing::txtSubTimeIn_PressEnter() {
    if (!noEdit_) txtSubTimeOut->EnterLeft();
}
void SubListing::txtSubTimeIn_PressRight() {
    if (!noEdit_) txtSubTimeOut->EnterLeft();
}
void SubListing::txtSubTimeOut_PressLeft() {
    if (!noEdit_) txtSubTimeIn->EnterRight();
}
void SubListing::txtSubTimeOut_PressEnter() {
    if (!noEdit_) SetTextFocus();
}
void SubListing::txtSubTimeOut_PressRight() {
    if (noEdit_) return;
    SetTextFocus();
    txtSubText->deselect();
    txtSubText->setCursorPosition(0);
}
void SubListing::txtSubTime_RightClick() {
    // A time field with its own copy and paste menu keeps the click: passing it on as well would
    // open the host's menu and then this one, two menus for one click.
    auto* field = qobject_cast<TimeText*>(sender());
    if (!noEdit_ && !(field && field->Enabled())) emit RightClick();
}
void SubListing::picMarker_Click() { emit MarkerSelect(); }

void SubListing::Scroller_Timer() {
    if (scrollerTag_ == 1 || scrollerTag_ == -1) {
        const int v = cSel ? cSel->value() : -2;
        const int next = v + scrollerTag_;
        // Stop at either end of the list rather than running off it into "none".
        if (!bound_ || v < 0 || next < 0 || next >= cSubs->count()) {
            Scroller->stop();
            return;
        }
        SelectSub(next);
    } else {
        scrollerTag_ += scrollerTag_ > 0 ? -1 : 1;
    }
}
