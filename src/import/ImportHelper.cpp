#include "ImportHelper.h"

#include "AppError.h"
#include "DrvHelper.h"
#include "IniHelper.h"
#include "SearchFileHelper.h"
#include "SpreadsheetHelper.h"
#include "SqliteHelper.h"
#include "StringHelper.h"

#include <QDir>
#include <QFile>

QStringList StagingColumns()
{
    return {QStringLiteral("ChapterID"), QStringLiteral("SpecialID"), QStringLiteral("Question"),
            QStringLiteral("PicName"),   QStringLiteral("OptionA"),   QStringLiteral("OptionB"),
            QStringLiteral("OptionC"),   QStringLiteral("OptionD"),   QStringLiteral("Answer"),
            QStringLiteral("Analysis")};
}

bool& ImportStopFlag()
{
    static bool stop = false;
    return stop;
}

QString ImportPictureRoot()
{
    QString root = IniReadString(kSection, QStringLiteral("ImportPictureRoot"), QString()).trimmed();
    if (root.isEmpty())
        root = AppFilePath(QStringLiteral("Data/Roadwise_Picture"));
    else if (QDir::isRelativePath(QString(root).replace(QLatin1Char('\\'), QLatin1Char('/'))))
        root = AppFilePath(root);
    return FolderWithSlash(root);
}

QString ImportPictureFolder(const QString& subFolder)
{
    return ImportPictureRoot() + subFolder + QLatin1Char('/');
}

QString DefaultExcelPath()
{
    return QDir::toNativeSeparators(AppFilePath(QStringLiteral("Data\\Roadwise_Excel.xls")));
}

QString StagingInsertSql(const QString& table, const QStringList& values)
{
    QStringList lines = {QStringLiteral(" insert into ") + table,
                         QStringLiteral(" ( ChapterID,SpecialID,Question,PicName,OptionA,OptionB,"),
                         QStringLiteral(" OptionC,OptionD,Answer,Analysis,isWrong,WrongTimes ) values( ")};
    for (int i = 0; i < 10; ++i)
        lines.append(QuotedStr(values.value(i)) + QLatin1Char(','));
    lines.append(QStringLiteral("0,0)"));
    return SqlText(lines);
}

QString StagingPictureSeedSql(const QString& pictureTable, const QString& questionTable)
{
    // A name already in the picture table keeps its one row, which the step fills
    // again: a second row would leave the question showing the older picture.
    return SqlText({QStringLiteral(" insert into ") + pictureTable + QStringLiteral("( PicName)"),
                    QStringLiteral(" select distinct PicName from ") + questionTable + QStringLiteral(" where PicName <> ''"),
                    QStringLiteral(" and PicName not in ( select PicName from ") + pictureTable
                        + QStringLiteral(" where PicName is not null ) ")});
}

QString StagingPictureListSql(const QString& pictureTable)
{
    return SqlText({QStringLiteral(" select id,PicName "), QStringLiteral(" from ") + pictureTable,
                    QStringLiteral(" where PicName <> ''")});
}

QString StagingPictureWriteSql(const QString& pictureTable, const QString& id)
{
    return SqlText({QStringLiteral(" update ") + pictureTable, QStringLiteral(" set Pic = ? "),
                    QStringLiteral(" where id = ") + id});
}

bool Pacer::due()
{
    if (timer_.isValid() && timer_.elapsed() < 40)
        return false;
    timer_.start();
    return true;
}

ImportCount ImportSheetRows(const SheetRows& sheet, const QString& table, const ImportProgress& progress)
{
    ImportCount count;
    count.total = static_cast<int>(sheet.rows.size());
    progress.started(count.total);
    // Rows go in batches, one transaction each, so a large sheet costs one commit per
    // batch instead of one per row; a refused row fails alone and the batch goes on.
    bool open = false;
    int batchSaved = 0;
    const auto closeBatch = [&] {
        if (!open)
            return;
        open = false;
        if (!ExecSql(QStringLiteral(" commit "))) {
            ExecSql(QStringLiteral(" rollback "));
            count.saved -= batchSaved;
            count.failed += batchSaved;
        }
        batchSaved = 0;
    };
    Pacer pacer;
    for (const QStringList& row : sheet.rows) {
        if (pacer.due()) {
            closeBatch();
            progress.advanced(count.saved, count.total - count.saved);
            progress.pause();
            if (ImportStopFlag()) {
                count.stopped = true;
                break;
            }
            open = ExecSql(QStringLiteral(" begin "));
        }
        if (ExecSql(StagingInsertSql(table, row))) {
            ++count.saved;
            ++batchSaved;
        } else {
            ++count.failed;
        }
    }
    closeBatch();
    progress.advanced(count.saved, count.total - count.saved);
    return count;
}

ImportCount ImportStagedPictures(const QString& questionTable, const QString& pictureTable, const QString& folder,
                                 const ImportProgress& progress)
{
    ExecSql(StagingPictureSeedSql(pictureTable, questionTable));
    ImportCount count;
    const SqlResultPtr list = OpenQuery(StagingPictureListSql(pictureTable));
    count.total = list->Count();
    progress.started(count.total);
    if (list->Eof()) {
        progress.advanced(0, 0);
        return count;
    }
    const FolderIndex index(folder);
    // The picture writes bind the file's bytes; the connection opens the file with or
    // without the key as it is stored.
    const auto connection = OpenDatabaseFile(AppFilePath(kDataFile));
    Pacer pacer;
    try {
        for (; !list->Eof(); list->Next()) {
            if (pacer.due()) {
                progress.advanced(count.saved, count.total - count.saved);
                progress.pause();
                if (ImportStopFlag()) {
                    count.stopped = true;
                    break;
                }
            }
            const QString id = list->FieldValue(QStringLiteral("id"));
            const QString name = list->FieldValue(QStringLiteral("PicName"));
            const QString path = index.Find(name);
            QFile file(path);
            if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
                throw AppError(QStringLiteral("无法打开图片文件“%1”。").arg(QDir::toNativeSeparators(index.folder() + name)));
            connection->WriteBlob(StagingPictureWriteSql(pictureTable, id), file);
            ++count.saved;
        }
    } catch (...) {
        progress.advanced(count.saved, count.total - count.saved);
        throw;
    }
    progress.advanced(count.saved, count.total - count.saved);
    return count;
}
