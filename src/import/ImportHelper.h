#pragma once
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <functional>

struct SheetRows;

// The ten spreadsheet columns a staged question is made of, in statement order.
QStringList StagingColumns();

// The stop flag of the import window: "停止" sets it, each import step clears it when it
// starts and looks at it between rows.
bool& ImportStopFlag();

// Where the picture step looks for pictures: the setting ImportPictureRoot (a path
// relative to the program folder, or absolute), by default the folder Roadwise_Picture
// in the program's Data folder; always with a trailing '/'.
QString ImportPictureRoot();
// The picture folder of one subject: the root followed by the sub-folder.
QString ImportPictureFolder(const QString& subFolder);
// The spreadsheet the path box offers first: Data/Roadwise_Excel.xls beside the program.
QString DefaultExcelPath();

// Statements of the staging import.
QString StagingInsertSql(const QString& table, const QStringList& values);
// One picture row for every picture name the staged questions use that has none yet.
QString StagingPictureSeedSql(const QString& pictureTable, const QString& questionTable);
QString StagingPictureListSql(const QString& pictureTable);
QString StagingPictureWriteSql(const QString& pictureTable, const QString& id);

// Says when a long loop should stop for a moment to show its counters and take clicks:
// at once, then about every 40 ms, so the window keeps painting without paying for
// event processing on every row.
class Pacer {
public:
    bool due();

private:
    QElapsedTimer timer_;
};

// What an import step reports to its window. pause lets the window process pending
// events ("停止", repaint); it is never called inside an open transaction.
struct ImportProgress {
    std::function<void(int total)> started;
    std::function<void(int done, int less)> advanced;
    std::function<void()> pause;
};

struct ImportCount {
    int total = 0;
    int saved = 0;
    int failed = 0;
    bool stopped = false;
};

// Inserts the rows of a sheet into a staging table, one statement per row, committed in
// batches between pauses. A refused row is reported by the database layer and skipped.
ImportCount ImportSheetRows(const SheetRows& sheet, const QString& table, const ImportProgress& progress);

// Gives the staged questions' pictures rows in the picture staging table and writes each
// file of the folder into its row. A file that cannot be read ends the step with an
// AppError; pictures written before it stay.
ImportCount ImportStagedPictures(const QString& questionTable, const QString& pictureTable, const QString& folder,
                                 const ImportProgress& progress);
