/*
 * Tests PageView by writing pages into a FixtureDir, navigating to them and checking the shown
 * plain text, the missing-page flag and what the resource loader hands back. Two kinds of rule are
 * covered: how page bytes are decoded, and which links and resources a page in one folder may
 * reach.
 */
#include "TestSupport.h"
#include "platform/PageView.h"

#include <QTest>
#include <QTextDocument>

namespace {

// Exposes the resource loader so that the refusal can be seen directly.
class ProbeView : public PageView {
public:
    using PageView::loadResource;
};

// The body's bytes go in unchanged, so each test chooses the encoding the page is written in.
QByteArray page(const QByteArray& body) { return "<html><body>" + body + "</body></html>"; }

} // namespace

class TestPageView : public QObject {
    Q_OBJECT
private slots:
    // QTest calls init before every test function, so each one starts from what resetAll sets up.
    void init() { resetAll(); }

    void showsPageAndMissingPage() {
        FixtureDir dir;
        // The curly quote is written as UTF-8 bytes.
        dir.write("text1.htm", page("<p>It\xe2\x80\x99s a reading text.</p>"));
        // A lone 0xE9 byte is not valid UTF-8, yet it must read as é, so such a page is decoded
        // with the single-byte code page.
        dir.write("text2.htm", page("<p>Caf\xe9 in the old code page.</p>"));
        PageView view;
        view.Navigate(dir.path() + "text1.htm");
        QVERIFY(!view.pageMissing());
        QCOMPARE(view.toPlainText(), QString::fromUtf8("It\u2019s a reading text."));
        view.Navigate(dir.path() + "text2.htm");
        QCOMPARE(view.toPlainText(), QString::fromUtf8("Caf\u00e9 in the old code page."));

        // Missing: no error, a short text, and the flag; no beep either.
        view.Navigate(dir.path() + "nothere.htm");
        QVERIFY(view.pageMissing());
        QCOMPARE(view.toPlainText(), QString("This page cannot be shown."));
        // The view keeps the missing page's path, not the path of the page shown before it.
        QCOMPARE(view.currentPath(), dir.path() + "nothere.htm");
        QCOMPARE(installFakes().beeper->count, 0);

        // The same page as before the missing one is read again.
        view.Navigate(dir.path() + "text2.htm");
        QVERIFY(!view.pageMissing());
        QCOMPARE(view.toPlainText(), QString::fromUtf8("Caf\u00e9 in the old code page."));
    }

    void links_data() {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("shown");
        QTest::newRow("same folder") << "next.htm" << "Next page";
        QTest::newRow("same folder absolute") << "@DIR@next.htm" << "Next page";
        // In this and each later row, "Start page" means the view stays where it is.
        QTest::newRow("anchor on the page") << "#end" << "Start page";
        QTest::newRow("parent folder") << "../outside.htm" << "Start page";
        QTest::newRow("sub folder") << "sub/inner.htm" << "Start page";
        QTest::newRow("web") << "http://example.com/next.htm" << "Start page";
        QTest::newRow("mail") << "mailto:someone@example.com" << "Start page";
        QTest::newRow("not a page") << "key.txt" << "Start page";
        QTest::newRow("system file") << "file:///etc/hostname" << "Start page";
        QTest::newRow("missing page") << "gone.htm" << "Start page";
    }
    void links() {
        QFETCH(QString, href);
        QFETCH(QString, shown);
        FixtureDir outer;
        QDir(outer.path()).mkpath("pages/sub");
        const QString dir = outer.path() + "pages/";
        // The replacement has to run before start.htm is written, because the link is embedded in
        // that file.
        href.replace("@DIR@", "file://" + dir);
        outer.write("outside.htm", page("<p>Outside page</p>"));
        outer.write("pages/sub/inner.htm", page("<p>Inner page</p>"));
        outer.write("pages/next.htm", page("<p>Next page</p>"));
        outer.write("pages/key.txt", "Key text");
        outer.write("pages/start.htm",
                    page("<p><a href=\"" + href.toUtf8() + "\">Start page</a></p><p><a name=\"end\">x</a></p>"));

        PageView view;
        view.resize(400, 300);
        view.show();
        view.Navigate(dir + "start.htm");
        QVERIFY(view.toPlainText().startsWith("Start page"));
        // Follow the link from the keyboard, as the student could.
        view.setFocus();
        // Tab selects the page's first link and Return follows it, so the test runs without
        // clicks.
        QTest::keyClick(view.viewport(), Qt::Key_Tab);
        QVERIFY(view.textCursor().hasSelection());
        QTest::keyClick(view.viewport(), Qt::Key_Return);
        QVERIFY2(view.toPlainText().startsWith(shown), qPrintable(view.toPlainText()));
        // A link that is refused or broken leaves the start page shown without raising the
        // missing-page flag.
        QVERIFY(!view.pageMissing());
    }

    void resourcesOutsideTheFolderRefused() {
        FixtureDir outer;
        QDir(outer.path()).mkpath("pages");
        outer.write("secret.png", "not for the page");
        outer.write("pages/pic.png", "picture bytes");
        outer.write("pages/start.htm", page("<p>Start</p>"));
        ProbeView view;
        view.Navigate(outer.path() + "pages/start.htm");
        // A relative name resolves against the page's folder, and the file's bytes are returned as
        // they are.
        QCOMPARE(view.loadResource(QTextDocument::ImageResource, QUrl("pic.png")).toByteArray(),
                 QByteArray("picture bytes"));
        // Reaching the parent folder by a relative name or by an absolute local path both yield an
        // empty byte array.
        QCOMPARE(view.loadResource(QTextDocument::ImageResource, QUrl("../secret.png")).toByteArray(), QByteArray());
        QCOMPARE(view.loadResource(QTextDocument::ImageResource,
                                   QUrl::fromLocalFile(outer.path() + "secret.png")).toByteArray(),
                 QByteArray());
    }
};

QTEST_MAIN(TestPageView)
#include "tst_pageview.moc"
