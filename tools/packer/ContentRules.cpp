#include "ContentRules.h"

#include "core/RecordFile.h"
#include "platform/Cp1252.h"
#include "platform/SafeFile.h"

#include <QRegularExpression>

#include <map>

QString PackedRecord::get(const QString& field) const {
    const int k = layout ? layout->fieldIndex(field) : -1;
    return k < 0 ? QString() : fields.value(k);
}

namespace {

Breach bad(const QString& field, const QString& detail) { return Breach{detail, field, nullptr}; }

QString quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }
QString numbered(const char* stem, int k) { return QLatin1String(stem) + QString::number(k); }
QString twoDigits(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

bool isTestKey(const QString& key) { return key.startsWith(QLatin1Char('x')); }

bool allLetters(const QString& s) {
    for (QChar c : s)
        if (!(c >= QLatin1Char('A') && c <= QLatin1Char('Z')) && !(c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            return false;
    return !s.isEmpty();
}

bool hasLower(const QString& s) {
    for (QChar c : s)
        if (c.isLower()) return true;
    return false;
}

bool isBlank(const QByteArray& line) {
    for (char c : line)
        if (c != ' ') return false;
    return true;
}

// The number of filled fields from the first on, and the first field given
// after an empty one (0 when there is none).
struct Run {
    int filled = 0;
    int strayAfterGap = 0;
};
Run runOf(const PackedRecord& r, const char* stem, int count) {
    Run run;
    bool gap = false;
    for (int k = 1; k <= count; ++k) {
        const bool empty = r.get(numbered(stem, k)).isEmpty();
        if (empty) gap = true;
        else if (gap) {
            run.strayAfterGap = k;
            return run;
        } else ++run.filled;
    }
    return run;
}

// ---- Rules shared by several files ---------------------------------------

RecordRule keyRule() {
    return {QStringLiteral("Id is an exercise key"), [](const PackedRecord& r, const PackedFiles&) {
                if (ContentRules::isRecordKey(r.key())) return Breach{};
                return bad(QStringLiteral("Id"),
                           QStringLiteral("%1 is not a key: level 1 to 3 and exercise 01 to 10 (\"101\"), "
                                          "or \"x\" and test 01 to 10 (\"x01\")")
                               .arg(quoted(r.key())));
            }};
}

// The files a stem field names must be packed; fromFiles: copied unchanged
// from files/, as a passage read line by line must keep its own lines.
RecordRule namesFiles(const QString& field, const QStringList& exts, bool fromFiles = false) {
    return {QStringLiteral("%1 names %2").arg(field, exts.join(QStringLiteral(" and "))),
            [=](const PackedRecord& r, const PackedFiles& files) {
                const QString stem = r.get(field);
                if (stem.isEmpty()) return bad(field, QStringLiteral("%1 is empty; it must name a page or file").arg(field));
                if (safeStem(stem).isEmpty())
                    return bad(field, QStringLiteral("%1 %2 is not a plain file name").arg(field, quoted(stem)));
                QStringList missing;
                for (const QString& ext : exts)
                    if (!files.has(stem + ext)) missing << stem + ext;
                if (!missing.isEmpty())
                    return bad(field, QStringLiteral("%1 %2 has no page or file in the content (needs %3)")
                                          .arg(field, quoted(stem), missing.join(QStringLiteral(", "))));
                if (fromFiles)
                    for (const QString& ext : exts)
                        if (!files.verbatim(stem + ext))
                            return bad(field, QStringLiteral("%1 must come unchanged from files/, not from a page")
                                                  .arg(stem + ext));
                return Breach{};
            }};
}

// Files with one record per key: a second one would never be found.
KeyRule oneRecordPerKey() {
    return {QStringLiteral("one record per key"),
            [](const QString& key, const std::vector<const PackedRecord*>& recs, const PackedFiles&) {
                if (recs.size() <= 1) return Breach{};
                Breach b = bad(QStringLiteral("Id"), QStringLiteral("key %1 is already used by the record at %2; "
                                                                   "only the first is ever found")
                                                         .arg(quoted(key), recs[0]->at));
                b.record = recs[1];
                return b;
            }};
}

RecordRule keyLetters(bool extraMark) {
    const QString name = extraMark ? QStringLiteral("Key is 4 to 7 letters, then \"*\" when one section is extra")
                                   : QStringLiteral("Key is 4 to 7 letters");
    return {name, [=](const PackedRecord& r, const PackedFiles&) {
                QString key = r.get(QStringLiteral("Key"));
                if (extraMark && key.endsWith(QLatin1Char('*'))) key.chop(1);
                if (allLetters(key) && key.size() >= 4 && key.size() <= 7) return Breach{};
                return bad(QStringLiteral("Key"), QStringLiteral("Key %1 is not 4 to 7 letters%2")
                                                      .arg(quoted(r.get(QStringLiteral("Key"))),
                                                           extraMark ? QStringLiteral(" (and an optional \"*\")")
                                                                     : QString()));
            }};
}

// A word given in capitals: one word, no small letters.
RecordRule wordInCapitals() {
    return {QStringLiteral("Word is one word in capitals"), [](const PackedRecord& r, const PackedFiles&) {
                const QString w = r.get(QStringLiteral("Word"));
                if (w.isEmpty()) return bad(QStringLiteral("Word"), QStringLiteral("Word is empty"));
                if (hasLower(w) || w.contains(QLatin1Char(' ')))
                    return bad(QStringLiteral("Word"), QStringLiteral("Word %1 is not one word in capitals").arg(quoted(w)));
                return Breach{};
            }};
}

// Answers are compared with the apostrophe the keyboard types.
RecordRule asciiApostrophes() {
    return {QStringLiteral("apostrophes are ASCII"), [](const PackedRecord& r, const PackedFiles&) {
                for (size_t k = 0; k < r.layout->fields.size(); ++k) {
                    const QString& v = r.fields.value(int(k));
                    for (QChar c : v)
                        if (c == QChar(0x2018) || c == QChar(0x2019) || c == QChar(0x02BC) || c == QLatin1Char('`'))
                            return bad(r.layout->fields[k].first,
                                       QStringLiteral("%1 has a typographic apostrophe; write ' instead")
                                           .arg(r.layout->fields[k].first));
                }
                return Breach{};
            }};
}

KeyRule questionsPerKey() {
    return {QStringLiteral("10 to 20 questions per key (a test key: exactly 10)"),
            [](const QString& key, const std::vector<const PackedRecord*>& recs, const PackedFiles&) {
                const int n = int(recs.size());
                const bool test = isTestKey(key);
                if (test ? n == 10 : (n >= 10 && n <= 20)) return Breach{};
                Breach b = bad(QStringLiteral("Id"), QStringLiteral("key %1 has %2 questions; %3")
                                                         .arg(quoted(key))
                                                         .arg(n)
                                                         .arg(test ? QStringLiteral("a test takes exactly 10")
                                                                   : QStringLiteral("an exercise takes 10 to 20")));
                b.record = recs[0];
                return b;
            }};
}

// A test record has every gap: the paper counts its sections at full length.
RecordRule testFillsAll(const char* stem, int count) {
    return {QStringLiteral("a test record fills all %1 gaps").arg(count), [=](const PackedRecord& r, const PackedFiles&) {
                if (!isTestKey(r.key())) return Breach{};
                for (int k = 1; k <= count; ++k) {
                    const QString f = numbered(stem, k);
                    const QString v = r.get(f);
                    if (v.isEmpty() || v == QLatin1String("///"))
                        return bad(f, QStringLiteral("%1 is missing in test record %2").arg(f, quoted(r.key())));
                }
                return Breach{};
            }};
}

// Slots of a cloze field never start or end with a blank: keys are compared untrimmed.
Breach blanksAroundSlash(const PackedRecord& r, const char* stem, int count) {
    for (int k = 1; k <= count; ++k) {
        const QString f = numbered(stem, k);
        for (const QString& slot : r.get(f).split(QLatin1Char('/')))
            if (slot.startsWith(QLatin1Char(' ')) || slot.endsWith(QLatin1Char(' ')))
                return bad(f, QStringLiteral("%1 %2 has a blank next to a \"/\"").arg(f, quoted(r.get(f))));
    }
    return Breach{};
}

bool commaOrDoubleSpace(const QString& s) { return s.contains(QLatin1Char(',')) || s.contains(QLatin1String("  ")); }

// ---- The files -----------------------------------------------------------

const QStringList kPageTwins = {QStringLiteral(".htm"), QStringLiteral(".rtf")};   // shown, printed
const QStringList kRtf = {QStringLiteral(".rtf")};

FileRules headings() {
    FileRules f{QStringLiteral("pracrche.dat"), {keyRule(), namesFiles(QStringLiteral("Textfile"), kPageTwins)}, {oneRecordPerKey()}};
    f.records.push_back({QStringLiteral("four to eight headings from Line1 on, with no gap"),
                         [](const PackedRecord& r, const PackedFiles&) {
                             const Run run = runOf(r, "Line", 8);
                             if (run.strayAfterGap)
                                 return bad(numbered("Line", run.strayAfterGap),
                                            QStringLiteral("Line%1 follows an empty heading").arg(run.strayAfterGap));
                             if (run.filled < 4)
                                 return bad(numbered("Line", run.filled + 1),
                                            QStringLiteral("%1 headings; a record has four to eight").arg(run.filled));
                             return Breach{};
                         }});
    f.records.push_back({QStringLiteral("Key is blank or \"*\""), [](const PackedRecord& r, const PackedFiles&) {
                             const QString key = r.get(QStringLiteral("Key"));
                             if (key.isEmpty() || key == QLatin1String("*")) return Breach{};
                             return bad(QStringLiteral("Key"), QStringLiteral("Key %1 is neither blank nor \"*\"").arg(quoted(key)));
                         }});
    f.records.push_back({QStringLiteral("four to seven sections"), [](const PackedRecord& r, const PackedFiles&) {
                             const int n = runOf(r, "Line", 8).filled;
                             const bool extra = r.get(QStringLiteral("Key")) == QLatin1String("*");
                             if (extra && n == 4)
                                 return bad(QStringLiteral("Key"), QStringLiteral("four headings with \"*\" leave three sections"));
                             if (!extra && n == 8)
                                 return bad(QStringLiteral("Key"),
                                            QStringLiteral("eight headings without \"*\" make eight sections; the screen has seven boxes"));
                             return Breach{};
                         }});
    return f;
}

FileRules multipleChoice() {
    return {QStringLiteral("pracrcmc.dat"),
            {keyRule(), namesFiles(QStringLiteral("Textfile"), kPageTwins), namesFiles(QStringLiteral("Line1"), kRtf),
             keyLetters(false)},
            {oneRecordPerKey()}};
}

FileRules reconstruction() {
    return {QStringLiteral("pracrcre.dat"),
            {keyRule(), namesFiles(QStringLiteral("Textfile"), kPageTwins), namesFiles(QStringLiteral("Line1"), kRtf),
             keyLetters(true)},
            {oneRecordPerKey()}};
}

FileRules matching() {
    FileRules f{QStringLiteral("pracrcma.dat"), {keyRule(), namesFiles(QStringLiteral("Textfile"), kPageTwins)}, {oneRecordPerKey()}};
    f.records.push_back({QStringLiteral("9 to 12 statements from Statement1 on, with no gap"),
                         [](const PackedRecord& r, const PackedFiles&) {
                             const Run run = runOf(r, "Statement", 12);
                             if (run.strayAfterGap)
                                 return bad(numbered("Statement", run.strayAfterGap),
                                            QStringLiteral("Statement%1 follows an empty statement").arg(run.strayAfterGap));
                             if (run.filled < 9)
                                 return bad(numbered("Statement", run.filled + 1),
                                            QStringLiteral("%1 statements; a record has 9 to 12").arg(run.filled));
                             return Breach{};
                         }});
    f.records.push_back({QStringLiteral("Boxes is one digit 1 to 3 per statement"), [](const PackedRecord& r, const PackedFiles&) {
                             const QString boxes = r.get(QStringLiteral("Boxes"));
                             const int n = runOf(r, "Statement", 12).filled;
                             for (QChar c : boxes)
                                 if (c < QLatin1Char('1') || c > QLatin1Char('3'))
                                     return bad(QStringLiteral("Boxes"), QStringLiteral("Boxes %1 holds %2, not a digit 1 to 3")
                                                                             .arg(quoted(boxes), quoted(QString(c))));
                             if (boxes.size() != n)
                                 return bad(QStringLiteral("Boxes"), QStringLiteral("Boxes %1 has %2 digits for %3 statements")
                                                                         .arg(quoted(boxes))
                                                                         .arg(boxes.size())
                                                                         .arg(n));
                             return Breach{};
                         }});
    f.records.push_back({QStringLiteral("Key is letters, as many as the Boxes digits add up to"),
                         [](const PackedRecord& r, const PackedFiles&) {
                             const QString key = r.get(QStringLiteral("Key"));
                             int sum = 0;
                             for (QChar c : r.get(QStringLiteral("Boxes"))) sum += c.isDigit() ? c.digitValue() : 0;
                             if (!allLetters(key))
                                 return bad(QStringLiteral("Key"), QStringLiteral("Key %1 is not letters only").arg(quoted(key)));
                             if (key.size() != sum)
                                 return bad(QStringLiteral("Key"), QStringLiteral("Key %1 has %2 letters; Boxes adds up to %3")
                                                                       .arg(quoted(key))
                                                                       .arg(key.size())
                                                                       .arg(sum));
                             return Breach{};
                         }});
    f.records.push_back({QStringLiteral("no letter twice within one statement"), [](const PackedRecord& r, const PackedFiles&) {
                             const QString key = r.get(QStringLiteral("Key")).toUpper();
                             const QString boxes = r.get(QStringLiteral("Boxes"));
                             qsizetype k = 0;
                             for (qsizetype s = 0; s < boxes.size() && k < key.size(); ++s) {
                                 const int d = boxes[s].isDigit() ? boxes[s].digitValue() : 0;
                                 const QString letters = key.mid(k, std::max(d, 1));
                                 k += std::max(d, 1);
                                 for (qsizetype a = 0; a < letters.size(); ++a)
                                     if (letters.indexOf(letters[a], a + 1) > 0)
                                         return bad(QStringLiteral("Key"), QStringLiteral("statement %1 has %2 twice")
                                                                               .arg(s + 1)
                                                                               .arg(quoted(QString(letters[a]))));
                             }
                             return Breach{};
                         }});
    return f;
}

FileRules compositions() {
    static const QStringList codes = {QStringLiteral("leta"), QStringLiteral("nar"),  QStringLiteral("art"),
                                      QStringLiteral("rep"),  QStringLiteral("dis"),  QStringLiteral("letb"),
                                      QStringLiteral("book"), QStringLiteral("compx")};
    FileRules f{QStringLiteral("praccomp.dat"), {}, {}};
    f.records.push_back({QStringLiteral("Code is a writing type code"), [](const PackedRecord& r, const PackedFiles&) {
                             if (codes.contains(r.key())) return Breach{};
                             return bad(QStringLiteral("Code"), QStringLiteral("Code %1 is not one of %2")
                                                                    .arg(quoted(r.key()), codes.join(QStringLiteral(", "))));
                         }});
    f.records.push_back({QStringLiteral("Task is given"), [](const PackedRecord& r, const PackedFiles&) {
                             if (!r.get(QStringLiteral("Task")).isEmpty()) return Breach{};
                             return bad(QStringLiteral("Task"), QStringLiteral("Task is empty"));
                         }});
    f.keys.push_back({QStringLiteral("at most ten records per code"),
                      [](const QString& code, const std::vector<const PackedRecord*>& recs, const PackedFiles&) {
                          if (recs.size() <= 10) return Breach{};
                          Breach b = bad(QStringLiteral("Code"), QStringLiteral("an eleventh record of code %1").arg(quoted(code)));
                          b.record = recs[10];
                          return b;
                      }});
    // Topic k of a letter code is shown from a page named after its place.
    f.keys.push_back({QStringLiteral("every page a topic names exists"),
                      [](const QString& code, const std::vector<const PackedRecord*>& recs, const PackedFiles& files) {
                          for (size_t k = 1; k <= recs.size() && k <= 10; ++k) {
                              const QString stem = code + twoDigits(int(k));
                              QStringList needed;
                              if (code == QLatin1String("leta")) {
                                  needed << stem + QStringLiteral(".htm");
                                  // Topic 9 prints from its drawn sheet, not from a rich text.
                                  if (k != 9) needed << stem + QStringLiteral(".rtf");
                              } else if (code == QLatin1String("compx")) {
                                  needed << stem + QStringLiteral(".htm") << stem + QStringLiteral(".rtf")
                                         << stem + QStringLiteral("b.rtf");
                              }
                              QStringList missing;
                              for (const QString& n : needed)
                                  if (!files.has(n)) missing << n;
                              if (!missing.isEmpty()) {
                                  Breach b = bad(QStringLiteral("Code"), QStringLiteral("%1 %2 of code %3 has no %4")
                                                                             .arg(code == QLatin1String("compx")
                                                                                      ? QStringLiteral("test")
                                                                                      : QStringLiteral("topic"))
                                                                             .arg(k)
                                                                             .arg(quoted(code), missing.join(QStringLiteral(", "))));
                                  b.record = recs[k - 1];
                                  return b;
                              }
                          }
                          return Breach{};
                      }});
    return f;
}

FileRules mcCloze() {
    FileRules f{QStringLiteral("pracueca.dat"), {keyRule(), namesFiles(QStringLiteral("Textfile"), kRtf)}, {oneRecordPerKey()}};
    f.records.push_back({QStringLiteral("gaps from Answer1 on, with no gap"), [](const PackedRecord& r, const PackedFiles&) {
                             const Run run = runOf(r, "Answer", 15);
                             if (run.strayAfterGap)
                                 return bad(numbered("Answer", run.strayAfterGap),
                                            QStringLiteral("Answer%1 follows an empty gap").arg(run.strayAfterGap));
                             if (run.filled == 0) return bad(QStringLiteral("Answer1"), QStringLiteral("no gap at all"));
                             return Breach{};
                         }});
    f.records.push_back({QStringLiteral("a gap is \"key/wrong/wrong/wrong\" or three options and a final \"/\""),
                         [](const PackedRecord& r, const PackedFiles&) {
                             for (int k = 1; k <= 15; ++k) {
                                 const QString fld = numbered("Answer", k);
                                 const QString v = r.get(fld);
                                 if (v.isEmpty()) continue;
                                 const QStringList s = v.split(QLatin1Char('/'));
                                 if (s.size() != 4 || s[0].isEmpty() || s[1].isEmpty() || s[2].isEmpty())
                                     return bad(fld, QStringLiteral("%1 %2 is not four options, or three and a final \"/\"")
                                                         .arg(fld, quoted(v)));
                             }
                             return Breach{};
                         }});
    f.records.push_back({QStringLiteral("no blank around \"/\""), [](const PackedRecord& r, const PackedFiles&) {
                             return blanksAroundSlash(r, "Answer", 15);
                         }});
    f.records.push_back({QStringLiteral("no comma or double space in a key"), [](const PackedRecord& r, const PackedFiles&) {
                             for (int k = 1; k <= 15; ++k) {
                                 const QString fld = numbered("Answer", k);
                                 const QString key = r.get(fld).section(QLatin1Char('/'), 0, 0);
                                 if (commaOrDoubleSpace(key))
                                     return bad(fld, QStringLiteral("the key %1 of %2 has a comma or a double space")
                                                         .arg(quoted(key), fld));
                             }
                             return Breach{};
                         }});
    f.records.push_back({QStringLiteral("options distinct, ignoring case and commas"), [](const PackedRecord& r, const PackedFiles&) {
                             for (int k = 1; k <= 15; ++k) {
                                 const QString fld = numbered("Answer", k);
                                 QStringList seen;
                                 for (QString o : r.get(fld).split(QLatin1Char('/'))) {
                                     o = o.toLower().remove(QLatin1Char(','));
                                     if (o.isEmpty()) continue;
                                     if (seen.contains(o))
                                         return bad(fld, QStringLiteral("%1 %2 offers %3 twice").arg(fld, quoted(r.get(fld)), quoted(o)));
                                     seen << o;
                                 }
                             }
                             return Breach{};
                         }});
    f.records.push_back(testFillsAll("Answer", 15));
    return f;
}

FileRules openCloze() {
    FileRules f{QStringLiteral("pracuecb.dat"), {keyRule(), namesFiles(QStringLiteral("Textfile"), kRtf)}, {oneRecordPerKey()}};
    f.records.push_back({QStringLiteral("every gap has exactly three \"/\""), [](const PackedRecord& r, const PackedFiles&) {
                             for (int k = 1; k <= 15; ++k) {
                                 const QString fld = numbered("Answer", k);
                                 const QString v = r.get(fld);
                                 if (v.count(QLatin1Char('/')) != 3)
                                     return bad(fld, QStringLiteral("%1 %2 has %3 \"/\", not three (a gap that is not there is \"///\")")
                                                         .arg(fld, quoted(v))
                                                         .arg(v.count(QLatin1Char('/'))));
                             }
                             return Breach{};
                         }});
    f.records.push_back({QStringLiteral("a gap's first answer is given; \"///\" only from gap 11 on"),
                         [](const PackedRecord& r, const PackedFiles&) {
                             for (int k = 1; k <= 15; ++k) {
                                 const QString fld = numbered("Answer", k);
                                 const QString v = r.get(fld);
                                 if (v == QLatin1String("///")) {
                                     if (k < 11) return bad(fld, QStringLiteral("%1 is \"///\"; only gaps 11 to 15 may be left out").arg(fld));
                                 } else if (v.count(QLatin1Char('/')) == 3 && v.startsWith(QLatin1Char('/'))) {
                                     return bad(fld, QStringLiteral("%1 %2 has no first answer").arg(fld, quoted(v)));
                                 }
                             }
                             return Breach{};
                         }});
    f.records.push_back({QStringLiteral("no blank around \"/\""), [](const PackedRecord& r, const PackedFiles&) {
                             return blanksAroundSlash(r, "Answer", 15);
                         }});
    f.records.push_back({QStringLiteral("no comma or double space in an answer"), [](const PackedRecord& r, const PackedFiles&) {
                             for (int k = 1; k <= 15; ++k) {
                                 const QString fld = numbered("Answer", k);
                                 for (const QString& a : r.get(fld).split(QLatin1Char('/')))
                                     if (commaOrDoubleSpace(a))
                                         return bad(fld, QStringLiteral("the answer %1 of %2 has a comma or a double space")
                                                             .arg(quoted(a), fld));
                             }
                             return Breach{};
                         }});
    f.records.push_back(testFillsAll("Answer", 15));
    return f;
}

FileRules errorCorrection() {
    FileRules f{QStringLiteral("pracueec.dat"),
                {keyRule(), namesFiles(QStringLiteral("Textfile"), {QStringLiteral(".txt")}, true)},
                {oneRecordPerKey()}};
    f.records.push_back({QStringLiteral("the heading (Spare1) is given"), [](const PackedRecord& r, const PackedFiles&) {
                             if (!r.get(QStringLiteral("Spare1")).isEmpty()) return Breach{};
                             return bad(QStringLiteral("Spare1"), QStringLiteral("Spare1, the heading of the passage, is empty"));
                         }});
    // The passage's lines as the screen reads them; empty when not packed (the rule above says so).
    const auto lines = [](const PackedRecord& r, const PackedFiles& files) {
        const QString name = r.get(QStringLiteral("Textfile")) + QStringLiteral(".txt");
        return files.has(name) ? SafeFile::splitLines(files.bytes(name)) : QList<QByteArray>();
    };
    f.records.push_back({QStringLiteral("the passage has at most 20 lines, lines 1 to 10 not blank"),
                         [=](const PackedRecord& r, const PackedFiles& files) {
                             const QString name = r.get(QStringLiteral("Textfile")) + QStringLiteral(".txt");
                             if (!files.has(name)) return Breach{};
                             const QList<QByteArray> l = lines(r, files);
                             if (l.size() > 20)
                                 return bad(QStringLiteral("Textfile"), QStringLiteral("%1 has %2 lines; the screen reads at most 20")
                                                                            .arg(name)
                                                                            .arg(l.size()));
                             for (int k = 1; k <= 10; ++k)
                                 if (k > l.size() || isBlank(l[k - 1]))
                                     return bad(QStringLiteral("Textfile"), QStringLiteral("line %1 of %2 is blank or missing").arg(k).arg(name));
                             if (isTestKey(r.key()))
                                 for (int k = 11; k <= 15; ++k)
                                     if (k > l.size() || isBlank(l[k - 1]))
                                         return bad(QStringLiteral("Textfile"),
                                                    QStringLiteral("line %1 of %2 is blank or missing; a test passage has 15 lines")
                                                        .arg(k)
                                                        .arg(name));
                             return Breach{};
                         }});
    f.records.push_back({QStringLiteral("each key is one word of its line"), [=](const PackedRecord& r, const PackedFiles& files) {
                             const QString name = r.get(QStringLiteral("Textfile")) + QStringLiteral(".txt");
                             const bool packed = files.has(name);
                             const QList<QByteArray> l = lines(r, files);
                             for (int k = 1; k <= 15; ++k) {
                                 const QString fld = numbered("Key", k);
                                 const QString key = r.get(fld);
                                 if (key.isEmpty()) continue;
                                 if (key.contains(QLatin1Char(' ')))
                                     return bad(fld, QStringLiteral("%1 %2 is more than one word").arg(fld, quoted(key)));
                                 if (!packed) continue;
                                 const QString line = k <= l.size() ? Cp1252::decode(l[k - 1]) : QString();
                                 if (!ContentRules::containsWord(line, key))
                                     return bad(fld, QStringLiteral("%1 %2 is not a word of line %3 of %4")
                                                         .arg(fld, quoted(key))
                                                         .arg(k)
                                                         .arg(name));
                             }
                             return Breach{};
                         }});
    return f;
}

FileRules sentenceConversion() {
    FileRules f{QStringLiteral("pracuesc.dat"), {keyRule(), wordInCapitals(), asciiApostrophes()}, {questionsPerKey()}};
    f.records.push_back({QStringLiteral("Sentence and Answer1 are given"), [](const PackedRecord& r, const PackedFiles&) {
                             for (const char* fld : {"Sentence", "Answer1"})
                                 if (r.get(QLatin1String(fld)).isEmpty())
                                     return bad(QLatin1String(fld), QStringLiteral("%1 is empty").arg(QLatin1String(fld)));
                             return Breach{};
                         }});
    f.records.push_back({QStringLiteral("an answer is 2 to 5 words and holds the word given"),
                         [](const PackedRecord& r, const PackedFiles&) {
                             const QString word = r.get(QStringLiteral("Word"));
                             for (int k = 1; k <= 4; ++k) {
                                 const QString fld = numbered("Answer", k);
                                 const QString a = r.get(fld);
                                 if (a.isEmpty()) continue;
                                 const int words = int(a.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
                                 if (words < 2 || words > 5)
                                     return bad(fld, QStringLiteral("%1 %2 has %3 words, not 2 to 5").arg(fld, quoted(a)).arg(words));
                                 if (!word.isEmpty() && !ContentRules::containsWord(a, word))
                                     return bad(fld, QStringLiteral("%1 %2 does not use the word %3").arg(fld, quoted(a), quoted(word)));
                             }
                             return Breach{};
                         }});
    // Capitals inside a word ("WILL", "tHe") are typing slips; a capital at
    // the start of a word may be a name or the start of the sentence.
    f.records.push_back({QStringLiteral("answers are in small letters"), [](const PackedRecord& r, const PackedFiles&) {
                             static const QRegularExpression inside(QStringLiteral("[A-Za-z'][A-Z]"));
                             for (int k = 1; k <= 4; ++k) {
                                 const QString fld = numbered("Answer", k);
                                 if (inside.match(r.get(fld)).hasMatch())
                                     return bad(fld, QStringLiteral("%1 %2 has capitals inside a word").arg(fld, quoted(r.get(fld))));
                             }
                             return Breach{};
                         }});
    return f;
}

FileRules wordFormation() {
    FileRules f{QStringLiteral("pracuewb.dat"), {keyRule(), wordInCapitals(), asciiApostrophes()}, {questionsPerKey()}};
    f.records.push_back({QStringLiteral("the sentence has a gap of full stops"), [](const PackedRecord& r, const PackedFiles&) {
                             const QString s = r.get(QStringLiteral("Sentence"));
                             if (s.contains(QLatin1String(".."))) return Breach{};
                             return bad(QStringLiteral("Sentence"), QStringLiteral("Sentence %1 has no gap of full stops").arg(quoted(s)));
                         }});
    f.records.push_back({QStringLiteral("the answer is one word in small letters, without n't , ! or \" .\""),
                         [](const PackedRecord& r, const PackedFiles&) {
                             const QString a = r.get(QStringLiteral("Answer"));
                             // It is compared as stored, with no cleaning.
                             if (a.isEmpty() || a.contains(QLatin1Char(' ')) || a != a.toLower() ||
                                 a.contains(QLatin1String("n't")) || a.contains(QLatin1Char(',')) || a.contains(QLatin1Char('!')))
                                 return bad(QStringLiteral("Answer"), QStringLiteral("Answer %1 is not one word in small letters "
                                                                                     "free of n't, \",\" and \"!\"")
                                                                          .arg(quoted(a)));
                             return Breach{};
                         }});
    return f;
}

FileRules wordFormationText() {
    FileRules f{QStringLiteral("examuewb.dat"), {keyRule(), namesFiles(QStringLiteral("Textfile"), kRtf)}, {oneRecordPerKey()}};
    f.records.push_back({QStringLiteral("ten items \"GIVEN/answer\""), [](const PackedRecord& r, const PackedFiles&) {
                             for (int k = 1; k <= 10; ++k) {
                                 const QString fld = numbered("Item", k);
                                 const QString v = r.get(fld);
                                 const QStringList s = v.split(QLatin1Char('/'));
                                 if (s.size() != 2 || s[0].isEmpty() || s[1].isEmpty() || hasLower(s[0]) ||
                                     s[0].endsWith(QLatin1Char(' ')) || s[1].startsWith(QLatin1Char(' ')))
                                     return bad(fld, QStringLiteral("%1 %2 is not \"GIVEN/answer\"").arg(fld, quoted(v)));
                             }
                             return Breach{};
                         }});
    return f;
}

const std::map<QString, FileRules>& table() {
    static const std::map<QString, FileRules> all = [] {
        std::map<QString, FileRules> m;
        for (FileRules f : {headings(), multipleChoice(), reconstruction(), matching(), compositions(), mcCloze(), openCloze(),
                            sentenceConversion(), errorCorrection(), wordFormation(), wordFormationText()})
            m.emplace(f.dataFile, std::move(f));
        return m;
    }();
    return all;
}

}   // namespace

namespace ContentRules {

const FileRules* forFile(const QString& dataFile) {
    const auto& all = table();
    auto it = all.find(dataFile);
    return it == all.end() ? nullptr : &it->second;
}

QStringList files() {
    QStringList l;
    for (const auto& [name, rules] : table()) l << name;
    return l;
}

bool isRecordKey(const QString& id) {
    static const QRegularExpression key(QStringLiteral("^([1-3]|x)(0[1-9]|10)$"));
    return key.match(id).hasMatch();
}

bool containsWord(const QString& text, const QString& word) {
    const QString w = word.toLower();
    if (w.isEmpty()) return false;
    // A contracted form counts as the word: "don't" holds "not", "I'll" holds "will".
    static const std::map<QString, QStringList> endings = {
        {QStringLiteral("not"), {QStringLiteral("n't")}},  {QStringLiteral("will"), {QStringLiteral("'ll")}},
        {QStringLiteral("would"), {QStringLiteral("'d")}}, {QStringLiteral("had"), {QStringLiteral("'d")}},
        {QStringLiteral("have"), {QStringLiteral("'ve")}}, {QStringLiteral("has"), {QStringLiteral("'s")}},
        {QStringLiteral("is"), {QStringLiteral("'s")}},    {QStringLiteral("am"), {QStringLiteral("'m")}},
        {QStringLiteral("are"), {QStringLiteral("'re")}},  {QStringLiteral("us"), {QStringLiteral("'s")}},
    };
    static const std::map<QString, QStringList> whole = {
        {QStringLiteral("will"), {QStringLiteral("won't")}},   {QStringLiteral("shall"), {QStringLiteral("shan't")}},
        {QStringLiteral("can"), {QStringLiteral("can't"), QStringLiteral("cannot")}},
        {QStringLiteral("cannot"), {QStringLiteral("can't")}}, {QStringLiteral("not"), {QStringLiteral("cannot")}},
    };
    static const QRegularExpression split(QStringLiteral("[^a-z']+"));
    for (const QString& token : text.toLower().split(split, Qt::SkipEmptyParts)) {
        if (token == w || token.startsWith(w + QLatin1Char('\'')) || token == w + QLatin1String("n't")) return true;
        if (auto e = endings.find(w); e != endings.end())
            for (const QString& end : e->second)
                if (token.endsWith(end)) return true;
        if (auto h = whole.find(w); h != whole.end() && h->second.contains(token)) return true;
    }
    return false;
}

}   // namespace ContentRules
