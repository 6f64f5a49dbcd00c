/*
 * Tests the SubRip reader and writer end to end. Each case either writes bytes into a temporary
 * folder, loads them through clsFileSRT into a clsSubs and compares the resulting time and text
 * triples, or fills a clsSubs, saves it and compares the exact bytes. The settings block's form
 * holds the decimal character: a load sets it from the time lines it reads, and Save and Compose
 * write with it. Message boxes and forms go through Boxes() and Forms(), so a case that expects a
 * fault arranges the box's answer before the load and checks afterwards what was shown.
 */
#include "formats/clsFileSRT.h"
#include "formats/clsFileSRTFrm1.h"
#include "formats/clsSettingsSRT.h"
#include "model/clsSubs.h"
#include "tests/support/Ffmpeg.h"
#include "tests/support/Scripted.h"
#include "tests/support/TempDir.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Decodes the literal as UTF-8, so an expectation such as "café" matches what a UTF-8 file decodes
// to.
const QString S(const char* s) { return QString::fromUtf8(s); }

// One subtitle as the comparisons see it: in and out in milliseconds, text with CRLF between its
// lines. The defaulted == lets whole std::vector<Entry> values be compared in a single EXPECT_EQ.
struct Entry {
    qint32 in, out;
    QString text;
    bool operator==(const Entry&) const = default;
};

// gtest finds this printer through argument-dependent lookup, so a failed comparison lists entries
// as in-out "text" and not as raw bytes.
void PrintTo(const Entry& e, std::ostream* os) { *os << e.in << "-" << e.out << " \"" << e.text.toStdString() << '"'; }

// Copies every subtitle through the index accessors, so a whole file is checked in one
// expectation; an empty clsSubs gives an empty vector.
std::vector<Entry> entries(const clsSubs& s) {
    std::vector<Entry> v;
    for (int i = 0; i < s.count(); ++i) v.push_back({s.SubTimeIn(i), s.SubTimeOut(i), s.SubText(i)});
    return v;
}

// The cast relies on an SRT settings block's form being a clsFileSRTFrm1, the form that holds
// txtDecChar.
clsFileSRTFrm1* formOf(const clsFileSRT& f) { return static_cast<clsFileSRTFrm1*>(f.getSettingBlock()->getForm()); }

// Loads bytes written to a file of the test's folder.
struct Loaded {
    TempDir dir;
    clsFileSRT file;
    clsSubs subs;
    // Holds Load's result; a failed load leaves whatever was read in subs for the test to inspect.
    bool ok = false;
    // setFile on an existing file may rewrite its line ends (see RepairOnlyWhenOpening), so Load
    // reads the bytes after that repair.
    explicit Loaded(const QByteArray& bytes) {
        file.setFile(dir.write(S("in.srt"), bytes));
        ok = file.Load(subs);
    }
};

// Milliseconds in an hour, so 10 * H + 100 stands for 10:00:00,100.
const qint32 H = 3600000;
} // namespace

// Entry numbers are not checked against positions (the third entry is numbered 7), and the last
// entry may end at the file's end without a blank line.
TEST(SubRipRead, EntriesWithMultiLineTexts) {
    Loaded l("1\r\n00:00:01,000 --> 00:00:02,500\r\nHello\r\n\r\n"
             "2\r\n00:01:02,003 --> 01:00:00,000\r\n  first line  \r\nsecond\r\n\r\n"
             "7\r\n10:00:00,100 --> 10:00:01,000\r\nlast\r\n");
    EXPECT_TRUE(l.ok);
    // 00:01:02,003 is 62 s plus 3 ms, giving 62003; the blanks around "first line" are dropped and
    // the two text lines are joined with CRLF.
    EXPECT_EQ(entries(l.subs), (std::vector<Entry>{{1000, 2500, S("Hello")},
                                                   {62003, H, S("first line\r\nsecond")},
                                                   {10 * H + 100, 10 * H + 1000, S("last")}}));
    // The comma of these time lines becomes the form's decimal character; no message box is shown
    // for a valid file.
    EXPECT_EQ(formOf(l.file)->txtDecChar->text(), S(","));
    EXPECT_TRUE(Boxes().shown.empty());
}

TEST(SubRipRead, BlankLinesAndLineEnds) {
    // Blank lines before an entry, several at the end, LF-only line ends, a UTF-8 mark.
    Loaded l("\xEF\xBB\xBF\n\n1\n00:00:01.000 --> 00:00:02.000\ncaf\xC3\xA9\n   \n\n\n"
             "2\n00:00:03.000 --> 00:00:04.000\nx\n\n\n\n");
    // The line of three spaces after the first text ends that entry like an empty line, and the
    // byte-order mark never reaches any text.
    EXPECT_TRUE(l.ok);
    EXPECT_EQ(entries(l.subs), (std::vector<Entry>{{1000, 2000, S("café")}, {3000, 4000, S("x")}}));
    // The '.' of the time lines is taken as the decimal character.
    EXPECT_EQ(formOf(l.file)->txtDecChar->text(), S("."));
}

TEST(SubRipRead, WhitespaceLinesSeparateEntriesOnlyBeforeTheNextOne) {
    // Separator lines holding a tab, a no-break space, an ideographic space or a mix end their
    // entry when the next entry's number and time lines follow (or the file ends), as does one
    // before the first entry.
    Loaded sep("\t\r\n1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\t\r\n"
               "2\r\n00:00:03,000 --> 00:00:04,000\r\nB\r\n\xC2\xA0\r\n"
               "3\r\n00:00:05,000 --> 00:00:06,000\r\nC\r\n \t\xE3\x80\x80 \r\n"
               "4\r\n00:00:07,000 --> 00:00:08,000\r\n\t\r\n"
               "5\r\n00:00:09,000 --> 00:00:10,000\r\nE\r\n\r\n\t\r\n"
               "6\r\n00:00:11,000 --> 00:00:12,000\r\nF\r\n\t");
    // Entry 4 has only a separator after its time line, so its text is empty; entry 5 has an empty
    // line and a tab line after it, and entry 6 ends at the file's end on a tab with no line end.
    EXPECT_TRUE(sep.ok);
    EXPECT_EQ(entries(sep.subs), (std::vector<Entry>{{1000, 2000, S("A")},
                                                     {3000, 4000, S("B")},
                                                     {5000, 6000, S("C")},
                                                     {7000, 8000, QString()},
                                                     {9000, 10000, S("E")},
                                                     {11000, 12000, S("F")}}));

    // Anywhere else such a line is text: it neither ends an entry on reading nor vanishes on
    // writing.
    const QByteArray file = "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\xC2\xA0\r\nB\r\n\r\n"
                            "2\r\n00:00:03,000 --> 00:00:04,000\r\n\xE3\x80\x80\r\n\tC\t\r\n\r\n"
                            "3\r\n00:00:05,000 --> 00:00:06,000\r\nD\r\n\t\r\n\r\n";
    // Here each whitespace line follows text, or stands right after a time line, so it stays part
    // of the entry.
    Loaded l(file);
    EXPECT_TRUE(l.ok);
    EXPECT_EQ(entries(l.subs), (std::vector<Entry>{{1000, 2000, S("A\r\n\u00A0\r\nB")},
                                                   {3000, 4000, S("\u3000\r\n\tC\t")},
                                                   {5000, 6000, S("D\r\n\t")}}));
    // The save goes to out.srt, not to the loaded in.srt, so both files can be compared.
    l.file.setSavePath(l.dir.path(S("out.srt")));
    ASSERT_TRUE(l.file.Save(l.subs));
    // Byte equality shows the writer keeps whitespace-only text lines and ends each entry with an
    // empty CRLF line, as the input did.
    EXPECT_EQ(l.dir.read(S("out.srt")), file);
}

TEST(SubRipRead, AnEntryWithoutText) {
    Loaded l("1\r\n00:00:01,000 --> 00:00:02,000\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nb\r\n\r\n3\r\n");
    // The empty line right after entry 1's time line ends that entry with no text.
    EXPECT_TRUE(l.ok);
    // The number line alone at the end still makes an (empty) entry.
    EXPECT_EQ(entries(l.subs), (std::vector<Entry>{{1000, 2000, QString()}, {3000, 4000, S("b")}, {0, 0, QString()}}));
}

TEST(SubRipRead, FileEndingAfterATimeLineIsAFault) {
    // The answer is arranged before the load because the box appears while Load runs.
    Boxes().expect(vb::OK);
    Loaded l("1\r\n00:00:01,000 --> 00:00:02,000\r\n");
    EXPECT_FALSE(l.ok);
    ASSERT_EQ(Boxes().shown.size(), 1u);
    // The entry index in the message counts from 0: the first entry's fault reads "Fault in sub
    // 0".
    EXPECT_EQ(Boxes().shown[0].text, S("This is not a valid SRT subtitle file.\r\nFault in sub 0"));
    EXPECT_EQ(Boxes().shown[0].title, S("Error"));
    EXPECT_EQ(Boxes().shown[0].flags, vb::OKOnly | vb::Exclamation);
    // What was read stays, the faulty entry included; events are on again.
    EXPECT_EQ(entries(l.subs), (std::vector<Entry>{{1000, 2000, QString()}}));
    EXPECT_TRUE(l.subs.eventsEnabled());

    // Here the second entry's time line is the file's last line, so the message names sub 1 and
    // the first entry keeps its text.
    Boxes().expect(vb::OK, S("Fault in sub 1"));
    Loaded second("1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000");
    EXPECT_EQ(second.subs.count(), 2);
    EXPECT_EQ(second.subs.SubText(0), S("a"));
}

TEST(SubRipRead, TheDecimalCharacterOfTheLastTimeLineRead) {
    // Character 9 of the second time line is a digit: its separator is found by its fields.
    Loaded l("1\r\n00:00:01.000 --> 00:00:02.000\r\na\r\n\r\n2\r\n0:00:03,000 --> 0:00:04,000\r\nb\r\n\r\n");
    EXPECT_EQ(formOf(l.file)->txtDecChar->text(), S(","));
    EXPECT_EQ(entries(l.subs), (std::vector<Entry>{{1000, 2000, S("a")}, {3000, 4000, S("b")}}));
    // Compose writes with the form's comma and pads the one-digit hours it read to two digits.
    EXPECT_TRUE(l.file.Compose(l.subs).startsWith(S("1\r\n00:00:01,000 --> 00:00:02,000\r\n")));
}

TEST(SubRipRead, TimesAreReadByTheirFieldsWhereverTheArrowStands) {
    // Lines other tools write: no blanks around the arrow, one-digit hours, blanks and a
    // position after the times, hours beyond 99.
    Loaded l("1\r\n00:00:01,000-->00:00:02,500\r\nA\r\n\r\n"
             "2\r\n0:00:01,000 --> 0:00:02,500\r\nB\r\n\r\n"
             "3\r\n0:01:10,500 --> 0:01:12,250\r\nC\r\n\r\n"
             "4\r\n  1:02:03.4 \t-->  1:2:3.45  X1:40 X2:600 Y1:20 Y2:50\r\nD\r\n\r\n"
             "5\r\n123:00:00,000 --> 123:00:01,000\r\nE\r\n\r\n");
    EXPECT_TRUE(l.ok);
    EXPECT_TRUE(Boxes().shown.empty());
    // The digits after the decimal character count as milliseconds, not as a fraction: "1:02:03.4"
    // is 1 h + 2 min + 3 s + 4 ms = H + 123004, and "1:2:3.45" gives H + 123045.
    EXPECT_EQ(entries(l.subs), (std::vector<Entry>{{1000, 2500, S("A")},
                                                   {1000, 2500, S("B")},
                                                   {70500, 72250, S("C")},
                                                   {H + 123004, H + 123045, S("D")},
                                                   {123 * H, 123 * H + 1000, S("E")}}));

    // The fixed layout reads by its places as ever, also what this program wrote for a negative
    // time or with an odd decimal character.
    Loaded own("1\r\n00:00:-1,500 --> 00:00:00,000\r\nA\r\n\r\n2\r\n00:00:015000 --> 00:00:025000 !\r\nB\r\n\r\n");
    EXPECT_TRUE(own.ok);
    EXPECT_EQ(entries(own.subs), (std::vector<Entry>{{-500, 0, S("A")}, {1000, 2000, S("B")}}));

    // A time line whose times can't be read so is no entry that ends before it starts.
    for (const char* line : {"00:00:01,000 -->", "00:00:01,000 -> 00:00:02,000", "00:00:01 --> 00:00:02",
                             "00:00:01,0000 --> 00:00:02,000", "", "Hello"}) {
        SCOPED_TRACE(line);
        // Clearing what the previous pass showed makes the size check count only this load's box.
        Boxes().reset();
        Boxes().expect(vb::OK, S("This is not a valid SRT subtitle file.\r\nFault in sub 1"));
        Loaded bad(QByteArray("1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n2\r\n") + line +
                   "\r\nB\r\n\r\n3\r\n00:00:05,000 --> 00:00:06,000\r\nC\r\n");
        EXPECT_FALSE(bad.ok);
        EXPECT_EQ(Boxes().shown.size(), 1u);
        // Entry A and the faulty entry 2 stay, as with a file that ends after a time line.
        EXPECT_EQ(bad.subs.count(), 2);
        EXPECT_TRUE(bad.subs.eventsEnabled());
    }
}

TEST(SubRipRead, LoadSendsOneMajorChangeAtMost) {
    TempDir dir;
    clsFileSRT f;
    f.setFile(dir.write(S("a.srt"), "1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n\r\n"));
    clsSubs subs;
    // This entry must be gone after the load; Load replaces the contents, it doesn't add to them.
    subs.AddSub(S("old"), 0, 1);
    QSignalSpy change(&subs, &clsSubs::Change), count(&subs, &clsSubs::CountChange),
        major(&subs, &clsSubs::MajorChange);
    ASSERT_TRUE(f.Load(subs));
    EXPECT_EQ(change.count() + count.count() + major.count(), 0); // the caller raises MajorChange
    EXPECT_TRUE(subs.eventsEnabled());
    Boxes().expect(vb::OK, S("could not be read"));
    // A path that does not exist fails with a "could not be read" box and still empties subs,
    // which held one entry from the first load.
    f.setFile(dir.path(S("gone.srt")));
    EXPECT_FALSE(f.Load(subs));
    EXPECT_EQ(subs.count(), 0);
    EXPECT_TRUE(subs.eventsEnabled());
}

// Entries are numbered from 1 in the order they were added, and each time line is written as
// hh:mm:ss,mmm with a comma by default.
TEST(SubRipWrite, ExactBytes) {
    TempDir dir;
    clsSubs subs;
    subs.AddSub(S("Hello"), 1000, 2500);
    subs.AddSub(S("two\r\nlines"), 62003, H);
    // Empty text gives the time line followed directly by the entry's ending empty line.
    subs.AddSub(QString(), 3 * H, 3 * H + 1);
    // A blank line would end the entry on reading: it is not written.
    subs.AddSub(S("a\r\n\r\n  \r\nb\r\n"), 4 * H, 4 * H + 5);
    // Only two hour digits are written, so 123 h + 4 ms comes out as 23:00:00,004.
    subs.AddSub(S("late"), 123 * H + 4, 123 * H + 5);
    // A negative time keeps its sign in the seconds field: -1500 is written as 00:00:-1,500.
    subs.AddSub(S("early"), -1500, 0);
    clsFileSRT f;
    f.setFile(dir.path(S("out.srt")));
    ASSERT_TRUE(f.Save(subs));
    EXPECT_EQ(dir.read(S("out.srt")), QByteArray("1\r\n00:00:01,000 --> 00:00:02,500\r\nHello\r\n\r\n"
                                                 "2\r\n00:01:02,003 --> 01:00:00,000\r\ntwo\r\nlines\r\n\r\n"
                                                 "3\r\n03:00:00,000 --> 03:00:00,001\r\n\r\n"
                                                 "4\r\n04:00:00,000 --> 04:00:00,005\r\na\r\nb\r\n\r\n"
                                                 "5\r\n23:00:00,004 --> 23:00:00,005\r\nlate\r\n\r\n"
                                                 "6\r\n00:00:-1,500 --> 00:00:00,000\r\nearly\r\n\r\n"));
}

// Compose builds the text without a file, so no folder is needed.
TEST(SubRipWrite, DecimalCharacterOfTheForm) {
    clsSubs subs;
    subs.AddSub(S("é"), 1000, 2000);
    clsFileSRT f;
    clsFileSRTFrm1* form = formOf(f);
    form->txtDecChar->setText(S("."));
    EXPECT_EQ(f.Compose(subs), S("1\r\n00:00:01.000 --> 00:00:02.000\r\né\r\n\r\n"));
    // A decimal character that is empty or longer than one character is not used; the comma is
    // written instead.
    for (const char* bad : {"", "ab"}) {
        form->txtDecChar->setText(S(bad));
        EXPECT_EQ(f.Compose(subs), S("1\r\n00:00:01,000 --> 00:00:02,000\r\né\r\n\r\n")) << bad;
    }
    EXPECT_TRUE(Boxes().shown.empty()); // SubRip never shows its form
    EXPECT_TRUE(Forms().shown.isEmpty());
}

// The folder does not exist, so writing fails; Save returns false and the box names the path.
TEST(SubRipWrite, FailureIsToldAndNotTakenAsSuccess) {
    TempDir dir;
    clsSubs subs;
    subs.AddSub(S("x"), 0, 1);
    clsFileSRT f;
    const QString path = dir.path(S("no/such/folder/out.srt"));
    f.setFile(path);
    Boxes().expect(vb::OK);
    EXPECT_FALSE(f.Save(subs));
    ASSERT_EQ(Boxes().shown.size(), 1u);
    EXPECT_TRUE(Boxes().shown[0].text.contains(path));
    EXPECT_EQ(Boxes().shown[0].title, S("Error"));
    EXPECT_EQ(Boxes().shown[0].flags, vb::OKOnly | vb::Exclamation);
}

// Writing and reading back must give identical triples, including the é and the two-hour time.
TEST(SubRipWrite, RoundTripAndFfmpegReadsTheSameCues) {
    TempDir dir;
    clsSubs subs;
    subs.AddSub(S("One"), 1000, 2500);
    subs.AddSub(S("Two lines\r\nwith é"), 3000, 4000);
    subs.AddSub(S("Three"), 2 * H + 5, 2 * H + 999);
    clsFileSRT out;
    out.setFile(dir.path(S("rt.srt")));
    ASSERT_TRUE(out.Save(subs));
    Loaded back(dir.read(S("rt.srt")));
    EXPECT_EQ(entries(back.subs), entries(subs));

    // The skip comes after the round trip, so that half runs even without ffmpeg.
    if (!FfmpegAvailable()) GTEST_SKIP() << "ffmpeg is not installed";
    std::vector<Cue> cues;
    QString error;
    ASSERT_TRUE(FfmpegCues(dir.path(S("rt.srt")), S("srt"), cues, &error)) << error.toStdString();
    ASSERT_EQ(cues.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cues[i].start, subs.SubTimeIn(i));
        EXPECT_EQ(cues[i].end, subs.SubTimeOut(i));
        // ffmpeg reports line breaks as LF, so the stored CRLF is replaced before comparing.
        EXPECT_EQ(cues[i].text, subs.SubText(i).replace(S("\r\n"), S("\n")));
    }
}

TEST(SubRipSettings, BlockAndForm) {
    clsFileSRT a, b;
    // A block built for the same form type but named MicroDVD is not taken: the file keeps its own
    // block.
    auto other = std::make_shared<SettingsOf<clsFileSRTFrm1>>(S("MicroDVD"));
    const auto own = a.getSettingBlock();
    a.setSettingBlock(other);
    EXPECT_EQ(a.getSettingBlock(), own);
    formOf(b)->txtDecChar->setText(S("."));
    // A block from another SRT file is shared, not copied: a then composes with the '.' set on b's
    // form.
    a.setSettingBlock(b.getSettingBlock());
    EXPECT_EQ(a.getSettingBlock(), b.getSettingBlock());
    clsSubs subs;
    subs.AddSub(S("x"), 0, 1);
    EXPECT_TRUE(a.Compose(subs).contains(S("00:00:00.000")));
    // Every load starts from a fresh form.
    TempDir dir;
    // The time lines use ';' and the file ends without an empty line, yet the load succeeds.
    a.setFile(dir.write(S("a.srt"), "1\r\n00:00:01;000 --> 00:00:02;000\r\nx\r\n"));
    QDialog* before = a.getSettingBlock()->getForm();
    ASSERT_TRUE(a.Load(subs));
    // The load puts a new form into the block, so before points to the replaced one.
    EXPECT_NE(a.getSettingBlock()->getForm(), before);
    EXPECT_EQ(formOf(a)->txtDecChar->text(), S(";"));
}

// The form starts with a comma, and OK refuses a decimal character that is not exactly one
// character long.
TEST(SubRipSettings, OkChecksTheDecimalCharacter) {
    clsFileSRTFrm1 form;
    EXPECT_EQ(form.windowTitle(), S("SRT Properties"));
    EXPECT_EQ(form.txtDecChar->text(), S(","));
    form.show();
    form.txtDecChar->setText(S("ab"));
    Boxes().expect(vb::OK);
    QTest::mouseClick(form.btOk, Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(Boxes().shown.size(), 1u);
    // This box shows only an OK button, with the program name as title, not the Error box of a
    // failed load.
    EXPECT_EQ(Boxes().shown[0].flags, vb::OKOnly);
    EXPECT_EQ(Boxes().shown[0].title, S("Lumerin"));
    form.txtDecChar->setText(S("."));
    QTest::mouseClick(form.btOk, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    // The close box hides the form without a check.
    form.show();
    form.txtDecChar->setText(QString());
    // close() bypasses OK's check, so the empty text is kept and no box is added to the one
    // already shown.
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Boxes().shown.size(), 1u);
}

// setSavePath only records a path and leaves the file as it is; setFile rewrites LF line ends as
// CRLF and appends an empty line before the file is read.
TEST(SubRipFileName, RepairOnlyWhenOpening) {
    TempDir dir;
    const QString p = dir.write(S("lf.srt"), "1\n00:00:01,000 --> 00:00:02,000\nx\n");
    clsFileSRT f;
    f.setSavePath(p);
    EXPECT_EQ(dir.read(S("lf.srt")), QByteArray("1\n00:00:01,000 --> 00:00:02,000\nx\n"));
    f.setFile(p);
    EXPECT_EQ(dir.read(S("lf.srt")), QByteArray("1\r\n00:00:01,000 --> 00:00:02,000\r\nx\r\n\r\n"));
    EXPECT_EQ(f.file(), p);
}
