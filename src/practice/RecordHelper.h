#pragma once
#include "SqliteHelper.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>

// The learner's own record, kept in the bank file beside the question bank: every judged
// answer, the questions marked as favourites and the handed-in exam papers. These tables
// are not part of the delivered bank: the first write makes whichever of them is missing,
// so an older bank file keeps working and gains them. Nothing here creates, changes or
// drops any other object of the file. No widgets here.

inline const QString kAnswerLogTable = QStringLiteral("tb_Record_AnswerLog");
inline const QString kFavoriteTable = QStringLiteral("tb_Record_Favorite");
inline const QString kExamPaperTable = QStringLiteral("tb_Record_ExamPaper");
inline const QString kExamQuestionTable = QStringLiteral("tb_Record_ExamQuestion");
QStringList RecordTables();

// ---- Running the record's statements
// Every statement of the record runs through these, with its values bound to the "?"
// parameters in order, on the program's own connection to the bank file beside it. On a
// bank file that cannot be written (said once at start) they write nothing and say
// nothing.

// Makes the record's tables where they are missing; false when they are not there and
// cannot be made.
bool EnsureRecordTables();
// One statement; false when it failed (its error was shown) or the file cannot be written.
bool RecordExec(const QString& sql, const QVariantList& values = {});
// An INSERT; the new row's id, or -1 when it failed.
qint64 RecordInsert(const QString& sql, const QVariantList& values);

// Groups record statements into one transaction: either all of them are kept or none.
// Rolls back unless committed.
class RecordTransaction {
public:
    RecordTransaction();
    ~RecordTransaction();
    RecordTransaction(const RecordTransaction&) = delete;
    RecordTransaction& operator=(const RecordTransaction&) = delete;
    bool ok() const { return open_; }
    bool commit();

private:
    bool open_ = false;
};

// A question id as a bound value: a whole number when it is one.
QVariant BoundQuestionId(const QString& id);

// True when the bank file beside the program already has every record table; asks the
// program's own connection and writes nothing.
bool RecordTablesPresent();

// ---- The answer log
// Writing a row commits it to the disk, which costs as much as the rest of an answer
// together. So answers are written behind: LogAnswer only keeps the answer, and the kept
// answers go into the file together, in one transaction, at the latest a couple of
// seconds after the first of them, when 100 are waiting, before anything reads the log,
// and when the program quits. Answers kept for a bank file that is no longer the one
// beside the program are dropped.
inline constexpr int kAnswerLogDelayMs = 2000;
inline constexpr int kAnswerLogBatch = 100;
enum class AnswerPlace { Practice = 0, Exam = 1 };
// One judged answer to a question of a bank, now (or at the given time, in seconds since
// the epoch).
void LogAnswer(int carType, const QString& table, const QString& id, bool right, AnswerPlace place);
void LogAnswerAt(int carType, const QString& table, const QString& id, bool right, AnswerPlace place, qint64 at);
// Writes the kept answers now; makes the record's tables when they are missing. False
// when the tables are not there and cannot be made.
bool FlushAnswerLog();

// One logged answer, as the estimates read it.
struct LoggedAnswer {
    QString table;
    QString id;
    qint64 at = 0;
    bool right = false;
};
// Every logged answer to any question, oldest first (the kept ones written first). A question is the same question in
// every bank that draws it, so what was learnt in one bank counts in the others.
QList<LoggedAnswer> LoadAnswerLog();

// ---- Favourites
// The key of a question in sets and maps: table and id.
QString QuestionKey(const QString& table, const QString& id);
// The favourite questions as keys; empty while the table does not exist yet.
QSet<QString> LoadFavorites();
bool SetFavorite(const QString& table, const QString& id, bool on);

// ---- Practice lists from the record (queries of id and TableName for StartPractice)
// A bank's favourite questions, in the bank's order.
QString FavoritePracticeQuery(const QString& listView);
// A bank's questions never answered in practice or in an exam, in the bank's order.
QString UnansweredPracticeQuery(const QString& listView);
// How many rows a practice query gives.
int PracticeQueryCount(const QString& query);

// ---- Progress per chapter
struct ChapterProgress {
    int chapter = 0;
    QString title;
    int total = 0;        // questions of the bank in the chapter
    int answered = 0;     // of them, answered at least once
    int answers = 0;      // answers given to them
    int rightAnswers = 0; // of those, right
};
// Every chapter of a bank's chapter view, in order, with its figures from the answer log
// (the kept answers written first).
QList<ChapterProgress> LoadChapterProgress(const QString& listView, const QString& chapterView);
// The figures of several chapters together (the whole bank).
ChapterProgress SumProgress(const QList<ChapterProgress>& chapters);
// A share in whole percent, rounded; 0 of nothing is 0.
int PercentOf(int part, int whole);
// "已做 12/40 题，正确率 83%", or "已做 0/40 题" before the first answer.
QString ProgressText(const ChapterProgress& progress);
