#pragma once
// The content rules of each data file: rules that every record must keep and
// rules over all the records of one key. The packer runs them on every record
// it packs; a record that breaks one stops the packing. Fields are seen as the
// trainer reads them: trimmed of blanks, a field not given being empty.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct Layout;

struct PackedRecord {
    QString dataFile;          // "pracrcmc.dat"
    const Layout* layout = nullptr;
    QStringList fields;        // trimmed, in layout order
    QString at;                // "path:line" of its [record]
    QString get(const QString& field) const;   // empty for a field the layout lacks
    QString key() const { return fields.value(0); }
};

// What the packer is about to write, so that rules can look at the files a
// record names.
class PackedFiles {
public:
    virtual ~PackedFiles() = default;
    virtual bool has(const QString& name) const = 0;
    virtual QByteArray bytes(const QString& name) const = 0;
    // True when the file is copied unchanged from content/files/ (not made from a page).
    virtual bool verbatim(const QString& name) const = 0;
};

// A broken rule: what is wrong, the field to point at (empty: the record) and,
// for a rule over a key, the record to point at (nullptr: the first).
struct Breach {
    QString detail;
    QString field;
    const PackedRecord* record = nullptr;
    bool broken() const { return !detail.isEmpty(); }
};

struct RecordRule {
    QString name;
    std::function<Breach(const PackedRecord&, const PackedFiles&)> check;
};

// Rules over every record of one key (the Code of a writing subject), in file order.
struct KeyRule {
    QString name;
    std::function<Breach(const QString& key, const std::vector<const PackedRecord*>&, const PackedFiles&)> check;
};

struct FileRules {
    QString dataFile;
    std::vector<RecordRule> records;
    std::vector<KeyRule> keys;
};

namespace ContentRules {
// The rules of a data file; nullptr for a file without rules.
const FileRules* forFile(const QString& dataFile);
// Every data file that has rules.
QStringList files();

// Pieces the rules are made of, open for tests.
bool isRecordKey(const QString& id);                 // "101".."310", "x01".."x10"
bool containsWord(const QString& text, const QString& word);   // whole word, any case, contractions allowed
}   // namespace ContentRules
