// The drawn task sheet of letter topic 9: the task, the festival notice and
// the student's handwritten notes on it. The same task as the topic's page.
#include "leta09.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>

namespace {

// Uses the first family in the list that is installed; when none is, QFont's default family stays.
// The pixel size is rounded and held at 1 or above, so a tiny scale such as 0.4 still gives 1.
QFont sheetFont(const QStringList& families, double px, bool bold = false, bool italic = false) {
    QFont f;
    const QStringList installed = QFontDatabase::families();
    for (const QString& fam : families)
        if (installed.contains(fam)) {
            f.setFamily(fam);
            break;
        }
    f.setPixelSize(qMax(1, qRound(px)));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont sans(double px, bool bold = false) {
    return sheetFont({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")}, px,
                     bold);
}
QFont serif(double px, bool bold = false, bool italic = false) {
    return sheetFont({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"),
                      QStringLiteral("DejaVu Serif")},
                     px, bold, italic);
}
// The handwriting is an italic serif. Its list holds no sans family, so when neither family is
// installed the default family is used, in italics.
QFont hand(double px) {
    return sheetFont({QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")}, px, false, true);
}

// A handwritten note: ink text with a curved line to the point it is about.
void note(QPainter& p, const QRectF& box, const QString& text, QPointF to, double k) {
    const QColor ink(24, 64, 170);
    p.setPen(ink);
    p.setFont(hand(14 * k));
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
    // The line starts 4 units left of the text box at its vertical middle and bends through a
    // control point halfway across and 14 units above the start, so it bows upward on its way to
    // the target.
    const QPointF from(box.left() - 4 * k, box.center().y());
    QPainterPath path(from);
    path.quadTo(QPointF((from.x() + to.x()) / 2, from.y() - 14 * k), to);
    p.setPen(QPen(ink, 1.6 * k, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // arrow head
    const QPointF d = to - path.pointAtPercent(0.9);
    const double len = std::hypot(d.x(), d.y());
    if (len > 0) {
        // u is the unit direction and n is its perpendicular. Each barb runs back by a and
        // sideways by 0.6 a, so at k = 1 the barbs end 7 units back and 4.2 to either side.
        const QPointF u = d / len, n(-u.y(), u.x());
        const double a = 7 * k;
        p.drawLine(to, to - u * a + n * a * 0.6);
        p.drawLine(to, to - u * a - n * a * 0.6);
    }
}

}   // namespace

QImage drawLeta09Sheet(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Everything is laid out on the 531 x 1039 page and scaled.
    const double k = size.width() / 531.0;
    p.scale(1, 1);
    // Scales the position and size of a page rectangle alike; zero-sized rectangles serve as
    // points through topLeft().
    auto R = [k](double x, double y, double w, double h) { return QRectF(x * k, y * k, w * k, h * k); };
    const QColor black(20, 20, 20), navy(20, 40, 100);

    // Page heading
    p.fillRect(R(0, 0, 531, 58), navy);
    p.setPen(Qt::white);
    p.setFont(sans(22 * k, true));
    p.drawText(R(24, 0, 483, 58), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("WRITING  -  PART 1"));
    p.setFont(sans(14 * k));
    p.drawText(R(24, 0, 483, 58), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Letter topic 9"));

    // The task
    p.setPen(black);
    p.setFont(serif(16 * k));
    p.drawText(R(32, 78, 467, 150), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("You would like to help at the Riverside Music Festival this summer. Read the "
                              "notice below and the notes you have made on it. Then write a letter to the "
                              "organiser, Ms Helen Carter, offering your help and asking for the information "
                              "you need."));
    p.setFont(serif(16 * k, true));
    p.drawText(R(32, 210, 467, 56), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Write a letter of between 120 and 180 words. Cover every point in your notes. "
                              "Do not include any addresses."));

    // The notice
    const QRectF notice = R(40, 292, 330, 560);
    p.setPen(QPen(navy, 3 * k));
    p.setBrush(QColor(255, 248, 226));
    p.drawRect(notice);
    p.setPen(QPen(navy, 1 * k));
    p.setBrush(Qt::NoBrush);
    p.drawRect(notice.adjusted(7 * k, 7 * k, -7 * k, -7 * k));
    // little notes in a stave
    p.setPen(QPen(navy, 1.4 * k));
    for (int line = 0; line < 5; ++line) p.drawLine(R(70, 318 + line * 6, 270, 0).topLeft(), R(340, 318 + line * 6, 0, 0).topLeft());
    p.setBrush(navy);
    for (int n = 0; n < 6; ++n) {
        // The heads step 40 across, from x 96 to 296, and rise by 6 in a repeating three-step
        // pattern: y 330, 324, 318. Each stem goes 26 up from the head's right edge.
        const double x = 96 + n * 40, y = 330 - (n % 3) * 6;
        p.drawEllipse(R(x, y - 3, 9, 7));
        p.drawLine(R(x + 9, y - 26, 0, 0).topLeft(), R(x + 9, y, 0, 0).topLeft());
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(navy);
    p.setFont(sans(25 * k, true));
    p.drawText(R(50, 352, 310, 36), Qt::AlignCenter, QStringLiteral("RIVERSIDE"));
    p.drawText(R(50, 384, 310, 36), Qt::AlignCenter, QStringLiteral("MUSIC FESTIVAL"));
    p.setFont(sans(15 * k));
    p.drawText(R(50, 422, 310, 24), Qt::AlignCenter, QStringLiteral("14 - 16 July  *  Castle Meadow"));
    p.fillRect(R(70, 456, 270, 40), QColor(200, 40, 40));
    p.setPen(Qt::white);
    p.setFont(sans(19 * k, true));
    p.drawText(R(70, 456, 270, 40), Qt::AlignCenter, QStringLiteral("VOLUNTEERS WANTED"));
    p.setPen(black);
    p.setFont(sans(15 * k));
    const QStringList items = {QStringLiteral("We need friendly helpers for:"),
                               QStringLiteral("  -  the information tent"),
                               QStringLiteral("  -  the car parks"),
                               QStringLiteral("  -  selling programmes"),
                               QString(),
                               QStringLiteral("Free entry to every concert"),
                               QStringLiteral("for all our volunteers!"),
                               QString(),
                               QStringLiteral("Training evening: 10 July"),
                               QString(),
                               QStringLiteral("Meals provided"),
                               QString(),
                               QStringLiteral("Write to Helen Carter,"),
                               QStringLiteral("Festival Office, Castle Meadow")};
    double y = 512;
    for (const QString& line : items) {
        p.drawText(R(62, y, 300, 22), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += line.isEmpty() ? 10 : 22;
    }

    // The student's notes in the margin
    note(p, R(392, 520, 132, 56), QStringLiteral("I speak French and German - useful?"), R(258, 533, 0, 0).topLeft(), k);
    note(p, R(392, 600, 132, 60), QStringLiteral("Which days? How many hours?"), R(280, 618, 0, 0).topLeft(), k);
    note(p, R(392, 672, 132, 56), QStringLiteral("Can't come - last exam that day!"), R(262, 680, 0, 0).topLeft(), k);
    note(p, R(392, 742, 132, 40), QStringLiteral("Vegetarian?"), R(192, 722, 0, 0).topLeft(), k);

    // Foot of the page
    p.setPen(QPen(QColor(150, 150, 150), 1 * k));
    p.drawLine(R(32, 900, 0, 0).topLeft(), R(499, 900, 0, 0).topLeft());
    p.setPen(QColor(90, 90, 90));
    p.setFont(serif(14 * k, false, true));
    p.drawText(R(32, 910, 467, 90), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Begin your letter \"Dear Ms Carter,\" and plan it before you write: "
                              "one paragraph for your offer of help, one for your questions, and a short "
                              "closing paragraph."));
    return img;
}
