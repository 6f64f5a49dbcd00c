/*
 * Reads and writes SubViewer 2.0 files: an [INFORMATION] block of tagged header lines, a
 * [SUBTITLE] line, one style line, then entries made of a time line, a text line and a blank line.
 * Load walks the lines with a LineCursor, and each malformed part throws BadFormat, which ends,
 * like a RuntimeError, in one error message; a full list is reported as such. The form's header()
 * pairs give the tags and boxes in the same order for reading and writing, and "[br]" stands for a
 * line break.
 */
#include "formats/clsFileSV2.h"
#include "formats/FormatIO.h"
#include "model/Common.h"
#include "model/Num.h"
#include "model/RuntimeError.h"
#include "model/clsSubs.h"
#include "platform/Modal.h"
#include "platform/MsgBox.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>

namespace {
const QString kCRLF = QStringLiteral("\r\n");
const QString kBreak = QStringLiteral("[br]");

void expectStart(const QString& line, const QString& tag) {
    // The line is upper-cased before the test, so tags must be given in upper case; only a prefix
    // has to match.
    if (!line.toUpper().startsWith(tag)) throw BadFormat{};
}

// "[COLF]&HRRGGBB,[STYLE]st,[SIZE]n,[FONT]name"; the font name may hold commas.
void readStyle(const QString& line, clsFileSV2Frm1& frm) {
    // The three hex pairs start at index 8, just past "[COLF]&H". Nothing reaches the form until
    // every check has passed. The tags are not checked, only their lengths skipped, and the font
    // takes everything after the third comma.
    int rgb[3];
    for (int k = 0; k < 3; ++k) {
        rgb[k] = HexPair(line, 8 + 2 * k);
        if (rgb[k] < 0) throw BadFormat{};
    }
    const QStringList pieces = line.split(u',');
    if (pieces.size() < 4) throw BadFormat{};
    for (int k = 0; k < 3; ++k) frm.CScroll[k]->setValue(rgb[k]);
    frm.SetType(pieces.at(1).mid(7));
    frm.txtFontSize->setText(pieces.at(2).mid(6));
    frm.SelFont(line.section(u',', 3).mid(6));
}

bool isTimeLine(const QString& line) {
    // Only the start of the line must match; anything after the second time is allowed.
    static const QRegularExpression time(QStringLiteral("^\\d+:\\d\\d:\\d\\d\\.\\d\\d,\\d+:\\d\\d:\\d\\d\\.\\d\\d"));
    return time.match(line).hasMatch();
}

// "hh:mm:ss.cc": hundredths.
qint32 hundredths(const QString& line, qsizetype at) { return ParseTime(line.mid(at, 11) + u'0'); }

bool invalidFile() {
    MsgBox(QStringLiteral("This is not a valid SubViewer 2.0 subtitle file."), vb::Exclamation,
           QStringLiteral("Error"));
    return false;
}
} // namespace

clsFileSV2::clsFileSV2() = default;

// The list is cleared before parsing, so entries appended before a failure stay in it.
bool clsFileSV2::Load(clsSubs& Subs) {
    clsFileSV2Frm1* frm = newForm();
    QStringList lines;
    if (!readLines(lines)) return false;
    EventsOff off(Subs);
    Subs.Clear();
    try {
        LineCursor in(lines);
        expectStart(in.next(), QStringLiteral("[INFORMATION]"));
        for (const auto& [tag, box] : frm->header()) {
            const QString& line = in.next();
            expectStart(line, tag);
            box->setText(line.mid(tag.size()));
        }
        expectStart(in.next(), QStringLiteral("[END INFORMATION]"));
        // Unlike the other tags, [SUBTITLE] must match the whole trimmed line.
        if (in.next().trimmed().toUpper() != QStringLiteral("[SUBTITLE]")) throw BadFormat{};
        readStyle(in.next(), *frm);
        while (!in.atEnd()) {
            const QString& times = in.next();
            // Other tools leave blank or whitespace lines before a time line (after the style
            // line, or beyond the separator); the entries end where no time line follows them.
            if (IsAllWhitespace(times)) {
                const QString* next = in.peek();
                if (next && (IsAllWhitespace(*next) || isTimeLine(*next))) continue;
                break;
            }
            // A time line that is the file's last ends the entries.
            if (in.atEnd()) break;
            const qint32 start = hundredths(times, 0);
            // The end time starts at index 12, just past "hh:mm:ss.cc,".
            const qint32 end = hundredths(times, 12);
            QString text = in.next();
            text.replace(kBreak, kCRLF);
            AppendEntry(Subs, text, start, end);
            // The last entry may end the file without its blank separator.
            if (!in.atEnd()) in.next();
        }
    } catch (const BadFormat&) {
        return invalidFile();
    } catch (const ListIsFull&) {
        return ListFull(QStringLiteral("SubViewer 2.0"));
    } catch (const RuntimeError&) {
        return invalidFile();
    }
    ShowModal(frm);
    return true;
}

// Header values pass through SingleLine, and times keep FormatTime's first 11 characters. Each
// entry ends with a blank line, and one more ends the file.
bool clsFileSV2::Save(clsSubs& Subs) {
    clsFileSV2Frm1* frm = form();
    ShowModal(frm);
    QString out;
    out.reserve(400 + Subs.count() * 56);
    auto line = [&out](const QString& s) {
        out += s;
        out += kCRLF;
    };
    line(QStringLiteral("[INFORMATION]"));
    for (const auto& [tag, box] : frm->header()) line(tag + SingleLine(box->text()));
    line(QStringLiteral("[END INFORMATION]"));
    line(QStringLiteral("[SUBTITLE]"));
    line(QStringLiteral("[COLF]&H") + frm->colorHex() + QStringLiteral(",[STYLE]") + frm->GetType() +
         QStringLiteral(",[SIZE]") + NumText(Val(frm->txtFontSize->text())) + QStringLiteral(",[FONT]") +
         SingleLine(frm->fontName()));
    for (int i = 0; i < Subs.count(); ++i) {
        line(FormatTime(Subs.SubTimeIn(i)).left(11) + u',' + FormatTime(Subs.SubTimeOut(i)).left(11));
        line(JoinBreaks(Subs.SubText(i), kBreak));
        line(QString());
    }
    line(QString());
    return writeText(out);
}
