#include "MaintenanceHelper.h"

#include "AppError.h"
#include "DrvHelper.h"
#include "PracticeHelper.h"
#include "SqliteHelper.h"
#include "StringHelper.h"

#include <QFile>

// ---------------------------------------------------------------- search

QStringList SearchGridHeaders()
{
    return {QStringLiteral("序号"),  QStringLiteral("题号"),  QStringLiteral("试题提问"), QStringLiteral("正确答案"),
            QStringLiteral("选项A"), QStringLiteral("选项B"), QStringLiteral("选项C"),   QStringLiteral("选项D"),
            QStringLiteral("章节名称"), QStringLiteral("表格名称")};
}

QList<int> SearchGridWidths()
{
    return {50, 50, 400, 80, 100, 100, 100, 100, 300, -1};
}

Qt::Alignment SearchColumnAlignment(int column)
{
    switch (column) {
    case kSearchNumber:
    case kSearchId:
    case kSearchAnswer:
    case kSearchOptionA:
    case kSearchOptionA + 1:
    case kSearchOptionA + 2:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

BoundSql SearchQuery(const QString& listView, const QString& chapterView, const QString& keyword,
                     const std::array<bool, 4>& options)
{
    // The pattern is bound: a quote in the keyword is a quote to find, while % and _ stay
    // wildcards.
    const QString pattern = QStringLiteral("%") + keyword + QStringLiteral("%");
    // The questions are the outer loop, so each is tested once as it is read; left to
    // itself the engine copies the whole list view into an index on ChapterID first.
    // Only the columns the grid shows: a search over a whole bank copies every hit.
    BoundSql q;
    QStringList lines = {QStringLiteral(" select a.ID as aID, a.Question, a.Answer, a.OptionA, a.OptionB, a.OptionC, a.OptionD, ")
                             + QStringLiteral("b.Title, a.TableName "),
                         QStringLiteral(" from ") + listView + QStringLiteral(" a cross join ") + chapterView + QStringLiteral(" b"),
                         QStringLiteral(" where a.ChapterID = b.ID "), QStringLiteral(" and ( a.Question like ? ")};
    q.values.append(pattern);
    const QString letters = QStringLiteral("ABCD");
    for (int i = 0; i < 4; ++i) {
        if (options[static_cast<size_t>(i)]) {
            lines.append(QStringLiteral(" or a.Option") + letters[i] + QStringLiteral("  like ? "));
            q.values.append(pattern);
        }
    }
    lines.append(QStringLiteral(" ) "));
    lines.append(QStringLiteral("order by a.ID asc "));
    q.sql = SqlText(lines);
    return q;
}

std::vector<QStringList> SearchGridRows(SqlResult& result)
{
    std::vector<QStringList> rows;
    if (result.Count() == 0)
        return rows;
    const int fields[] = {
        result.FieldIndex(QStringLiteral("aID")),     result.FieldIndex(QStringLiteral("Question")),
        result.FieldIndex(QStringLiteral("Answer")),  result.FieldIndex(QStringLiteral("OptionA")),
        result.FieldIndex(QStringLiteral("OptionB")), result.FieldIndex(QStringLiteral("OptionC")),
        result.FieldIndex(QStringLiteral("OptionD")), result.FieldIndex(QStringLiteral("Title")),
        result.FieldIndex(QStringLiteral("TableName")),
    };
    rows.reserve(static_cast<size_t>(result.Count()));
    int number = 0;
    for (result.First(); !result.Eof(); result.Next()) {
        QStringList row;
        row.reserve(kSearchColumns);
        row.append(QString::number(++number));
        for (int f : fields)
            row.append(result.FieldText(f));
        rows.push_back(std::move(row));
    }
    return rows;
}

QString QuestionDetailText(const QString& chapter, const QString& question, const QString& answer,
                           const QStringList& options, const QString& analysis)
{
    QStringList entries = {QStringLiteral("【章节名称】") + chapter, QStringLiteral("【试题提问】") + question,
                           QStringLiteral("【正确答案】") + answer};
    // A true/false answer has no options to show.
    if (!answer.contains(QStringLiteral("对")) && !answer.contains(QStringLiteral("错"))) {
        const QString letters = QStringLiteral("ABCD");
        for (int i = 0; i < 4; ++i)
            entries.append(QStringLiteral("【选项   ") + letters[i] + QStringLiteral("】") + options.value(i));
    }
    entries.append(QStringLiteral("【试题分析】") + analysis);
    return entries.join(QStringLiteral("\n\n"));
}

// ---------------------------------------------------------------- editor

EditorChapter EditorChapterTables(bool km4, int item)
{
    EditorChapter c;
    if (!km4) {
        static const char* const tables[] = {"tb_km1_chapter1",       "tb_km1_chapter2",        "tb_km1_chapter3",
                                             "tb_km1_chapter4",       "tb_km1_chapter5_keche",  "tb_km1_chapter6_huoche",
                                             "tb_km1_chapter7_motuo"};
        if (item < 1 || item > 7)
            return c;
        c.questionTable = QLatin1String(tables[item - 1]);
        c.picTable = QStringLiteral("tb_km1_pic");
    } else {
        if (item < 1 || item > 8)
            return c;
        c.questionTable = item == 8 ? QStringLiteral("tb_km4_chapter8_motuo") : QStringLiteral("tb_km4_chapter%1").arg(item);
        // The motorcycle chapter of 科目四 keeps its pictures with the 科目一 ones.
        c.picTable = item == 8 ? QStringLiteral("tb_km1_pic") : QStringLiteral("tb_km4_pic");
    }
    c.specialView = QStringLiteral("vb") + c.questionTable.mid(2) + QStringLiteral("_special");
    return c;
}

QString EditorChapterListQuery(bool km4)
{
    return SqlText({QStringLiteral(" select * "),
                    QStringLiteral(" from ") + (km4 ? QStringLiteral("vb_km4_chapter_all") : QStringLiteral("vb_km1_chapter_all")),
                    QStringLiteral(" order by id asc ")});
}

QString EditorChapterCaption(const QString& title, const QString& total)
{
    return title + QStringLiteral("（") + total + QStringLiteral("）");
}

QString EditedQuestionQuery(const QString& table, const QString& picTable, int id)
{
    return SqlText({QStringLiteral(" select *, a.id as TestID "),
                    QStringLiteral(" from ") + table + QStringLiteral(" a left join ") + picTable + QStringLiteral(" b "),
                    QStringLiteral(" on a.PicName = b.PicName "), QStringLiteral(" where a.id =") + QString::number(id)});
}

QString CategoryCaptionsQuery(const QString& specialView)
{
    return SqlText({QStringLiteral(" select * "), QStringLiteral(" from ") + specialView});
}

QString CategoryLetters(const QStringList& captionsAtoR, const QList<bool>& tickedAtoR)
{
    QString letters;
    for (QChar letter : kCategoryGroupOrder) {
        const int box = letter.unicode() - 'A';
        if (tickedAtoR.value(box) && !captionsAtoR.value(box).isEmpty())
            letters += captionsAtoR.value(box).at(0);
    }
    return letters.trimmed();
}

QString AnswerFromTicks(const std::array<bool, 4>& letters, bool right, bool wrong)
{
    QString answer;
    const QString names = QStringLiteral("ABCD");
    for (int i = 0; i < 4; ++i)
        if (letters[static_cast<size_t>(i)])
            answer += names[i];
    if (right)
        answer += QStringLiteral("对");
    if (wrong)
        answer += QStringLiteral("错");
    return answer;
}

BoundSql SaveQuestionStatement(const QString& table, const QString& letters, const QString& question,
                               const QStringList& options, const QString& answer, const QString& analysis, int id)
{
    return {SqlText({QStringLiteral(" update ") + table, QStringLiteral(" set SpecialID = ? "), QStringLiteral(" , Question = ? "),
                     QStringLiteral(" , OptionA = ? "), QStringLiteral(" , OptionB = ? "), QStringLiteral(" , OptionC = ? "),
                     QStringLiteral(" , OptionD = ? "), QStringLiteral(" , Answer = ? "), QStringLiteral(" , Analysis = ? "),
                     QStringLiteral(" where id = ? ")}),
            {letters.trimmed(), question.trimmed(), options.value(0).trimmed(), options.value(1).trimmed(),
             options.value(2).trimmed(), options.value(3).trimmed(), answer.trimmed(), analysis.trimmed(), qlonglong(id)}};
}

QString PictureWriteStatement(const QString& picTable, const QString& picName)
{
    // The one parameter is the picture; the name, read from the bank, is quoted.
    return SqlText({QStringLiteral(" update ") + picTable, QStringLiteral(" set Pic = ? "),
                    QStringLiteral(" where PicName =") + QuotedStr(picName)});
}

void WriteQuestionPicture(const QString& picTable, const QString& picName, const QString& file)
{
    QFile picture(file);
    if (!picture.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("无法打开图片文件：") + file);
    // A connection of its own, opened the way the program opens the file (with the key
    // unless the file is plain), so the write works on the delivered encrypted bank.
    const auto connection = OpenDatabaseFile(AppFilePath(kDataFile));
    connection->WriteBlob(PictureWriteStatement(picTable, picName), picture);
}

QString PictureDialogFilter(const QString& picName)
{
    const QChar format = PictureFormat(picName);
    if (format == QLatin1Char('J'))
        return QStringLiteral("JPEG Image File (*.jpg)");
    if (format == QLatin1Char('G'))
        return QStringLiteral("GIF Image (*.gif)");
    return QString();
}

QString PickedPictureDecodeName(const QString& file)
{
    const QString lower = file.toLower();
    if (lower.endsWith(QLatin1String(".gif")))
        return QStringLiteral("picked.gif");
    if (lower.endsWith(QLatin1String(".jpg")))
        return QStringLiteral("picked.jpg");
    return QString();
}

QString MissingQuestionMessage(const QString& number)
{
    return QStringLiteral("操作提示: 不存在该题：") + number;
}

QString SavedMessage(const QTime& at)
{
    return QStringLiteral("操作提示:  修改成功（") + at.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("）!");
}

int QuestionNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok && n > 0 ? n : 0;
}
