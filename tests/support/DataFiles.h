#pragma once
// Data files for fixtures: records of any layout written from field values,
// and the shared state that a practice menu or a test section leaves for the
// screen of any exercise type.
#include "TestSupport.h"

#include <QList>
#include <QMap>
#include <QString>

using Fields = QMap<QString, QString>;   // field name -> value; missing fields stay blank

// The bytes of records in the layout of `dataFile` ("pracrcmc.dat", ...) or of a
// layout name ("RecText"). Throws RuntimeError for a value that does not fit.
QByteArray recordsOf(const QString& fileOrLayout, const QList<Fields>& records);
// Writes them into the folder under the data file's name.
void writeRecords(const FixtureDir& dir, const QString& dataFile, const QList<Fields>& records);

// Start values for datadir, then the hand-over of a found record of `extype`
// in practice: paper, Datadir, Filename/Reglen, file #1 open, Recno, Level,
// Exnumber, Exid (Level & Exnumber).
void enterPracticeAt(int extype, const QString& datadir, int recno, const QString& level = QStringLiteral("1"),
                     const QString& exnumber = QStringLiteral("01"));
// The same for a test section: Testing, Section (the type's section unless
// given), Level = the test number ("01"), Exid "x01", file #1 open on the test file.
void enterTestAt(int extype, const QString& datadir, int recno, const QString& test = QStringLiteral("01"),
                 int section = 0);
