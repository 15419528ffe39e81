#pragma once
#include "RecordHelper.h"

#include <QChar>
#include <QList>
#include <QMap>
#include <QString>

#include <vector>

// How ready the learner is for a paper of a bank, estimated from their own answer log.
// No widgets here.
//
// The model
// ---------
// A paper is drawn cell by cell: for each chapter and kind (true/false, single choice,
// multiple choice) the exam view draws a fixed number of questions at random from the
// bank's questions of that chapter and kind (the paper profile). The estimate follows the
// same cells.
//
// 1. Weight of a logged answer: recent answers count more, both by age and by what came
//    after. An answer given d days ago to a question that has since been answered k more
//    times weighs 0.5^(d / 30) * 0.7^k: its weight halves every 30 days and shrinks by 0.7
//    with every later answer to the same question.
// 2. Cell level: the learner's smoothed share right over every answer in the cell,
//       pi = (2 * g + weighted right answers) / (2 + weighted answers),
//    where g is what guessing scores on that kind (1/2 true/false, 1/4 single choice, 1/11
//    multiple choice: 11 sets of two or more of four letters). With no answers in the cell,
//    pi is the guessing rate; with many, it is the learner's own weighted share.
// 3. Question level: a question answered before has
//       p = (1 * pi + weighted right answers) / (1 + weighted answers),
//    its own record pulled towards the cell's; a question never answered has p = pi.
// 4. Score distribution: the questions of a cell are drawn without replacement, each
//    drawn question is answered right with its p, independently of the others. The number
//    right in a cell is computed exactly (a walk over the cell's questions choosing each
//    with the probability that the remaining draws pick it), the cells are convolved, and
//    the score is the number right times the points per question (1 on the 科目一 papers,
//    2 on the 科目四 papers). The expected score is its mean; the chance of passing is the
//    probability of reaching the pass mark of 90.

// ---- The model on its own
inline constexpr double kAnswerHalfLifeDays = 30.0;
inline constexpr double kLaterAnswerFactor = 0.7;
inline constexpr double kCellPriorWeight = 2.0;
inline constexpr double kQuestionPriorWeight = 1.0;

// What guessing scores on a kind: 'E' 1/2, 'C' 1/4, 'D' 1/11; anything else 1/4.
double GuessRate(QChar kind);

// One answer to one question: when, and whether it was right.
struct TimedAnswer {
    qint64 at = 0;
    bool right = false;
};
// The weights of a question's answers (given oldest first) at time now.
std::vector<double> AnswerWeights(const std::vector<TimedAnswer>& answersOldestFirst, qint64 now);

// One cell of a paper: how many questions it draws and, for every question it draws
// from, the chance the learner answers it right.
struct PaperCell {
    int chapter = 0;
    QChar kind;
    int draws = 0;
    std::vector<double> mastery;
};

// The cell's questions' chances from their answers: questions without answers take the
// cell's smoothed share. answers holds one list per question of the cell, oldest first.
std::vector<double> CellMastery(QChar kind, const std::vector<std::vector<TimedAnswer>>& answers, qint64 now);

// Distribution of the number right among draws taken without replacement from questions
// with the given chances: entry r is the probability of exactly r right.
std::vector<double> DrawnRightDistribution(const std::vector<double>& mastery, int draws);

struct ReadinessEstimate {
    bool valid = false;         // false: no paper profile could be read
    int questions = 0;          // questions on a paper
    int pointsPerRight = 1;
    double expectedScore = 0.0;
    double passChance = 0.0;
    std::vector<double> scoreDistribution; // entry s: probability of exactly s points
};
ReadinessEstimate EstimateReadiness(const std::vector<PaperCell>& cells, int pointsPerRight, int passMark);

// "预计得分 N 分，通过把握 P%": N the expected score rounded; P the pass chance in whole
// percent, rounded, but 100 only when it is certain.
QString ReadinessText(const ReadinessEstimate& estimate);

// ---- From the bank file
// The paper profile of a bank, as its exam view draws: the number of questions of each
// chapter and kind on one paper, keyed by chapter * 256 + kind.
QMap<int, int> ExamProfile(const QString& examView, const QString& listView);
// The estimate for a bank (1 to 7) from the answer log at time now (seconds since the
// epoch). Invalid when the bank's views cannot be read.
ReadinessEstimate EstimateBankReadiness(int carType, qint64 now);
ReadinessEstimate EstimateBankReadiness(int carType);
