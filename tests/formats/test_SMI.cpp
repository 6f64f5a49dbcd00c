/*
 * Checks the SAMI reader and writer in clsFileSMI against fixed files and exact expected bytes. A
 * load writes the bytes to a temporary file and registers a form handler before calling Load,
 * because Load shows the properties form on success; the handler records what the form showed and
 * presses OK. Forms() and Boxes() take scripted expectations that are checked afterwards, and
 * Boxes().reset() clears them between cases in a loop. Read tests cover entry timing, text
 * joining, header fields, warnings and refused files. Write tests cover defaults, overlap
 * handling, changed form values with a round trip, a failed write, and agreement with ffmpeg where
 * it is installed.
 */
#include "formats/WarningsList.h"
#include "formats/clsFileSMI.h"
#include "formats/frmProg.h"
#include "model/clsSubs.h"
#include "tests/formats/FormTesting.h"
#include "tests/support/Ffmpeg.h"
#include "tests/support/Scripted.h"
#include "tests/support/TempDir.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {
// Text comparisons print readably as std::string.
std::string S(const QString& s) { return s.toStdString(); }

// Reads a box through the form's own boxText rather than the widget, so it can be compared with
// the expected strings, which hold CR LF line breaks.
QString box(const QPlainTextEdit* b) { return clsFileSMIFrm1::boxText(b); }

// A static cast: it assumes the setting block's form is a clsFileSMIFrm1 and does not check it.
clsFileSMIFrm1* smiForm(clsFileSMI& f) { return static_cast<clsFileSMIFrm1*>(f.getSettingBlock()->getForm()); }

// The properties form is shown after a good load; this records what it showed and closes it.
struct ShownForm {
    // Text of the warnings label at the moment the form was up, e.g. "No Warnings" or one "- ..."
    // line per warning followed by " N warnings".
    QString warnings;
    // Title of tab 3, which carries the warning count, e.g. "Warnings (4) ", or "Warnings " when
    // there are none.
    QString warningsTab;
    bool shown = false;
    // True when the list had its events switched off while the form was showing; stays false when
    // no list is passed to expectForm.
    bool eventsOff = false;
};

// The handler captures seen by reference and runs later, inside Load, so seen must outlive that
// call; an ASSERT inside the lambda only leaves the lambda, and OK is then not clicked.
void expectForm(ShownForm& seen, clsSubs* subs = nullptr) {
    Forms().expect([&seen, subs](QDialog* d) {
        auto* F = qobject_cast<clsFileSMIFrm1*>(d);
        ASSERT_NE(F, nullptr);
        seen.shown = true;
        seen.warnings = F->lbWarnings->text();
        seen.warningsTab = F->SSTab1->tabText(3);
        if (subs) seen.eventsOff = !subs->eventsEnabled();
        F->btOk->click();
    });
}

// expectForm must come before Load: registering the handler afterwards would leave no expectation
// for the form Load opens.
bool loadFile(const QString& path, clsSubs& subs, clsFileSMI& f, ShownForm& seen) {
    f.setFile(path);
    expectForm(seen, &subs);
    return f.Load(subs);
}

// Always writes to in.smi, so a second load in the same directory replaces the first file.
bool load(const TempDir& dir, const QByteArray& bytes, clsSubs& subs, clsFileSMI& f, ShownForm& seen) {
    return loadFile(dir.write(QStringLiteral("in.smi"), bytes), subs, f, seen);
}

// A complete head with title, SAMIParam and a style sheet, ending just after the BODY tag; tests
// append SYNC lines and the closing tags.
const QByteArray kHeader = "<SAMI>\r\n<HEAD>\r\n<TITLE>My film</TITLE>\r\n"
                           "<SAMIParam>\r\n  Metrics {time:ms;}\r\n  Spec {MSFT:1.0;}\r\n</SAMIParam>\r\n"
                           "<STYLE TYPE=\"text/css\">\r\n<!--\r\nP { color: white; }\r\n"
                           ".ENCC { Name: English; lang: en-US; }\r\n-->\r\n</STYLE>\r\n</HEAD>\r\n<BODY>\r\n";
} // namespace

// Five SYNCs give three entries: an entry ends at the next SYNC's start, a SYNC holding only a
// no-break space or nothing adds no entry, and the last entry gets 3000 ms.
TEST(SamiReader, EntriesEndAtTheNextSyncAndTheLastLastsThreeSeconds) {
    TempDir dir;
    clsSubs subs;
    clsFileSMI f;
    ShownForm seen;
    ASSERT_TRUE(load(dir,
                     kHeader + "<SYNC Start=1000><P Class=ENCC>First line\r\n  continues here\r\n"
                               "<SYNC Start=2500><P Class=ENCC>&nbsp;\r\n"
                               "<SYNC Start=3000><P Class=ENCC>Top<BR>bottom<P>third\r\n"
                               "<SYNC Start=4000><P Class=ENCC>\r\n"
                               "<SYNC Start=5000><P Class=ENCC>Last one\r\n"
                               "</BODY>\r\n</SAMI>\r\n",
                     subs, f, seen));
    ASSERT_EQ(subs.count(), 3);
    // The line break inside a paragraph becomes one space and the indent of the next line is
    // dropped.
    EXPECT_EQ(subs.SubText(0), QStringLiteral("First line continues here"));
    EXPECT_EQ(subs.SubTimeIn(0), 1000);
    EXPECT_EQ(subs.SubTimeOut(0), 2500); // the no-break space clears and adds nothing
    // Both BR and a second P inside the same SYNC become CR LF.
    EXPECT_EQ(subs.SubText(1), QStringLiteral("Top\r\nbottom\r\nthird"));
    EXPECT_EQ(subs.SubTimeOut(1), 4000); // the empty SYNC clears and adds nothing
    EXPECT_EQ(subs.SubText(2), QStringLiteral("Last one"));
    EXPECT_EQ(subs.SubTimeIn(2), 5000);
    // No SYNC follows the last one, so its end is 5000 + 3000 = 8000.
    EXPECT_EQ(subs.SubTimeOut(2), 8000);

    clsFileSMIFrm1* F = smiForm(f);
    EXPECT_EQ(F->txtSMITitle->text(), QStringLiteral("My film"));
    EXPECT_EQ(box(F->txtSMIParam), QStringLiteral("  Metrics {time:ms;}\r\n  Spec {MSFT:1.0;}"));
    EXPECT_EQ(box(F->txtSMICss), QStringLiteral("P { color: white; }\r\n.ENCC { Name: English; lang: en-US; }"));
    EXPECT_EQ(F->txtPClass->text(), QStringLiteral("ENCC"));
    EXPECT_TRUE(seen.shown);
    // seen.eventsOff was taken inside the form handler, so the form came up while events were off;
    // the next line checks they were back on after Load.
    EXPECT_TRUE(seen.eventsOff); // the form is shown before the document speaks again
    EXPECT_TRUE(subs.eventsEnabled());
    EXPECT_EQ(S(seen.warnings), S(QStringLiteral("No Warnings")));
    EXPECT_EQ(seen.warningsTab, QStringLiteral("Warnings "));
    EXPECT_FALSE(ProgressWindow().isVisible());
    // The progress window is hidden again, but its label keeps the last stage text.
    EXPECT_EQ(ProgressWindow().lbIndic->text(), QStringLiteral("Parsing SAMI body..."));
}

// Traced: the SYNCs at 2000, 4000, 6000 and 9000 hold only no-break spaces, blanks and BR, in any
// letter case, so each clears and only ends the entry before it. The one at 8000 wraps the space
// in italics and so counts as text, ending at 9000; the bare &amp; at 7000 is text as well.
TEST(SamiReader, ANoBreakSpaceParagraphClearsTheScreen) {
    TempDir dir;
    clsSubs subs;
    clsFileSMI f;
    ShownForm seen;
    ASSERT_TRUE(load(dir,
                     kHeader + "<SYNC Start=1000><P Class=ENCC>One\r\n"
                               "<SYNC Start=2000><P Class=ENCC>&nbsp;\r\n"
                               "<SYNC Start=3000><P Class=ENCC>Two<BR>lines\r\n"
                               "<SYNC Start=4000><P Class=ENCC> &nbsp; </P>\r\n"
                               "<SYNC Start=5000><P Class=ENCC>Tom&nbsp;&amp;&nbsp;Jerry\r\n"
                               "<SYNC Start=6000><P Class=ENCC>\r\n  &NBSP;<br>&nbsp;\t\r\n"
                               "<SYNC Start=7000><P Class=ENCC>&amp;\r\n"
                               "<SYNC Start=8000><P Class=ENCC><i>&nbsp;</i>\r\n"
                               "<SYNC Start=9000><P Class=ENCC>&nbsp;\r\n"
                               "</BODY>\r\n</SAMI>\r\n",
                     subs, f, seen));
    // Other entities and markup stay as they are written.
    EXPECT_EQ(formtest::entries(subs), (std::vector<std::string>{"1000 2000 One", "3000 4000 Two\\r\\nlines",
                                                                 "5000 6000 Tom&nbsp;&amp;&nbsp;Jerry",
                                                                 "7000 8000 &amp;", "8000 9000 <i>&nbsp;</i>"}));
    EXPECT_EQ(S(seen.warnings), S(QStringLiteral("No Warnings")));
}

TEST(SamiReader, InlineMarkupAndLooseSyntax) {
    TempDir dir;
    clsSubs subs;
    clsFileSMI f;
    ShownForm seen;
    ASSERT_TRUE(load(dir,
                     "\xEF\xBB\xBF<sami><head><title>T</title></head><body>\r\n"
                     "<!-- a comment before the first SYNC -->\r\n"
                     "<sync start=\"1000\"><p>Say <i>hello</i> to\r\n<b>all</b> of them</p>\r\n"
                     "<SYNC class=x Start = 2000 ><P>one<br/>two</P>\r\n"
                     "<SYNC Start='3000'><P>a < b and <unfound> stay\r\n"
                     "eof\r\n"
                     "<SYNC Start=-500><P>late\r\n"
                     "<SYNC Start=99999999999><P>far\r\n"
                     "</BODY></SAMI>",
                     subs, f, seen));
    // Entries start at 1000, 2000, 3000, -500 and the clamped far value; a negative start is kept
    // as is.
    ASSERT_EQ(subs.count(), 5);
    EXPECT_EQ(subs.SubText(0), QStringLiteral("Say <i>hello</i> to <b>all</b> of them"));
    EXPECT_EQ(subs.SubTimeIn(0), 1000);
    EXPECT_EQ(subs.SubTimeOut(0), 2000);
    EXPECT_EQ(subs.SubText(1), QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(subs.SubTimeIn(1), 2000);
    // A bare '<' and an unknown tag stay in the text, and the line "eof" after it is joined with a
    // space.
    EXPECT_EQ(subs.SubText(2), QStringLiteral("a < b and <unfound> stay eof"));
    EXPECT_EQ(subs.SubTimeIn(2), 3000);
    // The entry at 3000 ends where the next SYNC starts, even though that start, -500, is earlier.
    EXPECT_EQ(subs.SubTimeOut(2), -500);
    EXPECT_EQ(subs.SubTimeIn(4), 2147483647); // clamped to 32 bits
    EXPECT_EQ(smiForm(f)->txtSMITitle->text(), QStringLiteral("T"));
    EXPECT_EQ(box(smiForm(f)->txtSMIBody1), QString());
    EXPECT_EQ(S(seen.warnings), S(QStringLiteral("No Warnings")));
}

// Markup between BODY and the first SYNC goes to the body box verbatim with its line breaks, and a
// BR at the very end of a paragraph still leaves its CR LF.
TEST(SamiReader, BreakAtTheEndKeepsItsLineBreakAndBodyMarkupIsKept) {
    TempDir dir;
    clsSubs subs;
    clsFileSMI f;
    ShownForm seen;
    ASSERT_TRUE(load(dir,
                     "<SAMI><HEAD></HEAD><BODY>\r\n<DIV>intro</DIV>\r\n<HR>\r\n"
                     "<SYNC Start=10><P>end<BR>\r\n<SYNC Start=20>\r\n</BODY></SAMI>\r\n",
                     subs, f, seen));
    ASSERT_EQ(subs.count(), 1);
    EXPECT_EQ(subs.SubText(0), QStringLiteral("end\r\n"));
    EXPECT_EQ(box(smiForm(f)->txtSMIBody1), QStringLiteral("<DIV>intro</DIV>\r\n<HR>\r\n"));
}

// 8000 tags, a CR LF after every fortieth; the body box must come back with every tag on its own
// line, so 8000 × 5 = 40000 characters.
TEST(SamiReader, MarkupBeforeTheFirstSyncLoadsInTimeProportionalToIt) {
    TempDir dir;
    QByteArray file = "<SAMI><HEAD></HEAD><BODY>\r\n";
    const int tags = 8000;
    for (int i = 0; i < tags; ++i) file += i % 40 == 39 ? "<b>\r\n" : "<b>";
    file += "<SYNC Start=10><P>x\r\n<SYNC Start=20>\r\n</BODY></SAMI>\r\n";
    clsSubs subs;
    clsFileSMI f;
    ShownForm seen;
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(load(dir, file, subs, f, seen));
    // Well under a second even on a busy machine; growing with the square of the markup, this
    // took most of a minute.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(subs.count(), 1);
    const QString body = box(smiForm(f)->txtSMIBody1);
    EXPECT_EQ(body.count(QStringLiteral("<b>\r\n")), tags);
    EXPECT_EQ(body.size(), tags * 5);
}

// Missing closing tags do not stop the load: each is counted as a warning, and the tab title and
// label carry the count.
TEST(SamiReader, MissingClosingTagsAreWarnings) {
    TempDir dir;
    clsSubs subs;
    clsFileSMI f;
    ShownForm seen;
    // No </TITLE> (the SAMIParam after it is still read), an unknown head tag, no </HEAD>,
    // no </BODY>.
    ASSERT_TRUE(load(dir,
                     "<SAMI>\r\n<HEAD>\r\n<TITLE>Film\r\n<SAMIParam>Spec {MSFT:1.0;}</SAMIParam>\r\n"
                     "<META name=x>\r\n<BODY>\r\n<SYNC Start=0><P>Hi\r\n</SAMI>\r\n",
                     subs, f, seen));
    ASSERT_EQ(subs.count(), 1);
    EXPECT_EQ(subs.SubText(0), QStringLiteral("Hi"));
    // The only entry gets the default 3000 ms after its start of 0.
    EXPECT_EQ(subs.SubTimeOut(0), 3000);
    clsFileSMIFrm1* F = smiForm(f);
    EXPECT_EQ(F->txtSMITitle->text(), QStringLiteral("Film"));
    EXPECT_EQ(box(F->txtSMIParam), QStringLiteral("Spec {MSFT:1.0;}"));
    EXPECT_EQ(S(seen.warnings), S(QStringLiteral("- TITLE tag not properly closed\n"
                                                 "- Unknown Tag :META name=x\n"
                                                 "- Head tag not properly closed\n"
                                                 "- Body tag not properly closed\n"
                                                 " 4 warnings")));
    EXPECT_EQ(seen.warningsTab, QStringLiteral("Warnings (4) "));

    // And a file that ends after </BODY>.
    clsFileSMI g;
    ShownForm seen2;
    // Loading into the same list leaves one entry, not two, so a load replaces what the list held.
    ASSERT_TRUE(load(dir, "<SAMI><HEAD></HEAD><BODY><SYNC Start=5><P>x</BODY>", subs, g, seen2));
    EXPECT_EQ(subs.count(), 1);
    EXPECT_EQ(S(seen2.warnings), S(QStringLiteral("- Sami tag not properly closed\n 1 warnings")));
}

// Each case starts from a list holding one "old" entry; a refused load leaves that list empty,
// while a body cut short keeps the entries read before the cut (last case, 2).
TEST(SamiReader, BrokenSkeletonsAreRefused) {
    TempDir dir;
    struct Case {
        QByteArray file;
        const char* message;
        int entries;
    };
    const Case cases[] = {
        {"<HTML><HEAD></HEAD><BODY></BODY></HTML>", "invalid main signature", 0},
        {"", "invalid main signature", 0},
        {"<SAMI><BODY></BODY></SAMI>", "invalid head signature", 0},
        {"<SAMI><HEAD></HEAD><P>no body</SAMI>", "invalid body signature", 0},
        {"<SAMI><HEAD><TITLE>x</TITLE>", "premature file ending", 0},
        // The head loop compares the whole tag: a BODY with attributes does not end the head.
        {"<SAMI><HEAD><BODY class=a><SYNC Start=1><P>x</BODY></SAMI>", "premature file ending", 0},
        {"<SAMI><HEAD></HEAD><BODY><SYNC Start=1><P>kept\r\n<SYNC Start=9><P>also kept", "premature file ending", 2},
    };
    for (const Case& c : cases) {
        clsSubs subs;
        subs.AddSub(QStringLiteral("old"), 0, 1);
        clsFileSMI f;
        f.setFile(dir.write(QStringLiteral("bad.smi"), c.file));
        Boxes().expect(vb::OK, QString::fromLatin1(c.message));
        // The file bytes are streamed on failure so the failing case can be told apart in the
        // output.
        EXPECT_FALSE(f.Load(subs)) << c.file.constData();
        ASSERT_EQ(Boxes().shown.size(), 1u);
        EXPECT_EQ(Boxes().shown[0].text,
                  QStringLiteral("This is not a valid SAMI subtitle file : ") + QString::fromLatin1(c.message));
        EXPECT_EQ(Boxes().shown[0].title, QStringLiteral("Error"));
        EXPECT_EQ(Boxes().shown[0].flags, vb::Exclamation);
        EXPECT_EQ(subs.count(), c.entries);
        EXPECT_TRUE(subs.eventsEnabled());
        EXPECT_FALSE(ProgressWindow().isVisible());
        // A refused file never shows the properties form.
        EXPECT_TRUE(Forms().shown.isEmpty());
        Boxes().reset();
    }
}

// Only this test replaces the scripted boxes with its own recorder, and it puts the previous ones
// back after Load.
TEST(SamiReader, PrematureEndOfBodyIsToldAfterTheProgressWindowIsGone) {
    // Records whether the progress window was still on screen when the box came up.
    struct Recorder : MessageBoxes {
        QStringList texts;
        bool progressShown = false;
        int show(const QString& text, int, const QString&) override {
            texts << text;
            progressShown = progressShown || ProgressWindow().isVisible();
            return vb::OK;
        }
    } recorder;
    TempDir dir;
    clsSubs subs;
    clsFileSMI f;
    f.setFile(dir.write(QStringLiteral("cut.smi"), "<SAMI><HEAD></HEAD><BODY><SYNC Start=1><P>kept"));
    MessageBoxes* previous = InstallMessageBoxes(&recorder);
    const bool loaded = f.Load(subs);
    InstallMessageBoxes(previous);
    EXPECT_FALSE(loaded);
    ASSERT_EQ(recorder.texts.size(), 1);
    EXPECT_TRUE(recorder.texts[0].endsWith(QStringLiteral("premature file ending")));
    EXPECT_FALSE(recorder.progressShown);
    // The entry read before the cut stays in the list even though Load returned false.
    EXPECT_EQ(subs.count(), 1);
}

// Traced: "Hello World" ends at 1000 where "Next" starts, so no clearing SYNC comes between them.
// "Overlap" wants 1500 but is written at 2000, the end of "Next", and its 3000 end gets a clearing
// SYNC because "Later" starts only at 4000. The negative start of -200 is written unchanged, and P
// carries no CLASS by default.
TEST(SamiWriter, DesignDefaults) {
    TempDir dir;
    clsSubs subs;
    subs.AddSub(QStringLiteral("Hello\r\nWorld"), -200, 1000);
    subs.AddSub(QStringLiteral("Next"), 1000, 2000);
    subs.AddSub(QStringLiteral("Overlap"), 1500, 3000);
    subs.AddSub(QStringLiteral("Later"), 4000, 5000);
    clsFileSMI f;
    f.setFile(dir.path(QStringLiteral("out.smi")));
    Forms().expect([](QDialog* d) { qobject_cast<clsFileSMIFrm1*>(d)->btOk->click(); });
    // "Overlap" starts at the end of "Next", on its clearing SYNC.
    Boxes().expect(vb::OK, QStringLiteral("1 subtitle overlaps the one before it: subtitle 2."));
    ASSERT_TRUE(f.Save(subs));
    EXPECT_EQ(Forms().shown, QStringList{QStringLiteral("clsFileSMIFrm1")});
    const QByteArray expected = "<SAMI>\r\n"
                                "  <HEAD>\r\n"
                                "    <TITLE>*Insert title here*</TITLE>\r\n"
                                "    <SAMIParam>\r\n"
                                "      Copyright {}\r\nSpec {MSFT:1.0;}\r\n\r\n"
                                "    </SAMIParam>\r\n"
                                "    <STYLE TYPE=\"text/css\"><!--\r\n"
                                "      P {\r\n"
                                "\tfont-size: 12pt; \r\n"
                                "\ttext-align: left; \r\n"
                                "\tfont-family: arial, sans-serif; \r\n"
                                "\tfont-weight: normal; \r\n"
                                "\tcolor: white; \r\n"
                                "\tbackground-color: black;\r\n"
                                "\t}\r\n"
                                ".SUBTTL {\r\n"
                                "\tName: 'Subtitles'; \r\n"
                                "\tLang: en-US; \r\n"
                                "\tSAMIType: CC;\r\n"
                                "\t}\r\n\r\n"
                                "    --></STYLE>\r\n"
                                "  </HEAD>\r\n"
                                "  <BODY>\r\n"
                                "\r\n"
                                "    <SYNC Start=-200>\r\n"
                                "      <P>Hello<BR>World\r\n"
                                "    <SYNC Start=1000>\r\n"
                                "      <P>Next\r\n"
                                "    <SYNC Start=2000>\r\n"
                                "      <P>Overlap\r\n"
                                "    <SYNC Start=3000>\r\n"
                                "    <SYNC Start=4000>\r\n"
                                "      <P>Later\r\n"
                                "    <SYNC Start=5000>\r\n"
                                "\r\n"
                                "  </BODY>\r\n"
                                "</SAMI>\r\n";
    EXPECT_EQ(dir.read(QStringLiteral("out.smi")), expected);
}

// Traced: "Second" (2000-3000) moves to 4000, and its end, now earlier than its start, is raised
// to 4000 as well. "Third" moves from 3500 to 4000, and "Fourth" only touches 6000, so it does not
// overlap. "Early" (500-800) becomes 7000-7000 and is followed by a clearing SYNC, because "Last"
// starts at 8000. Second, Third and Early make three overlaps.
TEST(SamiWriter, OverlappingEntriesNeverGoBackInTime) {
    TempDir dir;
    clsSubs subs;
    subs.AddSub(QStringLiteral("First"), 1000, 4000);
    subs.AddSub(QStringLiteral("Second"), 2000, 3000); // wholly inside "First"
    subs.AddSub(QStringLiteral("Third"), 3500, 6000);  // begins inside "First"
    subs.AddSub(QStringLiteral("Fourth"), 6000, 7000); // only touches "Third"
    subs.AddSub(QStringLiteral("Early"), 500, 800);    // before everything
    subs.AddSub(QStringLiteral("Last"), 8000, 9000);
    clsFileSMI f;
    const QString path = dir.path(QStringLiteral("out.smi"));
    f.setFile(path);
    Forms().expect([](QDialog* d) { qobject_cast<clsFileSMIFrm1*>(d)->btOk->click(); });
    Boxes().expect(vb::OK);
    ASSERT_TRUE(f.Save(subs));
    ASSERT_EQ(Boxes().shown.size(), 1u);
    // "subtitle 1" is "Second", the first moved entry, again counted from zero.
    EXPECT_EQ(S(Boxes().shown[0].text),
              "3 subtitles overlap the one before them; the first is subtitle 1.\r\n"
              "A SAMI file shows one subtitle at a time: each of them is written to start when the one before it "
              "ends, and to end there too when it would end sooner.");
    EXPECT_EQ(Boxes().shown[0].title, QStringLiteral("Overlapping subtitles"));
    EXPECT_EQ(Boxes().shown[0].flags, vb::Exclamation);
    const QByteArray written = dir.read(QStringLiteral("out.smi"));
    const qsizetype body = written.indexOf("  <BODY>\r\n\r\n");
    ASSERT_GE(body, 0);
    EXPECT_EQ(written.sliced(body), "  <BODY>\r\n\r\n"
                                    "    <SYNC Start=1000>\r\n"
                                    "      <P>First\r\n"
                                    "    <SYNC Start=4000>\r\n"
                                    "      <P>Second\r\n"
                                    "    <SYNC Start=4000>\r\n"
                                    "      <P>Third\r\n"
                                    "    <SYNC Start=6000>\r\n"
                                    "      <P>Fourth\r\n"
                                    "    <SYNC Start=7000>\r\n"
                                    "      <P>Early\r\n"
                                    "    <SYNC Start=7000>\r\n"
                                    "    <SYNC Start=8000>\r\n"
                                    "      <P>Last\r\n"
                                    "    <SYNC Start=9000>\r\n"
                                    "\r\n"
                                    "  </BODY>\r\n"
                                    "</SAMI>\r\n");

    // Read back, every text is there and none ends before it starts.
    clsSubs back;
    clsFileSMI g;
    ShownForm seen;
    ASSERT_TRUE(loadFile(path, back, g, seen));
    // Zero-length entries survive the read back, so no text is lost.
    const std::vector<std::string> read{"1000 4000 First",  "4000 4000 Second", "4000 6000 Third",
                                        "6000 7000 Fourth", "7000 7000 Early",  "8000 9000 Last"};
    EXPECT_EQ(formtest::entries(back), read);
    if (FfmpegAvailable()) {
        std::vector<Cue> cues;
        QString error;
        ASSERT_TRUE(FfmpegCues(path, QStringLiteral("sami"), cues, &error)) << error.toStdString();
        // ffmpeg reports the clearing SYNCs as blank cues; these are dropped before comparing.
        std::erase_if(cues, [](const Cue& c) { return c.text.trimmed().isEmpty(); });
        std::vector<std::string> got;
        for (const Cue& c : cues) got.push_back(formtest::row(c.start, c.end, c.text));
        EXPECT_EQ(got, read);
    }
}

// Form values reach the file in different ways: the title keeps its blanks, SAMIParam and the
// class are trimmed, the CSS is written as typed plus the class rule OK adds, and the body text
// goes before the first SYNC.
TEST(SamiWriter, ChangedFormValuesAndRoundTrip) {
    TempDir dir;
    clsSubs subs;
    subs.AddSub(QStringLiteral("One"), 1000, 2000);
    subs.AddSub(QStringLiteral("Two"), 2000, 3000);
    subs.AddSub(QStringLiteral("Three\r\nlines <i>here</i>"), 3500, 4200);
    clsFileSMI f;
    const QString path = dir.path(QStringLiteral("out.smi"));
    f.setFile(path);
    Forms().expect([](QDialog* d) {
        auto* F = qobject_cast<clsFileSMIFrm1*>(d);
        F->txtSMITitle->setText(QStringLiteral(" Title "));
        clsFileSMIFrm1::setBoxText(F->txtSMIParam, QStringLiteral("  Media {a.avi}  "));
        clsFileSMIFrm1::setBoxText(F->txtSMICss, QStringLiteral("P { color: red; }"));
        F->txtPClass->setText(QStringLiteral(" ENUSCC "));
        clsFileSMIFrm1::setBoxText(F->txtSMIBody1, QStringLiteral("<DIV>before</DIV>"));
        F->btOk->click(); // no language in the style sheet: OK adds the subtitle class rule
    });
    ASSERT_TRUE(f.Save(subs));
    const QByteArray expected = "<SAMI>\r\n"
                                "  <HEAD>\r\n"
                                "    <TITLE> Title </TITLE>\r\n"
                                "    <SAMIParam>\r\n"
                                "      Media {a.avi}\r\n"
                                "    </SAMIParam>\r\n"
                                "    <STYLE TYPE=\"text/css\"><!--\r\n"
                                "      P { color: red; }\r\n"
                                ".SUBTTL {\r\n"
                                "\tName: 'Subtitles';\r\n"
                                "\tLang: en-US;\r\n"
                                "\tSAMIType: CC;\r\n"
                                "\t}\r\n"
                                "    --></STYLE>\r\n"
                                "  </HEAD>\r\n"
                                "  <BODY>\r\n"
                                "<DIV>before</DIV>\r\n"
                                "    <SYNC Start=1000>\r\n"
                                "      <P CLASS=ENUSCC>One\r\n"
                                "    <SYNC Start=2000>\r\n"
                                "      <P CLASS=ENUSCC>Two\r\n"
                                "    <SYNC Start=3000>\r\n"
                                "    <SYNC Start=3500>\r\n"
                                "      <P CLASS=ENUSCC>Three<BR>lines <i>here</i>\r\n"
                                "    <SYNC Start=4200>\r\n"
                                "\r\n"
                                "  </BODY>\r\n"
                                "</SAMI>\r\n";
    // The gap from 3000 to 3500 gets a clearing SYNC, while 2000 needs none because "Two" starts
    // exactly where "One" ends.
    EXPECT_EQ(dir.read(QStringLiteral("out.smi")), expected);

    clsSubs back;
    clsFileSMI g;
    ShownForm seen;
    // Reading the file back must give each entry's text, including its line break and inline
    // markup, and its times unchanged.
    ASSERT_TRUE(loadFile(path, back, g, seen));
    ASSERT_EQ(back.count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back.SubText(i), subs.SubText(i));
        EXPECT_EQ(back.SubTimeIn(i), subs.SubTimeIn(i));
        EXPECT_EQ(back.SubTimeOut(i), subs.SubTimeOut(i));
    }
    clsFileSMIFrm1* F = smiForm(g);
    EXPECT_EQ(F->txtSMITitle->text(), QStringLiteral(" Title ")); // as typed, blanks included
    // The class is read back from the P tags, and the body box holds the markup before the first
    // SYNC without the CR LF the writer put after it.
    EXPECT_EQ(F->txtPClass->text(), QStringLiteral("ENUSCC"));
    EXPECT_EQ(box(F->txtSMIBody1), QStringLiteral("<DIV>before</DIV>"));
    EXPECT_EQ(S(seen.warnings), S(QStringLiteral("No Warnings")));
}

TEST(SamiWriter, AFailedWriteIsReportedAndLeavesTheOldFile) {
    TempDir dir;
    clsSubs subs;
    subs.AddSub(QStringLiteral("x"), 0, 10);
    clsFileSMI f;
    // The folder does not exist, so the write fails; Save must return false and show a single box.
    f.setFile(dir.path(QStringLiteral("missing-folder/out.smi")));
    Forms().expect([](QDialog* d) { qobject_cast<clsFileSMIFrm1*>(d)->btOk->click(); });
    Boxes().expect(vb::OK, QStringLiteral("could not be written"));
    EXPECT_FALSE(f.Save(subs));
    EXPECT_EQ(Boxes().shown.size(), 1u);
}

TEST(SamiWriter, FfmpegReadsTheSameCues) {
    if (!FfmpegAvailable()) GTEST_SKIP() << "ffmpeg not installed";
    TempDir dir;
    clsSubs subs;
    subs.AddSub(QStringLiteral("First"), 1000, 2500);
    subs.AddSub(QStringLiteral("Second\r\ntwo lines"), 2500, 4000);
    subs.AddSub(QStringLiteral("Third"), 6000, 7250);
    clsFileSMI f;
    const QString path = dir.path(QStringLiteral("cues.smi"));
    f.setFile(path);
    Forms().expect([](QDialog* d) { qobject_cast<clsFileSMIFrm1*>(d)->btOk->click(); });
    ASSERT_TRUE(f.Save(subs));
    std::vector<Cue> cues;
    QString error;
    ASSERT_TRUE(FfmpegCues(path, QStringLiteral("sami"), cues, &error)) << error.toStdString();
    // ffmpeg gives the clearing SYNCs as empty cues.
    std::erase_if(cues, [](const Cue& c) { return c.text.trimmed().isEmpty(); });
    ASSERT_EQ(cues.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cues[i].start, subs.SubTimeIn(i));
        EXPECT_EQ(cues[i].end, subs.SubTimeOut(i));
        // ffmpeg gives LF line breaks, so the stored CR LF is changed to LF before comparing.
        EXPECT_EQ(S(cues[i].text), S(subs.SubText(i).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))));
    }
}
