// The readiness estimate: the model on hand-made cells (the exact distribution of a
// draw, the weights of recent answers, the smoothing) and on constructed answer logs over
// the fixture bank's real exam views: all right, all wrong, one weak chapter, nothing yet.
#include "BankSchema.h"
#include "ReadinessHelper.h"
#include "RecordHelper.h"
#include "SqliteHelper.h"
#include "TestBank.h"
#include "TestMain.h"

#include <cmath>

namespace {
constexpr qint64 kNow = 1750000000;
constexpr qint64 kDay = 86400;

double binomialAtLeast(int n, double p, int k)
{
    double sum = 0.0;
    for (int r = k; r <= n; ++r)
        sum += std::exp(std::lgamma(n + 1.0) - std::lgamma(r + 1.0) - std::lgamma(n - r + 1.0)) * std::pow(p, r)
            * std::pow(1 - p, n - r);
    return sum;
}

PaperCell cell(int draws, std::vector<double> mastery)
{
    PaperCell c;
    c.draws = draws;
    c.kind = QLatin1Char('C');
    c.mastery = std::move(mastery);
    return c;
}

// Every question of a bank with its chapter, as the list view gives them.
struct BankQuestion {
    QString table;
    QString id;
    int chapter;
};
QList<BankQuestion> bankQuestions(const QString& listView)
{
    QList<BankQuestion> list;
    const SqlResultPtr r = OpenQuery(QStringLiteral("select id, TableName, ChapterID from %1").arg(listView));
    for (; !r->Eof(); r->Next())
        list.append({r->FieldValue(QStringLiteral("TableName")), r->FieldValue(QStringLiteral("id")),
                     r->FieldValue(QStringLiteral("ChapterID")).toInt()});
    return list;
}

// Answers every question of a bank three times, a day ago: right unless its chapter is
// weak.
void answerBank(int carType, const QString& listView, bool right, int weakChapter = 0)
{
    for (int time = 0; time < 3; ++time)
        for (const BankQuestion& q : bankQuestions(listView))
            LogAnswerAt(carType, q.table, q.id, right && q.chapter != weakChapter, AnswerPlace::Practice, kNow - kDay);
    QVERIFY(FlushAnswerLog());
}
} // namespace

class tst_ReadinessHelper : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> bank;

    void freshBank()
    {
        bank.reset(); // before the next: the old one hands the program folder back
        bank = std::make_unique<TestBank>();
        QVERIFY(bank->ok());
    }

private slots:
    void cleanup()
    {
        bank.reset();
    }

    // ---- the model on its own

    // Questions alike: the number right is binomial, however the draw falls.
    void equalChancesGiveTheBinomial()
    {
        const std::vector<double> d = DrawnRightDistribution(std::vector<double>(200, 0.9), 100);
        QCOMPARE(d.size(), size_t(101));
        double atLeast90 = 0.0;
        double total = 0.0;
        for (int r = 0; r <= 100; ++r) {
            total += d[static_cast<size_t>(r)];
            if (r >= 90)
                atLeast90 += d[static_cast<size_t>(r)];
        }
        QVERIFY(std::abs(total - 1.0) < 1e-9);
        QVERIFY(std::abs(atLeast90 - binomialAtLeast(100, 0.9, 90)) < 1e-9);
        const ReadinessEstimate e = EstimateReadiness({cell(100, std::vector<double>(200, 0.9))}, 1, 90);
        QVERIFY(std::abs(e.expectedScore - 90.0) < 1e-9);
        QVERIFY(std::abs(e.passChance - binomialAtLeast(100, 0.9, 90)) < 1e-9);
    }

    // Drawing without replacement is not a binomial: a sure and a hopeless question, both
    // drawn, always give exactly one right.
    void drawsWithoutReplacement()
    {
        const std::vector<double> both = DrawnRightDistribution({1.0, 0.0}, 2);
        QCOMPARE(both.size(), size_t(3));
        QVERIFY(std::abs(both[1] - 1.0) < 1e-12);
        const std::vector<double> one = DrawnRightDistribution({1.0, 0.0}, 1);
        QVERIFY(std::abs(one[0] - 0.5) < 1e-12 && std::abs(one[1] - 0.5) < 1e-12);
        // One of three drawn from {1, 1, 0}: right two times in three.
        const std::vector<double> third = DrawnRightDistribution({1.0, 0.0, 1.0}, 1);
        QVERIFY(std::abs(third[1] - 2.0 / 3.0) < 1e-12);
        // A cell asking more than it holds draws what there is.
        QCOMPARE(DrawnRightDistribution({0.5}, 3).size(), size_t(2));
    }

    void papersFromCells()
    {
        // 科目四 points: 2 per question; 45 right of 50 pass.
        ReadinessEstimate e = EstimateReadiness({cell(50, std::vector<double>(80, 1.0))}, 2, 90);
        QCOMPARE(e.questions, 50);
        QCOMPARE(e.expectedScore, 100.0);
        QCOMPARE(e.passChance, 1.0);
        QCOMPARE(e.scoreDistribution.size(), size_t(101));
        QCOMPARE(e.scoreDistribution[100], 1.0);
        // A cell the learner cannot answer costs exactly its draws.
        e = EstimateReadiness({cell(78, std::vector<double>(100, 1.0)), cell(22, std::vector<double>(30, 0.0))}, 1, 90);
        QCOMPARE(e.expectedScore, 78.0);
        QCOMPARE(e.passChance, 0.0);
        QCOMPARE(ReadinessText(e), QStringLiteral("预计得分 78 分，通过把握 0%"));
    }

    void recentAnswersWeighMore()
    {
        // Weight halves in 30 days and shrinks by 0.7 for each later answer.
        const std::vector<double> w = AnswerWeights({{kNow - 30 * kDay, false}, {kNow, true}}, kNow);
        QVERIFY(std::abs(w[0] - 0.5 * 0.7) < 1e-12);
        QVERIFY(std::abs(w[1] - 1.0) < 1e-12);
        // Wrong long ago, right today: more likely right than wrong; the reverse, less.
        const std::vector<double> better = CellMastery(QLatin1Char('E'), {{{kNow - 60 * kDay, false}, {kNow, true}}}, kNow);
        const std::vector<double> worse = CellMastery(QLatin1Char('E'), {{{kNow - 60 * kDay, true}, {kNow, false}}}, kNow);
        QVERIFY2(better[0] > 0.6 && worse[0] < 0.4, qPrintable(QStringLiteral("%1 %2").arg(better[0]).arg(worse[0])));
    }

    void unseenQuestionsTakeTheCellsShare()
    {
        // No answers in the cell: guessing.
        QVERIFY(CellMastery(QLatin1Char('E'), {{}, {}}, kNow) == (std::vector<double>{0.5, 0.5}));
        QCOMPARE(CellMastery(QLatin1Char('D'), {{}}, kNow)[0], 1.0 / 11.0);
        // Nine of ten questions answered right today: the tenth is expected right about as
        // often as the learner's share in the cell, pulled a little towards guessing.
        std::vector<std::vector<TimedAnswer>> answers(10);
        for (int q = 0; q < 9; ++q)
            answers[static_cast<size_t>(q)] = {{kNow, true}};
        const std::vector<double> m = CellMastery(QLatin1Char('C'), answers, kNow);
        const double expectedPrior = (2 * 0.25 + 9) / (2 + 9.0);
        QVERIFY(std::abs(m[9] - expectedPrior) < 1e-12);
        QVERIFY(std::abs(m[0] - (expectedPrior + 1) / 2) < 1e-12);
    }

    void readinessText_data()
    {
        QTest::addColumn<double>("chance");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0.0 << QStringLiteral("预计得分 50 分，通过把握 0%");
        QTest::newRow("tiny") << 0.001 << QStringLiteral("预计得分 50 分，通过把握 0%");
        QTest::newRow("rounds up") << 0.006 << QStringLiteral("预计得分 50 分，通过把握 1%");
        QTest::newRow("middle") << 0.456 << QStringLiteral("预计得分 50 分，通过把握 46%");
        QTest::newRow("nearly sure is not sure") << 0.999 << QStringLiteral("预计得分 50 分，通过把握 99%");
        QTest::newRow("sure") << 1.0 << QStringLiteral("预计得分 50 分，通过把握 100%");
    }
    void readinessText()
    {
        QFETCH(double, chance);
        QFETCH(QString, text);
        ReadinessEstimate e;
        e.valid = true;
        e.expectedScore = 49.6;
        e.passChance = chance;
        QCOMPARE(ReadinessText(e), text);
        QCOMPARE(ReadinessText(ReadinessEstimate{}), QStringLiteral("预计得分：暂无法估计"));
    }

    // ---- on the fixture bank's exam views

    // The profile is read from what the exam view draws: 小车 as in its profile lines.
    void profileFollowsTheExamView()
    {
        freshBank();
        const QMap<int, int> profile = ExamProfile(QStringLiteral("vb_km1_1xiaoche_exam"), QStringLiteral("vb_km1_1xiaoche"));
        const QMap<int, int> expected = {{1 * 256 + 'E', 16}, {1 * 256 + 'C', 24}, {2 * 256 + 'E', 9}, {2 * 256 + 'C', 13},
                                         {3 * 256 + 'E', 9},  {3 * 256 + 'C', 14}, {4 * 256 + 'E', 6}, {4 * 256 + 'C', 9}};
        QCOMPARE(profile, expected);
        const QMap<int, int> km4 = ExamProfile(QStringLiteral("vb_km4_exam"), QStringLiteral("vb_km4"));
        int questions = 0;
        for (int n : km4)
            questions += n;
        QCOMPARE(questions, 50);
        QCOMPARE(km4.value(2 * 256 + 'D'), 2);
    }

    void noAnswersYet()
    {
        freshBank();
        // Pure guessing: 40 true/false at 1/2 and 60 single choice at 1/4.
        ReadinessEstimate e = EstimateBankReadiness(1, kNow);
        QVERIFY(e.valid);
        QCOMPARE(e.questions, 100);
        QVERIFY(std::abs(e.expectedScore - 35.0) < 1e-9);
        QVERIFY(e.passChance < 1e-12);
        // 科目四: 20 + 20 + 10 questions at 2 points.
        e = EstimateBankReadiness(6, kNow);
        QCOMPARE(e.questions, 50);
        QCOMPARE(e.pointsPerRight, 2);
        QVERIFY(std::abs(e.expectedScore - 2 * (20 * 0.5 + 20 * 0.25 + 10.0 / 11.0)) < 1e-9);
        QVERIFY(!RecordTablesPresent()); // estimating writes nothing
        QVERIFY(!EstimateBankReadiness(9, kNow).valid);
    }

    void allRight()
    {
        freshBank();
        answerBank(1, QStringLiteral("vb_km1_1xiaoche"), true);
        const ReadinessEstimate e = EstimateBankReadiness(1, kNow);
        QVERIFY2(e.expectedScore > 98.0, qPrintable(QString::number(e.expectedScore)));
        QVERIFY2(e.passChance > 0.9999, qPrintable(QString::number(e.passChance)));
    }

    void allWrong()
    {
        freshBank();
        answerBank(1, QStringLiteral("vb_km1_1xiaoche"), false);
        const ReadinessEstimate e = EstimateBankReadiness(1, kNow);
        QVERIFY2(e.expectedScore < 1.0, qPrintable(QString::number(e.expectedScore)));
        QVERIFY(e.passChance < 1e-12);
    }

    // Chapter 2 all wrong, the rest all right: the paper loses about the 22 questions
    // chapter 2 gives it (9 true/false, 13 single choice), and no more.
    void oneWeakChapter()
    {
        freshBank();
        answerBank(1, QStringLiteral("vb_km1_1xiaoche"), true);
        const double allRight = EstimateBankReadiness(1, kNow).expectedScore;
        freshBank();
        answerBank(1, QStringLiteral("vb_km1_1xiaoche"), true, 2);
        const ReadinessEstimate weak = EstimateBankReadiness(1, kNow);
        const double loss = allRight - weak.expectedScore;
        QVERIFY2(loss > 0.9 * 22 && loss <= 22.0, qPrintable(QString::number(loss)));
        QVERIFY(weak.passChance < 1e-6); // 78 points at best
    }

    // What was learnt long ago counts for less: the same all-right log a year old leaves
    // the estimate lower than a fresh one.
    void oldAnswersFade()
    {
        freshBank();
        answerBank(1, QStringLiteral("vb_km1_1xiaoche"), true);
        const double fresh = EstimateBankReadiness(1, kNow).expectedScore;
        const double later = EstimateBankReadiness(1, kNow + 365 * kDay).expectedScore;
        QVERIFY2(later < fresh - 1.0 && later > 35.0, qPrintable(QStringLiteral("%1 %2").arg(fresh).arg(later)));
    }
};

QH_TEST_MAIN(tst_ReadinessHelper)
#include "tst_ReadinessHelper.moc"
