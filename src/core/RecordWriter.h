#pragma once
// Builds one fixed-length record of a layout from field values, the way the
// readers expect it: Windows-1252, left-aligned, padded with blanks. A value
// is never cut: one wider than its slot, a field the layout lacks or a
// character outside the code page is refused with a reason.
#include "core/RecordFile.h"

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <utility>

class RecordWriter {
public:
    explicit RecordWriter(const Layout& layout);

    // Puts value into the named field; false (and error()) when refused,
    // the record then unchanged.
    bool set(const QString& field, const QString& value);
    QString error() const { return error_; }

    QByteArray bytes() const { return bytes_; }   // always layout().length bytes
    void clear();                                 // every field blank again
    const Layout& layout() const { return *layout_; }

    // Test fixtures: one record from name/value pairs; throws RuntimeError on a refusal.
    static QByteArray record(const Layout& layout,
                             std::initializer_list<std::pair<QString, QString>> fields);

private:
    const Layout* layout_;
    QByteArray bytes_;
    QString error_;
};
