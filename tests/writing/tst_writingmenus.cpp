// The composition-type menus and the letter topics: the road in from the
// main menu, the label looks, the samples flavour, and the scan of the
// writing file for a type's records.
#include "WritingFixture.h"
#include "core/Colors.h"
#include "core/Intro.h"
#include "core/MenuLabel.h"
#include "core/startup.h"
#include "writing/compoption.h"
#include "writing/letatitles.h"

#include <QDir>
#include <QPointer>
#include <QLabel>
#include <QTest>

using namespace writingfixture;

namespace {
// Each test asserts that an unchosen type label has this colour and is not bold.
const QColor normalLabel(0x76, 0xa3, 0xe7);   // Color6, 0xE7A376 blue byte first
const QColor white(255, 255, 255);
const QColor overColour(0xa9, 0xbf, 0xde);    // Color3

// These read the colour a QLabel draws its text in (the WindowText role of the widget's palette)
// and the boldness of the widget's own font, so the checks follow the look the screen set on the
// label.
QColor colour(QWidget* w) { return w->palette().color(QPalette::WindowText); }
bool bold(QWidget* w) { return w->font().bold(); }
// Returns "<missing>" when the named label is not found as a QLabel, so a failing QCOMPARE prints
// that word instead of dereferencing null.
QString text(const QString& screen, const QString& name) {
    auto* l = childAs<QLabel>(screen, name);
    return l ? l->text() : QStringLiteral("<missing>");
}
// The type labels run in the order the captions are checked below: Transactional letter first,
// Prescribed texts last.
const QStringList typeLabels = {"lblleta", "lblnar", "lblart", "lblrep", "lbldis", "lblletb", "lblbook"};
}

class WritingMenusTest : public QObject {
    Q_OBJECT
private slots:
    // Keeps the starting directory, because each test moves into its own data folder, and sets a
    // quit handler that does nothing; cleanupTestCase undoes both.
    void initTestCase() {
        startDir = QDir::currentPath();
        Intro::setQuitHandler([] {});
    }
    void cleanupTestCase() {
        QDir::setCurrent(startDir);
        Intro::setQuitHandler(nullptr);
    }
    // Fresh fakes come from resetAll before every test, so beeper counts start over; standIn is
    // called for the two screens the samples tests open.
    void init() {
        fakes = &resetAll();
        standIn("compsamples");
        standIn("infocomp");
    }
    // Each test makes a temporary WritingData folder current, so the directory is restored before
    // that folder goes away.
    void cleanup() { QDir::setCurrent(startDir); }

    void fromTheMainMenu();
    void writingAgainStartsWithNoType_data();
    void writingAgainStartsWithNoType();
    void hoverThenClick();
    void samplesFlavour();
    void samplesModeLeadsToSamples();
    void topicScan_data();
    void topicScan();
    void eleventhTopicStopsTheScan();
    void levelLeftFromBefore();
    void topicPastTheLastLetter();

private:
    Fakes* fakes = nullptr;
    QString startDir;
};

void WritingMenusTest::fromTheMainMenu() {
    // Only the article record matters later: its title "Article one" is what seecomptitle shows
    // once Article is chosen.
    WritingData data({{"nar", "N1", ""}, {"art", "Article one", "note"}});
    QDir::setCurrent(data.path());
    startSystem();
    click(child("Intro", "lblPrac"));
    click(child("Practype", "lblComp"));
    QVERIFY(screenVisible("compoption"));
    QCOMPARE(text("compoption", "lblInstruct"), QStringLiteral("SELECT THE TYPE OF COMPOSITION"));
    QCOMPARE(text("compoption", "lblQuit"), QStringLiteral("Back"));
    QStringList captions;
    // Before any choice, every type label must be normal: normalLabel colour and not bold.
    for (const QString& name : typeLabels) {
        QWidget* l = child("compoption", name);
        captions << text("compoption", name);
        QCOMPARE(colour(l), normalLabel);
        QVERIFY(!bold(l));
    }
    QCOMPARE(captions, (QStringList{"Transactional letter", "Narrative", "Article", "Report", "Discussion",
                                    "Other Letters", "Prescribed texts"}));

    // Article is the third label, so Comptask becomes 3 and Helptopic 24; the label turns white
    // and bold and seecomptitle opens on the first "art" record.
    click(child("compoption", "lblart"));
    QCOMPARE(colour(child("compoption", "lblart")), white);
    QVERIFY(bold(child("compoption", "lblart")));
    QVERIFY(screenVisible("seecomptitle"));
    QCOMPARE(S.Comptask, 3);
    QCOMPARE(S.Comptype, QStringLiteral("art"));
    QCOMPARE(S.Helptopic, 24);
    QCOMPARE(text("seecomptitle", "Label1"), QStringLiteral("Article one"));

    // Quit on each screen destroys it, since find returns null, and Back from the type menu
    // returns to Practype.
    click(child("seecomptitle", "Quit"));
    QVERIFY(!Screens::find("seecomptitle"));
    click(child("compoption", "Quit"));
    QVERIFY(!Screens::find("compoption"));
    QVERIFY(screenVisible("Practype"));
    click(child("Practype", "lblComp"));
    // The type chosen last keeps its created look; the others are normal.
    QCOMPARE(colour(child("compoption", "lblart")), white);
    QVERIFY(!bold(child("compoption", "lblart")));
    QCOMPARE(colour(child("compoption", "lblnar")), normalLabel);
    // Coming back through Practype clears Comptype, although lblart still looks white.
    QVERIFY(S.Comptype.isEmpty());
}

// Rows differ only in whether the type menu is closed before Writing is picked again or is left
// open behind seecomptitle.
void WritingMenusTest::writingAgainStartsWithNoType_data() {
    QTest::addColumn<bool>("menuOpen");
    QTest::newRow("menu closed meanwhile") << false;
    QTest::newRow("menu still open") << true;
}

// Writing picked again in the type menu after a composition type was chosen:
// no type is chosen any more. An open menu only comes to the front, as it
// was, and the screens opened from it keep their own type.
void WritingMenusTest::writingAgainStartsWithNoType() {
    QFETCH(bool, menuOpen);
    WritingData data({{"art", "Article one", "note"}});
    QDir::setCurrent(data.path());
    startSystem();
    click(child("Intro", "lblPrac"));
    click(child("Practype", "lblComp"));
    // A QPointer becomes null if the menu is deleted, so the comparison below can tell a reused
    // menu from a new one.
    QPointer<Screen> menu = Screens::find("compoption");
    click(child("compoption", "lblart"));
    QCOMPARE(S.Comptask, 3);
    if (!menuOpen) {
        click(child("seecomptitle", "Quit"));
        click(child("compoption", "Quit"));
    }

    click(child("Practype", "lblComp"));
    QCOMPARE(S.Comptask, 0);
    QVERIFY(screenVisible("compoption"));
    // With the menu closed there is nothing more to compare; the rest checks that the open menu
    // came forward unchanged.
    if (!menuOpen) return;
    QCOMPARE(Screens::find("compoption"), menu.data());
    QCOMPARE(colour(child("compoption", "lblart")), white);
    QVERIFY(bold(child("compoption", "lblart")));
    // Comptask is now 0, yet seecomptitle still opens writethecomp headed ARTICLE with "Article
    // one", because it keeps the type it was opened for.
    click(child("seecomptitle", "Writenow"));
    QVERIFY(screenVisible("writethecomp"));
    QCOMPARE(text("writethecomp", "lblHead3"), QStringLiteral("ARTICLE"));
    QCOMPARE(text("writethecomp", "Label2"), QStringLiteral("Article one"));
}

void WritingMenusTest::hoverThenClick() {
    WritingData data({{"leta", "L", ""}});
    enterWriting(data.path());
    auto* menu = static_cast<compoption*>(Screens::get("compoption"));
    menu->showModeless();
    // Hovering lights a label with overColour and bold; a click turns it white. Moving on leaves
    // the clicked label white and bold, and untouched labels stay normal.
    hover(child("compoption", "lblrep"));
    QCOMPARE(colour(child("compoption", "lblrep")), overColour);
    QVERIFY(bold(child("compoption", "lblrep")));
    click(child("compoption", "lblrep"));
    QCOMPARE(colour(child("compoption", "lblrep")), white);
    hover(child("compoption", "lbldis"));
    QCOMPARE(colour(child("compoption", "lbldis")), overColour);
    QCOMPARE(colour(child("compoption", "lblrep")), white);
    QVERIFY(bold(child("compoption", "lblrep")));
    QCOMPARE(colour(child("compoption", "lblnar")), normalLabel);

    // The letter leads to the topics, which stay open when shown again.
    click(child("compoption", "lblleta"));
    QVERIFY(screenVisible("letatitles"));
    Screen* topics = Screens::find("letatitles");
    // A second click on the letter label must not build another letatitles: the same object is
    // found.
    click(child("compoption", "lblleta"));
    QCOMPARE(Screens::find("letatitles"), topics);
}

void WritingMenusTest::samplesFlavour() {
    WritingData data({});
    enterWriting(data.path());
    S.Paper = 1;   // a Reading test whose help led here
    S.Comptask = 4;
    S.Comptype = "rep";
    S.Samplesmode = true;
    S.Studentname = "kept";
    // The samples flavour keeps its own object name, shows SAMPLES and a Close caption, and leaves
    // Paper, Comptype and Studentname as they were.
    Screen* menu = Screens::get("compoptionsample");
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("compoptionsample"));
    menu->showModeless();
    QCOMPARE(text("compoptionsample", "lblHead1"), QStringLiteral("WRITING"));
    QCOMPARE(text("compoptionsample", "lblHead2"), QStringLiteral("SAMPLES"));
    QCOMPARE(text("compoptionsample", "lblQuit"), QStringLiteral("Close"));
    QCOMPARE(S.Paper, 1);
    QCOMPARE(S.Comptype, QStringLiteral("rep"));
    QCOMPARE(S.Studentname, QStringLiteral("kept"));
    QVERIFY(!child("compoptionsample", "Image1"));
    QCOMPARE(colour(child("compoptionsample", "lblrep")), white);   // the last type chosen is lit
    QVERIFY(bold(child("compoptionsample", "lblrep")));

    // Other Letters is the sixth label, giving Comptask 6 and Helptopic 27; here it opens
    // compsamples rather than a topic list.
    click(child("compoptionsample", "lblletb"));
    QVERIFY(screenVisible("compsamples"));
    QCOMPARE(S.Comptask, 6);
    QCOMPARE(S.Helptopic, 27);
    // Closing the samples menu ends samples mode and destroys the screen.
    click(child("compoptionsample", "Quit"));
    QVERIFY(!S.Samplesmode);
    QVERIFY(!Screens::find("compoptionsample"));
}

void WritingMenusTest::samplesModeLeadsToSamples() {
    WritingData data({{"leta", "L", ""}});
    enterWriting(data.path());
    S.Samplesmode = true;
    Screens::get("compoption")->showModeless();
    // With Samplesmode set, the practice menu's letter label goes to compsamples and letatitles is
    // never created.
    click(child("compoption", "lblleta"));
    QVERIFY(screenVisible("compsamples"));
    QVERIFY(!Screens::find("letatitles"));
}

void WritingMenusTest::topicScan_data() {
    QTest::addColumn<QList<Comp>>("records");
    // Each string is title, "|", note. The "A |a " row shows a single blank added after both title
    // and note. A slot left empty reads "|".
    QTest::addColumn<QStringList>("titles");   // topics 1..3, then entries 4 and 10
    QTest::newRow("other codes between, file order")
        << QList<Comp>{{"leta", "A", "a"}, {"nar", "X", "x"}, {"leta", "B", ""}, {"art", "Y", ""}, {"leta", "C", "c"}}
        << QStringList{"A |a ", "B | ", "C |c ", "|", "|"};
    // Matching is case-sensitive and exact, so "Leta", "LETA" and "letas" are skipped; blanks
    // around the code, as in the next row, are ignored.
    QTest::newRow("case and an extra letter do not match")
        << QList<Comp>{{"Leta", "X", ""}, {"letas", "Y", ""}, {"leta", "A", ""}, {"LETA", "Z", ""}}
        << QStringList{"A | ", "|", "|", "|", "|"};
    QTest::newRow("surrounding blanks do") << QList<Comp>{{" leta", "A", "n"}, {"leta ", "B", ""}}
                                          << QStringList{"A |n ", "B | ", "|", "|", "|"};
}

void WritingMenusTest::topicScan() {
    QFETCH(QList<Comp>, records);
    QFETCH(QStringList, titles);
    WritingData data(records);
    enterWriting(data.path());
    chooseType(1, "leta");
    // Filling all ten slots first proves the scan empties the slots it does not fill: slots 4 and
    // 10 must come back as "|".
    for (int k = 1; k <= 10; ++k) S.Titles[k] = S.Titlenotes[k] = "left by another scan";
    // Showing letatitles is what runs the scan of the writing file.
    Screens::get("letatitles")->showModeless();
    QStringList got;
    for (int k : {1, 2, 3, 4, 10}) got << S.Titles[k] + "|" + S.Titlenotes[k];
    QCOMPARE(got, titles);
    QCOMPARE(text("letatitles", "lblInstruct"), QStringLiteral("SELECT A COMPOSITION"));
    QCOMPARE(text("letatitles", "lblHead3"), QStringLiteral("TRANSACTIONAL LETTER"));
    QCOMPARE(text("letatitles", "Label10"), QStringLiteral("Topic 10"));
    // With ten matches or fewer there is no beep.
    QCOMPARE(fakes->beeper->count, 0);
}

void WritingMenusTest::eleventhTopicStopsTheScan() {
    QList<Comp> recs;
    // Eleven matching records: the scan beeps once, stops after the tenth title "T10 ", and still
    // shows the screen with Label10.
    for (int k = 1; k <= 11; ++k) recs << Comp{"leta", QStringLiteral("T%1").arg(k), ""};
    WritingData data(recs);
    enterWriting(data.path());
    chooseType(1, "leta");
    Screens::get("letatitles")->showModeless();
    QCOMPARE(fakes->beeper->count, 1);
    QCOMPARE(S.Titles[10], QStringLiteral("T10 "));
    QVERIFY(screenVisible("letatitles"));
    QVERIFY(child("letatitles", "Label10")->isVisible());
}

void WritingMenusTest::levelLeftFromBefore() {
    WritingData data({{"leta", "A", ""}});
    enterWriting(data.path());
    chooseType(1, "leta");
    // Showing the topics paints Label3 white but not bold, then clears Level and Letterfile.
    S.Level = "03";   // a test number left by a test paper
    Screens::get("letatitles")->showModeless();
    QCOMPARE(colour(child("letatitles", "Label3")), white);
    QVERIFY(!bold(child("letatitles", "Label3")));
    QCOMPARE(colour(child("letatitles", "Label2")), normalLabel);
    QVERIFY(S.Level.isEmpty());
    QVERIFY(S.Letterfile.isEmpty());

    // Choosing topic 2 sets Level "02" and Letterfile "leta02", the type code followed by the
    // two-digit level; Quit clears Level again.
    click(child("letatitles", "Label2"));
    QCOMPARE(S.Level, QStringLiteral("02"));
    QCOMPARE(S.Letterfile, QStringLiteral("leta02"));
    QCOMPARE(colour(child("letatitles", "Label2")), white);
    QVERIFY(bold(child("letatitles", "Label2")));
    click(child("letatitles", "Quit"));
    QVERIFY(S.Level.isEmpty());
}

void WritingMenusTest::topicPastTheLastLetter() {
    // A subject browser read another type while the topics stayed open: the
    // topics still show their own tasks, and one past the last is empty.
    WritingData data({{"leta", "A", "a"}, {"nar", "N1", "n1"}, {"nar", "N2", "n2"}});
    data.page("leta01", "one");
    enterWriting(data.path());
    chooseType(1, "leta");
    Screens::get("letatitles")->showModeless();
    // Another type's titles now fill every slot and Comptype says "nar", yet the letter heading
    // stays, and topic 2, with no second "leta" record, puts nothing between "2." and the fixed
    // instruction.
    for (int k = 1; k <= 10; ++k) S.Titles[k] = S.Titlenotes[k] = "narrative";
    S.Comptype = "nar";
    S.Comptask = 2;
    click(child("letatitles", "Label2"));
    QCOMPARE(text("showleta", "lblInstruction"),
             QStringLiteral("\n\n2. Do not include any addresses.  (Your answer should be between 120 and 180 words.)"));
    QCOMPARE(text("showleta", "lblHead3"), QStringLiteral("TRANSACTIONAL LETTER"));
    click(child("letatitles", "Label1"));
    // Topic 1's instruction begins with the letter record's title "A" and note "a".
    QVERIFY(text("showleta", "lblInstruction").startsWith("\n\n1. A a Do not"));
}

QTEST_MAIN(WritingMenusTest)
#include "tst_writingmenus.moc"
