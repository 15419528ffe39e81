#include "RecordHelper.h"

#include "AppError.h"
#include "DialogHelper.h"
#include "DrvHelper.h"
#include "StringHelper.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QFile>

#include <map>
#include <memory>

// ---------------------------------------------------------------- statements
// Every statement of the answer log and the favourites, in one place. Values travel as
// bound parameters; only the fixed table names and the bank's own view names are part of
// the text.

namespace {

QStringList createStatements()
{
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (id INTEGER PRIMARY KEY, CarType INTEGER NOT NULL, "
                       "TableName TEXT NOT NULL, QuestionId INTEGER NOT NULL, AnsweredAt INTEGER NOT NULL, "
                       "IsRight INTEGER NOT NULL, InExam INTEGER NOT NULL)")
            .arg(kAnswerLogTable),
        QStringLiteral("CREATE INDEX IF NOT EXISTS ix_%1_Question ON %1 (TableName, QuestionId)").arg(kAnswerLogTable),
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (TableName TEXT NOT NULL, QuestionId INTEGER NOT NULL, "
                       "AddedAt INTEGER NOT NULL, PRIMARY KEY (TableName, QuestionId))")
            .arg(kFavoriteTable),
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (id INTEGER PRIMARY KEY, CarType INTEGER NOT NULL, "
                       "StartedAt INTEGER NOT NULL, SecondsUsed INTEGER NOT NULL, Score INTEGER NOT NULL, "
                       "Passed INTEGER NOT NULL, RightCount INTEGER NOT NULL, WrongCount INTEGER NOT NULL, "
                       "UnansweredCount INTEGER NOT NULL, ByClock INTEGER NOT NULL)")
            .arg(kExamPaperTable),
        QStringLiteral("CREATE INDEX IF NOT EXISTS ix_%1_CarType ON %1 (CarType)").arg(kExamPaperTable),
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (PaperId INTEGER NOT NULL, No INTEGER NOT NULL, "
                       "TableName TEXT NOT NULL, QuestionId INTEGER NOT NULL, GivenAnswer TEXT NOT NULL, "
                       "Result INTEGER NOT NULL, PRIMARY KEY (PaperId, No))")
            .arg(kExamQuestionTable),
    };
}

const QString kInsertAnswer = QStringLiteral(
    " insert into %1 (CarType, TableName, QuestionId, AnsweredAt, IsRight, InExam) values (?, ?, ?, ?, ?, ?) ")
                                  .arg(kAnswerLogTable);
const QString kSelectAnswers = SqlText({QStringLiteral(" select TableName, QuestionId, AnsweredAt, IsRight "),
                                        QStringLiteral(" from ") + kAnswerLogTable,
                                        QStringLiteral(" order by AnsweredAt asc, id asc ")});
const QString kInsertFavorite =
    QStringLiteral(" insert or replace into %1 (TableName, QuestionId, AddedAt) values (?, ?, ?) ").arg(kFavoriteTable);
const QString kDeleteFavorite = QStringLiteral(" delete from %1 where TableName = ? and QuestionId = ? ").arg(kFavoriteTable);
const QString kSelectFavorites = SqlText({QStringLiteral(" select TableName, QuestionId "), QStringLiteral(" from ") + kFavoriteTable});

QString tableExistsQuery(const QStringList& tables)
{
    QStringList quoted;
    for (const QString& t : tables)
        quoted.append(QuotedStr(t));
    return SqlText({QStringLiteral(" select count(*) as n "), QStringLiteral(" from sqlite_master "),
                    QStringLiteral(" where type = 'table' and name in ( ") + quoted.join(QLatin1Char(',')) + QStringLiteral(" ) ")});
}

QString favoritePracticeSql(const QString& listView)
{
    return SqlText({QStringLiteral(" select v.id as id, v.TableName as TableName "),
                    QStringLiteral(" from ") + listView + QStringLiteral(" v, ") + kFavoriteTable + QStringLiteral(" f "),
                    QStringLiteral(" where f.TableName = v.TableName and f.QuestionId = v.id "),
                    QStringLiteral(" order by v.ChapterID asc, v.id asc ")});
}

QString unansweredPracticeSql(const QString& listView)
{
    return SqlText({QStringLiteral(" select v.id as id, v.TableName as TableName "), QStringLiteral(" from ") + listView + QStringLiteral(" v "),
                    QStringLiteral(" where not exists ( select 1 from ") + kAnswerLogTable
                        + QStringLiteral(" a where a.TableName = v.TableName and a.QuestionId = v.id ) "),
                    QStringLiteral(" order by v.ChapterID asc, v.id asc ")});
}

QString chapterTotalsSql(const QString& chapterView)
{
    return SqlText({QStringLiteral(" select * "), QStringLiteral(" from ") + chapterView, QStringLiteral(" order by id asc ")});
}

QString chapterAnswersSql(const QString& listView)
{
    return SqlText({QStringLiteral(" select v.ChapterID as ChapterID, count(s.QuestionId) as Answered, "
                                   "ifnull(sum(s.n), 0) as Answers, ifnull(sum(s.r), 0) as RightAnswers "),
                    QStringLiteral(" from ") + listView + QStringLiteral(" v left join ( select TableName, QuestionId, count(*) as n, "
                                                                          "sum(IsRight) as r from ")
                        + kAnswerLogTable + QStringLiteral(" group by TableName, QuestionId ) s "),
                    QStringLiteral(" on s.TableName = v.TableName and s.QuestionId = v.id "),
                    QStringLiteral(" group by v.ChapterID ")});
}

// ---------------------------------------------------------------- the record's connection

// The record keeps one connection of its own to the bank file, opened on the first write
// and kept while the file stays the same (deriving the key costs tens of milliseconds,
// far more than an answer may take). The tables are made when it opens.
struct RecordConnection {
    QString path;
    dev_t dev = 0;
    ino_t ino = 0;
    std::unique_ptr<SqlConnection> db;
    bool tablesReady = false;
};

RecordConnection& recordCache()
{
    static RecordConnection c;
    return c;
}

SqlConnection& recordConnection()
{
    const QString path = AppFilePath(kDataFile);
    struct stat st {};
    const bool exists = ::stat(QFile::encodeName(path).constData(), &st) == 0;
    RecordConnection& c = recordCache();
    if (c.db && c.path == path && exists && c.dev == st.st_dev && c.ino == st.st_ino)
        return *c.db;
    c.db.reset();
    c.tablesReady = false;
    if (!exists)
        throw AppError(QStringLiteral("Failed to open database \"%1\" : unable to open database file").arg(path));
    c.db = OpenDatabaseFile(path);
    // Another copy of the program may be writing for a moment.
    sqlite3_busy_timeout(c.db->handle(), 5000);
    c.path = path;
    c.dev = st.st_dev;
    c.ino = st.st_ino;
    return *c.db;
}

// The first failure on a file is told; the rest of the run stays quiet about that file.
void reportFailure(const QString& text)
{
    static QSet<QString> told;
    const QString path = AppFilePath(kDataFile);
    if (told.contains(path))
        return;
    told.insert(path);
    ShowMessage(QStringLiteral("学习记录无法保存到题库文件（本次运行不再提示）：\r") + text);
}

bool tablesExist(const QStringList& tables)
{
    return OpenQuery(tableExistsQuery(tables))->FieldValue(QStringLiteral("n")).toInt() == tables.size();
}

} // namespace

QStringList RecordTables()
{
    return {kAnswerLogTable, kFavoriteTable, kExamPaperTable, kExamQuestionTable};
}

bool EnsureRecordTables()
{
    try {
        SqlConnection& db = recordConnection();
        RecordConnection& c = recordCache();
        if (c.tablesReady)
            return true;
        // All or none of the tables; inside a transaction already open, as part of it.
        const bool own = sqlite3_get_autocommit(db.handle()) != 0;
        try {
            if (own)
                db.Exec(QStringLiteral("BEGIN"));
            for (const QString& sql : createStatements())
                db.Exec(sql);
            if (own)
                db.Exec(QStringLiteral("COMMIT"));
            c.tablesReady = true;
        } catch (const AppError& e) {
            if (own && !sqlite3_get_autocommit(db.handle()))
                sqlite3_exec(db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
            // A file that cannot be written may still hold the tables from an earlier run.
            c.tablesReady = tablesExist(RecordTables());
            if (!c.tablesReady)
                reportFailure(e.text());
        }
        return c.tablesReady;
    } catch (const AppError& e) {
        reportFailure(e.text());
        return false;
    }
}

bool RecordExec(const QString& sql, const QVariantList& values)
{
    try {
        recordConnection().ExecBound(sql, values);
        return true;
    } catch (const AppError& e) {
        reportFailure(e.text());
        return false;
    }
}

qint64 RecordInsert(const QString& sql, const QVariantList& values)
{
    try {
        SqlConnection& db = recordConnection();
        db.ExecBound(sql, values);
        return sqlite3_last_insert_rowid(db.handle());
    } catch (const AppError& e) {
        reportFailure(e.text());
        return -1;
    }
}

RecordTransaction::RecordTransaction()
{
    open_ = RecordExec(QStringLiteral("BEGIN"));
}

RecordTransaction::~RecordTransaction()
{
    if (open_) {
        try {
            recordConnection().Exec(QStringLiteral("ROLLBACK"));
        } catch (const AppError&) {
            // The connection is gone with the file; so is the transaction.
        }
    }
}

bool RecordTransaction::commit()
{
    if (!open_)
        return false;
    open_ = false;
    return RecordExec(QStringLiteral("COMMIT"));
}

QVariant BoundQuestionId(const QString& id)
{
    bool ok = false;
    const qlonglong n = id.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant(id);
}

void CloseRecordConnection()
{
    RecordConnection& c = recordCache();
    c.db.reset();
    c.tablesReady = false;
    c.path.clear();
}

bool RecordTablesPresent()
{
    return tablesExist(RecordTables());
}

// ---------------------------------------------------------------- answer log

void LogAnswer(int carType, const QString& table, const QString& id, bool right, AnswerPlace place)
{
    LogAnswerAt(carType, table, id, right, place, QDateTime::currentSecsSinceEpoch());
}

void LogAnswerAt(int carType, const QString& table, const QString& id, bool right, AnswerPlace place, qint64 at)
{
    if (!EnsureRecordTables())
        return;
    RecordExec(kInsertAnswer, {carType, table, BoundQuestionId(id), at, right ? 1 : 0, static_cast<int>(place)});
}

QList<LoggedAnswer> LoadAnswerLog()
{
    QList<LoggedAnswer> log;
    if (!tablesExist({kAnswerLogTable}))
        return log;
    const SqlResultPtr rows = OpenQuery(kSelectAnswers);
    log.reserve(rows->Count());
    if (rows->Eof())
        return log;
    const int table = rows->FieldIndex(QStringLiteral("TableName"));
    const int id = rows->FieldIndex(QStringLiteral("QuestionId"));
    const int at = rows->FieldIndex(QStringLiteral("AnsweredAt"));
    const int right = rows->FieldIndex(QStringLiteral("IsRight"));
    for (; !rows->Eof(); rows->Next())
        log.append({rows->FieldText(table), rows->FieldText(id), rows->FieldText(at).toLongLong(), rows->FieldText(right) == QLatin1String("1")});
    return log;
}

// ---------------------------------------------------------------- favourites

QString QuestionKey(const QString& table, const QString& id)
{
    return table.toLower() + QLatin1Char('#') + id.trimmed();
}

QSet<QString> LoadFavorites()
{
    QSet<QString> keys;
    if (!tablesExist({kFavoriteTable}))
        return keys;
    const SqlResultPtr rows = OpenQuery(kSelectFavorites);
    for (; !rows->Eof(); rows->Next())
        keys.insert(QuestionKey(rows->FieldValue(QStringLiteral("TableName")), rows->FieldValue(QStringLiteral("QuestionId"))));
    return keys;
}

bool SetFavorite(const QString& table, const QString& id, bool on)
{
    if (!EnsureRecordTables())
        return false;
    if (on)
        return RecordExec(kInsertFavorite, {table, BoundQuestionId(id), QDateTime::currentSecsSinceEpoch()});
    return RecordExec(kDeleteFavorite, {table, BoundQuestionId(id)});
}

// ---------------------------------------------------------------- practice lists

QString FavoritePracticeQuery(const QString& listView)
{
    return favoritePracticeSql(listView);
}

QString UnansweredPracticeQuery(const QString& listView)
{
    return unansweredPracticeSql(listView);
}

int PracticeQueryCount(const QString& query)
{
    return OpenQuery(SqlText({QStringLiteral(" select count(*) as n "), QStringLiteral(" from ( ") + query + QStringLiteral(" ) ")}))
        ->FieldValue(QStringLiteral("n"))
        .toInt();
}

// ---------------------------------------------------------------- progress

QList<ChapterProgress> LoadChapterProgress(const QString& listView, const QString& chapterView)
{
    QList<ChapterProgress> chapters;
    const SqlResultPtr totals = OpenQuery(chapterTotalsSql(chapterView));
    for (; !totals->Eof(); totals->Next()) {
        ChapterProgress c;
        c.chapter = totals->FieldValue(QStringLiteral("id")).toInt();
        c.title = totals->FieldValue(QStringLiteral("Title"));
        c.total = totals->FieldValue(QStringLiteral("Total")).toInt();
        chapters.append(c);
    }
    // Before the first answer there may be no log at all: every chapter is untouched.
    if (!tablesExist({kAnswerLogTable}))
        return chapters;
    const SqlResultPtr answers = OpenQuery(chapterAnswersSql(listView));
    for (; !answers->Eof(); answers->Next()) {
        const int chapter = answers->FieldValue(QStringLiteral("ChapterID")).toInt();
        for (ChapterProgress& c : chapters) {
            if (c.chapter != chapter)
                continue;
            c.answered = answers->FieldValue(QStringLiteral("Answered")).toInt();
            c.answers = answers->FieldValue(QStringLiteral("Answers")).toInt();
            c.rightAnswers = answers->FieldValue(QStringLiteral("RightAnswers")).toInt();
        }
    }
    return chapters;
}

ChapterProgress SumProgress(const QList<ChapterProgress>& chapters)
{
    ChapterProgress sum;
    for (const ChapterProgress& c : chapters) {
        sum.total += c.total;
        sum.answered += c.answered;
        sum.answers += c.answers;
        sum.rightAnswers += c.rightAnswers;
    }
    return sum;
}

int PercentOf(int part, int whole)
{
    if (whole <= 0)
        return 0;
    return static_cast<int>((200LL * part + whole) / (2LL * whole));
}

QString ProgressText(const ChapterProgress& p)
{
    QString text = QStringLiteral("已做 %1/%2 题").arg(p.answered).arg(p.total);
    if (p.answers > 0)
        text += QStringLiteral("，正确率 %1%").arg(PercentOf(p.rightAnswers, p.answers));
    return text;
}
