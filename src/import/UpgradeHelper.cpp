/*
 * Supports saving pasted questions and pictures into the question database. Setting and chapter
 * lookups give the site, the target table and the chapter number. CheckSaveRange validates the
 * typed range of rows. SaveGridRows then builds an insert statement for each grid row in a shared
 * buffer and runs it. ImportPictureFolder writes each file of a folder as a blob, first counting
 * the rows with that name to choose between update and insert.
 */
#include "UpgradeHelper.h"

#include "AppError.h"
#include "DrvHelper.h"
#include "IniHelper.h"
#include "SGridHelper.h"
#include "SearchFileHelper.h"
#include "SqliteHelper.h"
#include "StringHelper.h"

#include <QDir>
#include <QFile>

UpgradeSite UpgradeSiteSettings()
{
    const auto setting = [](const char* key, const char* def) {
        // A blank or whitespace-only setting falls back to its default, just as an absent one
        // does.
        const QString value = IniReadString(kSection, QString::fromLatin1(key), QString()).trimmed();
        return value.isEmpty() ? QString::fromUtf8(def) : value;
    };
    return {setting("UpgradeSiteName", "题库网站"), setting("UpgradeSiteBase", "http://www.example.com/"),
            setting("UpgradePictureBase", "http://img.example.com")};
}

QString ChapterTitlesSql(bool km4)
{
    return SqlText({QStringLiteral(" select Title "),
                    QStringLiteral(" from ") + (km4 ? QStringLiteral("vb_km4_chapter_all") : QStringLiteral("vb_km1_chapter_all")),
                    QStringLiteral(" order by id asc ")});
}

QString UpgradeTargetTable(bool km4, int item, const QString& previous)
{
    if (!km4) {
        // Items 0 to 3 map to chapter tables 1 to 4, and items 4 to 6 have named tables; on the
        // km4 side, item 7 gives tb_km4_chapter8_motuo.
        if (item >= 0 && item <= 3)
            return QStringLiteral("tb_km1_chapter%1").arg(item + 1);
        if (item == 4)
            return QStringLiteral("tb_km1_chapter5_keche");
        if (item == 5)
            return QStringLiteral("tb_km1_chapter6_huoche");
        if (item == 6)
            return QStringLiteral("tb_km1_chapter7_motuo");
        return previous;
    }
    if (item >= 0 && item <= 6)
        return QStringLiteral("tb_km4_chapter%1").arg(item + 1);
    if (item == 7)
        return QStringLiteral("tb_km4_chapter8_motuo");
    return previous;
}

QString UpgradeChapterNumber(bool km4, int item)
{
    // E.g. with km4, item 7 gives "1" and item 2 gives "3".
    const int motorcycle = km4 ? 7 : 6;
    return QString::number(item == motorcycle ? 1 : item + 1);
}

SaveRange CheckSaveRange(const QString& beginText, const QString& endText, int lastFilledRow)
{
    SaveRange range;
    bool beginOk = false;
    bool endOk = false;
    range.begin = beginText.trimmed().toInt(&beginOk);
    range.end = endText.trimmed().toInt(&endOk);
    // Checks run in order and stop at the first problem: both numbers, then direction, then the
    // lower bound, then the grid's content.
    if (!beginOk || !endOk) {
        range.error = QStringLiteral("序号范围必须是整数！");
        return range;
    }
    // Direction is checked before bounds and content, so "5" to "3" comes back reversed even on an
    // empty grid.
    if (range.end < range.begin) {
        range.reversed = true;
        return range;
    }
    if (range.begin < 1) {
        range.error = QStringLiteral("起始序号不能小于 1！");
        return range;
    }
    if (lastFilledRow < 1) {
        range.error = QStringLiteral("表格中没有可保存的试题！");
        return range;
    }
    if (range.end > lastFilledRow) {
        range.error = QStringLiteral("结束序号不能大于 %1（表格中最后一道试题的序号）！").arg(lastFilledRow);
        return range;
    }
    range.ok = true;
    return range;
}

void UpgradeInsertLines(QStringList& buffer, const QString& table, const QString& chapter, const SGrid& grid, int row)
{
    // Every cell value goes through QuotedStr; the chapter is put in as given, without quotes.
    const auto q = [&](int col) { return QuotedStr(grid.Cell(col, row)); };
    const QString comma = QStringLiteral(",");
    buffer.clear();
    buffer.append(QStringLiteral("insert into ") + table);
    buffer.append(QStringLiteral(" ( ChapterID, Question, OptionA, OptionB, OptionC, OptionD, "));
    buffer.append(QStringLiteral(" Answer, Analysis, PicName, isWrong, WrongTimes, TableName ) "));
    // Grid columns 2 to 9 become Question to PicName; columns 0 and 1 are not saved.
    buffer.append(QStringLiteral(" values(") + chapter + comma + q(2) + comma);
    buffer.append(q(3) + comma + q(4) + comma + q(5) + comma + q(6) + comma);
    buffer.append(q(7) + comma + q(8) + comma + q(9) + comma);
    buffer.append(QStringLiteral("0") + comma + QStringLiteral("0") + comma + QuotedStr(table) + QStringLiteral(")"));
}

SaveCount SaveGridRows(const SGrid& grid, const QString& table, const QString& chapter, int begin, int end,
                       QStringList& buffer, const std::function<void(int row)>& pause)
{
    SaveCount count;
    // A failed row does not stop the loop; the rest of the range is still tried.
    for (int r = begin; r <= end; ++r) {
        pause(r);
        UpgradeInsertLines(buffer, table, chapter, grid, r);
        if (ExecSql(SqlText(buffer)))
            ++count.saved;
        else
            ++count.failed;
    }
    return count;
}

QString PictureCountSql(const QString& table, const QString& name)
{
    return SqlText({QStringLiteral(" select count(*) as Total "), QStringLiteral(" from ") + table,
                    QStringLiteral(" where PicName = ") + QuotedStr(name)});
}

void PictureReplaceLines(QStringList& buffer, const QString& table, const QString& name)
{
    buffer.clear();
    buffer.append(QStringLiteral(" update ") + table + QStringLiteral(" set Pic = ? "));
    buffer.append(QStringLiteral(" where PicName = ") + QuotedStr(name));
}

void PictureInsertLines(QStringList& buffer, const QString& table, const QString& name)
{
    buffer.clear();
    buffer.append(QStringLiteral(" insert into ") + table + QStringLiteral("( PicName, Pic )"));
    buffer.append(QStringLiteral(" values(") + QuotedStr(name) + QStringLiteral(", ? )"));
}

int ImportPictureFolder(const QString& folder, const QString& table, QStringList& buffer,
                        const std::function<void()>& pause)
{
    const QString dir = FolderWithSlash(folder);
    if (dir.isEmpty() || !QDir(dir).exists())
        throw AppError(QStringLiteral("找不到图片文件夹“%1”。").arg(QDir::toNativeSeparators(folder)));
    const QStringList names = FilesInFolder(dir);
    // One connection for the whole folder: opening an encrypted file derives its key,
    // which costs more than writing a picture.
    const auto connection = OpenDatabaseFile(AppFilePath(kDataFile));
    int saved = 0;
    for (const QString& name : names) {
        pause();
        QFile file(dir + name);
        if (!file.open(QIODevice::ReadOnly))
            throw AppError(QStringLiteral("无法打开图片文件“%1”。").arg(QDir::toNativeSeparators(dir + name)));
        // Counting rows with this name first means that a name already stored keeps a single row.
        const SqlResultPtr existing = connection->Query(PictureCountSql(table, name));
        if (existing->FieldValue(QStringLiteral("Total")).toInt() > 0)
            PictureReplaceLines(buffer, table, name);
        else
            PictureInsertLines(buffer, table, name);
        // The open file supplies the blob for the statement's one placeholder.
        connection->WriteBlob(SqlText(buffer), file);
        ++saved;
    }
    return saved;
}
