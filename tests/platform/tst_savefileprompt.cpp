// The real save dialog, built but never shown: where it opens and what it
// offers. It must not open in the program's own folder, where the content
// files lie.
#include "TestSupport.h"
#include "platform/FileDialogSavePrompt.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTest>

namespace {

// A home folder of the test's own, without user folder settings.
class ScratchHome {
public:
    ScratchHome() : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", QFile::encodeName(QDir::cleanPath(home.path())));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + ".config"));
    }
    ~ScratchHome() {
        qputenv("HOME", oldHome_);
        if (oldConfig_.isNull()) qunsetenv("XDG_CONFIG_HOME");
        else qputenv("XDG_CONFIG_HOME", oldConfig_);
    }
    QString path(const QString& name) const { return QDir::cleanPath(home.path() + name); }
    FixtureDir home;
private:
    QByteArray oldHome_, oldConfig_;
};

}   // namespace

class SaveFilePromptTest : public QObject {
    Q_OBJECT
private slots:
    void startFolder_data();
    void startFolder();
    void dialogKeepsNamesAsGiven();
};

void SaveFilePromptTest::startFolder_data() {
    QTest::addColumn<QStringList>("folders");   // made under the scratch home
    QTest::addColumn<QString>("savedIn");       // folder of the last save, "" for none
    QTest::addColumn<QString>("opens");         // "" for the home folder itself
    QTest::newRow("no Documents folder: home") << QStringList{} << "" << "";
    QTest::newRow("Documents") << QStringList{"Documents"} << "" << "Documents";
    QTest::newRow("after a save: its folder") << QStringList{"Documents", "answers"} << "answers" << "answers";
    QTest::newRow("that folder since removed: Documents") << QStringList{"Documents"} << "answers" << "Documents";
    QTest::newRow("saved in a deeper folder")
        << QStringList{"Documents", "a/b"} << "a/b" << "a/b";
}

void SaveFilePromptTest::startFolder() {
    QFETCH(QStringList, folders);
    QFETCH(QString, savedIn);
    QFETCH(QString, opens);
    ScratchHome home;
    for (const QString& f : folders) QVERIFY(QDir(home.home.path()).mkpath(f));
    // Started elsewhere, as the trainer starts in its data folder.
    QVERIFY(QDir::currentPath() != home.path(QString()));

    FileDialogSavePrompt prompt;
    if (!savedIn.isEmpty()) prompt.saved(home.path(savedIn + "/answer.txt"));
    const QString expected = home.path(opens);
    QCOMPARE(prompt.startFolder(), expected);
    const std::unique_ptr<QFileDialog> dialog = prompt.makeDialog(nullptr, QString());
    QCOMPARE(dialog->directory().absolutePath(), expected);
}

void SaveFilePromptTest::dialogKeepsNamesAsGiven() {
    FileDialogSavePrompt prompt;
    const std::unique_ptr<QFileDialog> dialog = prompt.makeDialog(nullptr, QString());
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog->nameFilters(), QStringList{"Text File (*.txt)"});
    QVERIFY(dialog->defaultSuffix().isEmpty());
    QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
}

QTEST_MAIN(SaveFilePromptTest)
#include "tst_savefileprompt.moc"
