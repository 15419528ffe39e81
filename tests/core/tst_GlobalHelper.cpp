// The current bank: the subject switches, the object names of each bank, the bank
// title, and the start-up check of the question-bank file.
#include "AppError.h"
#include "GlobalHelper.h"
#include "IniHelper.h"
#include "SqliteHelper.h"
#include "TestBank.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Garbles the first page of a question table's tree, leaving the file's size as it was.
void garbleQuestionTablePage(const QString& file)
{
    qint64 root = 0, pageSize = 0;
    {
        const auto db = OpenDatabaseFile(file);
        root = db->Query(QStringLiteral("select rootpage from sqlite_master where name = 'tb_km1_chapter1'"))
                   ->FieldValue(QStringLiteral("rootpage")).toLongLong();
        pageSize = db->Query(QStringLiteral("PRAGMA page_size"))->FieldText(0).toLongLong();
    }
    QVERIFY(root > 1 && pageSize >= 512);
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek((root - 1) * pageSize));
    QCOMPARE(f.write(QByteArray(16, '\xA5')), 16);
}

// Sets a file's modification time, to the nanosecond.
void setModified(const QString& file, const timespec& when)
{
    const timespec times[2] = {when, when};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
}

timespec modifiedOf(const QString& file)
{
    struct stat st = {};
    ::stat(QFile::encodeName(file).constData(), &st);
    return st.st_mtim;
}

} // namespace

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

    void startCheckRejectsUnusableBank_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("begins");   // the message's first line, before the file name
        QTest::addColumn<QString>("mentions"); // what the message must name
        QTest::newRow("empty file") << "empty" << "题库文件是空的（0 字节）：" << "请换回完整的题库文件";
        QTest::newRow("foreign SQLite file") << "foreign" << "题库文件不是青禾驾考的题库，或者缺少程序需要的内容：" << "tb_km1_chapter1";
        QTest::newRow("statistics view missing") << "drop view vb_StatCar" << "题库文件不是青禾驾考的题库，或者缺少程序需要的内容："
                                                 << "缺少：vb_StatCar";
        QTest::newRow("list view missing") << "drop view vb_km1_2keche" << "题库文件不是青禾驾考的题库，或者缺少程序需要的内容："
                                           << "vb_km1_2keche";
        QTest::newRow("question table missing") << "drop table tb_km4_chapter3" << "题库文件不是青禾驾考的题库，或者缺少程序需要的内容："
                                                << "tb_km4_chapter3";
        QTest::newRow("column missing") << "alter table tb_km1_chapter1 rename to old1; "
                                           "create table tb_km1_chapter1 (id INTEGER PRIMARY KEY, Question TEXT)"
                                        << "题库文件不是青禾驾考的题库，或者缺少程序需要的内容："
                                        << "tb_km1_chapter1 的 ChapterID 列";
        QTest::newRow("view reading a missing table") << "drop view vb_km4_special; create view vb_km4_special as select * from gone"
                                                      << "题库文件不是青禾驾考的题库，或者缺少程序需要的内容："
                                                      << "无法使用的视图：vb_km4_special";
        QTest::newRow("damaged page, plain file") << "page plain" << "题库文件已损坏：" << "详细信息：";
        QTest::newRow("damaged page, encrypted file") << "page encrypted" << "题库文件已损坏：" << "详细信息：";
        QTest::newRow("wrong key") << "key" << "无法读取题库文件：" << "DbKey";
        QTest::newRow("not a database") << "text" << "无法读取题库文件：" << "DbKey";
    }
    void startCheckRejectsUnusableBank()
    {
        // The start check looks at what the program needs, so a file that would only fail
        // later, in English, over an empty window, is reported at start in Chinese.
        QFETCH(QString, damage);
        QFETCH(QString, begins);
        QFETCH(QString, mentions);
        TestBank bank(damage == QLatin1String("page plain") ? TestBank::Encryption::Plain : TestBank::Encryption::Encrypted);
        QCOMPARE(DatabaseProblem(), QString());
        CloseCachedConnections();
        if (damage == QLatin1String("empty")) {
            QFile f(bank.dataFile());
            QVERIFY(f.resize(0));
        } else if (damage == QLatin1String("foreign")) {
            QVERIFY(QFile::remove(bank.dataFile()));
            SqlConnection db(bank.dataFile(), std::nullopt, SqlConnection::Create::Yes);
            db.Exec(QStringLiteral("create table notes (id INTEGER PRIMARY KEY, body TEXT)"));
        } else if (damage == QLatin1String("key")) {
            bank.writeConfig(QStringLiteral("[Roadwise]\nDbKey=other\n"));
        } else if (damage == QLatin1String("text")) {
            QFile f(bank.dataFile());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(4096, 'x'));
        } else if (damage.startsWith(QLatin1String("page"))) {
            garbleQuestionTablePage(bank.dataFile());
        } else {
            const auto db = OpenDatabaseFile(bank.dataFile());
            for (const QString& stmt : damage.split(QStringLiteral("; ")))
                db->Exec(stmt);
        }
        CloseCachedConnections();
        const QString text = DatabaseProblem();
        QVERIFY2(text.startsWith(begins + QLatin1Char('\n') + QDir::toNativeSeparators(bank.dataFile())), qPrintable(text));
        QVERIFY2(text.contains(mentions), qPrintable(text));
    }

    void pagesAreCheckedAgainOnlyWhenTheFileChanged()
    {
        // The pages are checked once; a file as it was then is not checked again.
        TestBank bank;
        const QString file = bank.dataFile();
        const quint64 before = BankPageChecks();
        QCOMPARE(DatabaseProblem(), QString());
        QCOMPARE(BankPageChecks(), before + 1);
        CloseCachedConnections();
        QCOMPARE(DatabaseProblem(), QString());
        QCOMPARE(BankPageChecks(), before + 1);
        CloseCachedConnections();

        // Damage written over it with its time of change put back, as a copy that keeps the
        // times would: the change of the inode still shows, and the damage is found.
        const timespec checked = modifiedOf(file);
        garbleQuestionTablePage(file);
        setModified(file, checked);
        QVERIFY2(DatabaseProblem().startsWith(QStringLiteral("题库文件已损坏：")), "a rewritten file is checked");
        CloseCachedConnections();
        // Until it passes, it stays one to check.
        QVERIFY(DatabaseProblem().startsWith(QStringLiteral("题库文件已损坏：")));
        CloseCachedConnections();

        // The program's own writes, remembered as it closes, need no check at the next
        // start; without that, the next start checks them.
        TestBank sound;
        QCOMPARE(DatabaseProblem(), QString());
        QVERIFY(ExecSql(QStringLiteral("update tb_km1_chapter1 set WrongTimes = WrongTimes + 1 where id = 1")));
        CloseCachedConnections();
        RememberBankChecked();
        const quint64 closed = BankPageChecks();
        QCOMPARE(DatabaseProblem(), QString());
        QCOMPARE(BankPageChecks(), closed);
        CloseCachedConnections();
        QVERIFY(ExecSql(QStringLiteral("update tb_km1_chapter1 set WrongTimes = WrongTimes + 1 where id = 1")));
        CloseCachedConnections();
        QCOMPARE(DatabaseProblem(), QString());
        QCOMPARE(BankPageChecks(), closed + 1);
    }

    void readOnlyBankIsReportedOnce()
    {
        TestBank bank;
        QCOMPARE(ReadOnlyProblem(), QString());
        QVERIFY(BankFileWritable());
        {
            ReadOnlyData readOnly(bank);
            if (!readOnly.ok())
                QSKIP("cannot make a folder read-only here");
            const QString text = ReadOnlyProblem();
            QVERIFY2(text.startsWith(QStringLiteral("进度无法保存：题库文件 ") + QDir::toNativeSeparators(bank.dataFile()) + QStringLiteral(" 不能写入（")),
                     qPrintable(text));
            QVERIFY2(text.contains(readOnly.mounted() ? QStringLiteral("它所在的磁盘是只读的") : QStringLiteral("当前用户没有写入权限")),
                     qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("设置")));
            QVERIFY(!BankFileWritable());
            // Reading goes on: a read-only bank is a usable bank.
            QCOMPARE(DatabaseProblem(), QString());
            CarType = 1;
            QCOMPARE(BankTitleText(), QStringLiteral("小车（C1、C2、C3）共 155 题"));
        }
        QCOMPARE(ReadOnlyProblem(), QString());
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
