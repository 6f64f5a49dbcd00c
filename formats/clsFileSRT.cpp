#include "formats/clsFileSRT.h"
#include "formats/FormatIO.h"
#include "formats/clsFileSRTFrm1.h"
#include "formats/clsSettingsSRT.h"
#include "model/Common.h"
#include "model/Num.h"
#include "model/RuntimeError.h"
#include "model/TextFile.h"
#include "model/clsSubs.h"
#include "platform/MsgBox.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <exception>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// Only a character that can't be part of a time field separates the milliseconds; anything
// else means the line is malformed and the current separator stays.
bool isDecimalChar(QChar c) { return !(c >= u'0' && c <= u'9') && !c.isSpace() && c != u':'; }

// Blank means empty once the spaces around it are gone. A line of other whitespace (a tab, a
// no-break space) is text, unless it stands where the separator before the next entry belongs.
QString withoutSpaces(const QString& s) {
    qsizetype a = 0, b = s.size();
    while (a < b && s.at(a) == u' ') ++a;
    while (b > a && s.at(b - 1) == u' ') --b;
    return s.mid(a, b - a);
}

bool isNumberLine(const QString& s) {
    static const QRegularExpression number(QStringLiteral("^\\s*\\d+\\s*$"));
    return number.match(s).hasMatch();
}

// The layout this program has always written: the times' fields at fixed places, the end time
// from character 18. Such lines read by those places as they always have (negative fields and
// an odd decimal character included); what stands between the times is not looked at.
bool fixedLayout(const QString& s) {
    return s.size() >= 29 && s.at(2) == u':' && s.at(5) == u':' && s.at(19) == u':' && s.at(22) == u':';
}

qint32 timeField(const QString& line, qsizetype from, const QString& dec) {
    QString t = line.mid(from, 12);
    if (!dec.isEmpty()) t.replace(dec, QStringLiteral("."));
    return ParseTime(t);
}

struct Times {
    qint32 in = 0, out = 0;
    QChar dec;
};

void skipSpace(QStringView s, qsizetype& at) {
    while (at < s.size() && s.at(at).isSpace()) ++at;
}

// The value of a run of min to max digits at at, or -1.
double digitsAt(QStringView s, qsizetype& at, qsizetype min, qsizetype max) {
    double v = 0;
    qsizetype n = 0;
    for (; at < s.size() && s.at(at) >= u'0' && s.at(at) <= u'9'; ++at, ++n) v = v * 10 + (s.at(at).unicode() - u'0');
    return n >= min && n <= max ? v : -1;
}

// "h:mm:ss,mmm" by its fields: hours of one or more digits, minutes and seconds of one or two,
// the decimal character, one to three digits of milliseconds (a number, as other readers take
// it). RuntimeError(Overflow) beyond 32 bits.
bool timeAt(QStringView s, qsizetype& at, qint32& ms, QChar& dec) {
    const double h = digitsAt(s, at, 1, s.size());
    if (h < 0 || at >= s.size() || s.at(at++) != u':') return false;
    const double m = digitsAt(s, at, 1, 2);
    if (m < 0 || at >= s.size() || s.at(at++) != u':') return false;
    const double sec = digitsAt(s, at, 1, 2);
    if (sec < 0 || at >= s.size() || !isDecimalChar(s.at(at))) return false;
    dec = s.at(at++);
    const double f = digitsAt(s, at, 1, 3);
    if (f < 0) return false;
    ms = CLng(((h * 60 + m) * 60 + sec) * 1000 + f);
    return true;
}

// Both times of a time line, the end one after "-->" wherever it stands; anything may follow
// it (some tools put the position there).
bool timesByFields(QStringView s, Times& t) {
    qsizetype at = 0;
    skipSpace(s, at);
    if (!timeAt(s, at, t.in, t.dec)) return false;
    skipSpace(s, at);
    if (!s.mid(at).startsWith(u"-->")) return false;
    at += 3;
    skipSpace(s, at);
    QChar endDec;
    return timeAt(s, at, t.out, endDec);
}

bool isTimeLine(const QString& s) {
    Times t;
    try {
        return timesByFields(s, t);
    } catch (const RuntimeError&) {
        return true; // a time line, if one too large to read
    }
}

// Whether the whitespace line before at separates this entry from the next: the file ends
// there, or the next entry's number and time lines follow.
bool separatorAt(const QStringList& lines, qsizetype at) {
    return at == lines.size() || (at + 1 < lines.size() && isNumberLine(lines.at(at)) && isTimeLine(lines.at(at + 1)));
}
} // namespace

clsFileSRT::clsFileSRT() = default;

bool clsFileSRT::Load(clsSubs& Subs) {
    clsFileSRTFrm1* frm = newForm();
    EventsOff events(Subs);
    Subs.Clear();
    QStringList lines;
    if (!readLines(lines)) return false;
    int entry = 0;
    try {
        parse(lines, Subs, frm, entry);
    } catch (const ListIsFull&) {
        return ListFull(QStringLiteral("SRT"));
    } catch (const std::exception&) {
        MsgBox(QStringLiteral("This is not a valid SRT subtitle file.") + kCrLf + QStringLiteral("Fault in sub") +
                   Str(entry - 1),
               vb::Exclamation, QStringLiteral("Error"));
        return false;
    }
    return true;
}

void clsFileSRT::parse(const QStringList& lines, clsSubs& Subs, clsFileSRTFrm1* frm, int& entry) {
    // The separator of the last entry read ends up in the form, also after a fault.
    QString lastDec;
    struct ShowDec {
        clsFileSRTFrm1* frm;
        const QString& dec;
        ~ShowDec() {
            if (frm && !dec.isEmpty()) frm->txtDecChar->setText(dec);
        }
    } showDec{frm, lastDec};

    const qsizetype n = lines.size();
    qsizetype i = 0;
    while (i < n) {
        ++entry;
        while (i < n && IsAllWhitespace(lines.at(i))) ++i;
        if (i == n) break; // trailing blank lines add no entry
        ++i;               // the entry number: any text
        const int k = AppendEntry(Subs);
        if (i == n) break;

        const QString& timeLine = lines.at(i++);
        Times t;
        if (fixedLayout(timeLine)) {
            QString dec;
            if (isDecimalChar(timeLine.at(8))) {
                dec = timeLine.at(8);
                lastDec = dec;
            }
            t.in = timeField(timeLine, 0, dec);
            t.out = timeField(timeLine, 17, dec);
        } else if (timesByFields(timeLine, t)) {
            lastDec = t.dec;
        } else {
            throw RuntimeError(RuntimeError::InvalidCall, QStringLiteral("no times in the time line"));
        }
        Subs.setSubTimeIn(k, t.in);
        Subs.setSubTimeOut(k, t.out);

        if (i == n) throw RuntimeError(RuntimeError::FileAccess, QStringLiteral("input past end of file"));
        QString text;
        for (;;) {
            const QString s = withoutSpaces(lines.at(i++));
            if (s.isEmpty() || (IsAllWhitespace(s) && separatorAt(lines, i))) break;
            if (!text.isEmpty()) text += kCrLf;
            text += s;
            if (i == n) break;
        }
        Subs.setSubText(k, text);
    }
}

QString clsFileSRT::Compose(const clsSubs& Subs) const {
    const clsFileSRTFrm1* frm = form();
    const QChar dec = frm->DecimalChar().at(0);
    const QString arrow = QStringLiteral(" --> ");
    QString out;
    out.reserve(Subs.count() * 64);
    for (int i = 0; i < Subs.count(); ++i) {
        out += QString::number(i + 1);
        out += kCrLf;
        out += FormatTime(Subs.SubTimeIn(i)).replace(u'.', dec);
        out += arrow;
        out += FormatTime(Subs.SubTimeOut(i)).replace(u'.', dec);
        out += kCrLf;
        // One line per piece of the text; a blank piece would end the entry on reading, so it
        // is not written.
        const QString text = Subs.SubText(i);
        for (QStringView line : QStringView(text).split(kCrLf)) {
            if (IsBlankLine(line)) continue;
            out += line;
            out += kCrLf;
        }
        out += kCrLf;
    }
    return out;
}

bool clsFileSRT::Save(clsSubs& Subs) { return writeText(Compose(Subs)); }
