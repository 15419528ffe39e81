#include "RecordHelper.h"

#include "DrvHelper.h"
#include "GlobalHelper.h"
#include "StringHelper.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <optional>

// ---------------------------------------------------------------- statements
// Every statement of the answer log and the favourites, in one place. Values travel as
// bound parameters; only the fixed table names and the bank's own view names are part of
// the text. They run on the program's own connection to the bank file.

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

// ---------------------------------------------------------------- the record's tables

// The file whose record tables are known to be there: made once per file (another file
// at the same place, as a restored copy, is checked again).
struct FileIdentity {
    QString path;
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> bankFileIdentity()
{
    const QString path = AppFilePath(kDataFile);
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileIdentity{path, st.st_dev, st.st_ino};
}

std::optional<FileIdentity>& tablesMadeIn()
{
    static std::optional<FileIdentity> made;
    return made;
}

// Inside a RecordTransaction the statements belong to it.
bool& inTransaction()
{
    static bool open = false;
    return open;
}

bool tablesExist(const QStringList& tables)
{
    QStringList marks;
    QVariantList names;
    for (const QString& t : tables) {
        marks.append(QStringLiteral("?"));
        names.append(t);
    }
    return OpenQueryBound(SqlText({QStringLiteral(" select count(*) as n "), QStringLiteral(" from sqlite_master "),
                                   QStringLiteral(" where type = 'table' and name in ( ") + marks.join(QLatin1Char(','))
                                       + QStringLiteral(" ) ")}),
                          names)
               ->FieldValue(QStringLiteral("n"))
               .toInt()
        == tables.size();
}

// Answers waiting to be written, each with the bank file it belongs to.
struct KeptAnswer {
    QString file;
    QVariantList values;
};

QList<KeptAnswer>& keptAnswers()
{
    static QList<KeptAnswer> kept;
    return kept;
}

// Writes what is kept when its time comes or the program quits. A failure there has no
// caller to tell: the program's statements have shown it.
void flushQuietly()
{
    try {
        FlushAnswerLog();
    } catch (const std::exception&) {
    }
}

void scheduleFlush()
{
    static QPointer<QTimer> timer;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        flushQuietly();
        return;
    }
    if (!timer) {
        timer = new QTimer(app);
        timer->setSingleShot(true);
        timer->setInterval(kAnswerLogDelayMs);
        QObject::connect(timer, &QTimer::timeout, app, &flushQuietly);
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, &flushQuietly);
    }
    // At the latest this long after the first answer waiting, however fast the next come.
    if (!timer->isActive())
        timer->start();
}

} // namespace

QStringList RecordTables()
{
    return {kAnswerLogTable, kFavoriteTable, kExamPaperTable, kExamQuestionTable};
}

bool EnsureRecordTables()
{
    const std::optional<FileIdentity> file = bankFileIdentity();
    if (file && tablesMadeIn() == file)
        return true;
    // A bank that cannot be written was reported once at start; its record, if it has
    // one from before, can still be read.
    if (!BankFileWritable())
        return RecordTablesPresent();
    for (const QString& sql : createStatements())
        if (!ExecSqlBound(sql, {}))
            return false;
    tablesMadeIn() = file;
    return true;
}

bool RecordExec(const QString& sql, const QVariantList& values)
{
    // Not a word per answer on a bank that cannot be written: it was said at start.
    if (!BankFileWritable())
        return false;
    return ExecSqlBound(sql, values);
}

qint64 RecordInsert(const QString& sql, const QVariantList& values)
{
    if (!RecordExec(sql, values))
        return -1;
    // The program keeps one connection per file, so this is the row just inserted.
    return OpenQuery(QStringLiteral(" select last_insert_rowid() as id "))->FieldValue(QStringLiteral("id")).toLongLong();
}

RecordTransaction::RecordTransaction()
{
    if (inTransaction())
        return;
    open_ = RecordExec(QStringLiteral(" begin "));
    inTransaction() = open_;
}

RecordTransaction::~RecordTransaction()
{
    if (!open_)
        return;
    inTransaction() = false;
    try {
        ExecSqlBound(QStringLiteral(" rollback "), {});
    } catch (const std::exception&) {
        // The file is gone; so is the transaction.
    }
}

bool RecordTransaction::commit()
{
    if (!open_)
        return false;
    open_ = false;
    inTransaction() = false;
    return RecordExec(QStringLiteral(" commit "));
}

QVariant BoundQuestionId(const QString& id)
{
    bool ok = false;
    const qlonglong n = id.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant(id);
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
    keptAnswers().append({AppFilePath(kDataFile), {carType, table, BoundQuestionId(id), at, right ? 1 : 0, static_cast<int>(place)}});
    if (keptAnswers().size() >= kAnswerLogBatch)
        FlushAnswerLog();
    else
        scheduleFlush();
}

bool FlushAnswerLog()
{
    const QString file = AppFilePath(kDataFile);
    QList<KeptAnswer> kept;
    kept.swap(keptAnswers());
    if (!EnsureRecordTables())
        return false;
    // A bank that cannot be written keeps no log; asked once for the batch, not per row.
    if (kept.isEmpty() || !BankFileWritable())
        return true;
    RecordTransaction transaction;
    for (const KeptAnswer& a : kept)
        if (a.file == file)
            ExecSqlBound(kInsertAnswer, a.values);
    transaction.commit();
    return true;
}

QList<LoggedAnswer> LoadAnswerLog()
{
    QList<LoggedAnswer> log;
    if (!keptAnswers().isEmpty())
        FlushAnswerLog();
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
    if (!keptAnswers().isEmpty())
        FlushAnswerLog();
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
