#pragma once
#include <QList>
#include <QString>
#include <QVariant>

// Workbooks for the import tests and benchmark, written when they run.
struct SheetData {
    QString name;
    // Cells by row: a QString is a text cell, a double or int a number, an invalid
    // QVariant an empty cell.
    QList<QVariantList> rows;
};

// An Excel 97-2003 workbook, written by Perl's Spreadsheet::WriteExcel; false (with a
// warning) when the writer failed.
bool WriteXls(const QString& path, const QList<SheetData>& sheets);

// An Office Open XML workbook. Texts go into the shared-string part, inline into the
// cells, or alternately both ways (shared ones as rich-text runs with a phonetic guide
// the reader must leave out).
enum class XlsxStrings { Shared, Inline, Mixed };
bool WriteXlsx(const QString& path, const QList<SheetData>& sheets, XlsxStrings strings = XlsxStrings::Shared);
