/*
 * Shows a clsSubs document as a scrolling list of rows, drawn into an image that ListSurface owns
 * and only copies to the screen. An edit bar with a number label, two time fields and a text box
 * floats over the selected row and is parked out of sight when that row scrolls away. The
 * selection, the range ends and the three markers live in clsTime objects handed in through
 * SetStruct and SetMarkers, and their Change signals, together with the document's, drive every
 * redraw. Until SetStruct has run, bound_ stays false and drawing, scrolling and mouse handling
 * return early. In simple mode the bar is hidden, and a click either selects a row or moves a
 * marker, depending on drawMode_.
 */
#include "controls/SubListing.h"
#include "controls/TimeText.h"
#include "model/Common.h"
#include "model/clsSubs.h"
#include "model/clsTime.h"
#include "platform/Colors.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>

namespace {
// The strip of column captions above the drawing surface; resizeEvent places picMain right below
// it.
constexpr int kHeaderHeight = 16;
// Left edges of the time-in, time-out and text columns. The edit bar's fields and the drawn rows
// both use them, so typed values sit where the drawn ones were.
constexpr int kTimeInX = 70;
constexpr int kTimeOutX = 145;
constexpr int kTextX = 225;
// Width of the marker column, shared by the marker images, the marker box and the number label's
// left edge.
constexpr int kMarkerW = 30;
// Tint of the edit bar and of the lit row in simple mode; like every fixed colour here, it goes
// through VBColor.
constexpr quint32 kEditColor = 0xF38885;
const QString kCrLf = QStringLiteral("\r\n");

// Left edges of the seven pieces of a drawn time (hours, colon, minutes, colon, seconds, point,
// milliseconds). Each list starts four pixels right of its column line, and drawTime walks it in
// that order.
constexpr int kTimeInPieces[7] = {74, 87, 90, 102, 106, 119, 122};
constexpr int kTimeOutPieces[7] = {149, 162, 165, 177, 181, 194, 197};

QColor rangeTint() { return QColor(190, 190, 220); }
QColor rowLine() { return QColor(240, 240, 240); }
QColor gridLine() { return QColor(200, 200, 200); }
// Ink for rows the document reports as Invalid: their number, times and text, and the edit bar's
// label and fields when it stands on such a row.
QColor badText() { return VBColor(255); }

// The three marker icons, drawn here so that they need no image files: 1 and 2 the stretch
// markers, 3 the shift marker.
QImage markerIcon(const QColor& fill, const QString& caption) {
    QImage img(kMarkerW, SubListing::RowHeight - 1, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(fill.darker(140));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(2.5, 1.5, 25, 11), 3, 3);
    QFont f = p.font();
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(2, 1, 26, 12), Qt::AlignCenter, caption);
    return img;
}

// Switches the document's events off for a bulk edit and back on whatever happens; events a
// host had already switched off stay off.
struct EventsPaused {
    explicit EventsPaused(clsSubs* s) : subs(s), wasOn(s->eventsEnabled()) {
        if (wasOn) subs->EnableEvents(false);
    }
    ~EventsPaused() {
        if (wasOn) subs->EnableEvents(true);
    }
    // Copies are deleted so that only one object can switch the events back on.
    EventsPaused(const EventsPaused&) = delete;
    EventsPaused& operator=(const EventsPaused&) = delete;
    clsSubs* subs;
    bool wasOn;
};
} // namespace

// --- drawing surface ---------------------------------------------------------------------------

ListSurface::ListSurface(SubListing* owner) : QWidget(owner), owner_(owner) {
    setObjectName(QStringLiteral("picMain"));
    // paintEvent copies every exposed pixel from the image, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Taking the focus on a click lets a time field being edited commit to its own row first.
    setFocusPolicy(Qt::ClickFocus);
    // Moves without a button also reach SubListing::mouseMove, which sets the cursor shape from
    // the column and row under the pointer.
    setMouseTracking(true);
}

void ListSurface::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.drawImage(event->rect(), image_, event->rect());
}

void ListSurface::resizeEvent(QResizeEvent*) {
    // A new image is at least 1 by 1, since a null image could not be drawn into. It starts in the
    // workspace colour, and the owner then draws every row into it.
    if (image_.size() == size()) return;
    QImage img(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    img.fill(SystemColor(SysColor::AppWorkspace));
    image_ = img;
    owner_->Redraw();
}

void ListSurface::mousePressEvent(QMouseEvent* event) { owner_->mousePress(event); }
void ListSurface::mouseMoveEvent(QMouseEvent* event) { owner_->mouseMove(event); }
void ListSurface::mouseReleaseEvent(QMouseEvent* event) { owner_->mouseRelease(event); }
// Wheel turns over the rows go to the scroll bar, so they scroll by its steps like the bar itself.
void ListSurface::wheelEvent(QWheelEvent* event) { QApplication::sendEvent(owner_->scrList, event); }

MarkerBox::MarkerBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picMarker"));
    image_ = QImage(kMarkerW, SubListing::RowHeight, QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
}

void MarkerBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void MarkerBox::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left release inside the box counts, so a press dragged off the box is dropped.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
}

// --- construction and layout -------------------------------------------------------------------

SubListing::SubListing(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SubListing"));
    // The row font and its ascent must be set before makeGlyphs, which renders every glyph with
    // them.
    rowFont_ = TimeText::FieldFont(font());
    rowAscent_ = QFontMetrics(rowFont_).ascent();
    makeGlyphs();

    QFont headerFont(QStringLiteral("Arial"));
    headerFont.setPixelSize(11);
    // The captions are placed once at fixed x positions that match the drawn columns; resizeEvent
    // does not move them.
    const struct {
        const char* caption;
        int x;
    } headers[] = {{"M", 10}, {"#", 50}, {"Time In", 74}, {"Time Out", 149}, {"Text", kTextX}};
    for (const auto& h : headers) {
        auto* l = new QLabel(QString::fromLatin1(h.caption), this);
        l->setFont(headerFont);
        l->move(h.x, 1);
        l->adjustSize();
        headers_.append(l);
    }

    picMain = new ListSurface(this);
    picMain->setFont(rowFont_);
    // The scroll bar is a child of the surface, laid over its right edge in resizeEvent; rows are
    // drawn only up to the surface width minus the bar's width.
    scrList = new QScrollBar(Qt::Vertical, picMain);
    scrList->setObjectName(QStringLiteral("scrList"));
    // An empty range until CalcBars sets the maximum from the bound document.
    scrList->setRange(0, 0);
    scrList->setSingleStep(1);
    connect(scrList, &QScrollBar::valueChanged, this, &SubListing::scrList_Change);

    picSelBar = new QWidget(picMain);
    picSelBar->setObjectName(QStringLiteral("picSelBar"));
    picSelBar->setAutoFillBackground(true);
    QPalette barPal = picSelBar->palette();
    barPal.setColor(QPalette::Window, VBColor(kEditColor));
    barPal.setColor(QPalette::Base, VBColor(kEditColor));
    picSelBar->setPalette(barPal);
    picSelBar->setFont(rowFont_);
    picSelBar->installEventFilter(this);

    picMarker = new MarkerBox(picSelBar);
    picMarker->setGeometry(0, 0, kMarkerW, RowHeight);
    connect(picMarker, &MarkerBox::Click, this, &SubListing::picMarker_Click);

    lbNr = new QLabel(picSelBar);
    lbNr->setObjectName(QStringLiteral("lbNr"));
    lbNr->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The label ends at x = 65, the same right edge that DrawRow aligns drawn row numbers to.
    lbNr->setGeometry(kMarkerW, 1, 65 - kMarkerW, RowHeight - 1);

    txtSubTimeIn = new TimeText(picSelBar);
    txtSubTimeIn->setObjectName(QStringLiteral("txtSubTimeIn"));
    txtSubTimeOut = new TimeText(picSelBar);
    txtSubTimeOut->setObjectName(QStringLiteral("txtSubTimeOut"));
    // Each time field spans its column up to the next column line: 70 to 145 and 145 to 220.
    txtSubTimeIn->setGeometry(kTimeInX, 0, kTimeOutX - kTimeInX, RowHeight);
    txtSubTimeOut->setGeometry(kTimeOutX, 0, 220 - kTimeOutX, RowHeight);
    for (TimeText* t : {txtSubTimeIn, txtSubTimeOut}) {
        t->setBorderStyle(0);
        t->setBackColor(VBColor(kEditColor));
    }

    txtSubText = new QLineEdit(picSelBar);
    txtSubText->setObjectName(QStringLiteral("txtSubText"));
    txtSubText->setFrame(false);
    txtSubText->setTextMargins(-2, 0, 0, 0);
    txtSubText->setFont(rowFont_);
    txtSubText->setContextMenuPolicy(Qt::PreventContextMenu);
    txtSubText->setToolTip(QStringLiteral("The subtitle text. Press shift+enter to insert a newline character."));
    txtSubText->setGeometry(kTextX, 0, 100, RowHeight);
    // The box holds any text the document holds: at its default limit the next key would store
    // a long text cut short.
    txtSubText->setMaxLength(std::numeric_limits<int>::max());
    txtSubText->installEventFilter(this);
    // Typed text is stored when its key is released; text that arrives without a key is stored
    // at once.
    connect(txtSubText, &QLineEdit::textEdited, this, &SubListing::txtSubText_Edited);

    // The bar starts parked; placeEditBar moves it over the selected row once one is in view.
    picSelBar->setGeometry(0, EditBarParked, 300, RowHeight);

    connect(txtSubTimeIn, &TimeText::Change, this, &SubListing::txtSubTimeIn_Change);
    connect(txtSubTimeOut, &TimeText::Change, this, &SubListing::txtSubTimeOut_Change);
    connect(txtSubTimeIn, &TimeText::KeyDown, this, &SubListing::txtSubTimeIn_KeyDown);
    connect(txtSubTimeOut, &TimeText::KeyDown, this, &SubListing::txtSubTimeOut_KeyDown);
    connect(txtSubTimeIn, &TimeText::KeyUp, this, &SubListing::txtSubTimeIn_KeyUp);
    connect(txtSubTimeOut, &TimeText::KeyUp, this, &SubListing::txtSubTimeOut_KeyUp);
    connect(txtSubTimeIn, &TimeText::PressEnter, this, &SubListing::txtSubTimeIn_PressEnter);
    connect(txtSubTimeIn, &TimeText::PressRight, this, &SubListing::txtSubTimeIn_PressRight);
    connect(txtSubTimeOut, &TimeText::PressLeft, this, &SubListing::txtSubTimeOut_PressLeft);
    connect(txtSubTimeOut, &TimeText::PressEnter, this, &SubListing::txtSubTimeOut_PressEnter);
    connect(txtSubTimeOut, &TimeText::PressRight, this, &SubListing::txtSubTimeOut_PressRight);
    connect(txtSubTimeIn, &TimeText::RightClick, this, &SubListing::txtSubTime_RightClick);
    connect(txtSubTimeOut, &TimeText::RightClick, this, &SubListing::txtSubTime_RightClick);

    Scroller = new QTimer(this);
    Scroller->setObjectName(QStringLiteral("Scroller"));
    Scroller->setInterval(50);
    connect(Scroller, &QTimer::timeout, this, &SubListing::Scroller_Timer);
    Selector = new QTimer(this);
    Selector->setObjectName(QStringLiteral("Selector"));
    // Selector extends a dragged range and scrolls one row per tick while the pointer stays at the
    // top or bottom edge.
    Selector->setInterval(50);
    connect(Selector, &QTimer::timeout, this, &SubListing::Selector_Timer);

    // Indices 1 to 3 are as described above; SetMarkers puts them in the order of marks_, shift
    // first.
    Markers[1] = markerIcon(QColor(220, 120, 20), QStringLiteral("St1"));
    Markers[2] = markerIcon(QColor(200, 60, 160), QStringLiteral("St2"));
    Markers[3] = markerIcon(QColor(30, 150, 60), QStringLiteral("Sh"));
    watchOutside();

    resize(400, 200);
}

QSize SubListing::minimumSizeHint() const {
    const int sbw = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Room for everything up to the text column plus the scroll bar, and for the header plus three
    // rows.
    return QSize(kTextX + sbw, kHeaderHeight + 3 * RowHeight);
}

void SubListing::resizeEvent(QResizeEvent*) {
    const int sbw = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    picMain->setGeometry(0, kHeaderHeight, width(), std::max(0, height() - kHeaderHeight));
    const QRect inner = picMain->contentsRect();
    scrList->setGeometry(inner.right() + 1 - sbw, inner.top(), sbw, inner.height());
    // Only whole rows count; with rows 15 pixels tall, a surface 100 pixels high gives 6.
    Rows = picMain->height() / RowHeight;
    margin_ = 1;
    // The bar spans the width left of the scroll bar, and the text box takes whatever lies right
    // of kTextX.
    const int barW = std::max(0, inner.width() - sbw);
    picSelBar->resize(barW, RowHeight);
    txtSubText->resize(std::max(0, barW - kTextX), RowHeight);
    CalcBars();
    Redraw();
}

// --- binding -----------------------------------------------------------------------------------

void SubListing::SetStruct(clsSubs* lst, clsTime* c, clsTime* ca, clsTime* cb) {
    // Rebinding first drops the connections to the previous objects, so their signals no longer
    // reach this listing.
    if (cSubs) disconnect(cSubs, nullptr, this, nullptr);
    for (clsTime* t : {cSel.data(), cSelA.data(), cSelB.data()})
        if (t) disconnect(t, nullptr, this, nullptr);
    cSubs = lst;
    cSel = c;
    cSelA = ca;
    cSelB = cb;
    connect(cSubs, &clsSubs::Change, this, &SubListing::cSubs_Change);
    connect(cSubs, &clsSubs::CountChange, this, &SubListing::cSubs_CountChange);
    connect(cSubs, &clsSubs::MajorChange, this, &SubListing::cSubs_MajorChange);
    connect(cSel, &clsTime::Change, this, &SubListing::cSel_Change);
    connect(cSelA, &clsTime::Change, this, &SubListing::cSelA_Change);
    connect(cSelB, &clsTime::Change, this, &SubListing::cSelB_Change);
    // From here on drawing, scrolling and mouse handling run; before it they return early.
    bound_ = true;
}

void SubListing::SetMarkers(clsTime* s, clsTime* s1, clsTime* s2) {
    // markPics_ follows the order of marks_: the shift marker, then the two stretch markers.
    markPics_ = {Markers[3], Markers[1], Markers[2]};
    for (auto& m : marks_)
        if (m) disconnect(m, nullptr, this, nullptr);
    marks_ = {s, s1, s2};
    if (s) connect(s, &clsTime::Change, this, &SubListing::cMarkS_Change);
    if (s1) connect(s1, &clsTime::Change, this, &SubListing::cMarkS1_Change);
    if (s2) connect(s2, &clsTime::Change, this, &SubListing::cMarkS2_Change);
    // markRow_ remembers the row each marker stands on, so that markerChanged can redraw the row
    // it leaves; -2 when there is no marker.
    for (int k = 0; k < 3; ++k) markRow_[k] = marks_[k] ? marks_[k]->value() : -2;
}

void SubListing::setNewLineChar(const QString& c) {
    newLineChar_ = c;
    // Shown texts depend on the character, so the edit bar is refilled and every row is drawn
    // again.
    GiveSelValues();
    Redraw();
}

void SubListing::setNoEdit(bool b) {
    // Typing not yet stored when the listing stops taking edits is kept, not lost to the next row.
    if (b && !noEdit_) commitText();
    noEdit_ = b;
    // Refused visibly: a text box that showed typing it never stores would lose it silently.
    txtSubText->setReadOnly(b);
}

void SubListing::SetSimpleMode(bool b, int drawMode) {
    simple_ = b;
    drawMode_ = drawMode;
    picSelBar->setVisible(!b);
    Redraw();
}

// With newLineChar_ "|", the stored "a\r\nb" shows as "a|b" and is stored back as "a\r\nb"; a "|"
// the user typed comes back as a line break too. When no character is set, stored returns the text
// unchanged.
QString SubListing::shown(const QString& stored) const {
    QString s = stored;
    return s.replace(kCrLf, newLineChar_);
}

QString SubListing::stored(const QString& shown) const {
    if (newLineChar_.isEmpty()) return shown;
    QString s = shown;
    return s.replace(newLineChar_, kCrLf);
}

bool SubListing::inList(int i) const { return cSubs && i >= 0 && i < cSubs->count(); }

// Integer division truncates toward zero, so a y slightly above the surface still gives TopIdx;
// setRange clamps whatever lies past either end.
int SubListing::rowAt(int y) const { return y / RowHeight + TopIdx; }

// The index into marks_ of the first marker standing on row i, or -1.
int SubListing::markerAt(int i) const {
    for (int k = 0; k < 3; ++k)
        if (marks_[k] && marks_[k]->value() == i) return k;
    return -1;
}

// --- drawing -----------------------------------------------------------------------------------

void SubListing::CalcBars() {
    if (!bound_) return;
    if (Rows - 1 < scrList->maximum()) scrList->setPageStep(std::max(1, Rows - 1));
    // The maximum leaves a full last page: with 50 entries and 10 rows it is 40, and top index 40
    // shows rows 40 to 49. BottomIdx lies one past the last whole row; that partly visible row is
    // drawn too.
    scrList->setMaximum(std::max(0, cSubs->count() - Rows));
    TopIdx = scrList->value();
    BottomIdx = TopIdx + Rows;
}

void SubListing::placeEditBar() {
    const int v = cSel ? cSel->value() : -2;
    // With TopIdx 10 and the selection on 13, the bar sits at 3 row heights. Rows above TopIdx or
    // past BottomIdx park it.
    const int y = (v >= 0 && TopIdx <= v && v <= BottomIdx) ? (v - TopIdx) * RowHeight : EditBarParked;
    if (picSelBar->y() != y) picSelBar->move(0, y);
    // Keys typed into a bar out of sight would edit a subtitle nobody sees.
    if (y == EditBarParked && picSelBar->isAncestorOf(QApplication::focusWidget()))
        picMain->setFocus(Qt::OtherFocusReason);
}

void SubListing::makeGlyphs() {
    const QFontMetrics fm(rowFont_);
    // Glyphs exist only for the characters that row numbers and times use.
    for (char c : std::string_view("0123456789:.-")) {
        Glyph& g = glyphs_[static_cast<uchar>(c)];
        g.advance = fm.horizontalAdvance(QLatin1Char(c));
        // Two pixels wider than the advance, so ink that overhangs the advance is kept in the
        // mask.
        g.width = g.advance + 2;
        QImage img(g.width, RowHeight, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setFont(rowFont_);
        p.setPen(Qt::black);
        // The baseline sits one pixel below the row's top plus the ascent, the same offset the row
        // text is drawn at.
        p.drawText(0, 1 + rowAscent_, QString(QLatin1Char(c)));
        p.end();
        g.alpha.resize(static_cast<size_t>(g.width) * RowHeight);
        // y0 and y1 bound the lines that hold ink, so drawDigits skips empty lines. They start
        // crossed, so the first inked line sets both, and a glyph without ink keeps y0 above y1
        // and draws nothing.
        g.y0 = RowHeight;
        g.y1 = 0;
        for (int y = 0; y < RowHeight; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < g.width; ++x) {
                g.alpha[static_cast<size_t>(y) * g.width + x] = qAlpha(line[x]);
                if (qAlpha(line[x])) {
                    g.y0 = std::min(g.y0, y);
                    g.y1 = std::max(g.y1, y + 1);
                }
            }
        }
    }
}

int SubListing::digitsWidth(const char* s) const {
    int w = 0;
    // The sum of advances, used to right-align the row number.
    for (; *s; ++s) w += glyphs_[static_cast<uchar>(*s) & 0x7F].advance;
    return w;
}

// Blends the digit glyphs straight into the image: a row holds two dozen of them, too many
// for a painter call each.
int SubListing::drawDigits(QImage& img, int x, int top, const char* s, QRgb color, int right) const {
    // Each pixel becomes colour times alpha plus the old pixel times 255 minus alpha, over 255:
    // black at alpha 128 over white gives 127. Pixels are cut at right and at the image edge, and
    // the return value is x past the last advance.
    const int cr = qRed(color), cg = qGreen(color), cb = qBlue(color);
    for (; *s; ++s) {
        const Glyph& g = glyphs_[static_cast<uchar>(*s) & 0x7F];
        for (int y = g.y0; y < g.y1; ++y) {
            const int iy = top + y;
            if (iy < 0 || iy >= img.height()) continue;
            QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(iy));
            const uchar* a = g.alpha.data() + static_cast<size_t>(y) * g.width;
            const int x1 = std::min({x + g.width, right, img.width()});
            for (int ix = std::max(x, 0); ix < x1; ++ix) {
                const int al = a[ix - x];
                if (!al) continue;
                const QRgb d = line[ix];
                const int na = 255 - al;
                line[ix] = qRgb((cr * al + qRed(d) * na) / 255, (cg * al + qGreen(d) * na) / 255,
                                (cb * al + qBlue(d) * na) / 255);
            }
        }
        x += g.advance;
    }
    return x;
}

void SubListing::Redraw() {
    // While redraws are blocked the image goes stale, so scrollImage won't shift it and the next
    // full Redraw draws everything.
    if (BlockRedraw) {
        imageValid_ = false;
        return;
    }
    QImage& img = picMain->image();
    if (img.size() != picMain->size()) {
        img = QImage(picMain->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    }
    img.fill(SystemColor(SysColor::AppWorkspace));
    if (bound_) {
        placeEditBar();
        const int n = cSubs->count();
        QPainter p(&img);
        // Rows from TopIdx through BottomIdx, the last one partly visible, and none past the
        // document's end.
        for (int i = TopIdx; i <= BottomIdx && i < n; ++i) DrawRow(p, i);
    }
    // An unbound listing draws no rows, so its image can't be used for scrolling.
    imageValid_ = bound_;
    picMain->update();
}

void SubListing::DrawRow(int i) {
    QPainter p(&picMain->image());
    DrawRow(p, i);
}

namespace {
// Limits are clamped to the image, and a right edge left of the left edge fills nothing.
void fillRect(QImage& img, int x0, int y0, int x1, int y1, QRgb c) {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, img.width());
    y0 = std::max(y0, 0);
    y1 = std::min(y1, img.height());
    for (int y = y0; y < y1; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        std::fill(line + x0, line + std::max(x0, x1), c);
    }
}

// Time text of a row: the last two digits of the hours, then minutes, seconds, milliseconds.
void timePieces(qint64 t, char out[4][4]) {
    // For v = 5 and n = 2 the text "5" gives "05"; hours of 125 give "25". A time of 3723004 ms
    // gives "01", "02", "03" and "004".
    auto put = [](char* p, qint64 v, int n) {
        // The last n characters of the number's text, padded with zeros, as PadZeros gives.
        char buf[24];
        const int len = std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
        for (int k = 0; k < n; ++k) {
            const int src = len - n + k;
            p[k] = src >= 0 ? buf[src] : '0';
        }
        p[n] = 0;
    };
    put(out[0], t / 1000 / 60 / 60, 2);
    put(out[1], (t / 60000) % 60, 2);
    put(out[2], (t / 1000) % 60, 2);
    put(out[3], t % 1000, 3);
}
} // namespace

void SubListing::DrawRow(QPainter& p, int i) {
    QImage& img = picMain->image();
    const int top = (i - TopIdx) * RowHeight;
    // A row wholly outside the image is skipped.
    if (top >= img.height() || top + RowHeight <= 0) return;
    const int w = picMain->width() - scrList->width();

    QColor bg(255, 255, 255);
    if (!simple_) {
        // The range tint needs both ends set and different; a range with a == b tints nothing.
        const int a = cSelA ? cSelA->value() : -2, b = cSelB ? cSelB->value() : -2;
        if (a >= 0 && b >= 0 && a != b && a <= i && i <= b) bg = rangeTint();
    } else {
        int lit = -2;
        // Mode 0 lights the current row; modes 1 to 3 light the row of marks_[0] to marks_[2].
        switch (drawMode_) {
        case 0: lit = curRow_; break;
        case 1:
        case 2:
        case 3: lit = marks_[drawMode_ - 1] ? marks_[drawMode_ - 1]->value() : -2; break;
        default: break;
        }
        if (lit >= 0 && lit == i) bg = VBColor(kEditColor);
    }
    fillRect(img, 0, top, w, top + RowHeight, bg.rgb());
    // The row's bottom line and the four column lines sit at fixed offsets in the row, not at
    // offsets taken from RowHeight.
    fillRect(img, 0, top + 14, w, top + 15, rowLine().rgb());
    for (int x : {30, 70, 145, 220}) fillRect(img, x, top, x + 1, top + 15, gridLine().rgb());

    const bool bad = cSubs->Invalid(i);
    const QRgb ink = bad ? badText().rgb() : qRgb(0, 0, 0);
    char nr[16];
    std::snprintf(nr, sizeof nr, "%d", i);
    // The number is right-aligned to x = 65, under the number label's right edge.
    drawDigits(img, 65 - digitsWidth(nr), top, nr, ink, w);

    char pieces[4][4];
    auto drawTime = [&](qint64 t, const int* xs) {
        timePieces(t, pieces);
        const char* all[7] = {pieces[0], ":", pieces[1], ":", pieces[2], ".", pieces[3]};
        for (int k = 0; k < 7; ++k) drawDigits(img, xs[k], top, all[k], ink, w);
    };
    drawTime(cSubs->SubTimeIn(i), kTimeInPieces);
    drawTime(cSubs->SubTimeOut(i), kTimeOutPieces);

    // Nothing narrower than two pixels is drawn, so a longer text would only be clipped.
    const int room = std::max(0, (w - kTextX) / 2 + 2);
    QString text = shown(cSubs->SubText(i));
    // With w = 425 the text is cut to (425 - 225) / 2 + 2 = 102 characters before it is laid out.
    if (text.size() > room) text.truncate(room);
    if (!text.isEmpty()) {
        auto it = textCache_.find(text);
        if (it == textCache_.end()) {
            // The cache is keyed by the cut, shown text and is dropped whole once it passes 4096
            // entries, which bounds its memory.
            if (textCache_.size() > 4096) textCache_.clear();
            QString line = text;
            // shown() replaces only CR LF pairs; a lone CR or LF left over is drawn as a space, so
            // the row stays one line.
            line.replace(u'\r', u' ').replace(u'\n', u' ');
            QStaticText st(line);
            st.setTextFormat(Qt::PlainText);
            st.setPerformanceHint(QStaticText::AggressiveCaching);
            st.prepare(QTransform(), rowFont_);
            it = textCache_.insert(text, st);
        }
        if (p.font() != rowFont_) p.setFont(rowFont_);
        p.setPen(QColor(ink));
        // Clipping costs time, so it is set only when the text runs past w or the row runs past
        // the image's bottom.
        const bool clip = kTextX + it->size().width() > w || top + RowHeight > img.height();
        if (clip) p.setClipRect(0, top, w, RowHeight);
        p.drawStaticText(kTextX, top + 1, *it);
        if (clip) p.setClipping(false);
    }

    for (int k = 0; k < 3; ++k)
        if (marks_[k] && marks_[k]->value() == i) p.drawImage(0, top, markPics_[k]);
}

void SubListing::ClearRow(int i) {
    QImage& img = picMain->image();
    const int top = (i - TopIdx) * RowHeight;
    QPainter p(&img);
    p.fillRect(0, top, picMain->width() - scrList->width(), RowHeight, SystemColor(SysColor::AppWorkspace));
}

void SubListing::redrawRow(int i) {
    // Only rows in view are drawn. A row past the document's end is cleared, which wipes a row
    // left behind by a deletion, and only that strip of the surface is repainted.
    if (!bound_ || i < 0 || i < TopIdx || i > BottomIdx) return;
    if (i >= cSubs->count()) ClearRow(i);
    else DrawRow(i);
    picMain->update(0, (i - TopIdx) * RowHeight, picMain->width(), RowHeight);
}

// --- edit bar ----------------------------------------------------------------------------------

void SubListing::rowColors() {
    // Palettes are set only when the colour changes; the time fields get it every time.
    const QColor c = inList(editRow_) && cSubs->Invalid(editRow_) ? badText() : SystemColor(SysColor::WindowText);
    QPalette p = lbNr->palette();
    if (p.color(QPalette::WindowText) != c) {
        p.setColor(QPalette::WindowText, c);
        lbNr->setPalette(p);
        QPalette t = txtSubText->palette();
        t.setColor(QPalette::Text, c);
        txtSubText->setPalette(t);
    }
    txtSubTimeIn->setForeColor(c);
    txtSubTimeOut->setForeColor(c);
}

// --- selection ---------------------------------------------------------------------------------

void SubListing::SelectSub(int i) {
    if (!cSel) return;
    // Whoever moves the selection (a key, playback, a command), what was typed goes to the row
    // it was typed in before the edit bar shows another.
    storeTyping();
    // An index outside the list becomes -2, which stands for no selection.
    if (!cSubs || i >= cSubs->count() || i < 0) i = -2;
    cSel->setValue(i);
}

void SubListing::Deselect() {
    if (cSelA) cSelA->setValue(-2);
    if (cSelB) cSelB->setValue(-2);
}

int SubListing::SelA() const { return cSelA ? cSelA->value() : -2; }
int SubListing::SelB() const { return cSelB ? cSelB->value() : -2; }
// A selection needs B strictly above A, while GetSelString needs only that they differ.
bool SubListing::SelectionExist() const { return SelA() >= 0 && SelB() >= 0 && SelB() > SelA(); }

QString SubListing::GetSelString() const {
    if (SelA() < 0 || SelB() < 0 || SelA() == SelB()) return QString();
    return QString::number(SelA()) + QStringLiteral(" - ") + QString::number(SelB());
}

void SubListing::Delete() {
    if (!bound_) return;
    if (SelectionExist()) {
        const int a = SelA();
        // B is cut to the last entry; a range starting past the end leaves a > b, and the range is
        // only dropped.
        const int b = std::min(SelB(), cSubs->count() - 1);
        if (a <= b) {
            // One wholesale change instead of a recount and a redraw per row.
            clsTime sink;
            sink.setMin(-2);
            sink.setMax(clsSubs::Capacity);
            {
                EventsPaused paused(cSubs);
                // Each deletion moves the later rows up, so b - a + 1 deletions at a remove rows a
                // through b.
                for (int k = a; k <= b; ++k) cSubs->Delete(a, sink);
            }
            const int n = cSubs->count();
            // The selection goes to the row that moved into a, else the new last row, else -2:
            // deleting 7 to 9 of 10 entries selects 6.
            cSel->setValue(a < n ? a : (n > 0 ? n - 1 : -2));
            Deselect();
            cSubs->RaiseMajor();
            return;
        }
        Deselect();
        return;
    }
    const int v = cSel->value();
    if (v >= 0) cSubs->Delete(v, *cSel);
}

void SubListing::GotoSub(int x) {
    if (!bound_ || x < 0) return;
    // The target is kept margin_ rows above the bottom: with 10 rows, margin 1 and TopIdx 0, row
    // 12 makes the top 3. A row above the top becomes the top.
    if (x > BottomIdx - margin_) scrList->setValue(std::max(0, x - Rows + margin_));
    if (x < TopIdx) scrList->setValue(x);
}

void SubListing::GoToSel() {
    if (cSel) GotoSub(cSel->value());
}

// The nearest bad entry after row i and before it, -2 when there is none.
int SubListing::badAfter(int i) const {
    // Negative i starts the scan at row 0.
    const int n = cSubs->count();
    for (int k = std::max(i + 1, 0); k < n; ++k)
        if (cSubs->Invalid(k)) return k;
    return -2;
}

int SubListing::badBefore(int i) const {
    // With i at -2 the scan starts at -3 and finds nothing.
    for (int k = std::min(i, cSubs->count()) - 1; k >= 0; --k)
        if (cSubs->Invalid(k)) return k;
    return -2;
}

void SubListing::DetermineInvalids() {
    if (!bound_) return;
    // Full scans in both directions from the selection, then listeners are told.
    const int v = cSel->value();
    nextBad_ = badAfter(v);
    prevBad_ = badBefore(v);
    emit DeterminedInvalids();
}

void SubListing::setRange(int row) {
    const int n = cSubs->count();
    if (n <= 0) return;
    // Ends beyond the list (a drag above the top, a press below the last row) stop at its edge.
    row = std::clamp(row, 0, n - 1);
    // The anchor is clamped too, since a press below the last row set it past the end.
    const int anchor = std::clamp(anchor_, 0, n - 1);
    // The anchor stays one end and the row becomes the other, so A never exceeds B.
    if (row <= anchor) {
        cSelB->setValue(anchor);
        cSelA->setValue(row);
    } else {
        cSelA->setValue(anchor);
        cSelB->setValue(row);
    }
}

// --- scrolling and mouse -----------------------------------------------------------------------

void SubListing::scrList_Change(int value) {
    // The difference from the old top tells scrollImage how far to move the drawn rows.
    const int delta = value - TopIdx;
    TopIdx = value;
    BottomIdx = TopIdx + Rows;
    if (!scrollImage(delta)) Redraw();
    emit Scroll();
}

// A scroll by a few rows moves the drawn rows and draws only those that come into view: the
// result is the same image as a full Redraw, at a fraction of the cost while a key is held.
bool SubListing::scrollImage(int delta) {
    QImage& img = picMain->image();
    if (BlockRedraw || !bound_ || !imageValid_ || img.size() != picMain->size()) return false;
    const int d = std::abs(delta);
    // No move, or a move by a whole page or more, is drawn in full.
    if (d == 0 || d >= Rows) return false;
    const int h = img.height();
    const qsizetype bpl = img.bytesPerLine();
    const int shift = d * RowHeight;
    uchar* bits = img.bits();
    int first = 0, last = 0; // rows to draw, relative to the top
    if (delta > 0) {
        // Scrolling down by d moves the pixels up by d rows and draws rows Rows - d through Rows:
        // with 10 rows and d = 2, rows 8 to 10. Since d < Rows, the shift is smaller than the
        // image height.
        std::memmove(bits, bits + shift * bpl, static_cast<size_t>((h - shift) * bpl));
        first = Rows - d;
        last = Rows;
    } else {
        std::memmove(bits + shift * bpl, bits, static_cast<size_t>((h - shift) * bpl));
        first = 0;
        last = d - 1;
    }
    QPainter p(&img);
    const int w = picMain->width() - scrList->width();
    // The strip is cleared first, so the part past the document's end shows the workspace colour.
    p.fillRect(0, first * RowHeight, w, (last - first + 1) * RowHeight, SystemColor(SysColor::AppWorkspace));
    const int n = cSubs->count();
    for (int r = first; r <= last; ++r)
        if (TopIdx + r < n) DrawRow(p, TopIdx + r);
    p.end();
    // The selected row has moved on screen, and the bar must follow or park.
    placeEditBar();
    picMain->update();
    return true;
}

void SubListing::mousePress(QMouseEvent* e) {
    if (!bound_ || simple_) return;
    const QPoint pos = e->position().toPoint();
    const int row = rowAt(pos.y());
    // A time field being edited commits to its own row before the selection moves.
    picMain->setFocus(Qt::MouseFocusReason);
    if (e->button() == Qt::LeftButton) {
        // Shift, Ctrl or Alt extends the range from the existing anchor; a plain press makes the
        // pressed row the anchor and both ends.
        if (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
            rangePress_ = true;
            setRange(row);
        } else {
            rangePress_ = false;
            anchor_ = row;
            cSelA->setValueNR(anchor_);
            cSelB->setValue(anchor_);
        }
        // Hidden while the range is pressed out; mouseRelease shows it again.
        picSelBar->hide();
    } else if (e->button() == Qt::RightButton) {
        // The listener of RightClick already finds the pressed row selected.
        emit ReqPause();
        SelectSub(row);
        emit RightClick();
    }
}

void SubListing::mouseMove(QMouseEvent* e) {
    if (!bound_ || simple_) return;
    const QPoint pos = e->position().toPoint();
    const int row = rowAt(pos.y());
    // The I-beam shows over the times and the text of a real row.
    picMain->setCursor(pos.x() > 70 && inList(row) ? Qt::IBeamCursor : Qt::ArrowCursor);
    lastY_ = pos.y();
    if (e->buttons() & Qt::LeftButton) {
        dragging_ = true;
        setRange(row);
        Selector->stop();
        const double r = lastY_ / double(RowHeight);
        // Autoscroll starts when the pointer is in the first row or above, or in the last whole
        // row or below. Tag 1 makes the first tick a pause.
        if (r < 1 || r > Rows - 1) {
            selectorTag_ = 1;
            Selector->start();
        }
    }
}

void SubListing::Selector_Timer() {
    // selectorTag_ counts the ticks still to skip.
    if (selectorTag_ != 0) {
        --selectorTag_;
        return;
    }
    if (!bound_) return;
    setRange(rowAt(lastY_));
    const double r = lastY_ / double(RowHeight);
    // Each tick extends the range to the row under the pointer and scrolls one row toward it,
    // within the bar's limits.
    if (r < 1) scrList->setValue(std::max(0, scrList->value() - 1));
    else if (r > Rows - 1) scrList->setValue(std::min(scrList->maximum(), scrList->value() + 1));
}

void SubListing::mouseRelease(QMouseEvent* e) {
    if (!bound_) return;
    const QPoint pos = e->position().toPoint();
    const int row = rowAt(pos.y());
    // In simple mode a release selects a row or moves a marker, according to drawMode_, and does
    // nothing else.
    if (simple_) {
        switch (drawMode_) {
        case 0: SelectSub(row); break;
        case 1:
        case 2:
        case 3:
            if (marks_[drawMode_ - 1]) marks_[drawMode_ - 1]->setValue(row);
            break;
        default: break;
        }
        return;
    }
    // A drag or a modified press ends its range at the released row; a plain click drops the
    // range.
    if (dragging_ || rangePress_) {
        dragging_ = false;
        Selector->stop();
        setRange(row);
    } else {
        cSelA->setValue(-2);
        cSelB->setValue(-2);
    }
    rangePress_ = false;
    emit ReqSave();
    SelectSub(row);
    picSelBar->show();
    const int x = pos.x();
    // Below the last row there is no edit bar to go into.
    const bool onRow = inList(editRow_) && editRow_ == curRow_;
    // The column lines at 30, 70, 145 and 220 decide the target; ClickIt gets the position two
    // pixels in from its column line.
    if (x < 30) {
        emit MarkerSelect();
    } else if (onRow && x >= 70 && x < 145) {
        txtSubTimeIn->ClickIt(x - 72);
    } else if (onRow && x >= 145 && x < 220) {
        txtSubTimeOut->ClickIt(x - 147);
    } else if (onRow && x >= 220) {
        SetTextFocus();
        txtSubText->selectAll();
    }
    emit Click();
    emit ReqRestore();
}

// --- notifications -----------------------------------------------------------------------------

void SubListing::cSel_Change() {
    const int v = cSel->value();
    if (simple_) {
        // Simple mode only tracks the lit row and draws the whole list again.
        curRow_ = v < 0 ? -2 : v;
        Redraw();
        return;
    }
    GoToSel();
    placeEditBar();
    curRow_ = v;
    // Rescans only when the row just left was bad, or the selection reached or passed the nearest
    // known bad row: with bad rows 3 and 9, moving from 5 to 7 scans nothing, from 5 to 9 scans.
    if (badRow_ || (nextBad_ >= 0 && v >= nextBad_) || (prevBad_ >= 0 && v <= prevBad_)) DetermineInvalids();
    if (curRow_ >= cSubs->count() || curRow_ < 0) curRow_ = -2;
    // A range that doesn't hold the new row is dropped.
    if (curRow_ != -2 && (curRow_ < SelA() || curRow_ > SelB())) Deselect();
    GiveSelValues();
    // Kept for the next change, which must rescan when the row it leaves was bad.
    badRow_ = inList(curRow_) && cSubs->Invalid(curRow_);
}

void SubListing::cSelA_Change() { Redraw(); }
void SubListing::cSelB_Change() { Redraw(); }

void SubListing::markerChanged(int which) {
    clsTime* m = marks_[which];
    if (!m) return;
    const int v = m->value();
    // One marker per row: the newcomer pushes out whichever marker stood there.
    if (v >= 0) {
        for (int k = 0; k < 3; ++k)
            if (k != which && marks_[k] && marks_[k]->value() == v) marks_[k]->setValue(-2);
    }
    const int sel = cSel ? cSel->value() : -2;
    const int old = markRow_[which];
    // The old row is redrawn first, and the bar is refilled when a marker leaves or reaches the
    // selected row.
    redrawRow(old);
    if (old >= 0 && old == sel) GiveSelValues();
    markRow_[which] = v;
    redrawRow(v);
    if (v >= 0 && v == sel) GiveSelValues();
}

void SubListing::cMarkS_Change() { markerChanged(0); }
void SubListing::cMarkS1_Change() { markerChanged(1); }
void SubListing::cMarkS2_Change() { markerChanged(2); }

void SubListing::cSubs_Change(int iSub) {
    // While redraws are blocked the image only goes stale.
    if (BlockRedraw) imageValid_ = false;
    if (BlockRedraw || !bound_) return;
    followBadRows(iSub);
    redrawRow(iSub);
    // While typing is being stored the edit bar still holds the part not yet stored.
    if (iSub == curRow_ && !storing_) GiveSelValues();
    else if (iSub == curRow_) rowColors();
    // A changed time can make its neighbours overlap or stop overlapping: their red must follow.
    for (int j : {iSub - 1, iSub + 1}) {
        if (!inList(j)) continue;
        redrawRow(j);
        if (j == curRow_) rowColors();
    }
}

// A change to entry iSub can change whether it and its two neighbours are bad, and nothing
// else: the nearest bad rows around the selection follow from those three, and the list is
// scanned only when the nearest one stops being bad.
void SubListing::followBadRows(int iSub) {
    const int n = cSubs->count();
    const int prev = prevBad_, next = nextBad_;
    // Only rows iSub - 1 to iSub + 1 are checked. With the selection on 5 and the next bad row 8,
    // a change that makes 6 bad sets it to 6; one that makes 8 good scans on from 9.
    for (int j = std::max(iSub - 1, 0); j <= iSub + 1 && j < n; ++j) {
        const bool bad = cSubs->Invalid(j);
        if (j == curRow_) {
            badRow_ = bad;
        } else if (j > curRow_) {
            if (bad && (nextBad_ < 0 || j < nextBad_)) {
                nextBad_ = j;
            } else if (!bad && j == nextBad_) {
                nextBad_ = badAfter(j);
            }
        } else if (bad && j > prevBad_) {
            prevBad_ = j;
        } else if (!bad && j == prevBad_) {
            prevBad_ = badBefore(j);
        }
    }
    if (prevBad_ != prev || nextBad_ != next) emit DeterminedInvalids();
}

void SubListing::cSubs_CountChange() {
    const int n = cSubs->count();
    // The rows have already moved under the edit bar: nothing it holds can be stored now.
    if (n <= curRow_) cSel->setValue(n > 0 ? n - 1 : -2);
    DetermineInvalids();
    CalcBars();
    Redraw();
}

void SubListing::cSubs_MajorChange() {
    GiveSelValues();
    DetermineInvalids();
    CalcBars();
    Redraw();
}

// --- search and replace ------------------------------------------------------------------------

int SubListing::find(const QString& txt, bool bBackWards, bool bMatchCase, bool bWholeWord, bool bSelection) {
    lastSearch_.text = txt;
    lastSearch_.backwards = bBackWards;
    lastSearch_.matchCase = bMatchCase;
    lastSearch_.wholeWord = bWholeWord;
    lastSearch_.selection = bSelection;
    // The search is recorded even when it can't run, so FindNext repeats what was asked last.
    if (!bound_ || txt.isEmpty()) return -1;

    const int count = cSubs->count();
    int low = 0, high = count - 1;
    if (bSelection) {
        if (SelA() < 0 || SelB() < 0) return -1;
        low = SelA();
        high = std::min(SelB(), count - 1);
    }
    const int n = high - low + 1;
    if (n <= 0) return -1;

    const int cur = cSel->value();
    const bool inRange = low <= cur && cur <= high;
    // Starts next to the current row when it lies in range, else at the range edge, and wraps: in
    // rows 0 to 9, forward from 9 goes to 0, backward from 0 goes to 9. The result counts the rows
    // examined.
    const int start = bBackWards ? (inRange ? cur - 1 : high) : (inRange ? cur + 1 : low);
    const Qt::CaseSensitivity cs = bMatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int k = 0; k < n; ++k) {
        const int off = bBackWards ? start - low - k : start - low + k;
        const int row = low + ((off % n) + n) % n;
        const int p = InStrWord(1, shown(cSubs->SubText(row)), txt, cs, bWholeWord);
        if (p > 0) {
            SelectSub(row);
            // The search ran on the shown text, the form the text box holds, so the found position
            // marks the match in the box.
            txtSubText->setSelection(p - 1, static_cast<int>(txt.size()));
            return k + 1;
        }
    }
    return -1;
}

int SubListing::FindNext() {
    return find(lastSearch_.text, lastSearch_.backwards, lastSearch_.matchCase, lastSearch_.wholeWord,
                lastSearch_.selection);
}

void SubListing::SearchNext() {
    if (lastSearch_.text.isEmpty()) {
        emit SearchWindowRequested();
        return;
    }
    if (FindNext() == -1)
        MsgBox(QStringLiteral("Search String not found"), vb::OKOnly, QStringLiteral("Search Result"));
}

bool SubListing::isSelected(const QString& Query, bool bMatch, bool bWhole) const {
    // Without a current row the text box holds a stale text that nothing would replace.
    if (!inList(curRow_)) return false;
    const Qt::CaseSensitivity cs = bMatch ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Checks the text box itself, so typing not yet stored counts.
    return InStrWord(1, txtSubText->text(), Query, cs, bWhole) >= 1;
}

bool SubListing::ReplaceSelection(const QString& st, const QString& st2, bool bMatch, bool bWhole) {
    if (!inList(curRow_) || st.isEmpty()) return false;
    // The texts are typed as the text box shows line breaks; the document holds CR LF.
    const QString from = stored(st);
    const QString text = cSubs->SubText(curRow_);
    const int p = InStrWord(1, text, from, bMatch ? Qt::CaseSensitive : Qt::CaseInsensitive, bWhole);
    if (p < 1) return false;
    // Only the first match is replaced: "a b a" with "a" replaced by "c" gives "c b a".
    cSubs->setSubText(curRow_, text.left(p - 1) + stored(st2) + text.mid(p - 1 + from.size()));
    return true;
}

int SubListing::ReplaceAll(const QString& st1, const QString& st2, bool bMatch, bool bWhole, bool bSelection) {
    if (!bound_ || st1.isEmpty()) return 0;
    int first = 0, last = cSubs->count() - 1;
    // The range applies only when its ends differ; otherwise the whole list is searched.
    if (bSelection && SelA() >= 0 && SelB() >= 0 && SelA() != SelB()) {
        first = std::min(SelA(), SelB());
        last = std::min(std::max(SelA(), SelB()), last);
    }
    if (last < first) return 0;
    // The old texts are shared copies, so keeping them to see what changed costs next to nothing.
    std::vector<QString> before;
    before.reserve(static_cast<size_t>(last - first + 1));
    for (int i = first; i <= last; ++i) before.push_back(cSubs->SubText(i));
    int n = 0;
    {
        // One wholesale change for the views instead of a redraw per entry.
        EventsPaused paused(cSubs);
        n = cSubs->ReplaceAll(stored(st1), stored(st2), bMatch, bWhole, first, last);
    }
    // One changed text is enough to raise a single wholesale change; when nothing changed, none is
    // raised.
    for (int i = first; i <= last; ++i) {
        if (cSubs->SubText(i) != before[static_cast<size_t>(i - first)]) {
            cSubs->RaiseMajor();
            break;
        }
    }
    return n;
}
