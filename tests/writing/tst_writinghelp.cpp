// The writing help and the sample compositions: from the main menu through
// the general help into the writing help, its pages and printout, the samples
// menu and the grading of samples; the tables behind them; and their failures.
#include "TestSupport.h"
#include "WritingFixture.h"
#include "core/Colors.h"
#include "core/Intro.h"
#include "core/startup.h"
#include "platform/LayoutCheck.h"
#include "platform/RichTextBox.h"
#include "writing/SampleComments.h"
#include "writing/compsamples.h"
#include "writing/infocomp.h"

#include <QDir>
#include <QPointer>
#include <QLabel>
#include <QTest>
#include <QTextEdit>

using namespace writingfixture;

namespace {
// Label text by object name, with "<missing>" standing in when there is no such label.
QString text(const QString& screen, const QString& name) {
    auto* l = childAs<QLabel>(screen, name);
    return l ? l->text() : QStringLiteral("<missing>");
}
// Plain text of a rich-text box, by default the help page box "RichTextBox1".
QString page(const QString& screen, const QString& name = QStringLiteral("RichTextBox1")) {
    auto* box = childAs<RichTextBox>(screen, name);
    return box ? box->toPlainText() : QStringLiteral("<missing>");
}
// An item counts as lit when its text is white and bold; bgrColor is used so white is built the
// same way the screens build their colours.
bool lit(const QString& screen, const QString& name) {
    QWidget* w = child(screen, name);
    return w && w->palette().color(QPalette::WindowText) == bgrColor(0xFFFFFF) && w->font().bold();
}
// Visibility relative to the item's own window, so the check still works while that window is
// minimised or behind another.
bool shown(const QString& screen, const QString& name) {
    QWidget* w = child(screen, name);
    return w && w->isVisibleTo(w->window());
}
// A printable twin of a help page: two Latin-1 lines, each ending in CRLF, with spaces kept as
// they stand.
QByteArray twin(const QString& first, const QString& second) {
    return (first + "\r\n" + second + "\r\n").toLatin1();
}
}

class WritingHelpTest : public QObject {
    Q_OBJECT
private slots:
    // The road test moves the current folder, so the starting one is saved here for cleanup.
    void initTestCase() { startDir = QDir::currentPath(); }
    // Every test gets a new folder with the general page, five writing help pages each with an
    // .rtf and a .txt twin, and three samples each for report, narrative and discussion.
    void init() {
        fakes = &resetAll();
        dir = std::make_unique<FixtureDir>();
        dir->write("helpgen.rtf", rtf("General page."));
        for (const char* stem : {"helpcomp", "helpleta", "helpnar", "helprep", "helpwrite"}) {
            dir->write(QString(stem) + ".rtf", rtf(QString("Page %1.").arg(stem)));
            dir->write(QString(stem) + ".txt", twin(QString("Twin of %1,").arg(stem), "  kept as it stands  "));
        }
        for (int n = 1; n <= 3; ++n) {
            dir->write(QString("Samplerep%1.rtf").arg(n), rtf(QString("Report sample %1.").arg(n)));
            dir->write(QString("Samplenar%1.rtf").arg(n), rtf(QString("Story sample %1.").arg(n)));
            dir->write(QString("Sampledis%1.rtf").arg(n), rtf(QString("Discussion sample %1.").arg(n)));
        }
    }
    // The current folder is restored before the fixture folder is removed, so the process is never
    // left inside a deleted folder.
    void cleanup() {
        QDir::setCurrent(startDir);
        resetAll();
        dir.reset();
    }

    void fromTheMainMenuToTheSamplesAndBack();
    void pageFollowsTheTopic_data();
    void pageFollowsTheTopic();
    void askedAgainWhileOpen();
    void sampleTopics_data();
    void sampleTopics();
    void agreement_data();
    void agreement();
    void teacherComments();
    void unknownKeyHasNoMarkAndNoSound();
    void pageNotShown_data();
    void pageNotShown();
    void printFailures_data();
    void printFailures();
    void missingSample_data();
    void missingSample();
    void paperLeftAlone();
    void anotherTypeLoadsTheSamplesAfresh_data();
    void anotherTypeLoadsTheSamplesAfresh();
    void sameTypeOnlyBringsThemForward_data();
    void sameTypeOnlyBringsThemForward();
    void samplesLeftOpenKeepTheirType();

private:
    // Opens the samples screen directly in samples mode for one composition task and type,
    // bypassing the help and the samples menu.
    void openSamples(int comptask, const QString& comptype) {
        writeStartValues(dir->path());
        chooseType(comptask, comptype);
        S.Samplesmode = true;
        Screens::get("compsamples")->showModeless();
    }

    // Through the writing help, in practice or during a Reading test: the
    // Report samples, sample 1 graded Clear pass, then sample 2 graded Fail.
    void gradeTwoReportSamples(bool test) {
        writeStartValues(dir->path());
        // A test run and a practice run differ in Mode, Practice, Testing and Paper. Topic 25 is
        // the report help, so the samples menu offers the report samples.
        S.Mode = test ? 2 : 1;
        S.Practice = !test;
        S.Testing = test;
        S.Paper = test ? 1 : 2;
        S.Helptopic = 25;
        Screens::get("infocomp")->showModeless();
        click(child("infocomp", "Label10"));
        click(child("compoptionsample", "lblrep"));
        click(child("compsamples", "lblPass"));
        click(child("compsamples", "Following"));
        click(child("compsamples", "lblFail"));
        QVERIFY(page("compsamples", "rtfSample").contains("Report sample 2."));
        QVERIFY(shown("compsamples", "Text2"));
    }
    // The samples screen left minimised, or lying behind the samples menu.
    static void leaveSamples(const QString& how) {
        Screen* samples = Screens::find("compsamples");
        if (how == "minimised") {
            samples->showMinimized();
            QVERIFY(samples->isMinimized());
        } else {
            Screens::find("compoptionsample")->showModeless();
            QVERIFY(Screen::frontOrder().last() != samples);
        }
    }
    // The last screen in the front order is the frontmost, and it must also be visible and not
    // minimised.
    static bool inFront(const QString& screen) {
        Screen* s = Screens::find(screen);
        return s && s->isVisible() && !s->isMinimized() && Screen::frontOrder().last() == s;
    }

    Fakes* fakes = nullptr;
    std::unique_ptr<FixtureDir> dir;
    QString startDir;
};

void WritingHelpTest::fromTheMainMenuToTheSamplesAndBack() {
    // Started from the fixture folder so the system finds the fixture pages.
    QDir::setCurrent(dir->path());
    startSystem();
    click(child("Intro", "lblAbout"));
    QVERIFY(screenVisible("info"));
    click(child("info", "Label5"));
    QVERIFY(!Screens::find("info"));
    QVERIFY(screenVisible("infocomp"));
    QCOMPARE(text("infocomp", "lblHead1"), QString("ABOUT WRITING"));
    QVERIFY(lit("infocomp", "Label1"));
    QCOMPARE(text("infocomp", "lblCurrent"), QString("Writing - general"));
    QCOMPARE(S.Helpname, QString("helpcomp"));
    QVERIFY(page("infocomp").contains("Page helpcomp."));

    // The report item switches the help to topic 25 and page "helprep".
    click(child("infocomp", "Label5"));
    QCOMPARE(text("infocomp", "Label5"), QString("Report"));
    QCOMPARE(S.Helptopic, 25);
    QCOMPARE(S.Helpname, QString("helprep"));
    QVERIFY(page("infocomp").contains("Page helprep."));
    QCOMPARE(text("infocomp", "lblCurrent"), QString("Report"));

    // The printout uses the .txt twin, not the rich page: three blank lines, then the twin's lines
    // with their spaces kept.
    click(child("infocomp", "Printing"));
    QVERIFY(buttonsAtRest("infocomp"));
    QCOMPARE(fakes->printer->lines(),
             QStringList({"", "", "", "Twin of helprep,", "  kept as it stands  "}));
    const QStringList& ev = fakes->printer->events;
    // Bold Arial 12 is set for the heading. Size 10 and bold off come after the first line and
    // before the last, and the job ends with "end".
    QVERIFY(ev.contains("font Arial 12 bold"));
    const qsizetype ten = ev.indexOf("size 10");
    QVERIFY(ten > ev.indexOf("line: ") && ten < ev.lastIndexOf("line: "));
    QCOMPARE(ev.at(ten + 1), QString("bold off"));
    QCOMPARE(ev.last(), QString("end"));
    QCOMPARE(fakes->beeper->count, 0);

    // The samples menu over the help.
    click(child("infocomp", "Label10"));
    // From topic 25 the samples item moves to topic 44, the report samples topic (see
    // sampleTopics), and turns on samples mode.
    QCOMPARE(S.Helptopic, 44);
    QVERIFY(S.Samplesmode);
    QVERIFY(screenVisible("compoptionsample"));
    QCOMPARE(text("compoptionsample", "lblHead1"), QString("WRITING"));
    QCOMPARE(text("compoptionsample", "lblHead2"), QString("SAMPLES"));
    QCOMPARE(text("compoptionsample", "lblQuit"), QString("Close"));

    click(child("compoptionsample", "lblrep"));
    QVERIFY(screenVisible("compsamples"));
    QCOMPARE(text("compsamples", "lblHead1"), QString("WRITING"));
    QCOMPARE(text("compsamples", "lblHead2"), QString("REPORT"));
    QCOMPARE(text("compsamples", "lblHead3"), QString("SAMPLES"));
    QVERIFY(page("compsamples", "rtfTitle").startsWith("Some students from another country"));
    QVERIFY(page("compsamples", "rtfSample").contains("Report sample 1."));

    // Sample 2 of the report carries comment 42, verdict pass. Graded fail, that gives band 7
    // (bands[1][3] in agreement_data), and band 7 plays "ohdear.wav".
    click(child("compsamples", "Following"));
    QVERIFY(page("compsamples", "rtfSample").contains("Report sample 2."));
    click(child("compsamples", "lblFail"));
    auto* comment = childAs<QTextEdit>("compsamples", "Text2");
    QVERIFY(comment->isVisibleTo(comment->window()));
    QVERIFY(comment->toPlainText().startsWith(
        "This answer covers a good selection of different types of music, as required by the instructions."));
    QVERIFY(shown("compsamples", "imgTick1"));
    QVERIFY(!shown("compsamples", "imgTick3") && !shown("compsamples", "lblTick2"));
    QVERIFY(fakes->sound->played.last().endsWith("ohdear.wav"));
    QVERIFY(lit("compsamples", "lblFail"));
    QVERIFY(child("compsamples", "lblFail")->font().underline());
    // Score holds the verdict, 1, and Scoreband holds the band, 7.
    QCOMPARE(S.Score, 1);
    QCOMPARE(S.Scoreband, 7);

    // Graded: the labels are dead until the sample changes.
    const qsizetype played = fakes->sound->played.size();
    hover(child("compsamples", "lblPass"));
    click(child("compsamples", "lblPass"));
    QCOMPARE(fakes->sound->played.size(), played);
    // The click on an already graded sample leaves the grade at 3, fail, and plays no sound.
    QCOMPARE(S.Samplegrade, 3);
    QVERIFY(!lit("compsamples", "lblPass"));

    // Stepping to another sample clears the grading: the comment is hidden, the opinion prompt is
    // back, the tick is gone, Doneflag is reset and the underline is removed.
    click(child("compsamples", "Previous"));
    QCOMPARE(S.Recno, 1);
    QVERIFY(!comment->isVisibleTo(comment->window()));
    QVERIFY(shown("compsamples", "lblOpinion"));
    QVERIFY(!shown("compsamples", "imgTick1"));
    QVERIFY(!S.Doneflag);
    QVERIFY(!child("compsamples", "lblFail")->font().underline());
    const QStringList before = fakes->sound->played;
    // At the first sample, Previous stays on record 1 and plays "start.wav" once.
    click(child("compsamples", "Previous"));
    QCOMPARE(S.Recno, 1);
    QCOMPARE(fakes->sound->played.size(), before.size() + 1);
    QVERIFY(fakes->sound->played.last().endsWith("/start.wav"));

    click(child("compsamples", "Quit"));
    QVERIFY(!Screens::find("compsamples"));
    // Closing the menu ends samples mode and returns to the help as it was left, on the report
    // page.
    click(child("compoptionsample", "Quit"));
    QVERIFY(!S.Samplesmode);
    QVERIFY(screenVisible("infocomp"));
    QCOMPARE(text("infocomp", "lblCurrent"), QString("Report"));
    QVERIFY(page("infocomp").contains("Page helprep."));

    // Label11 leaves the writing help for the general help on topic 11.
    click(child("infocomp", "Label11"));
    QVERIFY(!Screens::find("infocomp"));
    QVERIFY(screenVisible("info"));
    QCOMPARE(S.Helptopic, 11);
    QCOMPARE(text("info", "lblCurrent"), QString("General information"));
    QVERIFY(page("info").contains("General page."));
}

// The page comes from the topic, not from the page name the opener left. For example, topic 23
// with "helpwrite" still shows "helpnar", and topics 21, 41 and 11 all show the general writing
// page.
void WritingHelpTest::pageFollowsTheTopic_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("helpname");   // what the opener left
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("stem");
    QTest::newRow("narrative browser") << 23 << "helpnar" << "Label3" << "Narrative" << "helpnar";
    QTest::newRow("editor after the narrative menu") << 23 << "helpwrite" << "Label3" << "Narrative" << "helpnar";
    QTest::newRow("letter task") << 22 << "helpleta" << "Label2" << "Transactional letter" << "helpleta";
    QTest::newRow("general help") << 21 << "helpgen" << "Label1" << "Writing - general" << "helpcomp";
    QTest::newRow("after the samples") << 41 << "helpwrite" << "Label1" << "Writing - general" << "helpcomp";
    QTest::newRow("after the main help") << 11 << "helpgen" << "Label1" << "Writing - general" << "helpcomp";
}

void WritingHelpTest::pageFollowsTheTopic() {
    QFETCH(int, topic);
    QFETCH(QString, helpname);
    QFETCH(QString, label);
    writeStartValues(dir->path());
    S.Helptopic = topic;
    S.Helpname = helpname;
    Screens::get("infocomp")->showModeless();
    QVERIFY(lit("infocomp", label));
    for (int k = 1; k <= 11; ++k)
        if (QString("Label%1").arg(k) != label) QVERIFY(!lit("infocomp", QString("Label%1").arg(k)));
    QTEST(text("infocomp", "lblCurrent"), "current");
    QTEST(S.Helpname, "stem");
    QFETCH(QString, stem);
    // The print twin follows the chosen stem.
    QCOMPARE(S.Helptxtfile, dir->path() + stem + ".txt");
    QVERIFY(page("infocomp").contains("Page " + stem + "."));
    // Showing the screen changes only the page name; the topic itself stays as given.
    QCOMPARE(S.Helptopic, topic);

    // The pointer over the page puts every topic back to normal.
    hover(childAs<RichTextBox>("infocomp", "RichTextBox1")->viewport());
    QVERIFY(!lit("infocomp", label));
    QTEST(text("infocomp", "lblCurrent"), "current");
}

// A second request while the help is open re-reads the topic, so topic 25 switches the open screen
// to the report page and ignores "helpwrite".
void WritingHelpTest::askedAgainWhileOpen() {
    writeStartValues(dir->path());
    S.Helptopic = 23;
    Screens::get("infocomp")->showModeless();
    QCOMPARE(text("infocomp", "lblCurrent"), QString("Narrative"));
    // Help of another writing screen while the help is still open.
    S.Helptopic = 25;
    S.Helpname = "helpwrite";
    Screens::get("infocomp")->showModeless();
    QCOMPARE(S.Helpname, QString("helprep"));
    QCOMPARE(text("infocomp", "lblCurrent"), QString("Report"));
    QVERIFY(lit("infocomp", "Label5"));
    QVERIFY(!lit("infocomp", "Label3"));
    QVERIFY(page("infocomp").contains("Page helprep."));
    // Enter fires the item lit: the window's focus goes with it.
    QCOMPARE(Screens::find("infocomp")->focusWidget(), child("infocomp", "Label5"));
}

// Pairs of a help topic and the samples topic it leads to: 23 to 42, 25 to 44, 28 to 47, and 21,
// 22, 29 and 11 to 41.
void WritingHelpTest::sampleTopics_data() {
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("samples");
    for (auto [t, s] : {std::pair{21, 41}, {22, 41}, {23, 42}, {25, 44}, {28, 47}, {29, 41}, {11, 41}})
        QTest::addRow("%d", t) << t << s;
}

void WritingHelpTest::sampleTopics() {
    QFETCH(int, topic);
    QTEST(infocomp::sampleTopic(topic), "samples");
}

// Bands by verdict and grade: equal gives 2, pass against borderline gives 6, borderline against
// fail gives 6, and pass against fail, either way round, gives 7. Sounds are indexed by band: 2
// plays "happychime.wav", 6 "chord.wav", 7 "ohdear.wav". So "pass graded fail" is v=1, g=3, band
// 7, "ohdear.wav".
void WritingHelpTest::agreement_data() {
    QTest::addColumn<int>("verdict");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("sound");
    const char* names[] = {"", "pass", "borderline", "fail"};
    const int bands[4][4] = {{}, {0, 2, 6, 7}, {0, 6, 2, 6}, {0, 7, 6, 2}};
    const char* sounds[] = {"", "", "happychime.wav", "", "", "", "chord.wav", "ohdear.wav"};
    for (int v = 1; v <= 3; ++v)
        for (int g = 1; g <= 3; ++g)
            QTest::addRow("%s graded %s", names[v], names[g]) << v << g << bands[v][g] << sounds[bands[v][g]];
}

// On the screen, Showtick with the grade preset stores the band and the verdict, plays the band's
// sound from the data folder and shows only the verdict's mark: imgTick1 for pass, lblTick2 for
// borderline, imgTick3 for fail.
void WritingHelpTest::agreement() {
    QFETCH(int, verdict);
    QFETCH(int, grade);
    QFETCH(int, band);
    QCOMPARE(SampleComments::agreementBand(verdict, grade), band);
    // On the screen: the verdict's mark and the sound of the band.
    openSamples(4, "rep");
    auto* screen = qobject_cast<compsamples*>(Screens::find("compsamples"));
    S.Samplegrade = grade;
    screen->Showtick(verdict);
    QCOMPARE(S.Scoreband, band);
    QCOMPARE(S.Score, verdict);
    QFETCH(QString, sound);
    QCOMPARE(fakes->sound->played.last(), dir->path() + sound);
    const char* marks[] = {"", "imgTick1", "lblTick2", "imgTick3"};
    for (int k = 1; k <= 3; ++k) QCOMPARE(shown("compsamples", marks[k]), k == verdict);
}

// Twenty-one comment keys, each with its verdict and the exact opening of its text.
void WritingHelpTest::teacherComments() {
    const struct {
        int key, verdict;
        const char* opening;
    } table[] = {
        {11, 3, "This is just over the minimum length, including the postscript, and one gets the impression that the "
                "writer has only included it to bring the length up to the required number of words."},
        {12, 3, "Generally speaking, the register is appropriate and the letter sounds friendly."},
        {13, 1, "This answer is a few words longer than the official maximum but the writer has not used any "
                "unnecessary words."},
        {21, 3, "The length, about 160 words, is satisfactory for the examination."},
        {22, 2, "This answer is short but at least it follows the instructions."},
        {23, 1, "This is about the same length as Answer 1 but it is better in many ways."},
        {31, 2, "This answer is very simple and rather repetitive: 'When I was a child ... now ...'."},
        {32, 3, "The problem here is that there is very little information about changes in the writer's village."},
        {33, 1, "Simple but correct."},
        {41, 3, "It is not difficult to see the problem here."},
        {42, 1, "This answer covers a good selection of different types of music, as required by the instructions."},
        {43, 3, "This answer begins well but then wanders off the original subject."},
        {51, 1, "This answer is short and simple but it answers the question in a clear, balanced way."},
        {52, 3, "At the beginning it seems that the candidate has a clear preference but the second paragraph "
                "contradicts the first."},
        {53, 1, "The three alternatives are discussed and the writer's own opinion is clearly expressed."},
        {61, 3, "This answer is short (just over the minimum length) but this is not the main problem."},
        {62, 1, "This answer is only just over the minimum length but follows all the instructions."},
        {63, 3, "The style of this answer is more like narrative than a formal letter."},
        {71, 2, "Too much of the answer is taken up by the summary of the plot."},
        {72, 1, "A good answer."},
        {73, 3, "This is quite a good summary of the plot."},
    };
    // Indexed by verdict: a pass contains "pass.", a borderline contains "pass", and a fail
    // contains "It would not pass.".
    const char* endings[] = {"", "pass.", "pass", "It would not pass."};
    for (const auto& row : table) {
        const SampleComment c = SampleComments::comment(row.key);
        const QByteArray tag = QByteArray::number(row.key);
        QVERIFY2(c.verdict == row.verdict, tag);
        QVERIFY2(c.text.startsWith(QString::fromLatin1(row.opening)), tag);
        // Every comment is 200 to 850 characters long and ends with a full stop.
        QVERIFY2(c.text.size() >= 200 && c.text.size() <= 850, tag);
        QVERIFY2(c.text.endsWith(".") && c.text.contains(QLatin1String(endings[row.verdict])), tag);
        if (row.verdict == 1) QVERIFY2(c.text.endsWith("A good pass.") || c.text.endsWith("A bare pass."), tag);
        if (row.key == 71 || row.key == 72) QVERIFY2(c.text.contains("Boxer"), tag);
    }
    // Only some types have an example subject: 1 and 8 give an empty one.
    QCOMPARE(SampleComments::exampleSubject(1), QString());
    QCOMPARE(SampleComments::exampleSubject(8), QString());
    QVERIFY(SampleComments::exampleSubject(7).endsWith("(Your answer should be between 120 and 180 words.)"));
}

// Getcomment(8, 5) asks for key 85, which has no comment. It shows a placeholder naming the key,
// plays no sound, leaves Scoreband at 5 and shows no mark.
void WritingHelpTest::unknownKeyHasNoMarkAndNoSound() {
    openSamples(4, "rep");
    auto* screen = qobject_cast<compsamples*>(Screens::find("compsamples"));
    S.Samplegrade = 1;
    S.Scoreband = 5;
    const qsizetype played = fakes->sound->played.size();
    screen->Getcomment(8, 5);
    QCOMPARE(childAs<QTextEdit>("compsamples", "Text2")->toPlainText(), QString("Comment number 85"));
    QCOMPARE(fakes->sound->played.size(), played);
    QCOMPARE(S.Scoreband, 5);
    for (const char* m : {"imgTick1", "lblTick2", "imgTick3"}) QVERIFY(!shown("compsamples", m));
}

// A page that is not there, and one that is there but cannot be shown, on
// both help screens: a beep, a message that says which, and the screen stays
// usable.
void WritingHelpTest::pageNotShown_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("stem");
    QTest::addColumn<bool>("there");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("next");        // a topic whose page shows
    QTest::addColumn<QString>("nextPage");
    QTest::addColumn<QString>("nextCurrent");   // what the screen then says it shows
    const QString missing = QStringLiteral("ERROR - File not found"), refused = QStringLiteral("ERROR - File cannot be shown");
    QTest::newRow("writing help, missing") << "infocomp" << 25 << "helprep" << false << missing << "Label3" << "Page helpnar." << "Narrative";
    QTest::newRow("writing help, refused") << "infocomp" << 25 << "helprep" << true << refused << "Label3" << "Page helpnar." << "Narrative";
    QTest::newRow("general help, missing") << "info" << 2 << "helprcmc" << false << missing << "Label11" << "General page." << "General information";
    QTest::newRow("general help, refused") << "info" << 2 << "helprcmc" << true << refused << "Label11" << "General page." << "General information";
}

void WritingHelpTest::pageNotShown() {
    QFETCH(QString, screen);
    QFETCH(int, topic);
    QFETCH(QString, stem);
    QFETCH(bool, there);
    QFETCH(QString, message);
    QFETCH(QString, next);
    QFETCH(QString, nextPage);
    QFETCH(QString, nextCurrent);
    // Removed in both cases. For the general help's "helprcmc" there is no such file in the
    // fixture, so the removal changes nothing.
    QFile::remove(dir->path() + stem + ".rtf");
    // A line longer than any page may hold unbroken: the box refuses it.
    if (there) dir->write(stem + ".rtf", "{\\rtf1 " + QByteArray(LayoutCheck::kMaxUnbrokenChars + 1, 'x') + "}");
    writeStartValues(dir->path());
    S.Helptopic = topic;
    Screens::get(screen)->showModeless();
    // One beep, the page box shows the message instead of the page, and the page name still names
    // the failed stem.
    QCOMPARE(fakes->beeper->count, 1);
    QCOMPARE(page(screen), message);
    QCOMPARE(S.Helpname, stem);
    // Choosing another topic still works, so the failure does not lock the screen.
    click(child(screen, next));
    QVERIFY(page(screen).contains(nextPage));
    QCOMPARE(text(screen, "lblCurrent"), nextCurrent);
}

// A missing .txt twin and a failing printer must both give the printing error.
void WritingHelpTest::printFailures_data() {
    QTest::addColumn<bool>("twinMissing");
    QTest::addColumn<bool>("printerFails");
    QTest::newRow("no twin") << true << false;
    QTest::newRow("printer fails") << false << true;
}

void WritingHelpTest::printFailures() {
    QFETCH(bool, twinMissing);
    QFETCH(bool, printerFails);
    if (twinMissing) QFile::remove(dir->path() + "helpcomp.txt");
    fakes->printer->failing = printerFails;
    writeStartValues(dir->path());
    S.Helptopic = 21;
    Screens::get("infocomp")->showModeless();
    click(child("infocomp", "Printing"));
    QVERIFY(buttonsAtRest("infocomp"));
    QCOMPARE(fakes->beeper->count, 1);   // the error screen's own
    QVERIFY(screenVisible("infocomp"));
    QVERIFY(screenVisible("Error"));
    QCOMPARE(S.Errortext, QString("Printing error. You may need to reconfigure your printer."));
    click(child("Error", "imgContinue"));
    QVERIFY(!screenVisible("Error"));
    // A later print with the fault gone works.
    fakes->printer->failing = false;
    // With the fault gone, the same button prints fully to "end" and no second beep sounds.
    if (twinMissing) dir->write("helpcomp.txt", twin("Back again", ""));
    fakes->printer->events.clear();
    click(child("infocomp", "Printing"));
    QCOMPARE(fakes->beeper->count, 1);
    QCOMPARE(fakes->printer->events.last(), QString("end"));
}

// Which narrative sample is missing, and how many presses of Next it takes to reach it.
void WritingHelpTest::missingSample_data() {
    QTest::addColumn<int>("missing");
    QTest::addColumn<int>("nexts");   // how many times Next is pressed
    QTest::newRow("first sample at load") << 1 << 0;
    QTest::newRow("second sample on Next") << 2 << 1;
    QTest::newRow("third sample on Next") << 3 << 2;
}

void WritingHelpTest::missingSample() {
    QFETCH(int, missing);
    QFETCH(int, nexts);
    QFile::remove(dir->path() + QString("Samplenar%1.rtf").arg(missing));
    openSamples(2, "nar");
    for (int k = 0; k < nexts; ++k) {
        // No beep may sound before the missing sample is reached.
        QCOMPARE(fakes->beeper->count, 0);
        click(child("compsamples", "Following"));
    }
    QCOMPARE(fakes->beeper->count, 1);
    QCOMPARE(page("compsamples", "rtfTitle"), QString("ERROR - No file"));
    // Stepping and grading controls are hidden, while their captions and Quit stay, so the screen
    // can still be closed.
    for (const char* hidden : {"Previous", "Following", "lblPass", "lblBorder", "lblFail", "lblClick"})
        QVERIFY2(!shown("compsamples", hidden), hidden);
    for (const char* kept : {"lblPrevious", "lblFollowing", "Quit", "lblQuit"}) QVERIFY2(shown("compsamples", kept), kept);
    QVERIFY(!shown("compsamples", "Text2"));
    click(child("compsamples", "Quit"));
    QVERIFY(!Screens::find("compsamples"));
}

// Opening the samples must leave Paper at 1. The letter samples come from "letasample.rtf" and
// "Sampleleta1" to "Sampleleta3".
void WritingHelpTest::paperLeftAlone() {
    // Reached through the general help during a Reading test.
    writeStartValues(dir->path());
    S.Paper = 1;
    chooseType(1, "leta");
    dir->write("letasample.rtf", rtf("The example letter task."));
    for (int n = 1; n <= 3; ++n) dir->write(QString("Sampleleta%1.rtf").arg(n), rtf("A letter."));
    S.Samplesmode = true;
    Screens::get("compsamples")->showModeless();
    QCOMPARE(S.Paper, 1);
    QCOMPARE(text("compsamples", "lblHead2"), QString("TRANSACTIONAL LETTER"));
    QVERIFY(page("compsamples", "rtfTitle").contains("The example letter task."));
    QCOMPARE(fakes->beeper->count, 0);
}

// Four rows: practice or a test's help, each with the samples screen minimised or lying behind the
// menu.
static void leftOpenCases() {
    QTest::addColumn<bool>("test");
    QTest::addColumn<QString>("how");
    for (bool test : {false, true})
        for (const char* how : {"minimised", "behind"})
            QTest::addRow("%s, %s", test ? "from a test's help" : "practice", how) << test << QString(how);
}

void WritingHelpTest::anotherTypeLoadsTheSamplesAfresh_data() { leftOpenCases(); }

// Another type chosen in the samples menu while the samples of one type are
// still open: heading, subject, samples, grades and comments all belong to
// the type chosen last.
void WritingHelpTest::anotherTypeLoadsTheSamplesAfresh() {
    QFETCH(bool, test);
    QFETCH(QString, how);
    gradeTwoReportSamples(test);
    leaveSamples(how);

    // Choosing discussion brings the open samples screen forward and reloads it for the new type.
    click(child("compoptionsample", "lbldis"));
    QVERIFY(inFront("compsamples"));
    QCOMPARE(text("compsamples", "lblHead2"), QString("DISCUSSION"));
    QVERIFY(page("compsamples", "rtfTitle").startsWith("In your opinion which is the best way to travel"));
    QVERIFY(page("compsamples", "rtfSample").contains("Discussion sample 1."));
    // Nothing of the Report grading is left.
    QVERIFY(!shown("compsamples", "Text2"));
    for (const char* m : {"imgTick1", "lblTick2", "imgTick3"}) QVERIFY2(!shown("compsamples", m), m);
    for (const char* g : {"lblPass", "lblBorder", "lblFail"}) {
        QVERIFY2(!lit("compsamples", g), g);
        QVERIFY2(!child("compsamples", g)->font().underline(), g);
    }

    click(child("compsamples", "Following"));
    QVERIFY(page("compsamples", "rtfSample").contains("Discussion sample 2."));
    // Discussion sample 2 carries comment 52, verdict fail, so grading it pass gives band 7.
    click(child("compsamples", "lblPass"));
    QVERIFY(childAs<QTextEdit>("compsamples", "Text2")->toPlainText().startsWith("At the beginning it seems"));
    QVERIFY(fakes->sound->played.last().endsWith("ohdear.wav"));   // a fail graded Clear pass
    click(child("compsamples", "Previous"));
    QVERIFY(page("compsamples", "rtfSample").contains("Discussion sample 1."));
    QCOMPARE(text("compsamples", "lblHead2"), QString("DISCUSSION"));
    QVERIFY(page("compsamples", "rtfTitle").startsWith("In your opinion"));
}

void WritingHelpTest::sameTypeOnlyBringsThemForward_data() { leftOpenCases(); }

// Choosing the same type again must reuse the very same screen. The QPointer turns null if that
// screen is destroyed, so the comparison would then fail.
void WritingHelpTest::sameTypeOnlyBringsThemForward() {
    QFETCH(bool, test);
    QFETCH(QString, how);
    gradeTwoReportSamples(test);
    QPointer<Screen> samples = Screens::find("compsamples");
    leaveSamples(how);
    const qsizetype sounds = fakes->sound->played.size();

    click(child("compoptionsample", "lblrep"));
    QCOMPARE(Screens::find("compsamples"), samples.data());
    QVERIFY(inFront("compsamples"));
    // As it was left: sample 2, graded, with its comment.
    QVERIFY(page("compsamples", "rtfSample").contains("Report sample 2."));
    QVERIFY(shown("compsamples", "Text2"));
    QVERIFY(lit("compsamples", "lblFail"));
    QCOMPARE(fakes->sound->played.size(), sounds);
}

// Screens opened meanwhile change the shared type and record number (a
// letter topic, a section of a test): the samples screen left open still
// steps, grades and comments on its own type.
void WritingHelpTest::samplesLeftOpenKeepTheirType() {
    gradeTwoReportSamples(true);
    // These changes stand for other screens rewriting the shared type and record number.
    chooseType(1, "leta");
    S.Recno = 3;

    click(child("compsamples", "Previous"));
    QVERIFY(page("compsamples", "rtfSample").contains("Report sample 1."));
    QVERIFY(page("compsamples", "rtfTitle").startsWith("Some students from another country"));
    QCOMPARE(text("compsamples", "lblHead2"), QString("REPORT"));
    // Stepping sets Recno from the samples screen's own position: 1, then 2.
    QCOMPARE(S.Recno, 1);
    click(child("compsamples", "Following"));
    QVERIFY(page("compsamples", "rtfSample").contains("Report sample 2."));
    QCOMPARE(S.Recno, 2);
    // Comment 42 has verdict pass, so a pass grade gives band 2 and plays "happychime.wav".
    click(child("compsamples", "lblPass"));
    QVERIFY(childAs<QTextEdit>("compsamples", "Text2")->toPlainText().startsWith(
        "This answer covers a good selection of different types of music"));
    QVERIFY(shown("compsamples", "imgTick1"));
    QVERIFY(fakes->sound->played.last().endsWith("happychime.wav"));
    QCOMPARE(fakes->beeper->count, 0);
}

// Runs every private slot of the help test class as a test.
QTEST_MAIN(WritingHelpTest)
#include "tst_writinghelp.moc"
