#pragma once
#include "RegExHelper.h"

#include <QString>
#include <QStringList>

#include <functional>

class SGrid;

// The pasted pages' site from the settings UpgradeSiteName, UpgradeSiteBase and
// UpgradePictureBase, each with its default when absent.
UpgradeSite UpgradeSiteSettings();

// The chapter captions of a subject's question tables, in table order.
QString ChapterTitlesSql(bool km4);

// The question table of a chapter-list item; an item outside the list keeps previous.
QString UpgradeTargetTable(bool km4, int item, const QString& previous);
// The chapter number saved with the rows: 1 for the motorcycle table (the last item),
// else the item's position.
QString UpgradeChapterNumber(bool km4, int item);

// The save range typed in the two boxes, checked against the grid's data rows.
struct SaveRange {
    bool ok = false;
    bool reversed = false; // end below begin: nothing to save, and no complaint
    int begin = 0;
    int end = 0;
    QString error;         // for the administrator when neither ok nor reversed
};
SaveRange CheckSaveRange(const QString& beginText, const QString& endText, int lastFilledRow);

// Fills the statement buffer with the insert of one grid row into a question table.
void UpgradeInsertLines(QStringList& buffer, const QString& table, const QString& chapter, const SGrid& grid, int row);

struct SaveCount {
    int saved = 0;
    int failed = 0;
};
// Saves grid rows begin to end, one statement each; a refused row is reported by the
// database layer and counted. pause(row) comes before each row.
SaveCount SaveGridRows(const SGrid& grid, const QString& table, const QString& chapter, int begin, int end,
                       QStringList& buffer, const std::function<void(int row)>& pause);

// Statements of the picture import: how many rows carry a name, the picture written over
// them, or a new row.
QString PictureCountSql(const QString& table, const QString& name);
void PictureReplaceLines(QStringList& buffer, const QString& table, const QString& name);
void PictureInsertLines(QStringList& buffer, const QString& table, const QString& name);

// Loads every file of a folder into a picture table under its file name; a name already
// there gets the new picture instead of a second row. A file that cannot be read ends the
// import with an AppError; files before it stay saved. Returns the number saved.
int ImportPictureFolder(const QString& folder, const QString& table, QStringList& buffer,
                        const std::function<void()>& pause);
