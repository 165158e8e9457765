/*
 * Packs field values into one record buffer of a layout. set() looks up the field, encodes the
 * value to Windows-1252, checks that it survives a round trip and fits its width, then writes it
 * left-aligned and blank-padded at the field's offset. Only the layout's address is kept, so the
 * layout must outlive the writer.
 */
#include "RecordWriter.h"
#include "platform/Cp1252.h"

RecordWriter::RecordWriter(const Layout& layout) : layout_(&layout), bytes_(layout.length, ' ') {}

void RecordWriter::clear() {
    bytes_.fill(' ', layout_->length);
    error_.clear();
}

bool RecordWriter::set(const QString& field, const QString& value) {
    const int index = layout_->fieldIndex(field);
    if (index < 0) {
        error_ = QStringLiteral("%1 has no field %2").arg(QLatin1String(layout_->name), field);
        return false;
    }
    const QByteArray encoded = Cp1252::encode(value);
    // encode() turns what the page lacks into '?': a round trip shows the loss.
    if (Cp1252::decode(encoded) != value) {
        // When the round trip differs, each character is tried alone to name the first one lost,
        // shown as four upper-case hex digits. If no character fails alone, a general message is
        // given instead.
        for (QChar c : value) {
            if (Cp1252::decode(Cp1252::encode(QString(c))) != QString(c)) {
                error_ = QStringLiteral("field %1: character %2 (U+%3) is not in Windows-1252")
                             .arg(field, QString(c),
                                  QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
                return false;
            }
        }
        error_ = QStringLiteral("field %1: text is not Windows-1252").arg(field);
        return false;
    }
    const int width = layout_->fields[size_t(index)].second;
    if (encoded.size() > width) {
        error_ = QStringLiteral("field %1 is %2 characters wide, its slot holds %3")
                     .arg(field)
                     .arg(encoded.size())
                     .arg(width);
        return false;
    }
    // For width 6 and value "Ann", three blanks follow, so the whole slot is overwritten and any
    // old text in it is gone.
    QByteArray slot = encoded;
    slot.append(QByteArray(width - encoded.size(), ' '));
    bytes_.replace(layout_->offsetOf(index), width, slot);
    error_.clear();
    return true;
}

QByteArray RecordWriter::record(const Layout& layout,
                                std::initializer_list<std::pair<QString, QString>> fields) {
    RecordWriter w(layout);
    for (const auto& [name, value] : fields)
        if (!w.set(name, value)) throw RuntimeError(w.error().toStdString());
    return w.bytes();
}
