/*
 * Tests the SubViewer 2.0 reader and writer together with its properties form. A load parses the
 * [INFORMATION] header, the style line of [COLF], [STYLE], [SIZE] and [FONT], and then the time
 * and text entries, and only afterwards shows the form filled from them. A save shows the form
 * first and writes the header and style line from its fields ahead of the entries. Forms().expect
 * scripts what happens while the form is up, so every load and save here follows a handler or
 * expectFormOk. Times are written in hundredths of a second and [br] in a text stands for a CRLF
 * line break.
 */
#include "formats/FontChoice.h"
#include "formats/clsFileSV2.h"
#include "tests/formats/FormTesting.h"
#include "tests/support/Ffmpeg.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>

using namespace formtest;

namespace {
// The header a save writes from the form's untouched fields, ending at [SUBTITLE]; cases append a
// style line and entries to it.
const QByteArray kHead = "[INFORMATION]\r\n[TITLE]<Insert title here>\r\n[AUTHOR]<Insert author here>\r\n[SOURCE]\r\n"
                         "[PRG]Lumerin2\r\n[FILEPATH]\r\n[DELAY]0\r\n[CD TRACK]0\r\n[COMMENT]\r\n"
                         "[END INFORMATION]\r\n[SUBTITLE]\r\n";

// Points the file at path and loads it; the result is Load's success.
bool load(clsFileSV2& f, clsSubs& subs, const QString& path) {
    f.setFile(path);
    return f.Load(subs);
}

// Finds the form's colour scroll bar CScroll_k; the tests below use 0, 1 and 2 for the red, green
// and blue bytes.
QScrollBar* bar(QDialog* f, int k) {
    return child<QScrollBar>(f, QStringLiteral("CScroll_%1").arg(k).toLatin1().constData());
}

// Leaves the colour box as a Tab would.
void leaveColor(QDialog* f) {
    // The event is sent directly, so the colour box's leave check runs although the box never had
    // focus.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(child<QLineEdit>(f, "txtColor"), &out);
}
} // namespace

// Header tags are matched regardless of case, [subtitle] may have blanks around it, and the
// comment keeps its blanks; 01:02:03.04 is 3600000 + 120000 + 3000 + 40 = 3723040 ms.
TEST(SubViewer2, ReadsTheHeaderTheStyleLineAndEntriesToTheHundredth) {
    TempDir dir;
    const QString path =
        dir.write(QStringLiteral("a.sub"), "[information]\r\n[title]My film\r\n[Author]Me\r\n[SOURCE]DVD\r\n[PRG]X\r\n"
                                           "[FILEPATH]/films\r\n[DELAY]12\r\n[CD TRACK]2\r\n[COMMENT] a comment \r\n"
                                           "[END INFORMATION]\r\n  [subtitle] \r\n"
                                           "[COLF]&H00ff80,[STYLE]it,[SIZE]24,[FONT]Times New Roman\r\n"
                                           "00:00:01.50,00:00:03.25\r\nHello[br]World\r\n\r\n"
                                           "01:02:03.04,01:02:05.00\r\nBye\r\n\r\n\r\n");
    clsSubs subs;
    Forms().expect([&](QDialog* f) {
        EXPECT_EQ(subs.count(), 2); // shown after parsing
        EXPECT_EQ(box(f, "txtSV1Title"), QStringLiteral("My film"));
        EXPECT_EQ(box(f, "txtSV1Author"), QStringLiteral("Me"));
        EXPECT_EQ(box(f, "txtSV1Source"), QStringLiteral("DVD"));
        EXPECT_EQ(box(f, "txtSV1Prg"), QStringLiteral("X"));
        EXPECT_EQ(box(f, "txtSV1Path"), QStringLiteral("/films"));
        EXPECT_EQ(box(f, "txtSV1Delay"), QStringLiteral("12"));
        EXPECT_EQ(box(f, "txtSV1Track"), QStringLiteral("2"));
        EXPECT_EQ(box(f, "txtSV2Comment"), QStringLiteral(" a comment "));
        // &H00ff80 is split into its three bytes in order: 0x00, 0xFF, 0x80 on bars 0 to 2.
        EXPECT_EQ(bar(f, 0)->value(), 0x00);
        EXPECT_EQ(bar(f, 1)->value(), 0xFF);
        EXPECT_EQ(bar(f, 2)->value(), 0x80);
        // The colour box shows the same value upper-cased behind a '#'.
        EXPECT_EQ(box(f, "txtColor"), QStringLiteral("#00FF80"));
        EXPECT_FALSE(child<QCheckBox>(f, "cBold")->isChecked());
        EXPECT_TRUE(child<QCheckBox>(f, "cItalic")->isChecked());
        EXPECT_FALSE(child<QCheckBox>(f, "cUnderline")->isChecked());
        EXPECT_EQ(box(f, "txtFontSize"), QStringLiteral("24"));
        EXPECT_EQ(child<FontChoice>(f, "lstFonts")->currentText(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(child<QLabel>(f, "lbFace")->text(), QStringLiteral("Currently selected font-face: Times New Roman"));
        const QLabel* prev = child<QLabel>(f, "lbPrev");
        EXPECT_TRUE(prev->font().italic());
        EXPECT_FALSE(prev->font().bold());
        // The preview label carries the style, size and colour read from the style line.
        EXPECT_EQ(prev->font().pointSizeF(), 24.0);
        EXPECT_EQ(prev->palette().color(QPalette::WindowText), QColor(0x00, 0xFF, 0x80));
        clickOk(f);
    });
    clsFileSV2 file;
    ASSERT_TRUE(load(file, subs, path));
    // Hundredths are multiplied by ten, so 01.50 gives 1500, and [br] becomes CRLF.
    EXPECT_EQ(entries(subs), (std::vector<std::string>{row(1500, 3250, QStringLiteral("Hello\r\nWorld")),
                                                       row(3723040, 3725000, QStringLiteral("Bye"))}));
    EXPECT_TRUE(subs.eventsEnabled());
}

// An untouched form writes white, no style, size 18 and Arial.
TEST(SubViewer2, WritesTheDesignDefaultsAndDropsTheThirdDecimal) {
    TempDir dir;
    clsSubs subs;
    subs.AddSub(QStringLiteral("Hello\r\nWorld"), 1239, 2500);
    subs.AddSub(QString(), 3723000, 3725009);
    clsFileSV2 file;
    file.setFile(dir.path(QStringLiteral("out.sub")));
    expectFormOk();
    ASSERT_TRUE(file.Save(subs));
    // 1239 ms is cut, not rounded, to 01.23; 3725009 gives 05.00. Empty text leaves an empty text
    // line, and an extra empty line follows the last entry.
    const QByteArray expected = kHead + "[COLF]&HFFFFFF,[STYLE]no,[SIZE]18,[FONT]Arial\r\n"
                                        "00:00:01.23,00:00:02.50\r\nHello[br]World\r\n\r\n"
                                        "01:02:03.00,01:02:05.00\r\n\r\n\r\n\r\n";
    EXPECT_EQ(dir.read(QStringLiteral("out.sub")), expected);

    expectFormOk();
    ASSERT_TRUE(load(file, subs, file.file()));
    // Read back, the cut times stay cut: 1230 instead of 1239, 3725000 instead of 3725009.
    EXPECT_EQ(entries(subs), (std::vector<std::string>{row(1230, 2500, QStringLiteral("Hello\r\nWorld")),
                                                       row(3723000, 3725000, QString())}));
}

TEST(SubViewer2, WritesChangedFormValues) {
    TempDir dir;
    clsSubs subs;
    subs.AddSub(QStringLiteral("A"), 0, 1000);
    clsFileSV2 file;
    file.setFile(dir.path(QStringLiteral("out.sub")));
    Forms().expect([](QDialog* f) {
        setBox(f, "txtSV1Title", QStringLiteral("T"));
        setBox(f, "txtSV1Author", QStringLiteral("Au"));
        setBox(f, "txtSV1Source", QStringLiteral("S"));
        setBox(f, "txtSV1Prg", QStringLiteral("P"));
        setBox(f, "txtSV1Path", QStringLiteral("F"));
        setBox(f, "txtSV1Delay", QStringLiteral("3"));
        setBox(f, "txtSV1Track", QStringLiteral("4"));
        setBox(f, "txtSV2Comment", QStringLiteral("two\r\nlines"));
        // Only one style survives: bold before italic.
        QTest::mouseClick(child<QCheckBox>(f, "cItalic"), Qt::LeftButton);
        QTest::mouseClick(child<QCheckBox>(f, "cBold"), Qt::LeftButton);
        auto* size = child<QLineEdit>(f, "txtFontSize");
        size->selectAll();
        // The "pt" after the number is dropped on writing: the style line gets [SIZE]20.5.
        QTest::keyClicks(size, QStringLiteral("20.5pt"));
        auto* fonts = child<FontChoice>(f, "lstFonts");
        // The next font depends on the font list of the scripted desktop, where Courier New
        // follows Arial.
        QTest::keyClick(fonts, Qt::Key_Down); // from Arial to the next font
        EXPECT_EQ(child<QLabel>(f, "lbFace")->text(), QStringLiteral("Currently selected font-face: Courier New"));
        auto* color = child<QLineEdit>(f, "txtColor");
        color->selectAll();
        QTest::keyClicks(color, QStringLiteral("#12ab34"));
        leaveColor(f);
        EXPECT_EQ(bar(f, 0)->value(), 0x12);
        EXPECT_EQ(bar(f, 1)->value(), 0xAB);
        EXPECT_EQ(bar(f, 2)->value(), 0x34);
        // Leaving the box sets the bars and rewrites the typed lower-case text in upper case.
        EXPECT_EQ(color->text(), QStringLiteral("#12AB34"));
        EXPECT_TRUE(child<QLabel>(f, "lbPrev")->font().bold());
        clickOk(f);
    });
    ASSERT_TRUE(file.Save(subs));
    // The comment's line break is dropped in the header: "two\r\nlines" is written as "twolines".
    EXPECT_EQ(dir.read(QStringLiteral("out.sub")),
              QByteArray("[INFORMATION]\r\n[TITLE]T\r\n[AUTHOR]Au\r\n[SOURCE]S\r\n[PRG]P\r\n[FILEPATH]F\r\n[DELAY]3\r\n"
                         "[CD TRACK]4\r\n[COMMENT]twolines\r\n[END INFORMATION]\r\n[SUBTITLE]\r\n"
                         "[COLF]&H12AB34,[STYLE]bd,[SIZE]20.5,[FONT]Courier New\r\n"
                         "00:00:00.00,00:00:01.00\r\nA\r\n\r\n\r\n"));

    // A colour bar moved by the user is written too.
    Forms().expect([](QDialog* f) {
        // Moving a bar updates the colour box at once, without leaving it.
        bar(f, 2)->setValue(0x0F);
        EXPECT_EQ(box(f, "txtColor"), QStringLiteral("#12AB0F"));
        clickOk(f);
    });
    ASSERT_TRUE(file.Save(subs));
    EXPECT_TRUE(dir.read(QStringLiteral("out.sub")).contains("[COLF]&H12AB0F,[STYLE]bd,"));
}

TEST(SubViewer2, KeepsAFontThatIsNotInstalled) {
    TempDir dir;
    // The comma inside "Fancy, Font" survives because [FONT] is the style line's last field.
    const QByteArray bytes = kHead + "[COLF]&H0000FF,[STYLE]ud,[SIZE]12,[FONT]Fancy, Font\r\n"
                                     "00:00:01.00,00:00:02.00\r\nA\r\n\r\n\r\n";
    const QString path = dir.write(QStringLiteral("in.sub"), bytes);
    clsSubs subs;
    Forms().expect([](QDialog* f) {
        auto* fonts = child<FontChoice>(f, "lstFonts");
        // The list can only show an installed font, yet the save below writes the original name
        // back.
        EXPECT_TRUE(FakeDesk().fonts.contains(fonts->currentText()));
        EXPECT_TRUE(child<QCheckBox>(f, "cUnderline")->isChecked());
        clickOk(f);
    });
    clsFileSV2 file;
    ASSERT_TRUE(load(file, subs, path));
    file.setFile(dir.path(QStringLiteral("out.sub")));
    expectFormOk();
    ASSERT_TRUE(file.Save(subs));
    // Loaded and saved again, the file comes out byte for byte the same.
    EXPECT_EQ(dir.read(QStringLiteral("out.sub")), bytes);
}

TEST(SubViewer2, RefusesAColourTextThatIsNotHexadecimal) {
    clsFileSV2Frm1 f;
    f.show();
    const QString message = QStringLiteral("Please insert a correct color value '#RRGGBB'");
    for (const char* bad : {"#GG0000", "#12345", "123456", "#1234567", "#12 345"}) {
        SCOPED_TRACE(bad);
        Boxes().reset();
        f.txtColor->setText(QString::fromLatin1(bad));
        // Told once on leaving the box; OK right after refuses without telling again.
        Boxes().expect(vb::OK, message);
        leaveColor(&f);
        QTest::mouseClick(f.btOk, Qt::LeftButton);
        EXPECT_EQ(Boxes().shown.size(), 1u);
        EXPECT_TRUE(f.isVisible());
        // OK alone tells as well.
        Boxes().expect(vb::OK, message);
        QTest::mouseClick(f.btOk, Qt::LeftButton);
        EXPECT_EQ(Boxes().shown.size(), 2u);
        EXPECT_TRUE(f.isVisible());
        // A refused text leaves the bars alone: red is still at 255, its white default.
        EXPECT_EQ(f.CScroll[0]->value(), 255);
    }
    // Both cases are taken; colorHex gives the value upper-cased without its '#'.
    f.txtColor->setText(QStringLiteral("#0a0B0c"));
    QTest::mouseClick(f.btOk, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.colorHex(), QStringLiteral("0A0B0C"));
    EXPECT_EQ(f.CScroll[2]->value(), 0x0C);
}

TEST(SubViewer2, EntriesEndAtABlankLineOrTheLastLine) {
    struct Case {
        const char* what;
        QByteArray body;
        std::vector<std::string> entries;
    };
    // A line that is not a time line where one is expected ends reading without a fault, as the
    // first case's empty result shows.
    const std::vector<Case> cases = {
        {"blank lines with no time line after them", "\r\n  \r\nnot a time\r\n00:00:01.00,00:00:02.00\r\nA\r\n", {}},
        {"time line as the file's last line",
         "00:00:01.00,00:00:02.00\r\nA\r\n\r\n00:00:03.00,00:00:04.00\r\n",
         {row(1000, 2000, QStringLiteral("A"))}},
        {"last entry without its separator",
         "00:00:01.00,00:00:02.00\r\nA\r\n\r\n00:00:03.00,00:00:04.00\r\nB",
         {row(1000, 2000, QStringLiteral("A")), row(3000, 4000, QStringLiteral("B"))}},
        {"no entries at all", "", {}},
        {"a whitespace line before a time line is a stray separator",
         "\t\r\n00:00:01.00,00:00:02.00\r\nA\r\n\r\n\xC2\xA0\r\n00:00:03.00,00:00:04.00\r\n\xC2\xA0\r\n\r\n"
         "\t\r\nnot a time\r\n",
         {row(1000, 2000, QStringLiteral("A")), row(3000, 4000, QStringLiteral("\u00A0"))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const QString path =
            dir.write(QStringLiteral("a.sub"), kHead + "[COLF]&HFFFFFF,[STYLE]no,[SIZE]18,[FONT]arial\r\n" + c.body);
        clsSubs subs;
        // Each load must drop this entry; the expected lists never hold it.
        subs.AddSub(QStringLiteral("old"));
        expectFormOk();
        clsFileSV2 file;
        EXPECT_TRUE(load(file, subs, path));
        EXPECT_EQ(entries(subs), c.entries);
        // None of these shapes counts as broken: the load succeeds and shows no box.
        EXPECT_TRUE(Boxes().shown.empty());
    }
}

TEST(SubViewer2, BlankLinesBeforeATimeLineAreSkipped) {
    // A blank line after the style line, as other editors write it; a separator followed by a
    // line of spaces, and by more blank lines, before the next time line.
    TempDir dir;
    const QByteArray bytes = kHead + "[COLF]&HFFFFFF,[STYLE]bd,[SIZE]18,[FONT]Arial\r\n"
                                     "\r\n"
                                     "00:00:01.00,00:00:02.00\r\nOne\r\n\r\n"
                                     "   \r\n"
                                     "00:00:03.00,00:00:04.50\r\nTwo[br]lines\r\n\r\n"
                                     "\r\n \r\n\t\r\n"
                                     "00:01:00.10,00:01:02.00\r\nThree\r\n\r\n\r\n";
    const QString path = dir.write(QStringLiteral("a.sub"), bytes);
    const std::vector<std::string> expected = {row(1000, 2000, QStringLiteral("One")),
                                               row(3000, 4500, QStringLiteral("Two\r\nlines")),
                                               row(60100, 62000, QStringLiteral("Three"))};
    clsSubs subs;
    clsFileSV2 file;
    expectFormOk();
    ASSERT_TRUE(load(file, subs, path));
    EXPECT_EQ(entries(subs), expected);
    EXPECT_TRUE(Boxes().shown.empty());

    // Saved over, the file keeps every entry.
    expectFormOk();
    ASSERT_TRUE(file.Save(subs));
    clsSubs again;
    expectFormOk();
    ASSERT_TRUE(load(file, again, path));
    EXPECT_EQ(entries(again), expected);
}

TEST(SubViewer2, BrokenFilesAreReportedAndSwitchEventsOn) {
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const QByteArray style = "[COLF]&HFFFFFF,[STYLE]no,[SIZE]18,[FONT]arial\r\n";
    // Header tags must each start their line in this order, and a missing style line or a bad
    // colour fails too.
    const std::vector<Case> cases = {
        {"empty file", ""},
        {"no information tag", "[TITLE]x\r\n"},
        {"missing comment tag", "[INFORMATION]\r\n[TITLE]\r\n[AUTHOR]\r\n[SOURCE]\r\n[PRG]\r\n[FILEPATH]\r\n[DELAY]\r\n"
                                "[CD TRACK]\r\n[END INFORMATION]\r\n[SUBTITLE]\r\n" +
                                    style},
        {"tag behind blanks", "[INFORMATION]\r\n [TITLE]\r\n"},
        {"end within the header", "[INFORMATION]\r\n[TITLE]T\r\n[AUTHOR]\r\n"},
        {"no subtitle tag", kHead.left(kHead.indexOf("[SUBTITLE]")) + "[SUBTITLES]\r\n" + style},
        {"no style line", kHead},
        {"colour that is not hexadecimal", kHead + "[COLF]&HGG0000,[STYLE]no,[SIZE]18,[FONT]arial\r\n"},
        {"style line without a font", kHead + "[COLF]&HFFFFFF,[STYLE]no,[SIZE]18\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const QString path = dir.write(QStringLiteral("bad.sub"), c.bytes);
        clsSubs subs;
        subs.AddSub(QStringLiteral("old"));
        Boxes().reset();
        Boxes().expect(vb::OK, QStringLiteral("This is not a valid SubViewer 2.0 subtitle file."));
        clsFileSV2 file;
        EXPECT_FALSE(load(file, subs, path));
        ASSERT_EQ(Boxes().shown.size(), 1u);
        // Unlike the SRT fault box, this one has the Exclamation flag alone.
        EXPECT_EQ(Boxes().shown[0].flags, vb::Exclamation);
        EXPECT_EQ(Boxes().shown[0].title, QStringLiteral("Error"));
        // A failed load still empties the subtitles it was given.
        EXPECT_EQ(subs.count(), 0);
        EXPECT_TRUE(subs.eventsEnabled());
    }
    // No form is shown for a broken file.
    EXPECT_TRUE(Forms().shown.isEmpty());
}

TEST(SubViewer2, FfmpegReadsTheSameCues) {
    if (!FfmpegAvailable()) GTEST_SKIP() << "no ffmpeg";
    TempDir dir;
    clsSubs subs;
    subs.AddSub(QStringLiteral("First"), 1000, 2000);
    subs.AddSub(QStringLiteral("Two\r\nlines"), 3010, 5999);
    subs.AddSub(QStringLiteral("Third"), 3723450, 3725000);
    clsFileSV2 file;
    file.setFile(dir.path(QStringLiteral("x.sub")));
    expectFormOk();
    ASSERT_TRUE(file.Save(subs));
    std::vector<Cue> cues;
    QString error;
    ASSERT_TRUE(FfmpegCues(file.file(), QStringLiteral("subviewer"), cues, &error)) << error.toStdString();
    ASSERT_EQ(cues.size(), 3u);
    // 5999 ms was written as 05.99, so ffmpeg reads 5990; the other times are whole hundredths.
    const qint64 times[3][2] = {{1000, 2000}, {3010, 5990}, {3723450, 3725000}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cues[i].start, times[i][0]) << i;
        EXPECT_EQ(cues[i].end, times[i][1]) << i;
        // ffmpeg gives LF line breaks, so the stored CRLF is replaced before comparing.
        EXPECT_EQ(cues[i].text, QString(subs.SubText(i)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))) << i;
    }
}
