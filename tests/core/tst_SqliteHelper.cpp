// The database layer: results copied into memory with their kinds and text renderings,
// the exact error texts, the key handling, and that every statement sees the file as
// it is on disk even though connections are kept between statements.
#include "AppError.h"
#include "DrvHelper.h"
#include "SqliteHelper.h"
#include "TestBank.h"
#include "TestMain.h"

#include <QBuffer>
#include <QFile>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {
// Runs f and returns the text of the AppError it throws, or the marker "<no error>" if f returns
// normally; exceptions of any other type are not caught here.
QString errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const AppError& e) {
        return e.text();
    }
    return QStringLiteral("<no error>");
}
} // namespace

class tst_SqliteHelper : public QObject {
    Q_OBJECT

private slots:
    // Clears the recorded dialog messages before each test, so Shown() holds only what the current
    // test produced; several tests compare the whole list.
    void init() { DialogTestHook::Reset(); }

    // Reads one row by key and moves the cursor past the end, checking which error texts come for
    // a missing field and for a field read at end of file.
    void pointReadAndCursor()
    {
        TestBank bank;
        QVERIFY(bank.ok());
        // The spaces and CR/LF around the SQL do not matter, and with no file given the query runs
        // against the bank file.
        const SqlResultPtr r = OpenQuery(QStringLiteral(" select * \r\n from tb_km1_chapter1 \r\n where id = 2 "));
        QCOMPARE(r->Count(), 1);
        QVERIFY(!r->Eof());
        QCOMPARE(r->FieldValue(QStringLiteral("Question")), QStringLiteral("驾驶人's 'quoted' text 判断题 2：这句话是对的吗？"));
        // Field lookup ignores case: every spelling of the column name gives the same value.
        QCOMPARE(r->FieldValue(QStringLiteral("question")), r->FieldValue(QStringLiteral("QUESTION")));
        QCOMPARE(r->FieldValue(QStringLiteral("isWrong")), QStringLiteral("0"));
        QCOMPARE(r->FieldValue(QStringLiteral("TableName")), QStringLiteral("tb_km1_chapter1"));
        // Columns gives the name in the spelling the result carries, "ID", whatever case
        // FieldValue was called with.
        QCOMPARE(r->Columns().first(), QStringLiteral("ID"));
        QCOMPARE(errorOf([&] { r->FieldValue(QStringLiteral("Nope")); }), QStringLiteral("Field not found in dataset: Nope"));
        r->Next();
        QVERIFY(r->Eof());
        r->Next(); // does nothing at the end
        // With one row, the extra Next leaves RecNo at 1, so the cursor never moves beyond the end
        // position.
        QCOMPARE(r->RecNo(), 1);
        QCOMPARE(errorOf([&] { r->FieldValue(QStringLiteral("id")); }), QStringLiteral("Table is at End of File"));
    }

    // A query with no rows also has no column names, so any lookup gets the empty-dataset message
    // rather than the missing-field message.
    void emptyResultHasNoColumns()
    {
        TestBank bank;
        const SqlResultPtr r = OpenQuery(QStringLiteral("select * from tb_km1_chapter1 where id = 0"));
        QCOMPARE(r->Count(), 0);
        QVERIFY(r->Eof());
        QVERIFY(r->Columns().isEmpty());
        QCOMPARE(errorOf([&] { r->FieldValue(QStringLiteral("Title")); }), QStringLiteral("Field Title Not found. Empty dataset"));
    }

    // Builds a scratch table with one column per declared type plus an untyped one, then checks
    // the kind of each result column and the text given for NULLs, numbers, blobs and dates.
    void kindsAndTextRenderings()
    {
        TestBank bank;
        {
            // Create::Yes lets the connection make the file, and std::nullopt opens it with no
            // key, so the scratch file is plain.
            SqlConnection scratch(bank.dir() + QStringLiteral("Data/Scratch.db"), std::nullopt, SqlConnection::Create::Yes);
            scratch.Exec(QStringLiteral("create table k (i INTEGER, b boolean, f REAL, n NUMERIC, t TEXT, v VARCHAR(9), "
                                        "bl BLOB, d DATE, x)"));
            scratch.Exec(QStringLiteral("insert into k values (NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));
            scratch.Exec(QStringLiteral("insert into k values (-7, 1, 0.1, 2.5, 'ab', 'cd', X'E99D92', '2016-01-02', 3)"));
            scratch.Exec(QStringLiteral("insert into k values (1, 0, 1e20, 3, '', '', X'', '', 'z')"));
        }
        // The program's side names the file relative to the bank folder with a backslash, while
        // the scratch connection used a forward slash; both must reach the same file.
        const QString file = QStringLiteral("Data\\Scratch.db");
        const SqlResultPtr r = OpenQuery(QStringLiteral("select k.*, 1 + 1 as sum, 'a' || 'b' as cat from k"), file);
        QCOMPARE(r->Count(), 3);
        using K = SqlResult::Kind;
        // The kinds follow the declared types: INTEGER and boolean are Integer, REAL and NUMERIC
        // Float, TEXT and VARCHAR Text, BLOB Bytes, DATE Date; the computed 1 + 1 is Integer and
        // 'a' || 'b' Text.
        const QList<K> kinds = {K::Integer, K::Integer, K::Float, K::Float, K::Text, K::Text, K::Bytes, K::Date, K::Text, K::Integer, K::Text};
        for (int i = 0; i < kinds.size(); ++i)
            QCOMPARE(r->ColumnKind(i), kinds[i]);

        // Row 1: no value everywhere.
        const QStringList nulls = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                   QString(), QString(), QString(), QString(), QString()};
        // For NULL the numeric columns render as "0", the text, blob, date and untyped columns as
        // empty text.
        for (int i = 0; i < nulls.size(); ++i)
            QCOMPARE(r->FieldText(i), nulls[i]);
        // A NULL blob gives an empty optional, not an empty byte array.
        QVERIFY(!r->FieldBytes(QStringLiteral("bl")).has_value());

        r->Next();
        QCOMPARE(r->FieldValue(QStringLiteral("i")), QStringLiteral("-7"));
        QCOMPARE(r->FieldValue(QStringLiteral("f")), QStringLiteral("0.1"));
        QCOMPARE(r->FieldValue(QStringLiteral("n")), QStringLiteral("2.5"));
        // FieldValue on a blob gives its bytes read as text, while FieldBytes, looked up here with
        // different case, gives the raw bytes.
        QCOMPARE(r->FieldValue(QStringLiteral("bl")), QStringLiteral("青"));
        QCOMPARE(r->FieldBytes(QStringLiteral("BL")).value(), QByteArray("\xE9\x9D\x92"));
        QCOMPARE(r->FieldValue(QStringLiteral("d")), QString()); // dates read as empty text
        QCOMPARE(r->FieldValue(QStringLiteral("sum")), QStringLiteral("2"));
        // FieldBytes on a column of another kind throws instead of converting.
        QCOMPARE(errorOf([&] { r->FieldBytes(QStringLiteral("t")); }), QStringLiteral("Not a Blob field"));

        r->Next();
        // Large floats render in exponent form: 1e20 becomes "1e+20".
        QCOMPARE(r->FieldValue(QStringLiteral("f")), QStringLiteral("1e+20"));
        QVERIFY(!r->FieldBytes(QStringLiteral("bl")).has_value()); // an empty blob is no value, as NULL
        QCOMPARE(r->FieldValue(QStringLiteral("x")), QStringLiteral("z")); // kind fixed by the first row

        // The result needs no connection once it is read.
        CloseCachedConnections();
        // With the connections closed, First rewinds the rows held in memory, and the first row
        // still reads "0" for the NULL integer.
        r->First();
        QCOMPARE(r->FieldValue(QStringLiteral("i")), QStringLiteral("0"));
    }

    // Checks the layout of error texts: a lead line, the code in brackets with its description,
    // then the quoted SQL and the engine's message, joined by CR; ExecSql shows its error and
    // returns false, while OpenQuery throws.
    void errorTexts()
    {
        TestBank bank;
        const QString bad = QStringLiteral(" update no_such_table \r\n set x = 1 ");
        QVERIFY(!ExecSql(bad));
        // The SQL is quoted exactly as given, with its surrounding spaces and CR/LF.
        QCOMPARE(DialogTestHook::Shown(),
                 QStringList{QStringLiteral("message: Error executing SQL.\rError [1]: SQL error or missing database.\r\"")
                             + bad + QStringLiteral("\": no such table: no_such_table")});
        QCOMPARE(errorOf([] { OpenQuery(QStringLiteral("select nope from tb_km1_chapter1")); }),
                 QStringLiteral("Error executing SQL.\rError [1]: SQL error or missing database.\r\"select nope from "
                                "tb_km1_chapter1\": no such column: nope"));
        // An empty statement gives only the prepare message, with no code or engine text.
        QCOMPARE(errorOf([] { OpenQuery(QString()); }), QStringLiteral("Could not prepare SQL statement"));
        // A constraint failure while stepping.
        QVERIFY(!ExecSql(QStringLiteral("insert into tb_km1_chapter1 (id) values (1)")));
        // Code 19 comes while the statement runs, not while it is prepared, and the lead line then
        // reads "Error executing SQL statement".
        QVERIFY(DialogTestHook::Shown().last().startsWith(
            QStringLiteral("message: Error executing SQL statement.\rError [19]: Abort due to contraint violation.")));
        // The program goes on: the next statement works.
        QVERIFY(ExecSql(QStringLiteral("update tb_km1_chapter1 set isWrong = 1 where id = 1")));
    }

    // Code 0 gives the message alone; a code with a known description appends it with the
    // statement and engine text, and 27 gets the Unknown form with the number quoted.
    void errorRuleTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "M";
        QTest::newRow("5") << 5 << "M.\rError [5]: The database file is locked.\r\"S\": E";
        QTest::newRow("26") << 26 << "M.\rError [26]: File opened that is not a database file.\r\"S\": E";
        QTest::newRow("101") << 101 << "M.\rError [101]: sqlite3_step() has finished executing.\r\"S\": E";
        QTest::newRow("27") << 27 << "M.\rError [27]: Unknown SQLite Error Code \"27\".\r\"S\": E";
    }
    void errorRuleTable()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        // SqliteErrorText builds the text from the message M, the code, the statement S and the
        // engine's error E.
        QCOMPARE(SqliteErrorText(QStringLiteral("M"), code, QStringLiteral("S"), QStringLiteral("E")), text);
    }

    // Kept connections must not hide changes: ExecSql's update is committed when it returns, and a
    // write made through another connection is read by the next OpenQuery.
    void everyStatementSeesTheFileAsItIsNow()
    {
        TestBank bank;
        QCOMPARE(OpenQuery(QStringLiteral("select WrongTimes from tb_km1_chapter2 where id = 3"))->FieldValue(QStringLiteral("WrongTimes")),
                 QStringLiteral("0"));
        QVERIFY(ExecSql(QStringLiteral("update tb_km1_chapter2 set WrongTimes = WrongTimes + 1 where id = 3")));
        // Committed at once: another connection sees it ...
        {
            // A separate connection with the bank's key, apart from the program's kept one.
            SqlConnection other(bank.dataFile(), QByteArray("rub&kem"));
            QCOMPARE(other.Query(QStringLiteral("select WrongTimes from tb_km1_chapter2 where id = 3"))->FieldValue(QStringLiteral("WrongTimes")),
                     QStringLiteral("1"));
            // ... and a change made elsewhere is seen by the program's next statement.
            other.Exec(QStringLiteral("update tb_km1_chapter2 set WrongTimes = 5 where id = 3"));
        }
        QCOMPARE(OpenQuery(QStringLiteral("select WrongTimes from tb_km1_chapter2 where id = 3"))->FieldValue(QStringLiteral("WrongTimes")),
                 QStringLiteral("5"));
    }

    // After a write on the kept connection, the bank file is swapped for a plain, unmarked copy;
    // the next query must open the new file without the key and read "0".
    void fileReplacedOnDiskIsOpenedAfresh()
    {
        TestBank bank;
        QVERIFY(ExecSql(QStringLiteral("update tb_km1_chapter1 set isWrong = 1 where id = 1")));
        // Swap in a plain copy of the original bank: opened without the key, no wrong mark.
        const QString plain = bank.dir() + QStringLiteral("plain.dll");
        // An empty return from BuildFixture is taken as success.
        QVERIFY(TestBank::BuildFixture(plain, TestBank::Encryption::Plain).isEmpty());
        QVERIFY(IsPlainSqliteFile(plain));
        QVERIFY(QFile::remove(bank.dataFile()));
        QVERIFY(QFile::rename(plain, bank.dataFile()));
        QCOMPARE(OpenQuery(QStringLiteral("select isWrong from tb_km1_chapter1 where id = 1"))->FieldValue(QStringLiteral("isWrong")),
                 QStringLiteral("0"));
    }

    // A removed bank file gives an opening error naming the path, and the attempt does not create
    // the file again.
    void missingFileIsReportedNotCreated()
    {
        TestBank bank;
        QVERIFY(QFile::remove(bank.dataFile()));
        const QString text = errorOf([] { OpenQuery(QStringLiteral("select 1")); });
        QCOMPARE(text, QStringLiteral("Failed to open database \"%1\" : unable to open database file").arg(bank.dataFile()));
        QVERIFY(!QFile::exists(bank.dataFile()));
        // ExecSql does not catch an opening error either.
        QVERIFY(errorOf([] { ExecSql(QStringLiteral("update tb_km1_chapter1 set isWrong = 0")); }).startsWith(QStringLiteral("Failed to open database")));
        // Opening errors are thrown, not shown, so no dialog message is recorded.
        QVERIFY(DialogTestHook::Shown().isEmpty());
    }

    // The key is read from the DbKey setting; a wrong key shows as code 26 at the first statement,
    // and the corrected setting takes effect at the next one.
    void keyComesFromTheSetting()
    {
        TestBank bank;
        bank.writeConfig(QStringLiteral("[Roadwise]\nDbKey=wrong\n"));
        const QString text = errorOf([] { OpenQuery(QStringLiteral("select count(*) from tb_km1_chapter1")); });
        QVERIFY2(text.startsWith(QStringLiteral("Error executing SQL.\rError [26]: File opened that is not a database file.")), qPrintable(text));
        // The failed connection is not kept: with the right key the next statement works.
        bank.writeConfig(QStringLiteral("[Roadwise]\nDbKey=rub&kem\n"));
        QCOMPARE(OpenQuery(QStringLiteral("select count(*) as n from tb_km1_chapter1"))->FieldValue(QStringLiteral("n")), QStringLiteral("75"));

        // A bank encrypted with another key opens once the setting names that key.
        {
            // Re-encrypts the bank under another key: attach a new file with that key, copy
            // everything into it with sqlcipher_export, then detach; inside KEY the quote is
            // doubled because it is SQL text.
            SqlConnection db(bank.dataFile(), QByteArray("rub&kem"), SqlConnection::Create::Yes);
            db.Exec(QStringLiteral("ATTACH DATABASE %1 AS other KEY 'n3w''key'").arg(QStringLiteral("'") + bank.dir() + QStringLiteral("other.dll'")));
            db.Query(QStringLiteral("SELECT sqlcipher_export('other')"));
            db.Exec(QStringLiteral("DETACH DATABASE other"));
        }
        QVERIFY(QFile::remove(bank.dataFile()));
        QVERIFY(QFile::rename(bank.dir() + QStringLiteral("other.dll"), bank.dataFile()));
        // The setting holds the key with a single quote, and the bank opens with it, so the key is
        // handed over as written rather than as SQL text.
        bank.writeConfig(QStringLiteral("[Roadwise]\nDbKey=n3w'key\n"));
        QCOMPARE(OpenQuery(QStringLiteral("select count(*) as n from tb_km1_chapter1"))->FieldValue(QStringLiteral("n")), QStringLiteral("75"));
    }

    void waitsForAnotherCopysLock_data()
    {
        QTest::addColumn<bool>("write");
        QTest::newRow("query") << false;
        // The same locking run happens once with a read and once with a write.
        QTest::newRow("statement") << true;
    }
    // A helper thread takes an exclusive lock, writes 7, signals, holds the lock for 600 ms, then
    // commits; the main statement must wait and then read 7, or add 1 to give 8.
    void waitsForAnotherCopysLock()
    {
        // Another copy of the program on the same Data folder holds the file's lock while it
        // writes: the program's next statement waits for it instead of failing as busy.
        QFETCH(bool, write);
        TestBank bank;
        std::promise<void> locked;
        std::future<void> lockedFuture = locked.get_future();
        std::atomic<bool> committed{false};
        // Every exception is caught so the promise is always set and the wait below cannot hang;
        // signalled keeps it from being set twice, which would throw.
        std::thread other([&] {
            bool signalled = false;
            try {
                SqlConnection db(bank.dataFile(), QByteArray("rub&kem"));
                db.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
                db.Exec(QStringLiteral("update tb_km1_chapter2 set WrongTimes = 7 where id = 3"));
                locked.set_value();
                signalled = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(600));
                db.Exec(QStringLiteral("COMMIT"));
                committed = true;
            } catch (...) {
                if (!signalled)
                    locked.set_value();
            }
        });
        // Waits until the lock is held, or the thread failed, so the main statement starts while
        // the file is locked.
        lockedFuture.wait();
        QString error;
        QString seen;
        bool ran = false;
        try {
            if (write)
                ran = ExecSql(QStringLiteral("update tb_km1_chapter2 set WrongTimes = WrongTimes + 1 where id = 3"));
            else
                seen = OpenQuery(QStringLiteral("select WrongTimes from tb_km1_chapter2 where id = 3"))->FieldValue(QStringLiteral("WrongTimes"));
        } catch (const AppError& e) {
            error = e.text();
        }
        // Joined before any check: a failed QVERIFY returns from the function, and destroying a
        // joinable std::thread ends the program.
        other.join();
        QVERIFY(committed);
        QCOMPARE(error, QString());
        QCOMPARE(DialogTestHook::Shown(), QStringList());
        if (write)
            QVERIFY(ran);
        else
            QCOMPARE(seen, QStringLiteral("7"));
        // The write waits for the committed 7 and adds 1 to give 8; the read leaves 7.
        QCOMPARE(OpenQuery(QStringLiteral("select WrongTimes from tb_km1_chapter2 where id = 3"))->FieldValue(QStringLiteral("WrongTimes")),
                 write ? QStringLiteral("8") : QStringLiteral("7"));
    }

    // Values bound through ExecSqlBound and OpenQueryBound reach the engine unchanged: a quote,
    // LIKE wildcards, a NUL and SQL text, raw bytes including a zero byte, and NULLs.
    void boundValuesArriveAsTheyAre()
    {
        TestBank bank;
        {
            SqlConnection scratch(bank.dir() + QStringLiteral("Data/Scratch.db"), std::nullopt, SqlConnection::Create::Yes);
            scratch.Exec(QStringLiteral("create table t (k INTEGER, v TEXT, b BLOB)"));
        }
        const QString file = QStringLiteral("Data\\Scratch.db");
        const QString odd = QStringLiteral("it's 50% a_b ") + QChar(0) + QStringLiteral(" 青禾'); drop table t; --");
        QVERIFY(ExecSqlBound(QStringLiteral("insert into t values (?, ?, ?)"), {QVariant(qint64(1)), odd, QByteArray("\x00\x01", 2)}, file));
        // QVariant() binds NULL, which reads back as empty text for v.
        QVERIFY(ExecSqlBound(QStringLiteral("insert into t values (?, ?, ?)"), {2, QVariant(), QVariant()}, file));
        const SqlResultPtr r = OpenQueryBound(QStringLiteral("select k, v, b from t where v = ? or k = ? order by k"), {odd, 2}, file);
        QCOMPARE(r->Count(), 2);
        QCOMPARE(r->FieldValue(QStringLiteral("k")), QStringLiteral("1"));
        QCOMPARE(r->FieldValue(QStringLiteral("v")), odd);
        QCOMPARE(r->FieldBytes(QStringLiteral("b")).value(), QByteArray("\x00\x01", 2));
        r->Next();
        QCOMPARE(r->FieldValue(QStringLiteral("v")), QString());
        // A value for a parameter the statement does not have is an error, shown as any other.
        QVERIFY(!ExecSqlBound(QStringLiteral("insert into t (k) values (?)"), {1, 2}, file));
        QVERIFY(DialogTestHook::Shown().last().startsWith(QStringLiteral("message: Error binding value to database.\rError [25]")));
    }

    // Opens the plain bank directly with no key; WriteBlob needs a ? placeholder and writes the
    // stream from its start.
    void blobWrite()
    {
        TestBank bank(TestBank::Encryption::Plain);
        SqlConnection db(bank.dataFile(), std::nullopt);
        QBuffer none;
        QCOMPARE(errorOf([&] { db.WriteBlob(QStringLiteral("update tb_km1_pic set Pic = 1"), none); }),
                 QStringLiteral("SQL must include a ? parameter"));
        QByteArray bytes("GIF89a-not-really");
        QBuffer stream(&bytes);
        QVERIFY(stream.open(QIODevice::ReadOnly));
        stream.seek(5); // the whole stream is written whatever its position
        db.WriteBlob(QStringLiteral(" update tb_km1_pic \r\n set Pic = ? \r\n where PicName = 'fx_sign.jpg' "), stream);
        // OpenQuery on the bank sees the blob written through the separate connection db.
        const SqlResultPtr r = OpenQuery(QStringLiteral("select Pic from tb_km1_pic where PicName = 'fx_sign.jpg'"));
        QCOMPARE(r->FieldBytes(QStringLiteral("Pic")).value(), bytes);
    }
};

QH_TEST_MAIN(tst_SqliteHelper)
#include "tst_SqliteHelper.moc"
