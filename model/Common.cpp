/*
 * Shared text helpers: zero padding and hex, converting times to and from "hh:mm:ss.fff",
 * splitting tokens, whole-word search, and file-dialog filter strings. Word-delimiter tests also
 * consult a process-wide newline text that SetNewLineField replaces. Every whole-word search
 * therefore follows the newline setting most recently set.
 */
#include "model/Common.h"
#include "model/Num.h"
#include "model/RuntimeError.h"

#include <QStringList>
#include <initializer_list>

namespace {
// A function-local static is created on first use, so it is ready even when called during other
// files' static initialization.
QString& newLineField() {
    static QString field = QStringLiteral("\u00A4");
    return field;
}
// CR and LF delimit words too: stored texts hold their line breaks as CR LF.
const QString kDelimiters = QStringLiteral(" .?,;:/=+~-+*)({}[]%$\u00B5'@&\r\n");
} // namespace

// Keeps the last n characters: PadZeros("7", 3) gives "007", and a longer text is cut from the
// left, so "12345" gives "345".
QString PadZeros(const QString& s, int n) {
    const QString t = QString(n, u'0') + s;
    return t.right(n);
}

QString PadZeros(qint64 v, int n) { return PadZeros(QString::number(v), n); }

// For example, 3723004 ms gives "01:02:03.004". In this path the hours wrap at 100 (% 100).
QString FormatTime(qint32 ms) {
    if (ms >= 0) {
        // The common case without the text building of the general one below: a whole file's
        // times are formatted on every save.
        qint64 t = ms;
        char16_t buf[12];
        auto put = [&buf](int at, qint64 v, int digits) {
            for (int i = digits - 1; i >= 0; --i, v /= 10) buf[at + i] = char16_t(u'0' + v % 10);
        };
        put(9, t % 1000, 3);
        t /= 1000;
        put(6, t % 60, 2);
        t /= 60;
        put(3, t % 60, 2);
        // Hours sit at 0 and 1, the colons at 2 and 5, and the point at 8, for 12 characters in
        // all.
        put(0, (t / 60) % 100, 2);
        buf[2] = buf[5] = u':';
        buf[8] = u'.';
        return QString(reinterpret_cast<const QChar*>(buf), 12);
    }
    // Negative times are built part by part with PadZeros, which keeps only the last n characters
    // of each part.
    qint64 t = ms;
    const QString f = PadZeros(t % 1000, 3);
    t /= 1000;
    const QString s = PadZeros(t % 60, 2);
    t /= 60;
    const QString m = PadZeros(t % 60, 2);
    t /= 60;
    const QString h = PadZeros(t, 2);
    return h + u':' + m + u':' + s + u'.' + f;
}

namespace {
// The numeric value of a short field, read as Val reads a text, without building any text.
double fieldValue(QStringView v) {
    // Whitespace is skipped anywhere, and one sign is allowed before any digit or point. Reading
    // stops at the first other character, so "12a" reads as 12.
    bool negative = false, seenSign = false, seenDigit = false, seenPoint = false;
    qint64 mantissa = 0;
    int decimals = 0;
    for (QChar c : v) {
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') continue;
        if ((c == u'-' || c == u'+') && !seenSign && !seenDigit && !seenPoint) {
            seenSign = true;
            negative = c == u'-';
        } else if (c >= u'0' && c <= u'9') {
            seenDigit = true;
            mantissa = mantissa * 10 + (c.unicode() - u'0');
            if (seenPoint) ++decimals;
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    double r = static_cast<double>(mantissa);
    // "5.25" gives mantissa 525 with 2 decimals, then 525 / 10 / 10 = 5.25.
    for (int i = 0; i < decimals; ++i) r /= 10; // fields are at most three characters long
    return negative ? -r : r;
}
} // namespace

// Hours come from characters 0–1, minutes from 3–4, seconds from 6–7, and milliseconds from the
// last three characters. Separators are never read, so "01:02:03,004" gives 3723004. A text of
// three characters or fewer is read whole as milliseconds.
qint32 ParseTime(const QString& text) {
    const QStringView v(text);
    const double h = fieldValue(v.mid(0, 2));
    const double m = fieldValue(v.mid(3, 2));
    const double s = fieldValue(v.mid(6, 2));
    const double f = fieldValue(v.size() > 3 ? v.last(3) : v);
    double t = CLng(h * 60 + m);
    t = CLng(t * 60 + s);
    return CLng(t * 1000 + f);
}

QString PopToken(QString& source, const QString& separator) {
    // The separator match ignores case, and an empty separator takes the whole source. From
    // "a|b|c" with "|", this returns "a" and leaves "b|c".
    const qsizetype p = separator.isEmpty() ? -1 : source.indexOf(separator, 0, Qt::CaseInsensitive);
    if (p < 0) {
        QString all = source;
        source.clear();
        return all;
    }
    QString head = source.left(p);
    source = source.mid(p + separator.size());
    return head;
}

QString HexPad(qint64 value, int n) {
    // Zero gives "00" whatever n is.
    if (value == 0) return QStringLiteral("00");
    // Negative values show their 32-bit two's complement: hex text stays digits only, never a
    // minus sign that a reader of hex fields would refuse.
    const quint32 u = static_cast<quint32>(value);
    // For example, −1 gives "FFFFFFFF", and with n = 2 PadZeros cuts it to "FF".
    return PadZeros(QString::number(u, 16).toUpper(), n);
}

void SetNewLineField(const QString& s) { newLineField() = s; }
QString NewLineField() { return newLineField(); }

bool IsWordDelimiter(QChar c, Qt::CaseSensitivity compare) {
    // Both the fixed delimiters and the newline text are compared with the given case sensitivity.
    return kDelimiters.contains(c, compare) || newLineField().contains(c, compare);
}

bool IsWholeWord(QChar before, const QString& text, qsizetype after, Qt::CaseSensitivity compare) {
    // A null before means the start of the text, and an after index past the end means the end of
    // the text. Both count as delimiters.
    return (before.isNull() || IsWordDelimiter(before, compare)) &&
           (after >= text.size() || IsWordDelimiter(text.at(after), compare));
}

// Start and result are 1-based, and 0 means no match. In "cat catalog cat", a whole-word search
// for "cat" from 5 rejects position 5 (followed by 'a') and returns 13.
int InStrWord(int start, const QString& text, const QString& search, Qt::CaseSensitivity compare, bool whole) {
    if (start < 1) start = 1;
    if (search.isEmpty() || start > text.size()) return 0;
    qsizetype from = start - 1;
    for (;;) {
        const qsizetype p = text.indexOf(search, from, compare);
        if (p < 0) return 0;
        if (!whole) return static_cast<int>(p + 1);
        if (IsWholeWord(p == 0 ? QChar() : text.at(p - 1), text, p + search.size(), compare))
            return static_cast<int>(p + 1);
        // The search resumes one character after the rejected hit, so overlapping candidates are
        // still tried.
        from = p + 1;
    }
}

// Index 0 shows as a number; only negative indexes show as None.
QString IndexOrNone(int i) { return i >= 0 ? Str(i) : QStringLiteral(" None"); }

// A time of exactly 0 ms also reads as None.
QString TimeOrNone(qint32 t) { return t != 0 ? FormatTime(t) : QStringLiteral(" None"); }

namespace {
// Parts are joined with NUL characters. The list must alternate a description with its pattern.
QString filterList(std::initializer_list<const char*> pairs) {
    QStringList parts;
    for (const char* p : pairs) parts << QString::fromUtf8(p);
    return parts.join(QChar(0));
}
} // namespace

QString SubFileFilter() {
    return filterList({"All supported formats (*.srt,*.smi,*.sami,*.sub,*.ssa,*.txt)",
                       "*.srt;*.smi;*.sami;*.sub;*.txt;*.ssa", "Subrip (*.srt)", "*.srt", "SAMI (*.smi, *.sami)",
                       "*.smi;*.sami", "SubViewer 1.0 (*.sub)", "*.sub", "SubViewer 2.0 (*.sub)", "*.sub",
                       "MicroDVD (*.sub, *.txt)", "*.sub;*.txt", "Substation Alpha v4.00(+) (*.ssa)", "*.ssa",
                       "Raw text (*.txt)", "*.txt"});
}

QString MediaFileFilter() {
    // The first filter holds what the player plays, so that a folder of videos never looks empty.
    static const char* const kPlayable[] = {"mp4",  "m4v", "mkv", "webm", "mov",  "ogv",  "avi", "mpg", "mpeg",
                                            "divx", "wmv", "asf", "flv",  "ts",   "m2ts", "vob", "3gp", "mp3",
                                            "wav",  "ogg", "oga", "opus", "flac", "m4a",  "aac", "wma"};
    QStringList patterns;
    for (const char* e : kPlayable) patterns << QStringLiteral("*.") + QLatin1String(e);
    const QString playable = QStringLiteral("Video and audio files (") + patterns.join(QStringLiteral(", ")) + u')';
    // The playable list appears twice: joined by ", " in the description and by ";" in the
    // pattern, as in "*.mp4;*.m4v;…".
    return playable + QChar(0) + patterns.join(u';') + QChar(0) +
           filterList({"Audio files (*.mp3, *.midi, *.ogg)", "*.mp3;*.midi;*.ogg", "All files (*.*)", "*.*"});
}
