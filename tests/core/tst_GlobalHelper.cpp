// The current bank: the subject switches, the object names of each bank, the bank
// title, and the start-up check of the question-bank file.
#include "AppError.h"
#include "GlobalHelper.h"
#include "SqliteHelper.h"
#include "TestBank.h"
#include "TestMain.h"

#include <QFile>

class tst_GlobalHelper : public QObject {
    Q_OBJECT

private slots:
    void switches_data()
    {
        QTest::addColumn<int>("car");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("carAfter");
        QTest::addColumn<QString>("listView"); // empty: names left as they were
        const int km1 = 1, km4 = 4;
        QTest::newRow("0 keeps 3") << 3 << 0 << 3 << "vb_km1_3huoche";
        QTest::newRow("0 keeps 7") << 7 << 0 << 7 << "vb_km4_4motuo";
        QTest::newRow("km1 from 6") << 6 << km1 << 1 << "vb_km1_1xiaoche";
        QTest::newRow("km1 from 7") << 7 << km1 << 4 << "vb_km1_4motuo";
        QTest::newRow("km1 keeps 2") << 2 << km1 << 2 << "vb_km1_2keche";
        QTest::newRow("km1 keeps 5") << 5 << km1 << 5 << "vb_km1_5huifu";
        QTest::newRow("km4 from 1") << 1 << km4 << 6 << "vb_km4";
        QTest::newRow("km4 from 3") << 3 << km4 << 6 << "vb_km4";
        QTest::newRow("km4 from 5") << 5 << km4 << 6 << "vb_km4";
        QTest::newRow("km4 from 4") << 4 << km4 << 7 << "vb_km4_4motuo";
        QTest::newRow("km4 keeps 7") << 7 << km4 << 7 << "vb_km4_4motuo";
        QTest::newRow("kind 2 nothing") << 6 << 2 << 6 << "";
        QTest::newRow("kind 3 nothing") << 1 << 3 << 1 << "";
        QTest::newRow("0 with car 0") << 0 << 0 << 0 << "";
        QTest::newRow("km1 with car 8") << 8 << km1 << 8 << "";
        QTest::newRow("km4 with car 0") << 0 << km4 << 0 << "";
    }
    void switches()
    {
        QFETCH(int, car);
        QFETCH(int, kind);
        QFETCH(int, carAfter);
        QFETCH(QString, listView);
        QuestionBank = QuestionBankNames{QStringLiteral("p"), QStringLiteral("before"), QStringLiteral("e"),
                                         QStringLiteral("c"), QStringLiteral("s")};
        CarType = car;
        SelectQuestionBank(kind);
        QCOMPARE(CarType, carAfter);
        QCOMPARE(QuestionBank.listView, listView.isEmpty() ? QStringLiteral("before") : listView);
    }

    void bankObjectNames()
    {
        CarType = 7;
        SelectQuestionBank(0);
        QCOMPARE(QuestionBank.picTable, QStringLiteral("tb_km1_pic")); // the 科目四 motorcycle bank shows 科目一 pictures
        QCOMPARE(QuestionBank.examView, QStringLiteral("vb_km4_4motuo_exam"));
        QCOMPARE(QuestionBank.chapterView, QStringLiteral("vb_km4_4motuo_chapter"));
        QCOMPARE(QuestionBank.specialView, QStringLiteral("vb_km4_4motuo_special"));
        CarType = 6;
        SelectQuestionBank(0);
        QCOMPARE(QuestionBank.picTable, QStringLiteral("tb_km4_pic"));
    }

    void bankTitle_data()
    {
        QTest::addColumn<int>("car");
        QTest::addColumn<QString>("title");
        // Fixture counts: 科目一 chapters 1-4 hold 75+30+30+20, 客车 8, 货车 8, motorcycle 50;
        // 科目四 tables 1-7 hold 23+15+8+10+13+10+6, the motorcycle table 40, chapter 1 has 21 without a picture.
        QTest::newRow("1") << 1 << "小车（C1、C2、C3）共 155 题";
        QTest::newRow("2") << 2 << "客车（A1、A3、B1）共 163 题";
        QTest::newRow("4") << 4 << "摩托车科目一专用试题共 125 题";
        QTest::newRow("5") << 5 << "恢复驾驶资格共 135 题";
        QTest::newRow("6") << 6 << "安全文明驾驶常识（科目四）共 85 题";
        QTest::newRow("7") << 7 << "摩托车科目四专用试题共 61 题";
    }
    void bankTitle()
    {
        QFETCH(int, car);
        QFETCH(QString, title);
        TestBank bank;
        CarType = car;
        QCOMPARE(BankTitleText(), title);
    }

    void bankTitleWithoutRowFails()
    {
        TestBank bank;
        CarType = 9;
        try {
            BankTitleText();
            QFAIL("no error");
        } catch (const AppError& e) {
            QCOMPARE(e.text(), QStringLiteral("Field Title Not found. Empty dataset"));
        }
    }

    void databaseProblem()
    {
        TestBank bank;
        QCOMPARE(DatabaseProblem(), QString());

        bank.writeConfig(QStringLiteral("[Roadwise]\nDbKey=other\n"));
        CloseCachedConnections();
        const QString wrongKey = DatabaseProblem();
        QVERIFY(wrongKey.startsWith(QStringLiteral("无法读取题库文件：\n") + bank.dataFile()));
        QVERIFY(wrongKey.contains(QStringLiteral("DbKey")));

        QVERIFY(QFile::remove(bank.dataFile()));
        const QString missing = DatabaseProblem();
        QVERIFY(missing.startsWith(QStringLiteral("找不到题库文件：\n") + bank.dataFile()));
        QVERIFY(!QFile::exists(bank.dataFile()));
    }
};

QH_TEST_MAIN(tst_GlobalHelper)
#include "tst_GlobalHelper.moc"
