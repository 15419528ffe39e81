#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Handed-in exam papers kept in the learner's record (the tables of RecordHelper): the
// paper with its result and every question with the answer given, for the list of papers,
// the score trend and the review of a paper. No widgets here.

struct ExamPaperRecord {
    qint64 id = 0;
    int carType = 0;
    qint64 startedAt = 0; // seconds since the epoch
    int secondsUsed = 0;
    int score = 0;
    bool passed = false;
    int right = 0;
    int wrong = 0;
    int unanswered = 0;
    bool byClock = false; // handed in when the time ran out
};

// One question of a stored paper.
struct ExamPaperItem {
    int number = 0;
    QString table;
    QString id;
    QString answer;
    QString result; // "-1", "0", "1" or "2", as on the answer sheet
};

// Stores a handed-in paper: the record (its id is ignored) and the answer sheet's cells,
// in one transaction. The new paper's id, or -1 when it could not be stored.
qint64 StoreExamPaper(const ExamPaperRecord& paper, const QStringList& cells);
// A bank's papers, newest first.
QList<ExamPaperRecord> LoadExamPapers(int carType);
std::optional<ExamPaperRecord> LoadExamPaper(qint64 id);
// The questions of a paper to review: those answered wrongly or not at all, in paper order.
QList<ExamPaperItem> LoadReviewItems(qint64 paperId);

// The pass rate of the last papers (newest first in the list): how many of at most
// `last` papers passed.
struct PassRate {
    int passed = 0;
    int papers = 0;
};
PassRate RecentPassRate(const QList<ExamPaperRecord>& newestFirst, int last = 10);
// "最近 10 次考试通过率：70%（7/10）"; "还没有考试记录" with no paper.
QString PassRateText(const PassRate& rate);
// "12分05秒".
QString DurationText(int seconds);
// "2024-03-05 14:20".
QString PaperTimeText(qint64 startedAt);
