/*
 * Estimates how a learner would score on a paper of a bank from their own answer log.
 * EstimateBankReadiness reads the bank's questions and one drawn paper to learn how many questions
 * each chapter-and-kind cell draws. It groups the logged answers per question and turns them into
 * per-question chances with CellMastery. EstimateReadiness then convolves each cell's exact
 * count-right distribution from DrawnRightDistribution into a score distribution, which gives the
 * expected score and pass chance that ReadinessText puts into words.
 */
#include "ReadinessHelper.h"

#include "BankSchema.h"
#include "ExamHelper.h"
#include "GlobalHelper.h"
#include "SqliteHelper.h"
#include "StringHelper.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------- the model

double GuessRate(QChar kind)
{
    // Only 'E' and 'D' have their own case; 'C' and any unknown kind take the default 1/4.
    switch (kind.unicode()) {
    case 'E':
        return 0.5;
    case 'D':
        return 1.0 / 11.0;
    default:
        return 0.25;
    }
}

std::vector<double> AnswerWeights(const std::vector<TimedAnswer>& answers, qint64 now)
{
    std::vector<double> weights(answers.size());
    const size_t n = answers.size();
    for (size_t i = 0; i < n; ++i) {
        // An answer dated after now is clamped to age 0 and weighs as if given now. Example: of
        // three answers, the oldest, given 30 days ago and followed by two more, weighs 0.5 *
        // 0.7^2 = 0.245; the newest, given now, weighs 1.
        const double ageDays = std::max<qint64>(0, now - answers[i].at) / 86400.0;
        // The list position, not the time, counts the later answers, so the list must be oldest
        // first: index i has n - 1 - i answers after it.
        const double later = static_cast<double>(n - 1 - i);
        weights[i] = std::pow(0.5, ageDays / kAnswerHalfLifeDays) * std::pow(kLaterAnswerFactor, later);
    }
    return weights;
}

std::vector<double> CellMastery(QChar kind, const std::vector<std::vector<TimedAnswer>>& answers, qint64 now)
{
    std::vector<double> right(answers.size(), 0.0);
    std::vector<double> total(answers.size(), 0.0);
    double cellRight = 0.0;
    double cellTotal = 0.0;
    for (size_t q = 0; q < answers.size(); ++q) {
        const std::vector<double> w = AnswerWeights(answers[q], now);
        for (size_t i = 0; i < w.size(); ++i) {
            total[q] += w[i];
            if (answers[q][i].right)
                right[q] += w[i];
        }
        cellRight += right[q];
        cellTotal += total[q];
    }
    // Example for true/false ('E'): with no answers the prior is 2 * 0.5 / 2 = 0.5; after one
    // right answer given now (weight 1) it is (1 + 1) / (2 + 1) ≈ 0.667.
    const double prior = (kCellPriorWeight * GuessRate(kind) + cellRight) / (kCellPriorWeight + cellTotal);
    std::vector<double> mastery(answers.size());
    for (size_t q = 0; q < answers.size(); ++q)
        mastery[q] = (kQuestionPriorWeight * prior + right[q]) / (kQuestionPriorWeight + total[q]);
    return mastery;
}

std::vector<double> DrawnRightDistribution(const std::vector<double>& mastery, int draws)
{
    const int pool = static_cast<int>(mastery.size());
    // Asking for more draws than the cell has questions draws them all; a negative count draws
    // none, and the result is {1.0}, zero right for certain.
    const int n = std::clamp(draws, 0, pool);
    // state[k][r]: probability that, of the questions walked so far, k were drawn and r of
    // those answered right. Question i (of pool) is drawn with probability
    // (draws left) / (questions left), which draws exactly n uniformly at random.
    std::vector<std::vector<double>> state(static_cast<size_t>(n) + 1, std::vector<double>(static_cast<size_t>(n) + 1, 0.0));
    state[0][0] = 1.0;
    for (int i = 0; i < pool && n > 0; ++i) {
        const double p = std::clamp(mastery[static_cast<size_t>(i)], 0.0, 1.0);
        const int left = pool - i;
        // k runs downwards so mass this question moves into row k + 1 is not moved again by the
        // same question; before question i at most i questions can have been drawn, and row n,
        // already full, is left alone.
        for (int k = std::min(i, n - 1); k >= 0; --k) {
            // When the questions left equal the draws left, take is 1 and the walk must draw, so
            // all mass ends in row n. Example: pool 2, draws 1, chances {1, 0}: the first question
            // is taken with 1/2, the second then with 1, giving {0.5, 0.5}.
            const double take = static_cast<double>(n - k) / left;
            auto& row = state[static_cast<size_t>(k)];
            auto& next = state[static_cast<size_t>(k) + 1];
            for (int r = k; r >= 0; --r) {
                const double v = row[static_cast<size_t>(r)];
                if (v == 0.0)
                    continue;
                next[static_cast<size_t>(r) + 1] += v * take * p;
                next[static_cast<size_t>(r)] += v * take * (1.0 - p);
                // The share of the path that skips this question stays in row k for the next
                // question.
                row[static_cast<size_t>(r)] = v * (1.0 - take);
            }
        }
    }
    // Its length is n + 1. Every set of n questions is equally likely, so the order of mastery
    // does not change the result.
    return state[static_cast<size_t>(n)];
}

ReadinessEstimate EstimateReadiness(const std::vector<PaperCell>& cells, int pointsPerRight, int passMark)
{
    ReadinessEstimate e;
    // A points value below 1, such as 0 from text that is not a number, becomes 1.
    e.pointsPerRight = std::max(1, pointsPerRight);
    // Starts at zero right with certainty; after each cell is convolved in, entry r is the chance
    // of r right over all cells so far.
    std::vector<double> right{1.0};
    for (const PaperCell& cell : cells) {
        const std::vector<double> d = DrawnRightDistribution(cell.mastery, cell.draws);
        std::vector<double> sum(right.size() + d.size() - 1, 0.0);
        for (size_t a = 0; a < right.size(); ++a)
            for (size_t b = 0; b < d.size(); ++b)
                sum[a + b] += right[a] * d[b];
        right = std::move(sum);
        e.questions += static_cast<int>(d.size()) - 1;
    }
    // Scores are multiples of the points value only, so the array has questions * points + 1
    // entries with zeros between the multiples. Example: 50 questions at 2 points give 101
    // entries, filled at 0, 2, …, 100.
    e.scoreDistribution.assign(right.size() * static_cast<size_t>(e.pointsPerRight) - (e.pointsPerRight - 1), 0.0);
    for (size_t r = 0; r < right.size(); ++r) {
        const int score = static_cast<int>(r) * e.pointsPerRight;
        e.scoreDistribution[static_cast<size_t>(score)] = right[r];
        e.expectedScore += score * right[r];
        if (score >= passMark)
            e.passChance += right[r];
    }
    // Floating-point sums can pass 1 slightly; the clamp keeps a probability and lets
    // ReadinessText test for exactly 1.
    e.passChance = std::clamp(e.passChance, 0.0, 1.0);
    e.valid = e.questions > 0;
    return e;
}

QString ReadinessText(const ReadinessEstimate& e)
{
    if (!e.valid)
        return QStringLiteral("预计得分：暂无法估计");
    // Example: a chance of 0.996 rounds to 100 but shows as 99; only a chance of exactly 1 shows
    // 100.
    int percent = static_cast<int>(std::lround(e.passChance * 100.0));
    // Rounding must not turn a large chance into certainty.
    if (e.passChance < 1.0)
        percent = std::min(percent, 99);
    return QStringLiteral("预计得分 %1 分，通过把握 %2%").arg(std::lround(e.expectedScore)).arg(percent);
}

// ---------------------------------------------------------------- from the bank file

namespace {

int cellKey(int chapter, QChar kind)
{
    // Example: chapter 3 with kind 'C' (code 67) gives 3 * 256 + 67 = 835; the kind adds only the
    // low eight bits of its code.
    return chapter * 256 + kind.unicode() % 256;
}

struct PoolQuestion {
    QString key;
    int chapter = 0;
    QChar kind;
};

QString poolQuery(const QString& listView)
{
    return SqlText({QStringLiteral(" select id, TableName, ChapterID, SpecialID "), QStringLiteral(" from ") + listView,
                    QStringLiteral(" order by ChapterID asc, id asc ")});
}

QHash<QString, PoolQuestion> readPool(const QString& listView)
{
    QHash<QString, PoolQuestion> pool;
    const SqlResultPtr rows = OpenQuery(poolQuery(listView));
    if (rows->Eof())
        return pool;
    const int id = rows->FieldIndex(QStringLiteral("id"));
    const int table = rows->FieldIndex(QStringLiteral("TableName"));
    const int chapter = rows->FieldIndex(QStringLiteral("ChapterID"));
    const int special = rows->FieldIndex(QStringLiteral("SpecialID"));
    pool.reserve(rows->Count());
    for (; !rows->Eof(); rows->Next()) {
        const QChar kind = QuestionKind(rows->FieldText(special));
        // Rows whose SpecialID yields no kind are left out of the pool, and so out of every cell
        // and profile.
        if (kind.isNull())
            continue;
        const QString key = QuestionKey(rows->FieldText(table), rows->FieldText(id));
        // Keyed by table and id; a key seen twice keeps the later row.
        pool.insert(key, {key, rows->FieldText(chapter).toInt(), kind});
    }
    return pool;
}

// One paper as the exam view draws it now, counted per chapter and kind. The view draws
// a fixed number from each cell, so one paper tells the whole profile.
QMap<int, int> profileOf(const QString& examView, const QHash<QString, PoolQuestion>& pool)
{
    QMap<int, int> profile;
    const SqlResultPtr paper = OpenQuery(ExamPaperQuery(examView));
    for (; !paper->Eof(); paper->Next()) {
        // Paper questions missing from the pool are not counted.
        const auto it = pool.constFind(QuestionKey(paper->FieldValue(QStringLiteral("TableName")), paper->FieldValue(QStringLiteral("id"))));
        if (it != pool.constEnd())
            ++profile[cellKey(it->chapter, it->kind)];
    }
    return profile;
}

} // namespace

QMap<int, int> ExamProfile(const QString& examView, const QString& listView)
{
    return profileOf(examView, readPool(listView));
}

ReadinessEstimate EstimateBankReadiness(int carType, qint64 now)
{
    const QuestionBankNames* names = BankNamesFor(carType);
    // An unknown bank has no names and gets the default, invalid estimate.
    if (!names)
        return {};
    QHash<QString, PoolQuestion> pool;
    QMap<int, int> profile;
    try {
        pool = readPool(names->listView);
        profile = profileOf(names->examView, pool);
    } catch (const std::exception&) {
        // A bank whose views cannot be read has no estimate; the windows say so.
        return {};
    }
    // No countable question on the drawn paper means no cells, so no estimate.
    if (profile.isEmpty())
        return {};

    QHash<QString, std::vector<TimedAnswer>> answers;
    // Answers to questions outside the pool are dropped. Each question's answers keep the log's
    // order, which AnswerWeights reads as oldest first.
    for (const LoggedAnswer& a : LoadAnswerLog()) {
        const QString key = QuestionKey(a.table, a.id);
        if (pool.contains(key))
            answers[key].push_back({a.at, a.right});
    }

    // The cells' questions in the bank's order.
    QMap<int, std::vector<std::vector<TimedAnswer>>> cellAnswers;
    QMap<int, QChar> cellKind;
    QMap<int, int> cellChapter;
    for (auto it = pool.constBegin(); it != pool.constEnd(); ++it) {
        const int key = cellKey(it->chapter, it->kind);
        if (!profile.contains(key))
            continue;
        // A question with no logged answers adds an empty list, so it still counts in its cell and
        // takes the cell's prior.
        cellAnswers[key].push_back(answers.value(it->key));
        cellKind[key] = it->kind;
        cellChapter[key] = it->chapter;
    }
    std::vector<PaperCell> cells;
    for (auto it = profile.constBegin(); it != profile.constEnd(); ++it) {
        PaperCell cell;
        cell.chapter = cellChapter.value(it.key());
        cell.kind = cellKind.value(it.key());
        cell.draws = it.value();
        cell.mastery = CellMastery(cell.kind, cellAnswers.value(it.key()), now);
        cells.push_back(std::move(cell));
    }
    // The points per right answer come from ExamRightResult's text for the bank.
    return EstimateReadiness(cells, ExamRightResult(carType).toInt(), kExamPassMark);
}

ReadinessEstimate EstimateBankReadiness(int carType)
{
    return EstimateBankReadiness(carType, QDateTime::currentSecsSinceEpoch());
}
