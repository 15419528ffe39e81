#pragma once
#include <QColor>
#include <QString>
#include <QStringList>

// The logic of the mock exam, apart from its windows: the caption and paper of a bank,
// the question query, the hints, judging points, the clock and the score.

// The exam sheet holds ten questions a row.
inline constexpr int kExamColumns = 10;
// An exam lasts 45 minutes; the clock label reads minutes and seconds.
inline const QString kExamTimeLimit = QStringLiteral("45:00");
inline const QString kExamTimeUp = QStringLiteral("00:00");
// A sum of this many points passes.
inline constexpr int kExamPassMark = 90;

// What the bank chooser says about the exam, line by line.
QStringList ExamExplanationLines();

// The short name of a bank for the exam windows, "小车（科目一）"; a null text outside 1 to 7.
QString ExamBankName(int carType);
// The exam window's caption for a bank; a null text for any number outside 1 to 7, which
// leaves the caption as it is.
QString ExamWindowCaption(int carType);

// The paper: every row of a bank's exam view, in the view's order.
QString ExamPaperQuery(const QString& examView);

// One question of the paper with its picture.
QString ExamQuestionQuery(const QString& table, const QString& id, const QString& picTable);

// The hint under the question for its kind letters; empty when it has none of C, D, E.
QString ExamHint(const QString& kinds);

// The result a right answer earns: "1" on the 科目一 banks (1 to 5), "2" on the 科目四
// banks (6 and 7), so either paper adds up to 100.
QString ExamRightResult(int carType);

// The fill of an exam sheet cell from its hidden text: green for a right answer, red for a
// wrong one, and an invalid colour (the grid's own look) while it is unanswered.
QColor ExamCellColour(const QString& hiddenCell);

// The points of a sheet: every cell's result counts when it is 1 or 2.
int ExamScore(const QStringList& cells);
// The result message, the verdict on its second line.
QString ExamScoreMessage(int score);

// How a sheet stands: questions answered right, answered wrong and not answered.
struct ExamTally {
    int right = 0;
    int wrong = 0;
    int unanswered = 0;
};
ExamTally ExamCounts(const QStringList& cells);
// The hand-in question, with the number of questions still open.
QString SubmitQuestionText(int unanswered);
// Seconds of the exam used when the clock reads this (the limit less the clock).
int ExamSecondsUsed(const QString& clock);
// The counts and the time used (the limit less the clock), for the result window.
QString ExamTallyText(const ExamTally& tally, const QString& clock);

// The clock one second later. It stops at "00:00"; a text that is not a clock reads as
// time up, so the exam still ends.
QString ClockAfterTick(const QString& clock);
