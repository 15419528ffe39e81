#pragma once
#include <QString>
#include <QStringList>

#include <vector>

// Named columns of one worksheet, every value as text.
struct SheetRows {
    QStringList columns;           // as asked for
    std::vector<QStringList> rows; // one per data row, values in the order of columns
};

// Reads the named columns of the named worksheet of an Excel workbook: the 97-2003
// format (.xls) or the Office Open XML format (.xlsx), told apart by their content. The
// first row with any text holds the headers; columns are found by header name in any
// order and letter case, other columns are ignored. Every value arrives as text: numbers
// in their plain form ("1", not "1.0"), an empty cell as empty text; rows with nothing in
// the named columns are left out. A file that is missing or not a workbook, a missing
// worksheet or a missing column raises an AppError whose Chinese text names the file and
// what is missing.
SheetRows ReadSheetColumns(const QString& path, const QString& sheet, const QStringList& columns);

// A number as a spreadsheet shows it in a general cell: whole numbers without a decimal
// part, others in their shortest exact form.
QString CellNumberText(double value);
