// The bank builder and validator: the fixture builds into a valid file whose exam
// views draw proper papers, and the validator notices each kind of damage an
// administrator's edit could do.
#include "BankBuilder.h"
#include "BankSources.h"
#include "BankValidator.h"
#include "GlobalHelper.h"
#include "SqliteHelper.h"
#include "TestBank.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <set>

namespace {
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}
} // namespace

class tst_BankBuilder : public QObject {
    Q_OBJECT

private slots:
    void examPapers_data()
    {
        QTest::addColumn<int>("car");
        QTest::addColumn<QString>("kinds"); // the kind sequence a paper must follow, run-length: E40 C60
        QTest::newRow("1") << 1 << "E40 C60";
        QTest::newRow("2") << 2 << "E40 C60";
        QTest::newRow("3") << 3 << "E40 C60";
        QTest::newRow("4") << 4 << "E40 C60";
        QTest::newRow("5") << 5 << "E40 C60";
        QTest::newRow("6") << 6 << "E20 C20 D10";
        QTest::newRow("7") << 7 << "E20 C20 D10";
    }
    void examPapers()
    {
        QFETCH(int, car);
        QFETCH(QString, kinds);
        TestBank bank;
        const QuestionBankNames* names = BankNamesFor(car);
        // The program reads the paper with a plain "select *", as here.
        std::set<QString> first;
        bool differs = false;
        for (int draw = 0; draw < 3; ++draw) {
            const SqlResultPtr paper = OpenQuery(QStringLiteral(" select * \r\n from ") + names->examView + QStringLiteral(" "));
            QString runs;
            QChar last;
            int n = 0;
            std::set<QString> keys;
            for (; !paper->Eof(); paper->Next()) {
                const QString table = paper->FieldValue(QStringLiteral("TableName"));
                const QString id = paper->FieldValue(QStringLiteral("id"));
                QVERIFY(keys.insert(table + QLatin1Char('#') + id).second);
                const SqlResultPtr q = OpenQuery(QStringLiteral("select SpecialID from %1 where id = %2").arg(table, id));
                const QChar kind = q->FieldValue(QStringLiteral("SpecialID"))[0];
                if (kind != last && n) {
                    runs += QStringLiteral("%1%2 ").arg(last).arg(n);
                    n = 0;
                }
                last = kind;
                ++n;
                // Bank 7 takes only the picture-less questions of the general 科目四 chapter 1.
                if (car == 7 && table == QLatin1String("tb_km4_chapter1"))
                    QCOMPARE(OpenQuery(QStringLiteral("select PicName from tb_km4_chapter1 where id = %1").arg(id))->FieldValue(QStringLiteral("PicName")), QString());
            }
            runs += QStringLiteral("%1%2").arg(last).arg(n);
            QCOMPARE(runs, kinds);
            if (draw == 0)
                first = keys;
            else
                differs = differs || keys != first;
        }
        QVERIFY2(differs, "every query must draw a fresh paper");
    }

    void fixtureBuildsValidAndPlainBuildIsDeterministic()
    {
        QTemporaryDir tmp;
        const QString a = tmp.filePath(QStringLiteral("a.dll")), b = tmp.filePath(QStringLiteral("b.dll"));
        QCOMPARE(TestBank::BuildFixture(a, TestBank::Encryption::Plain), QStringList());
        QCOMPARE(TestBank::BuildFixture(b, TestBank::Encryption::Plain), QStringList());
        QCOMPARE(fileHash(a), fileHash(b));
        QVERIFY(IsPlainSqliteFile(a));
        // The encrypted build validates with the key and does not open without it.
        const QString e = tmp.filePath(QStringLiteral("e.dll"));
        QCOMPARE(TestBank::BuildFixture(e, TestBank::Encryption::Encrypted), QStringList());
        QVERIFY(!IsPlainSqliteFile(e));
        SqlConnection keyed(e, QByteArray("rub&kem"));
        QCOMPARE(ValidateBank(keyed, {}), QStringList());
        SqlConnection keyless(e, std::nullopt);
        QVERIFY(!ValidateBank(keyless, {}).isEmpty());
    }

    void validatorFindsDamage_data()
    {
        QTest::addColumn<QStringList>("damage");
        QTest::addColumn<QString>("expected");
        QTest::newRow("id gap") << QStringList{"update tb_km1_chapter4 set id = 99 where id = 20"} << "tb_km1_chapter4: ids do not run";
        QTest::newRow("TableName") << QStringList{"update tb_km1_chapter2 set TableName = 'tb_km1_chapter3' where id = 4"}
                                   << "tb_km1_chapter2 id 4: TableName is \"tb_km1_chapter3\"";
        QTest::newRow("motorcycle chapter") << QStringList{"update tb_km1_chapter7_motuo set ChapterID = 7 where id = 1"}
                                            << "tb_km1_chapter7_motuo id 1: ChapterID must be 1";
        QTest::newRow("two kinds") << QStringList{"update tb_km1_chapter1 set SpecialID = 'ECA' where id = 1"}
                                   << "needs exactly one kind letter of C, D and E";
        QTest::newRow("true/false letter") << QStringList{"update tb_km1_chapter1 set Answer = 'A' where id = 3"}
                                           << "tb_km1_chapter1 id 3: true/false Answer \"A\": must be 对 or 错";
        QTest::newRow("descending") << QStringList{"update tb_km4_chapter2 set Answer = 'CA' where SpecialID like 'D%' and id = 13"}
                                    << "tb_km4_chapter2 id 13: multiple-choice Answer \"CA\"";
        QTest::newRow("picture gone") << QStringList{"delete from tb_km1_pic where PicName = 'fx_sign.jpg'"}
                                      << "tb_km1_chapter2 id 1: picture fx_sign.jpg is not in tb_km1_pic";
        QTest::newRow("picture empty") << QStringList{"update tb_km4_pic set Pic = X''"}
                                       << "picture fx_km4_scene.jpg is not in tb_km4_pic";
        QTest::newRow("stale fact") << QStringList{"update tb_km1_chapter3 set Analysis = '违者记2分。' where id = 2"}
                                    << "tb_km1_chapter3 id 2: contains the out-of-date text \"记2分\"";
        QTest::newRow("view gone") << QStringList{"drop view vb_km4_special"} << "vb_km4_special: missing";
        QTest::newRow("column gone") << QStringList{"drop view vb_StatWrong", "create view vb_StatWrong as select 1 as id, 0 as Total"}
                                     << "vb_StatWrong: column Title missing";
        QTest::newRow("chapter row gone")
            << QStringList{"drop view vb_km1_1xiaoche_chapter",
                           "create view vb_km1_1xiaoche_chapter as select 1 as id, 'x' as Title, 75 as Total"}
            << "vb_km1_1xiaoche: 80 of 155 questions have no row in vb_km1_1xiaoche_chapter";
        QTest::newRow("paper short") << QStringList{"update tb_km4_chapter7 set SpecialID = 'CA', Answer = 'A' where SpecialID like 'D%'"}
                                     << "vb_km4_exam: a paper of 49 questions, not 50";
        QTest::newRow("special order")
            << QStringList{"drop view vb_km4_chapter3_special",
                           "create view vb_km4_chapter3_special as select 'B.图片题' as Title, 0 as Total union all select 'A.文字题', 0"}
            << "vb_km4_chapter3_special: 2 rows, not 18";
        QTest::newRow("guide gap") << QStringList{"update tb_Guide_Km1 set id = 9 where id = 3"} << "tb_Guide_Km1: ids do not run";
    }
    void validatorFindsDamage()
    {
        QFETCH(QStringList, damage);
        QFETCH(QString, expected);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("Data.dll"));
        QCOMPARE(TestBank::BuildFixture(path, TestBank::Encryption::Plain), QStringList());
        SqlConnection db(path, std::nullopt);
        for (const QString& sql : damage)
            db.Exec(sql);
        const QStringList problems = ValidateBank(db, {QStringLiteral("记2分")});
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const QString& p) { return p.contains(expected); });
        QVERIFY2(found, qPrintable(QStringLiteral("expected \"%1\" among:\n%2").arg(expected, problems.join(QLatin1Char('\n')))));
    }

    void sourceProblemsNameFileAndLine()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("tb_km1_chapter1.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("# comment\n"
                "Question: 一\nAnswer: 对\nSpecialID: EA\nAnalysis: 解析\nOptionA: 多余\n"
                "\n"
                "Question: 二\nAnswer: B\nAnswer: C\nSpecialID: CA\nAnalysis: 解析\nOptionA: a\nOptionB: b\nOptionC: c\nOptionD: d\n"
                "\n"
                "Question: 三\nSpecialID: CBQ\nAnalysis: 解析\nPicName: x.png\nColour: red\nno colon here\n");
        f.close();
        QStringList errors;
        const auto questions = ReadQuestionFile(path, errors);
        QCOMPARE(static_cast<int>(questions.size()), 3);
        const QStringList expected = {
            QStringLiteral("tb_km1_chapter1.txt:10: Answer given twice"),
            QStringLiteral("tb_km1_chapter1.txt:22: unknown field Colour"),
            QStringLiteral("tb_km1_chapter1.txt:23: not a \"Field: value\" line"),
            QStringLiteral("tb_km1_chapter1.txt:18: missing Answer"),
            QStringLiteral("tb_km1_chapter1.txt:2: a true/false question has no options"),
            QStringLiteral("tb_km1_chapter1.txt:18: PicName \"x.png\": must end in .jpg or .gif"),
            QStringLiteral("tb_km1_chapter1.txt:18: SpecialID \"CBQ\": Q exactly when the picture is a GIF"),
            QStringLiteral("tb_km1_chapter1.txt:18: a choice question needs all four options"),
        };
        for (const QString& e : expected)
            QVERIFY2(errors.contains(e), qPrintable(e + QStringLiteral("\n---\n") + errors.join(QLatin1Char('\n'))));
    }

    void brokenSourcesBuildNothing()
    {
        QTemporaryDir tmp;
        BankSources sources = ReadBankSources(QStringLiteral(QH_FIXTURE_DIR));
        QVERIFY(sources.errors.isEmpty());
        sources.profile.push_back({1, 1, QLatin1Char('E'), 500}); // more than chapter 1 holds
        const QString out = tmp.filePath(QStringLiteral("Data.dll"));
        const QStringList problems = BuildBankFile(sources, out, std::nullopt);
        QVERIFY(!problems.isEmpty());
        QVERIFY(!QFile::exists(out));
        QVERIFY(!QFile::exists(out + QStringLiteral(".plain.tmp")));

        const BankSources missing = ReadBankSources(tmp.path());
        QVERIFY(missing.errors.contains(QStringLiteral("banks.txt: bank 1 missing")));
    }
};

QH_TEST_MAIN(tst_BankBuilder)
#include "tst_BankBuilder.moc"
