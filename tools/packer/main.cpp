// packcontent CONTENT_DIR OUT_DIR
// Packs the readable content sources into the trainer's data folder: record
// files from records/*.rec, the .rtf/.txt/.htm twins of pages/*.page, the
// files of files/ as they are, and the synthesized sounds. Everything is
// checked first; on any fault nothing is written and the exit code is 1.
// packcontent --pictures OUT_DIR draws the pictures into OUT_DIR/pictures/;
// packcontent --icon FILE draws the program's icon.
#include "ContentRules.h"
#include "ArtworkRender.h"
#include "PageWriter.h"
#include "SoundSynth.h"
#include "core/ExerciseTypes.h"
#include "core/RecordFile.h"
#include "core/RecordWriter.h"
#include "core/SharedState.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QGuiApplication>
#include <QTextStream>

#include <map>
#include <set>

namespace {

// A file in OUT_DIR that lists, one name per line, every output of the last full write. It is used
// to remove outputs whose sources are gone.
const char* const kManifest = ".packed-files";

struct Output {
    QByteArray bytes;
    QString source;   // for the message on a clash
};

// Collects every output in memory under its path relative to OUT_DIR and counts faults. Nothing
// reaches the disk unless that count is zero.
class Packer {
public:
    Packer(QString contentDir, QString outDir) : content_(std::move(contentDir)), out_(std::move(outDir)) {}

    int run() {
        if (!QFileInfo(content_).isDir()) {
            err(QStringLiteral("%1: no such content folder").arg(content_));
            return 1;
        }
        packPages();
        copyFiles();
        packRecords();   // last: its stems are checked against the pages and files
        if (errors_ > 0) return refuse();   // a refused tree needs no sounds made
        // Sounds go in after all content, so a file in files/ with a sound's name is reported as a
        // clash against "(synthesized)".
        for (auto& s : SoundSynth::allSounds()) add(s.fileName, s.wav, QStringLiteral("(synthesized)"));
        if (errors_ > 0) return refuse();
        return write() ? 0 : 1;
    }

private:
    QString content_, out_;
    // A sorted map, so outputs are written, and listed in the manifest, in name order.
    std::map<QString, Output> outputs_;
    int errors_ = 0;

    int refuse() {
        err(QStringLiteral("packcontent: %1 fault(s); nothing written").arg(errors_));
        return 1;
    }

    // Prints only. fault is what counts a message toward the refusal.
    void err(const QString& msg) {
        QTextStream(stderr) << msg << Qt::endl;
    }
    void fault(const QString& where, const QString& msg) {
        err(where + QStringLiteral(": ") + msg);
        ++errors_;
    }

    // The first source to claim a name keeps it. A later claim is a fault, and its bytes are
    // dropped.
    void add(const QString& name, const QByteArray& bytes, const QString& source) {
        auto it = outputs_.find(name);
        if (it != outputs_.end()) {
            fault(source, QStringLiteral("%1 is also made from %2").arg(name, it->second.source));
            return;
        }
        outputs_.emplace(name, Output{bytes, source});
    }

    static QStringList filesIn(const QString& dir, const QString& pattern) {
        // Only regular files directly in dir, sorted by name so that faults and clashes come out
        // in a stable order. A missing folder yields an empty list, not a fault.
        return QDir(dir).entryList({pattern}, QDir::Files, QDir::Name);
    }

    static bool readFile(const QString& path, QByteArray& bytes) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return false;
        bytes = f.readAll();
        return true;
    }

    void packPages() {
        const QString dir = content_ + QStringLiteral("/pages");
        for (const QString& name : filesIn(dir, QStringLiteral("*.page"))) {
            const QString path = dir + QLatin1Char('/') + name;
            // completeBaseName keeps inner dots, so "a.b.page" gives the stem "a.b".
            const QString stem = QFileInfo(name).completeBaseName();
            QByteArray bytes;
            if (!readFile(path, bytes)) {
                fault(path, QStringLiteral("cannot be read"));
                continue;
            }
            Page page;
            QString why;
            int line = 0;
            if (!parsePage(QString::fromUtf8(bytes), page, why, line)) {
                // The location is reported as "path:line", so editors can jump to it.
                fault(QStringLiteral("%1:%2").arg(path).arg(line), why);
                continue;
            }
            add(stem + QStringLiteral(".rtf"), pageToRtf(page), path);
            add(stem + QStringLiteral(".txt"), pageToTxt(page), path);
            add(stem + QStringLiteral(".htm"), pageToHtml(page, stem), path);
        }
    }

    void copyFiles() {
        const QString dir = content_ + QStringLiteral("/files");
        if (!QFileInfo(dir).isDir()) return;
        // This walks subfolders too. Their relative paths become output names, such as
        // "docs/readme.txt".
        QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
        QStringList found;
        while (it.hasNext()) found << it.next();
        // Sorted so that the order of directory listing cannot change which clash is reported
        // first.
        found.sort();
        for (const QString& path : found) {
            // Both absolute: a relative path would be taken from the folder itself.
            const QString rel = QDir(QFileInfo(dir).absoluteFilePath()).relativeFilePath(QFileInfo(path).absoluteFilePath());
            // Only the file's own name is tested, so a file inside a folder whose name starts with
            // a dot is still packed.
            if (QFileInfo(path).fileName().startsWith(QLatin1Char('.'))) continue;   // .gitkeep and the like
            QByteArray bytes;
            if (!readFile(path, bytes)) {
                fault(path, QStringLiteral("cannot be read"));
                continue;
            }
            if (rel.endsWith(QLatin1String(".txt")) && !crlfOnly(bytes)) {
                fault(path, QStringLiteral("a text file must end its lines with CR LF"));
                continue;
            }
            add(rel, bytes, path);
        }
    }

    // Every line end is CR LF: no bare CR, no bare LF.
    static bool crlfOnly(const QByteArray& b) {
        for (qsizetype k = 0; k < b.size(); ++k) {
            // A CR must be followed by an LF, and an LF must follow a CR. "a\r\nb\n" fails at its
            // last byte, while an empty array passes.
            if (b[k] == '\r' && (k + 1 >= b.size() || b[k + 1] != '\n')) return false;
            if (b[k] == '\n' && (k == 0 || b[k - 1] != '\r')) return false;
        }
        return true;
    }

    struct FieldLine {
        QString value;
        int line;
    };

    // A record kept for the content rules, with the source line of each field.
    struct Packed {
        PackedRecord record;
        // Maps each field name to its source line. Fields left out of the record point at the
        // [record] line instead.
        std::map<QString, int> lines;
    };

    // Writes one record and keeps it, as the trainer will read it, for the rules.
    void finishRecord(const QString& path, const QString& dataFile, const Layout& layout, int recordLine,
                      const std::map<QString, FieldLine>& fields, QByteArray& out, std::vector<Packed>& packed) {
        // Every field is tried, so one record reports all its bad values at once. Its bytes are
        // kept only if every set succeeded, but the record still goes to the rules.
        RecordWriter w(layout);
        bool ok = true;
        for (const auto& [name, fl] : fields) {
            if (!w.set(name, fl.value)) {
                fault(QStringLiteral("%1:%2").arg(path).arg(fl.line), w.error());
                ok = false;
            }
        }
        if (ok) out += w.bytes();
        Packed p;
        p.record.dataFile = dataFile;
        p.record.layout = &layout;
        p.record.at = QStringLiteral("%1:%2").arg(path).arg(recordLine);
        // Fields follow the layout's order. A field absent from the source becomes an empty
        // string.
        for (const auto& [fieldName, width] : layout.fields) {
            Q_UNUSED(width);
            auto it = fields.find(fieldName);
            // Trimmed of blanks, as every reader returns a field.
            p.record.fields << (it == fields.end() ? QString() : Trim(it->second.value));
            p.lines[fieldName] = it == fields.end() ? recordLine : it->second.line;
        }
        packed.push_back(std::move(p));
    }

    // The outputs as the content rules see them.
    class Outputs : public PackedFiles {
    public:
        // Holds a reference to the Packer's map, so it sees the pages and files added so far. It
        // does not see the .dat currently being checked, which is added after its rules run.
        Outputs(const std::map<QString, Output>& o, QString filesDir) : o_(o), filesDir_(std::move(filesDir)) {}
        bool has(const QString& name) const override { return o_.count(name) > 0; }
        QByteArray bytes(const QString& name) const override {
            auto it = o_.find(name);
            return it == o_.end() ? QByteArray() : it->second.bytes;
        }
        bool verbatim(const QString& name) const override {
            auto it = o_.find(name);
            // True only for outputs copied unchanged from the files/ folder, as judged by their
            // source path.
            return it != o_.end() && it->second.source.startsWith(filesDir_);
        }

    private:
        const std::map<QString, Output>& o_;
        QString filesDir_;
    };

    // Every record of a data file against its rules, then every key's records.
    void checkRules(const QString& dataFile, const std::vector<Packed>& packed) {
        const FileRules* rules = ContentRules::forFile(dataFile);
        if (!rules) {
            fault(dataFile, QStringLiteral("the packer has no content rules for this data file"));
            return;
        }
        const Outputs files(outputs_, content_ + QStringLiteral("/files/"));
        // If the breach names a field with a known line, the record's line is replaced with that
        // field's line. section(':', 0, -2) drops the last ':' part, so "x.rec:12" becomes
        // "x.rec:15".
        const auto report = [&](const Packed& p, const QString& rule, const Breach& b) {
            auto line = p.lines.find(b.field);
            const QString where = line == p.lines.end() ? p.record.at
                                                        : p.record.at.section(QLatin1Char(':'), 0, -2) +
                                                              QLatin1Char(':') + QString::number(line->second);
            fault(where, QStringLiteral("record \"%1\" breaks the rule \"%2\": %3").arg(p.record.key(), rule, b.detail));
        };
        std::map<QString, std::vector<const PackedRecord*>> byKey;
        // byKey groups the records by key. keyOrder remembers the first appearance of each key, so
        // key faults print in file order.
        std::vector<QString> keyOrder;
        // Maps each record back to its Packed entry for the field lines. The pointers hold because
        // `packed` is not changed during this method.
        std::map<const PackedRecord*, const Packed*> owner;
        for (const Packed& p : packed) {
            for (const RecordRule& rule : rules->records) {
                const Breach b = rule.check(p.record, files);
                if (b.broken()) report(p, rule.name, b);
            }
            if (!byKey.count(p.record.key())) keyOrder.push_back(p.record.key());
            byKey[p.record.key()].push_back(&p.record);
            owner[&p.record] = &p;
        }
        for (const QString& key : keyOrder) {
            const auto& recs = byKey[key];
            for (const KeyRule& rule : rules->keys) {
                const Breach b = rule.check(key, recs, files);
                // A key breach that names no record is reported at the key's first record.
                if (b.broken()) report(*owner[b.record ? b.record : recs.front()], rule.name, b);
            }
        }
    }

    void packRecords() {
        const QString dir = content_ + QStringLiteral("/records");
        for (const QString& name : filesIn(dir, QStringLiteral("*.rec"))) {
            const QString path = dir + QLatin1Char('/') + name;
            // "drills.rec" becomes "drills.dat". That name must be among the exercise table's data
            // files and have a layout.
            const QString dataFile = QFileInfo(name).completeBaseName() + QStringLiteral(".dat");
            // The data files are those the table of exercise types reads.
            const QStringList known = ExerciseTypes::dataFiles();
            const Layout* layout = known.contains(dataFile) ? layoutForFile(dataFile) : nullptr;
            if (!layout) {
                fault(path, QStringLiteral("no data file is called %1 (known: %2)")
                                .arg(dataFile, known.join(QStringLiteral(", "))));
                continue;
            }
            QByteArray bytes;
            if (!readFile(path, bytes)) {
                fault(path, QStringLiteral("cannot be read"));
                continue;
            }
            QByteArray out;
            std::vector<Packed> packed;
            std::map<QString, FieldLine> fields;
            int recordLine = 0;   // 0: before the first [record]
            // Split on LF alone. A trailing CR is chopped per line, so both LF and CR LF sources
            // read the same.
            const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
            for (int n = 0; n < lines.size(); ++n) {
                const int lineNo = n + 1;
                const QString where = QStringLiteral("%1:%2").arg(path).arg(lineNo);
                QString s = lines[n];
                if (s.endsWith(QLatin1Char('\r'))) s.chop(1);
                const QString bare = s.trimmed();
                // A '#' starts a comment only as a line's first non-blank character, never after a
                // value.
                if (bare.isEmpty() || bare.startsWith(QLatin1Char('#'))) continue;
                if (bare == QLatin1String("[record]")) {
                    // A new [record] closes the previous one, if there was one.
                    if (recordLine > 0) finishRecord(path, dataFile, *layout, recordLine, fields, out, packed);
                    fields.clear();
                    recordLine = lineNo;
                    continue;
                }
                // Only the first '=' splits the line, so a value may itself contain '='.
                const qsizetype eq = s.indexOf(QLatin1Char('='));
                if (eq < 0) {
                    fault(where, QStringLiteral("expected \"Name = value\" or [record]"));
                    continue;
                }
                if (recordLine == 0) {
                    fault(where, QStringLiteral("a field before the first [record]"));
                    continue;
                }
                const QString field = s.left(eq).trimmed();
                QString value = s.mid(eq + 1);
                // One leading blank is dropped and all trailing blanks, so "Name =  x " yields "
                // x".
                if (value.startsWith(QLatin1Char(' '))) value.remove(0, 1);
                while (value.endsWith(QLatin1Char(' '))) value.chop(1);
                // The two characters backslash and n become a real CR LF line break in the value.
                value.replace(QLatin1String("\\n"), QLatin1String("\r\n"));
                if (layout->fieldIndex(field) < 0) {
                    fault(where, QStringLiteral("unknown field \"%1\" for %2 (%3)")
                                     .arg(field, dataFile, QLatin1String(layout->name)));
                    continue;
                }
                if (fields.count(field)) {
                    fault(where, QStringLiteral("field %1 given twice in one record (first on line %2)")
                                     .arg(field)
                                     .arg(fields[field].line));
                    continue;
                }
                fields[field] = FieldLine{value, lineNo};
            }
            // Closes the last record, since no [record] line follows it.
            if (recordLine > 0) finishRecord(path, dataFile, *layout, recordLine, fields, out, packed);
            checkRules(dataFile, packed);
            // A .rec file with no records still produces its .dat, which is then empty.
            add(dataFile, out, path);
        }
    }

    bool write() {
        if (!QDir().mkpath(out_)) {
            err(QStringLiteral("%1: cannot create the folder").arg(out_));
            return false;
        }
        for (const auto& [name, o] : outputs_) {
            const QString path = out_ + QLatin1Char('/') + name;
            // Creates any subfolders for names taken from nested paths under files/.
            QDir().mkpath(QFileInfo(path).absolutePath());
            // Unchanged files are left alone so that their times stay.
            QByteArray old;
            // An unreadable or differing old file is rewritten.
            if (readFile(path, old) && old == o.bytes) continue;
            // QSaveFile writes to a temporary file and renames it only on commit, so a failed
            // write leaves the old file in place.
            QSaveFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(o.bytes) != o.bytes.size() || !f.commit()) {
                err(QStringLiteral("%1: cannot be written").arg(path));
                return false;
            }
        }
        // Files packed last time from sources that are gone go too; nothing else is touched.
        QByteArray manifest;
        const QString manifestPath = out_ + QLatin1Char('/') + QLatin1String(kManifest);
        if (readFile(manifestPath, manifest)) {
            for (const QByteArray& line : manifest.split('\n')) {
                const QString name = QString::fromUtf8(line);
                // Names that are empty, contain "..", or start with '/' are skipped and never
                // removed.
                if (name.isEmpty() || name.contains(QLatin1String("..")) || name.startsWith(QLatin1Char('/')))
                    continue;
                // A failed removal is not reported and does not stop the write.
                if (outputs_.find(name) == outputs_.end()) QFile::remove(out_ + QLatin1Char('/') + name);
            }
        }
        QByteArray list;
        // The new manifest lists exactly this run's outputs. It is written last, after every
        // output has been written.
        for (const auto& [name, o] : outputs_) list += name.toUtf8() + '\n';
        QSaveFile mf(manifestPath);
        if (!mf.open(QIODevice::WriteOnly) || mf.write(list) != list.size() || !mf.commit()) {
            err(QStringLiteral("%1: cannot be written").arg(manifestPath));
            return false;
        }
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // The drawing modes take exactly one path and skip the content packing entirely.
    if (argc == 3 && (QByteArray(argv[1]) == "--pictures" || QByteArray(argv[1]) == "--icon")) {
        // Drawn with real fonts, which need a GUI application, but no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        const QString out = QString::fromLocal8Bit(argv[2]);
        return QByteArray(argv[1]) == "--pictures" ? writeArtwork(out) : writeIcon(out);
    }
    QCoreApplication app(argc, argv);
    // arguments() decodes the command line, so folder names with non-ASCII characters survive.
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: packcontent CONTENT_DIR OUT_DIR" << Qt::endl;
        // A usage error exits with 2, apart from the 1 used for content faults.
        return 2;
    }
    return Packer(args[1], args[2]).run();
}
