#include "TestSupport.h"
#include "platform/QtMinuteTick.h"
#include "platform/QtPrinter.h"
#include "platform/QtWavePlayer.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QtEndian>

namespace {

int pdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return int(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page\\b(?!s)")));
}

// A short, valid 8-bit mono wave file of silence.
QByteArray silentWave() {
    const quint32 samples = 800;
    QByteArray w("RIFF");
    auto u32 = [&w](quint32 v) { v = qToLittleEndian(v); w.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&w](quint16 v) { v = qToLittleEndian(v); w.append(reinterpret_cast<const char*>(&v), 2); };
    u32(36 + samples);
    w.append("WAVEfmt ");
    u32(16); u16(1); u16(1); u32(8000); u32(8000); u16(1); u16(8);
    w.append("data");
    u32(samples);
    w.append(QByteArray(int(samples), char(0x80)));
    return w;
}

} // namespace

class TestQtServices : public QObject {
    Q_OBJECT
private slots:
    // With no printer each print fails and returns (how fast: bench_printing).
    void noPrinterFails() {
        if (QtPrinter::hasSystemPrinter()) QSKIP("this machine has a printer; nothing is sent to it");
        QtPrinter printer;
        printer.setFont("Arial", 12, true);
        QVERIFY(!printer.printLine("x"));
        QVERIFY(!printer.printLine("y"));
        QVERIFY(!printer.endDocument());
        QTextDocument doc("text");
        QVERIFY(!printer.printDocument(doc));
        QVERIFY(!printer.printImage(QImage(10, 10, QImage::Format_RGB32)));
    }

    void linesToPdf() {
        FixtureDir dir;
        QtPrinter printer;
        printer.setOutputPdf(dir.path() + "lines.pdf");
        printer.setFont("Arial", 12, true);
        QVERIFY(printer.endDocument());   // nothing printed: nothing to send, no failure
        for (int k = 1; k <= 120; ++k) {
            printer.setBold(k % 2);
            QVERIFY(printer.printLine(QString("Line %1\twith a tab").arg(k)));
        }
        QVERIFY(printer.endDocument());
        QVERIFY(pdfPages(dir.path() + "lines.pdf") >= 2);   // a full page goes on to the next

        // Later documents get their own files, in order.
        QTextDocument doc("A rich text");
        QVERIFY(printer.printDocument(doc));
        QImage screen(64, 48, QImage::Format_RGB32);
        screen.fill(Qt::blue);
        QVERIFY(printer.printImage(screen));
        QCOMPARE(printer.writtenFiles(), QStringList({dir.path() + "lines.pdf", dir.path() + "lines-2.pdf",
                                                      dir.path() + "lines-3.pdf"}));
        QCOMPARE(pdfPages(dir.path() + "lines-2.pdf"), 1);
    }

    void unwritableOutputFailsThenRecovers() {
        FixtureDir dir;
        QtPrinter printer;
        printer.setOutputPdf(dir.path() + "no/such/folder/out.pdf");
        printer.setFont("Arial", 12, false);
        QVERIFY(!printer.printLine("x"));
        QVERIFY(!printer.printLine("y"));
        QVERIFY(!printer.endDocument());
        QVERIFY(!printer.printDocument(QTextDocument("t")));
        QVERIFY(printer.writtenFiles().isEmpty());

        printer.setOutputPdf(dir.path() + "out.pdf");
        printer.setFont("Arial", 12, false);
        QVERIFY(printer.printLine("x"));
        QVERIFY(printer.endDocument());
        QCOMPARE(pdfPages(dir.path() + "out.pdf"), 1);
    }

    // Missing, broken and good files: nothing raised, nothing hangs.
    void wavePlayer() {
        FixtureDir dir;
        dir.write("good.wav", silentWave());
        dir.write("broken.wav", "RIFF\x10\0\0\0WAVEjunkjunk");
        QtWavePlayer player;
        player.play(dir.path() + "missing.wav");
        player.play(dir.path() + "broken.wav");
        QTest::qWait(50);
        player.play(dir.path() + "good.wav");
        player.play(dir.path() + "good.wav");   // the second stops the first
        QTest::qWait(50);
        player.close();
        player.close();
    }

    void minuteTick() {
        QtMinuteTick tick;
        int ticks = 0;
        tick.start(5, [&] {
            if (++ticks == 3) tick.stop();   // a handler may stop its own clock
        });
        QVERIFY(tick.running());
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 3, 60000);
        QVERIFY(!tick.running());
        QTest::qWait(30);
        QCOMPARE(ticks, 3);

        // A handler may also destroy the clock that called it.
        auto owned = std::make_unique<QtMinuteTick>();
        bool fired = false;
        owned->start(5, [&] { fired = true; owned.reset(); });
        QTRY_VERIFY_WITH_TIMEOUT(fired, 60000);
        QVERIFY(!owned);
    }
};

QTEST_MAIN(TestQtServices)
#include "tst_qtservices.moc"
