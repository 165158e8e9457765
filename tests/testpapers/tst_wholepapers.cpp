// Whole test papers taken through the real menus from start-up, in a folder of
// their own: every section opened, answered (some answers right, some wrong),
// left, opened again; then the paper's score on the section menu and each
// section's review. Also the MC Cloze gap whose answer changes between two
// exits: the review shows the marks of the last exit.
#include "../reading/SectionsFixture.h"
#include "../useofenglish_text/UeFixture.h"
#include "core/Colors.h"
#include "core/Intro.h"
#include "core/startup.h"
#include "testpapers/Examscore.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {
QColor textColor(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
QString text(const QString& screen, const QString& name) {
    if (auto* l = childAs<QLabel>(screen, name)) return l->text();
    if (auto* e = childAs<QLineEdit>(screen, name)) return e->text();
    return QStringLiteral("<no %1>").arg(name);
}
bool shown(const QString& screen, const QString& name) {
    QWidget* w = child(screen, name);
    return w && w->isVisible();
}
QList<int> ticks() {
    QList<int> t;
    for (int k = 1; k <= 5; ++k)
        if (shown("Examsection", QStringLiteral("imgDone%1").arg(k))) t << k;
    return t;
}
// The section label stays white and bold: the last section opened.
bool lit(const QString& name) {
    QWidget* w = child("Examsection", name);
    return w && textColor(w) == QColor(Qt::white) && w->font().bold();
}
QLineEdit* box(const QString& screen, const QString& name) { return childAs<QLineEdit>(screen, name); }

// Types each non-empty entry into the box of that name.
void typeAll(const QString& screen, const QMap<QString, QString>& answers) {
    for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
        QLineEdit* b = box(screen, it.key());
        QVERIFY2(b, qPrintable(it.key()));
        QVERIFY2(b->isEnabled() && b->isVisible(), qPrintable(it.key()));
        b->clear();
        if (!it.value().isEmpty()) typeInto(b, it.value());
        QCOMPARE(b->text(), it.value());
    }
}

const QColor red(255, 0, 0);
QColor windowText() { return QApplication::palette().color(QPalette::WindowText); }

// Key letters lblAnswer1.. of a reviewed Reading screen: their texts, which
// are shown, and which are drawn as wrong.
struct KeyDisplay {
    QString letters;   // shown letters, in row order
    QString wrong;     // "x" under each wrong row, "." under each right one
};
KeyDisplay keyDisplay(const QString& screen) {
    KeyDisplay d;
    for (int k = 1; k <= 7; ++k) {
        QWidget* w = child(screen, QStringLiteral("lblAnswer%1").arg(k));
        if (!w || !w->isVisible()) continue;
        d.letters += text(screen, QStringLiteral("lblAnswer%1").arg(k));
        d.wrong += textColor(w) == red ? QLatin1Char('x') : textColor(w) == windowText() ? QLatin1Char('.')
                                                                                         : QLatin1Char('?');
    }
    return d;
}
}   // namespace

class tst_wholepapers : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fakes = &session.begin();
    }
    void cleanup() {
        session.end();
    }

    void clozeReviewShowsTheLastExit();
    void readingPaperFromStartUp();

private:
    void chooseTest(int paper, int test) {
        chooseTestPaper(paper, test);
        QVERIFY(screenVisible("Examsection"));
    }
    // Opens section k from the section menu; the menu goes, the screen shows.
    void openSection(int k, const QString& screen) {
        click(child("Examsection", QStringLiteral("Label%1").arg(k)));
        QVERIFY2(!Screens::find("Error"), qPrintable(text("Error", "Label1")));
        QVERIFY(!Screens::find("Examsection"));
        QVERIFY(screenVisible(screen));
        QCOMPARE(text(screen, "lblExid"), QStringLiteral("TEST 1"));
    }
    void leave(const QString& screen) {
        click(child(screen, "Quit"));
        QVERIFY(!Screens::find(screen));
        QVERIFY(screenVisible("Examsection"));
    }
    Fakes* fakes = nullptr;
    TrainerSession session;
};

void tst_wholepapers::clozeReviewShowsTheLastExit() {
    using uefixture::choose;
    using uefixture::UeData;
    UeData data("pracueca.dat", {uefixture::clozeRecord("x01", "uecax01")});
    startTrainerIn(data.path());
    chooseTest(3, 1);

    // First visit: gap 1 right, gap 2 right, gap 3 wrong.
    openSection(1, "ueca");
    choose("ueca", 1, "went");
    choose("ueca", 2, "a lot");
    choose("ueca", 3, "w3a");
    leave("ueca");
    QCOMPARE(S.Scoreueca, 2);
    QVERIFY(S.Markueca[1] && S.Markueca[2] && !S.Markueca[3]);

    // Second visit: the choices are back; gap 1 turns wrong, gap 3 right.
    openSection(1, "ueca");
    auto* c1 = childAs<QComboBox>("ueca", "Combo1");
    auto* c2 = childAs<QComboBox>("ueca", "Combo2");
    QCOMPARE(c1->currentText(), QStringLiteral("went"));
    QCOMPARE(c2->currentText(), QStringLiteral("a lot"));
    choose("ueca", 1, "gone");
    choose("ueca", 3, "key3");
    leave("ueca");
    QCOMPARE(S.Scoreueca, 2);
    QVERIFY(!S.Markueca[1] && S.Markueca[2] && S.Markueca[3]);
    QCOMPARE(ticks(), QList<int>{1});

    // The paper's score: MC Cloze alone, 2 of 15.
    click(child("Examsection", "Check"));
    QCOMPARE(text("Examsection", "Label1"), QStringLiteral("MC Cloze: 2 out of 15"));
    QCOMPARE(text("Examsection", "Label2"), QStringLiteral("Open Cloze: Not done"));
    QCOMPARE(text("Examsection", "lblScore"), QStringLiteral("Score for sections done: 13%"));
    QCOMPARE(text("Examsection", "lblComment"), QStringLiteral("What happened?"));

    // Review: gap 1, right at the first exit, shows wrong; gap 3 shows right.
    openSection(1, "ueca");
    QCOMPARE(text("ueca", "lblScore"), QStringLiteral("Score: 2 out of 15"));
    c1 = childAs<QComboBox>("ueca", "Combo1");
    QCOMPARE(c1->currentText(), QStringLiteral("gone"));
    QCOMPARE(text("ueca", "Text1"), QStringLiteral("went"));
    QVERIFY(shown("ueca", "Text1"));
    QCOMPARE(uefixture::visibleOf("ueca", "Image", 1, 15), QStringLiteral("1 4 5 6 7 8 9 10 11 12 13 14 15"));
    // A choice in the review stores nothing, and leaving does not mark again.
    choose("ueca", 1, "went");
    leave("ueca");
    QCOMPARE(S.Ansueca[1], QStringLiteral("gone"));
    QCOMPARE(S.Scoreueca, 2);
    QVERIFY(!S.Markueca[1] && S.Markueca[3]);
    QVERIFY(ticks().isEmpty());
    QCOMPARE(fakes->beeper->count, 0);
}

void tst_wholepapers::readingPaperFromStartUp() {
    using namespace sectionsfixture;
    FixtureDir dir;
    // Headings: five headings, the fifth an extra one; four sections.
    writeHeadings(dir, {{"101", numberedHeadings(4), ""}, {"x01", numberedHeadings(5), "*"}});
    // Multiple choice: five questions, the key in lower case; a look-alike key first.
    writeRecords(dir, "pracrcmc.dat",
                 {{{"Id", "X01"}, {"Textfile", "rcmctext"}, {"Line1", "rcmcquest"}, {"Key", "AAAAAAA"}},
                  {{"Id", "x01"}, {"Textfile", "rcmctext"}, {"Line1", "rcmcquest"}, {"Key", "bdacb"}}});
    writeText(dir, "rcmctext", "The multiple choice text.");
    dir.write("rcmcquest.rtf", rtf("Questions", "1 Which? A one B two C three D four"));
    // Text reconstruction: four gaps and an extra section; only the first x01 counts.
    writeReconstructions(dir, {{"x01", "CAEB*"}, {"x01", "ABCDEFG"}});
    // Matching: nine statements; statement 2 has two letters, statement 4 three.
    writeMatchings(dir, {{"x01", 9, "121311111", "ABCDABEABCDE"}});

    startTrainerIn(dir.path());
    chooseTest(1, 1);
    // Headings in the order 2 5 4 3 1 in this test, 5 4 3 2 1 in the next one.
    auto random = installScriptedRandom({row(1), row(12)});
    QVERIFY(ticks().isEmpty());

    // Headings. Listed A. H2, B. H5, C. H4, D. H3, E. H1: sections 1..4 are E, A, D, C.
    openSection(1, "rche");
    QCOMPARE(random->draws, 1);
    QCOMPARE(text("rche", "alabel"), QStringLiteral("A. H2"));
    QCOMPARE(text("rche", "blabel"), QStringLiteral("B. H5"));
    QCOMPARE(text("rche", "elabel"), QStringLiteral("E. H1"));
    QVERIFY(!shown("rche", "Text5"));
    QVERIFY(!shown("rche", "Help") && !shown("rche", "Check") && shown("rche", "imgTime"));
    typeAll("rche", {{"Text1", "e"}, {"Text2", "A"}, {"Text3", "C"}});
    leave("rche");
    QCOMPARE(ticks(), QList<int>{1});
    QCOMPARE(S.Scorerche, 2);
    QCOMPARE(S.Maxrche, 4);
    QCOMPARE(S.Ansrche[1], QStringLiteral("e"));   // kept as typed
    QVERIFY(!S.Newrche);
    fakes->lastTick->fire();

    // Multiple choice: B D A C B; a blank typed in box 5 is an answer, and wrong.
    openSection(2, "rcmc");
    QVERIFY(shown("rcmc", "Text5") && !shown("rcmc", "Text6"));
    typeAll("rcmc", {{"Text1", "b"}, {"Text2", "d"}, {"Text3", "x"}, {"Text4", "c"}, {"Text5", " "}});
    leave("rcmc");
    QCOMPARE(ticks(), (QList<int>{1, 2}));
    QCOMPARE(S.Scorercmc, 3);
    QCOMPARE(S.Maxrcmc, 5);
    QCOMPARE(S.Ansrcmc[5], QStringLiteral(" "));
    QVERIFY(S.Markrcmc[1] && S.Markrcmc[2] && !S.Markrcmc[3] && S.Markrcmc[4] && !S.Markrcmc[5]);

    // Text reconstruction: C A E B, all right.
    openSection(3, "rcre");
    QVERIFY(text("rcre", "lblInstruction").endsWith("There is one extra section which you do not need."));
    QVERIFY(shown("rcre", "Text4") && !shown("rcre", "Text5"));
    typeAll("rcre", {{"Text1", "c"}, {"Text2", "a"}, {"Text3", "e"}, {"Text4", "b"}});
    leave("rcre");
    QCOMPARE(S.Scorercre, 4);
    QCOMPARE(S.Maxrcre, 4);
    fakes->lastTick->fire();

    // Matching: A | B C | D | A B E | A | B | C | D | E.
    openSection(4, "rcma");
    QVERIFY(shown("rcma", "Text2b") && !shown("rcma", "Text2c") && shown("rcma", "Text4c"));
    QVERIFY(shown("rcma", "Label9") && !shown("rcma", "Label10"));
    typeAll("rcma", {{"Text1a", "a"},
                     {"Text2a", "b"}, {"Text2b", "c"},        // read c then b: both letters, two marks
                     {"Text3a", "x"},
                     {"Text4a", "a"}, {"Text4b", "e"}, {"Text4c", "e"},   // E E A: two of three
                     {"Text5a", "a"}, {"Text6a", "b"}, {"Text7a", "c"}, {"Text8a", "d"}});
    leave("rcma");
    QCOMPARE(ticks(), (QList<int>{1, 2, 3, 4}));
    QVERIFY(lit("Label4"));
    QCOMPARE(S.Scorercma, 9);
    QCOMPARE(S.Maxrcma, 12);
    QCOMPARE(S.Ansrcma[2], QStringLiteral("cb"));
    QCOMPARE(S.Ansrcma[4], QStringLiteral("eea"));
    QVERIFY(!S.Newrcma);

    // Back to the headings: same order, the answers back; box 3 mended.
    openSection(1, "rche");
    QCOMPARE(random->draws, 1);
    QCOMPARE(text("rche", "alabel"), QStringLiteral("A. H2"));
    QCOMPARE(text("rche", "Text1"), QStringLiteral("e"));
    QCOMPARE(text("rche", "Text3"), QStringLiteral("C"));
    typeAll("rche", {{"Text3", "d"}});
    leave("rche");
    QCOMPARE(S.Scorerche, 3);
    // And to the matching: the boxes come back as they were left.
    openSection(4, "rcma");
    QCOMPARE(text("rcma", "Text2b"), QStringLiteral("c"));
    QCOMPARE(text("rcma", "Text4c"), QStringLiteral("e"));
    QCOMPARE(text("rcma", "Text9a"), QString());
    leave("rcma");
    QCOMPARE(S.Scorercma, 9);
    for (int n = 0; n < 2; ++n) fakes->lastTick->fire();
    QCOMPARE(S.Spent, 4);
    QVERIFY(lit("Label4"));

    // The paper's score: 2 x (3 + 3 + 4) + 9 = 29 of 2 x (4 + 5 + 4) + 12 = 38, 76 %.
    const int sounds = fakes->sound->played.size();
    click(child("Examsection", "Check"));
    QCOMPARE(text("Examsection", "Label1"), QStringLiteral("Headings: 3 out of 4"));
    QCOMPARE(text("Examsection", "Label2"), QStringLiteral("Multiple choice: 3 out of 5"));
    QCOMPARE(text("Examsection", "Label3"), QStringLiteral("Text reconstruction: 4 out of 4"));
    QCOMPARE(text("Examsection", "Label4"), QStringLiteral("Matching: 9 out of 12"));
    QVERIFY(!shown("Examsection", "Label5"));
    QCOMPARE(text("Examsection", "lblScore"), QStringLiteral("Final score: 76%"));
    QCOMPARE(text("Examsection", "lblComment"), QStringLiteral("A good pass"));
    QCOMPARE(fakes->sound->played.mid(sounds), QStringList{dir.path() + "happychime.wav"});
    QCOMPARE(text("Examsection", "lblYourtime"), QStringLiteral("Your time: 4'"));
    QCOMPARE(text("Examsection", "lblTargettime"), QStringLiteral("Target time: 75'"));
    QVERIFY(S.Alldone);
    QVERIFY(S.Sectiondone[1] && S.Sectiondone[2] && S.Sectiondone[3] && S.Sectiondone[4] && !S.Sectiondone[5]);
    QCOMPARE(S.Finalscore, 76);
    fakes->lastTick->fire();
    QCOMPARE(S.Spent, 4);

    // Reviews: each section shows the kept answers, closed, with the key and
    // the marks of its last exit; leaving it marks again and changes nothing.
    struct Review {
        int section;
        QString screen;
        QString answers, letters, wrong, score;
    };
    const QList<Review> reviews = {{1, "rche", "e|A|d|", "EADC", "...x", "Score: 3 out of 4"},
                                   {2, "rcmc", "b|d|x|c| ", "BDACB", "..x.x", "Score: 3 out of 5"},
                                   {3, "rcre", "c|a|e|b", "CAEB", "....", "Score: 4 out of 4"}};
    for (const Review& r : reviews) {
        openSection(r.section, r.screen);
        QStringList answers;
        for (int k = 1; k <= 7; ++k) {
            QLineEdit* b = box(r.screen, QStringLiteral("Text%1").arg(k));
            if (!b->isVisible()) continue;
            QVERIFY2(!b->isEnabled(), qPrintable(r.screen));
            answers << b->text();
        }
        QCOMPARE(answers.join('|'), r.answers);
        const KeyDisplay d = keyDisplay(r.screen);
        QCOMPARE(d.letters, r.letters);
        QCOMPARE(d.wrong, r.wrong);
        QCOMPARE(text(r.screen, "lblScore"), r.score);
        leave(r.screen);
        QVERIFY(ticks().isEmpty());
    }
    openSection(4, "rcma");
    QVERIFY(!box("rcma", "Text1a")->isEnabled());
    QCOMPARE(text("rcma", "Text2b"), QStringLiteral("c"));
    QVERIFY(shown("rcma", "Label26"));
    QCOMPARE(text("rcma", "lblScore"), QStringLiteral("Score: 9 out of 12"));
    const QColor right = bgrColor(0xDEBFA9), wrong = bgrColor(0x153DF9);
    const QList<std::pair<QString, QColor>> letters = {{"lbl1a", right}, {"lbl2a", right}, {"lbl2b", right},
                                                       {"lbl3a", wrong}, {"lbl4a", right}, {"lbl4b", wrong},
                                                       {"lbl4c", right}, {"lbl8a", right}, {"lbl9a", wrong}};
    for (const auto& [name, colour] : letters) {
        QVERIFY2(shown("rcma", name), qPrintable(name));
        QVERIFY2(textColor(child("rcma", name)) == colour, qPrintable(name));
    }
    QCOMPARE(text("rcma", "lbl4c"), QStringLiteral("E"));
    QVERIFY(!shown("rcma", "lbl1b") && !shown("rcma", "lbl10a"));
    QCOMPARE(S.Ansrcma[2], QStringLiteral("CB"));   // compared in capitals; Exit stores the boxes again
    leave("rcma");
    QCOMPARE(S.Ansrcma[2], QStringLiteral("cb"));

    // The scores stand as they were, and the results are not computed again.
    QCOMPARE(S.Scorerche, 3);
    QCOMPARE(S.Scorercmc, 3);
    QCOMPARE(S.Scorercre, 4);
    QCOMPARE(S.Scorercma, 9);
    QVERIFY(S.Markrcma[2] && !S.Markrcma[3] && !S.Markrcma[4] && S.Markrcma[8] && !S.Markrcma[9]);
    QCOMPARE(textColor(child("Examsection", "Label4")), QColor(Qt::white));
    QCOMPARE(text("Examsection", "Label4"), QStringLiteral("Matching: 9 out of 12"));
    QCOMPARE(text("Examsection", "lblScore"), QStringLiteral("Final score: 76%"));
    QCOMPARE(text("Examsection", "lblComment"), QStringLiteral("A good pass"));   // the reviews' marking leaves it
    QCOMPARE(fakes->sound->played.size(), sounds + 1);
    QCOMPARE(random->draws, 1);

    // Leaving the test and taking it again starts afresh: the headings are
    // shuffled anew and the matching boxes are empty.
    click(child("Examsection", "Quit"));
    click(child("Examexit", "imgQuit"));
    QVERIFY(screenVisible("Examnumber"));
    click(child("Examnumber", "Label1"));
    QVERIFY(ticks().isEmpty());
    openSection(1, "rche");
    QCOMPARE(random->draws, 2);
    QCOMPARE(text("rche", "alabel"), QStringLiteral("A. H5"));
    QCOMPARE(text("rche", "Text1"), QString());
    QVERIFY(box("rche", "Text1")->isEnabled() && !shown("rche", "lblAnswer1"));
    leave("rche");
    openSection(4, "rcma");
    for (const char* name : {"Text1a", "Text2b", "Text4c"}) {
        QVERIFY2(text("rcma", name).isEmpty(), name);
        QVERIFY2(box("rcma", name)->isEnabled(), name);
    }
    QVERIFY(!shown("rcma", "Label26") && !shown("rcma", "lblScore"));
    leave("rcma");
    QCOMPARE(S.Scorercma, 0);
    QCOMPARE(ticks(), (QList<int>{1, 4}));
    QCOMPARE(fakes->beeper->count, 0);
    QCOMPARE(random->overdraws, 0);
}

QTEST_MAIN(tst_wholepapers)
#include "tst_wholepapers.moc"
