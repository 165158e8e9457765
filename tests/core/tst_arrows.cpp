// The arrows that step through a series (subjects, sample compositions,
// reviewed answers, test questions) stay where they are when the series
// moves on, so the second press of a double-click lands on the same arrow:
// a double-click steps as far as one click does, never two.
#include "TestSupport.h"
#include "core/PictureButton.h"
#include "../useofenglish_sentences/SentenceFixture.h"

#include <QLabel>
#include <QTest>
#include <QTextEdit>
#include <functional>

namespace {

struct Road {
    std::function<void()> open;   // from a fresh start to the screen with the arrows
    QString screen, arrow, shows;   // the label that tells where the series stands
};

void clickAll(const QList<std::pair<QString, QString>>& clicks) {
    for (const auto& [screen, control] : clicks) {
        QWidget* w = child(screen, control);
        QVERIFY2(w, qPrintable(screen + "." + control));
        click(w);
    }
}

void openFromMainMenu(const QList<std::pair<QString, QString>>& clicks) {
    startTrainerIn(sampleDataDir());
    clickAll(clicks);
}

// A practice sentence series of the sample content asked to its end, its
// review open at the first answer.
void review(int extype) {
    const QString chooser = extype == 10 ? QStringLiteral("uewbchoice") : QStringLiteral("uescchoice");
    sentencefixture::enterChooser(extype, sampleDataDir());
    Screens::get(chooser)->showModeless();
    click(child(chooser, "Label1"));
    click(child(chooser, "lblEx1"));
    Screens::destroy(Screens::find(extype == 10 ? QStringLiteral("uewb") : QStringLiteral("uesc")));
    // Every question drawn, in file order.
    S.Itemcount = S.Numquestions;
    for (int k = 1; k <= S.Numquestions; ++k) S.Order[std::size_t(k)] = k;
    Screens::get(extype == 10 ? QStringLiteral("uewbreview") : QStringLiteral("uescreview"))->showModeless();
}

const QMap<QString, Road>& roads() {
    static const QMap<QString, Road> table = {
        {"subjects next",
         {[] { openFromMainMenu({{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblart"}}); },
          "seecomptitle", "Following", "Label1"}},
        {"subjects back",
         {[] {
              openFromMainMenu({{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblart"},
                                {"seecomptitle", "Following"}, {"seecomptitle", "Following"}});
          },
          "seecomptitle", "Previousq", "Label1"}},
        {"samples next",
         {[] {
              openFromMainMenu({{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblart"},
                                {"seecomptitle", "Help"},
                                {"infocomp", "Label10"}, {"compoptionsample", "lblrep"}});
          },
          "compsamples", "Following", "rtfSample"}},
        {"samples back",
         {[] {
              openFromMainMenu({{"Intro", "lblPrac"}, {"Practype", "lblComp"}, {"compoption", "lblart"},
                                {"seecomptitle", "Help"},
                                {"infocomp", "Label10"}, {"compoptionsample", "lblrep"},
                                {"compsamples", "Following"}, {"compsamples", "Following"}});
          },
          "compsamples", "Previous", "rtfSample"}},
        {"conversion review next", {[] { review(8); }, "uescreview", "Image2", "lblQnumber"}},
        {"formation review next", {[] { review(10); }, "uewbreview", "Image2", "lblQnumber"}},
        {"formation review back",
         {[] {
              review(10);
              clickAll({{"uewbreview", "Image2"}, {"uewbreview", "Image2"}});
          },
          "uewbreview", "Previousq", "lblQnumber"}},
    };
    return table;
}

QString shown(const Road& r) {
    if (auto* l = childAs<QLabel>(r.screen, r.shows)) return l->text();
    if (auto* t = childAs<QTextEdit>(r.screen, r.shows)) return t->toPlainText().left(200);
    return QStringLiteral("<missing>");
}

}   // namespace

class ArrowsTest : public QObject {
    Q_OBJECT
    TrainerSession session;
private slots:
    void init() { session.begin(); }
    void cleanup() { session.end(); }

    void doubleClickStepsOnce_data() {
        QTest::addColumn<QString>("road");
        for (const QString& name : roads().keys()) QTest::newRow(qPrintable(name)) << name;
    }
    void doubleClickStepsOnce() {
        QFETCH(QString, road);
        const Road& r = roads()[road];
        // Where one click takes the series.
        r.open();
        QVERIFY2(screenVisible(r.screen), qPrintable(r.screen));
        const QString before = shown(r);
        QWidget* arrow = child(r.screen, r.arrow);
        QVERIFY(arrow);
        click(arrow);
        const QString oneStep = shown(r);
        QVERIFY2(oneStep != before, qPrintable(before));

        // The same road again, with a double-click.
        session.end();
        session.begin();
        r.open();
        QCOMPARE(shown(r), before);
        doubleClick(child(r.screen, r.arrow));
        QCOMPARE(shown(r), oneStep);
    }
};

QTEST_MAIN(ArrowsTest)
#include "tst_arrows.moc"
