#include "LinePrinting.h"
#include "SharedState.h"
#include "platform/Printer.h"
#include "platform/Services.h"

// Letters, compositions and subject lists go to the printer a line at a
// time, wrapped here at Linelength characters. Every routine reports whether
// the printer took everything; the first failure ends the printout.

namespace {

const QChar CR(u'\r');
const QChar LF(u'\n');
const QChar Blank(u' ');

Printer* printer() { return services().printer.get(); }

bool line(const QString& text) {
    Printer* p = printer();
    return p && p->printLine(text);
}

bool emptyLines(int n) {
    for (int k = 0; k < n; ++k)
        if (!line(QString())) return false;
    return true;
}

void bold(bool on) {
    if (Printer* p = printer()) p->setBold(on);
}

// The wrap width; a width never set (or nonsense) falls back to the standard 83.
int width() { return S.Linelength > 0 ? S.Linelength : 83; }

// The paragraph rule shared by letters and compositions.
bool printText(const QString& text) {
    QString head, rest;
    Splitcrletter(text, head, rest);
    if (!Printwrappedletter(head)) return false;
    while (rest.contains(CR)) {
        const QString tail = rest;
        Splitcrletter(tail, head, rest);
        if (!Printwrappedletter(head)) return false;
    }
    return Printwrappedletter(rest);
}

// Steps shared by the letter and the composition printout.
bool printBody(const QString& title, const QString& text, int linesBeforeTitle, int linesBeforeName) {
    if (!Printsetup()) return false;
    if (!emptyLines(linesBeforeTitle)) return false;
    if (!Printwrappedletter(title)) return false;
    bold(false);
    if (!emptyLines(2)) return false;
    if (!printText(text)) return false;
    bold(true);
    if (!emptyLines(linesBeforeName)) return false;
    if (!line(S.Studentname)) return false;
    bold(false);
    return emptyLines(1);
}

// A printer that throws counts as a failed printout, never as an error of the screen.
template <class F> bool guarded(F&& f) {
    try {
        return f();
    } catch (...) {
        return false;
    }
}

// The document is ended also after a failure, so that the printer is free
// for the next printout.
bool printPiece(const QString& title, const QString& text, int linesBeforeTitle, int linesBeforeName) {
    const bool body = guarded([&] { return printBody(title, text, linesBeforeTitle, linesBeforeName); });
    const bool ended = guarded([] {
        Printer* p = printer();
        return p && p->endDocument();
    });
    return body && ended;
}

} // namespace

bool Printsetup() {
    return guarded([] {
        Printer* p = printer();
        if (!p) return false;
        p->setFont(QStringLiteral("Arial"), 12, true);
        S.Linelength = 83;
        return emptyLines(2);
    });
}

bool Printletter() { return printPiece(S.Lettertitle, S.Lettertext, 1, 3); }

bool Printcomp() { return printPiece(S.Comptasktitle, S.Comptext, 0, 2); }

// ---- Letter chain ----

bool Printlettertext(const QString& text) { return printText(text); }

void Splitcrletter(const QString& text, QString& head, QString& rest) {
    const qsizetype p = text.indexOf(CR);
    S.i = int(p + 1);
    if (p < 0) {
        head = text;
        rest.clear();
        return;
    }
    const QString whole = text;   // head or rest may be the same string as text
    head = whole.left(p);
    rest = whole.mid(p + 1);
}

bool Printwrappedletter(const QString& paragraph) {
    QString t = paragraph;
    QString head;
    while (t.size() > width()) {
        const QString whole = t;
        Wrapatletter(whole, head, t);
        if (!Printlineletter(head)) return false;
    }
    return Printlineletter(t);
}

void Wrapatletter(const QString& line, QString& head, QString& tail) {
    const int w = width();
    const QString whole = line;
    if (whole.size() <= w) {
        head = whole;
        tail.clear();
        return;
    }
    for (S.i = w; S.i >= 1; --S.i) {
        if (whole.at(S.i - 1) == Blank) {
            head = whole.left(S.i - 1);
            tail = whole.mid(S.i);
            return;
        }
    }
    // No blank to cut at: cut hard at the width so that nothing is lost.
    head = whole.left(w);
    tail = whole.mid(w);
}

bool Printlineletter(QString line) {
    line = Trim(line);
    if (line.startsWith(LF)) line = line.size() == 1 ? QString() : line.mid(1);
    return ::line(line);
}

// ---- Composition chain: the same rules ----

bool Printcomptext(const QString& text) { return printText(text); }
void Splitcrcomp(const QString& text, QString& head, QString& rest) { Splitcrletter(text, head, rest); }
bool Printwrappedcomp(const QString& paragraph) { return Printwrappedletter(paragraph); }
void Wrapatcomp(const QString& line, QString& head, QString& tail) { Wrapatletter(line, head, tail); }
bool Printlinecomp(QString line) { return Printlineletter(std::move(line)); }

// ---- Titles chain ----

bool Printtitletext(const QString& entry) {
    return guarded([&] {
        QString head, rest;
        Splitcrtitle(entry, head, rest);
        if (!Printwrappedtitle(head)) return false;
        while (!rest.isEmpty()) {
            const QString tail = rest;
            Splitcrtitle(tail, head, rest);
            if (!Printwrappedtitle(head)) return false;
        }
        return true;
    });
}

void Splitcrtitle(const QString& text, QString& head, QString& rest) { Splitcrletter(text, head, rest); }

// Every piece is cut once at its last blank, even a short one: an entry that
// ends in blanks thus prints as its line and an empty line. A short piece with
// no blank has nothing to cut and prints as it stands.
bool Printwrappedtitle(const QString& paragraph) {
    const int w = width();
    if (paragraph.size() <= w && !paragraph.contains(Blank)) return line(paragraph);
    QString head, t;
    Wrapattitle(paragraph, head, t);
    if (!line(head)) return false;
    while (t.size() > w) {
        const QString whole = t;
        Wrapattitle(whole, head, t);
        if (!line(head)) return false;
    }
    return line(t);
}

// Cuts at the last blank within the first Linelength characters whatever the
// length; with no blank there, a long piece is cut hard at the width and a
// short one is left whole.
void Wrapattitle(const QString& line, QString& head, QString& tail) {
    const int w = width();
    const QString whole = line;
    for (S.i = int(std::min<qsizetype>(w, whole.size())); S.i >= 1; --S.i) {
        if (whole.at(S.i - 1) == Blank) {
            head = whole.left(S.i - 1);
            tail = whole.mid(S.i);
            return;
        }
    }
    head = whole.left(w);
    tail = whole.mid(w);
}
