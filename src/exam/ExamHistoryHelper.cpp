#include "ExamHistoryHelper.h"

#include "PracticeHelper.h"
#include "RecordHelper.h"
#include "SqliteHelper.h"
#include "StringHelper.h"

#include <QDateTime>

#include <algorithm>

// ---------------------------------------------------------------- statements
// Every statement of the exam history, in one place; values are bound, only the fixed
// table names are part of the text.

namespace {

const QString kInsertPaper = QStringLiteral(
    " insert into %1 (CarType, StartedAt, SecondsUsed, Score, Passed, RightCount, WrongCount, UnansweredCount, ByClock) "
    " values (?, ?, ?, ?, ?, ?, ?, ?, ?) ")
                                 .arg(kExamPaperTable);
const QString kInsertQuestion =
    QStringLiteral(" insert into %1 (PaperId, No, TableName, QuestionId, GivenAnswer, Result) values (?, ?, ?, ?, ?, ?) ")
        .arg(kExamQuestionTable);

QString papersQuery(const QString& where)
{
    return SqlText({QStringLiteral(" select * "), QStringLiteral(" from ") + kExamPaperTable, where,
                    QStringLiteral(" order by StartedAt desc, id desc ")});
}

const QString kReviewQuery = SqlText({QStringLiteral(" select No, TableName, QuestionId, GivenAnswer, Result "),
                                      QStringLiteral(" from ") + kExamQuestionTable,
                                      QStringLiteral(" where PaperId = ? and Result in (-1, 0) "), QStringLiteral(" order by No asc ")});

ExamPaperRecord readPaper(const SqlResult& r)
{
    ExamPaperRecord p;
    p.id = r.FieldValue(QStringLiteral("id")).toLongLong();
    p.carType = r.FieldValue(QStringLiteral("CarType")).toInt();
    p.startedAt = r.FieldValue(QStringLiteral("StartedAt")).toLongLong();
    p.secondsUsed = r.FieldValue(QStringLiteral("SecondsUsed")).toInt();
    p.score = r.FieldValue(QStringLiteral("Score")).toInt();
    p.passed = r.FieldValue(QStringLiteral("Passed")) == QLatin1String("1");
    p.right = r.FieldValue(QStringLiteral("RightCount")).toInt();
    p.wrong = r.FieldValue(QStringLiteral("WrongCount")).toInt();
    p.unanswered = r.FieldValue(QStringLiteral("UnansweredCount")).toInt();
    p.byClock = r.FieldValue(QStringLiteral("ByClock")) == QLatin1String("1");
    return p;
}

} // namespace

qint64 StoreExamPaper(const ExamPaperRecord& paper, const QStringList& cells)
{
    // The paper's answers go into the log first, so the log never lags the papers.
    if (!FlushAnswerLog())
        return -1;
    RecordTransaction transaction;
    if (!transaction.ok())
        return -1;
    const qint64 id = RecordInsert(kInsertPaper, {paper.carType, paper.startedAt, paper.secondsUsed, paper.score,
                                                  paper.passed ? 1 : 0, paper.right, paper.wrong, paper.unanswered,
                                                  paper.byClock ? 1 : 0});
    if (id < 0)
        return -1;
    for (const QString& cell : cells) {
        if (cell.isEmpty())
            continue;
        const QuestionCellParts q = ParseQuestionCell(cell);
        bool ok = false;
        const int result = q.result.toInt(&ok);
        if (!RecordExec(kInsertQuestion, {id, q.number, q.table, BoundQuestionId(q.id), q.answer, ok ? result : -1}))
            return -1;
    }
    return transaction.commit() ? id : -1;
}

QList<ExamPaperRecord> LoadExamPapers(int carType)
{
    QList<ExamPaperRecord> papers;
    if (!RecordTablesPresent())
        return papers;
    const SqlResultPtr rows = OpenQueryBound(papersQuery(QStringLiteral(" where CarType = ? ")), {carType});
    for (; !rows->Eof(); rows->Next())
        papers.append(readPaper(*rows));
    return papers;
}

std::optional<ExamPaperRecord> LoadExamPaper(qint64 id)
{
    if (!RecordTablesPresent())
        return std::nullopt;
    const SqlResultPtr rows = OpenQueryBound(papersQuery(QStringLiteral(" where id = ? ")), {id});
    if (rows->Eof())
        return std::nullopt;
    return readPaper(*rows);
}

QList<ExamPaperItem> LoadReviewItems(qint64 paperId)
{
    QList<ExamPaperItem> items;
    if (!RecordTablesPresent())
        return items;
    const SqlResultPtr rows = OpenQueryBound(kReviewQuery, {paperId});
    for (; !rows->Eof(); rows->Next())
        items.append({rows->FieldValue(QStringLiteral("No")).toInt(), rows->FieldValue(QStringLiteral("TableName")),
                      rows->FieldValue(QStringLiteral("QuestionId")), rows->FieldValue(QStringLiteral("GivenAnswer")),
                      rows->FieldValue(QStringLiteral("Result"))});
    return items;
}

PassRate RecentPassRate(const QList<ExamPaperRecord>& newestFirst, int last)
{
    PassRate rate;
    for (const ExamPaperRecord& p : newestFirst) {
        if (rate.papers >= last)
            break;
        ++rate.papers;
        rate.passed += p.passed ? 1 : 0;
    }
    return rate;
}

QString PassRateText(const PassRate& rate)
{
    if (rate.papers == 0)
        return QStringLiteral("还没有考试记录");
    return QStringLiteral("最近 %1 次考试通过率：%2%（%3/%1）")
        .arg(rate.papers)
        .arg(PercentOf(rate.passed, rate.papers))
        .arg(rate.passed);
}

QString DurationText(int seconds)
{
    seconds = std::max(0, seconds);
    return QStringLiteral("%1分%2秒").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString PaperTimeText(qint64 startedAt)
{
    return QDateTime::fromSecsSinceEpoch(startedAt).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}
