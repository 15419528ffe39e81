// The learner's record in the bank file, through its helper: the tables made on first use
// in a bank file that has none (the fixture is built as the delivered bank is), the
// answer log, chapter progress against a constructed log, favourites and the list of
// questions never answered.
#include "RecordHelper.h"
#include "SqliteHelper.h"
#include "StringHelper.h"
#include "TestBank.h"
#include "TestMain.h"

namespace {
const QString kCh1 = QStringLiteral("tb_km1_chapter1");
const QString kCh2 = QStringLiteral("tb_km1_chapter2");
const QString kKeche = QStringLiteral("tb_km1_chapter5_keche");

// Every object of the file with its definition, the record's own tables left out.
QStringList bankObjects()
{
    QStringList objects;
    const SqlResultPtr r = OpenQuery(QStringLiteral("select type, name, sql from sqlite_master where name not like '%Record%' order by name"));
    for (; !r->Eof(); r->Next())
        objects.append(r->FieldValue(QStringLiteral("type")) + QLatin1Char(' ') + r->FieldValue(QStringLiteral("name")) + QLatin1Char(' ')
                       + r->FieldValue(QStringLiteral("sql")));
    return objects;
}

QStringList practiceList(const QString& query)
{
    QStringList keys;
    const SqlResultPtr r = OpenQuery(query);
    for (; !r->Eof(); r->Next())
        keys.append(r->FieldValue(QStringLiteral("TableName")) + QLatin1Char('#') + r->FieldValue(QStringLiteral("id")));
    return keys;
}
} // namespace

class tst_RecordHelper : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> bank;

private slots:
    void init()
    {
        bank = std::make_unique<TestBank>();
        QVERIFY(bank->ok());
        DialogTestHook::Reset();
    }
    void cleanup()
    {
        bank.reset();
    }

    // A bank file from before the record keeps working: reading finds an empty record and
    // writes nothing; the first write adds the tables and touches nothing else.
    void oldBankFileGainsTheTables_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::newRow("encrypted") << false;
        QTest::newRow("plain") << true;
    }
    void oldBankFileGainsTheTables()
    {
        QFETCH(bool, plain);
        if (plain) {
            bank.reset();
            bank = std::make_unique<TestBank>(TestBank::Encryption::Plain);
        }
        QVERIFY(!RecordTablesPresent());
        const QStringList before = bankObjects();
        QVERIFY(LoadFavorites().isEmpty());
        QVERIFY(LoadAnswerLog().isEmpty());
        const QList<ChapterProgress> untouched = LoadChapterProgress(QStringLiteral("vb_km1_1xiaoche"), QStringLiteral("vb_km1_1xiaoche_chapter"));
        QCOMPARE(untouched.size(), 4);
        QCOMPARE(untouched.at(0).total, 75);
        QCOMPARE(untouched.at(0).answered, 0);
        QVERIFY(!RecordTablesPresent()); // reading made nothing

        LogAnswer(1, kCh1, QStringLiteral("3"), true, AnswerPlace::Practice);
        QVERIFY(!RecordTablesPresent()); // kept, not yet written
        QVERIFY(FlushAnswerLog());
        QVERIFY(RecordTablesPresent());
        QCOMPARE(bankObjects(), before);
        QCOMPARE(LoadAnswerLog().size(), 1);
        QVERIFY(DialogTestHook::Shown().isEmpty());

        // Another program start on the same file finds them and adds nothing.
        CloseCachedConnections();
        QVERIFY(EnsureRecordTables());
        LogAnswer(1, kCh1, QStringLiteral("4"), false, AnswerPlace::Exam);
        QCOMPARE(LoadAnswerLog().size(), 2);
        QCOMPARE(bankObjects(), before);
    }

    // A bank that cannot be written keeps working without a record: answers and favourites
    // go unrecorded without a word (the start said so once), and nothing is made.
    void readOnlyBankWithoutTheTables()
    {
        ReadOnlyData readOnly(*bank);
        if (!readOnly.ok())
            QSKIP("the program folder could not be made read-only here");
        LogAnswer(1, kCh1, QStringLiteral("3"), true, AnswerPlace::Practice);
        QVERIFY(!SetFavorite(kCh1, QStringLiteral("3"), true));
        QVERIFY(!FlushAnswerLog());
        QVERIFY(!EnsureRecordTables());
        QVERIFY(!RecordTablesPresent());
        QVERIFY(LoadAnswerLog().isEmpty());
        QCOMPARE(LoadChapterProgress(QStringLiteral("vb_km1_1xiaoche"), QStringLiteral("vb_km1_1xiaoche_chapter")).at(1).total, 30);
        QVERIFY(DialogTestHook::Shown().isEmpty());
    }

    // Answers are written behind the learner: together, soon after, without a reader
    // asking; a batch of them at once; and never into another bank file than theirs.
    void answersAreWrittenBehind()
    {
        const auto rows = [] {
            return RecordTablesPresent()
                ? OpenQuery(QStringLiteral("select count(*) as n from tb_Record_AnswerLog"))->FieldValue(QStringLiteral("n")).toInt()
                : 0;
        };
        LogAnswer(1, kCh1, QStringLiteral("1"), true, AnswerPlace::Practice);
        LogAnswer(1, kCh1, QStringLiteral("2"), true, AnswerPlace::Practice);
        QCOMPARE(rows(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(rows(), 2, 3 * kAnswerLogDelayMs);
        for (int i = 0; i < kAnswerLogBatch; ++i)
            LogAnswer(1, kCh1, QString::number(i % 75 + 1), false, AnswerPlace::Practice);
        QCOMPARE(rows(), 2 + kAnswerLogBatch); // a full batch goes at once

        // Kept for one bank file, then the program works on another: not written there.
        LogAnswer(1, kCh1, QStringLiteral("3"), true, AnswerPlace::Practice);
        bank.reset();
        bank = std::make_unique<TestBank>();
        QVERIFY(FlushAnswerLog());
        QCOMPARE(rows(), 0);
    }

    void answerLogRows()
    {
        const qint64 t0 = 1700000000;
        LogAnswerAt(1, kCh1, QStringLiteral("31"), false, AnswerPlace::Practice, t0 + 5);
        LogAnswerAt(6, QStringLiteral("tb_km4_chapter1"), QStringLiteral("20"), true, AnswerPlace::Exam, t0);
        QVERIFY(FlushAnswerLog());
        const SqlResultPtr r = OpenQuery(QStringLiteral("select CarType, TableName, QuestionId, AnsweredAt, IsRight, InExam "
                                                        "from tb_Record_AnswerLog order by id"));
        QStringList rows;
        for (; !r->Eof(); r->Next()) {
            QStringList cells;
            for (int c = 0; c < r->Columns().size(); ++c)
                cells.append(r->FieldText(c));
            rows.append(cells.join(QLatin1Char(' ')));
        }
        QCOMPARE(rows, (QStringList{QStringLiteral("1 tb_km1_chapter1 31 1700000005 0 0"),
                                    QStringLiteral("6 tb_km4_chapter1 20 1700000000 1 1")}));
        // Read back oldest first.
        const QList<LoggedAnswer> log = LoadAnswerLog();
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.at(0).table, QStringLiteral("tb_km4_chapter1"));
        QVERIFY(log.at(0).right);
        QCOMPARE(log.at(1).id, QStringLiteral("31"));
        QCOMPARE(log.at(1).at, t0 + 5);
    }

    // Progress of the 小车 bank from a log written by hand: answered questions, answers and
    // right answers per chapter; a question counts in every bank that draws it.
    void chapterProgressFromALog()
    {
        LogAnswer(1, kCh1, QStringLiteral("1"), true, AnswerPlace::Practice);
        LogAnswer(1, kCh1, QStringLiteral("2"), false, AnswerPlace::Practice);
        LogAnswer(1, kCh1, QStringLiteral("2"), true, AnswerPlace::Practice);
        LogAnswer(2, kCh1, QStringLiteral("40"), false, AnswerPlace::Exam); // the same question in the 客车 bank
        LogAnswer(1, kCh2, QStringLiteral("7"), true, AnswerPlace::Exam);
        LogAnswer(2, kKeche, QStringLiteral("1"), true, AnswerPlace::Practice); // not a 小车 question

        const QList<ChapterProgress> car = LoadChapterProgress(QStringLiteral("vb_km1_1xiaoche"), QStringLiteral("vb_km1_1xiaoche_chapter"));
        QCOMPARE(car.size(), 4);
        const auto figures = [](const ChapterProgress& c) {
            return QStringLiteral("%1 %2/%3 %4/%5").arg(c.chapter).arg(c.answered).arg(c.total).arg(c.rightAnswers).arg(c.answers);
        };
        QCOMPARE(figures(car.at(0)), QStringLiteral("1 3/75 2/4"));
        QCOMPARE(figures(car.at(1)), QStringLiteral("2 1/30 1/1"));
        QCOMPARE(figures(car.at(2)), QStringLiteral("3 0/30 0/0"));
        QCOMPARE(figures(car.at(3)), QStringLiteral("4 0/20 0/0"));
        QCOMPARE(car.at(0).title, QStringLiteral("一、道路交通安全法律、法规和规章"));
        QCOMPARE(figures(SumProgress(car)), QStringLiteral("0 4/155 3/5"));
        QCOMPARE(ProgressText(car.at(0)), QStringLiteral("已做 3/75 题，正确率 50%"));
        QCOMPARE(ProgressText(car.at(2)), QStringLiteral("已做 0/30 题"));

        const QList<ChapterProgress> bus = LoadChapterProgress(QStringLiteral("vb_km1_2keche"), QStringLiteral("vb_km1_2keche_chapter"));
        QCOMPARE(bus.size(), 5);
        QCOMPARE(figures(bus.at(4)), QStringLiteral("5 1/8 1/1"));
    }

    void percentRounding_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("whole");
        QTest::addColumn<int>("percent");
        QTest::newRow("nothing of nothing") << 0 << 0 << 0;
        QTest::newRow("two thirds") << 2 << 3 << 67;
        QTest::newRow("a half") << 1 << 2 << 50;
        QTest::newRow("one in 200 rounds up") << 1 << 200 << 1;
        QTest::newRow("all") << 155 << 155 << 100;
    }
    void percentRounding()
    {
        QFETCH(int, part);
        QFETCH(int, whole);
        QFETCH(int, percent);
        QCOMPARE(PercentOf(part, whole), percent);
    }

    void favorites()
    {
        QVERIFY(SetFavorite(kCh2, QStringLiteral("5"), true));
        QVERIFY(SetFavorite(kCh1, QStringLiteral("70"), true));
        QVERIFY(SetFavorite(kKeche, QStringLiteral("2"), true));
        QVERIFY(SetFavorite(kCh1, QStringLiteral("70"), true)); // twice is once
        QCOMPARE(LoadFavorites(), (QSet<QString>{QuestionKey(kCh2, QStringLiteral("5")), QuestionKey(kCh1, QStringLiteral("70")),
                                                 QuestionKey(kKeche, QStringLiteral("2"))}));
        // A bank practises its own favourites, in the bank's order.
        const QString car = FavoritePracticeQuery(QStringLiteral("vb_km1_1xiaoche"));
        QCOMPARE(practiceList(car), (QStringList{QStringLiteral("tb_km1_chapter1#70"), QStringLiteral("tb_km1_chapter2#5")}));
        QCOMPARE(PracticeQueryCount(car), 2);
        QCOMPARE(practiceList(FavoritePracticeQuery(QStringLiteral("vb_km1_2keche"))).size(), 3);

        QVERIFY(SetFavorite(kCh1, QStringLiteral("70"), false));
        QCOMPARE(practiceList(car), QStringList{QStringLiteral("tb_km1_chapter2#5")});
        QVERIFY(!LoadFavorites().contains(QuestionKey(kCh1, QStringLiteral("70"))));
    }

    void unansweredQuestions()
    {
        const QString query = UnansweredPracticeQuery(QStringLiteral("vb_km1_1xiaoche"));
        LogAnswer(1, kCh1, QStringLiteral("1"), true, AnswerPlace::Practice);
        LogAnswer(1, kCh1, QStringLiteral("1"), false, AnswerPlace::Practice);
        LogAnswer(3, kCh2, QStringLiteral("30"), false, AnswerPlace::Exam); // answered in another bank
        QVERIFY(FlushAnswerLog());
        const QStringList list = practiceList(query);
        QCOMPARE(list.size(), 153);
        QCOMPARE(PracticeQueryCount(query), 153);
        QCOMPARE(list.first(), QStringLiteral("tb_km1_chapter1#2"));
        QVERIFY(!list.contains(QStringLiteral("tb_km1_chapter2#30")));
        QCOMPARE(list.at(74), QStringLiteral("tb_km1_chapter2#1")); // chapter order kept
        QCOMPARE(list.last(), QStringLiteral("tb_km1_chapter4#20"));
    }
};

QH_TEST_MAIN(tst_RecordHelper)
#include "tst_RecordHelper.moc"
