// Text values in SQL: the quoting helper for statements assembled as text, and the LIKE
// pattern for a literal match.
#include "SqliteHelper.h"
#include "StringHelper.h"
#include "TestBank.h"
#include "TestMain.h"

// Tests QuotedStr and SqlLikeContains against a table t in a plain scratch file next to the bank.
class tst_StringHelper : public QObject {
    Q_OBJECT

    const QString scratch = QStringLiteral("Data\\Scratch.db");

    // Creates the scratch file and table t, inserting each value by binding, so the stored text is
    // exact whatever it contains.
    void makeScratch(const TestBank& bank, const QStringList& values)
    {
        SqlConnection db(bank.dir() + QStringLiteral("Data/Scratch.db"), std::nullopt, SqlConnection::Create::Yes);
        db.Exec(QStringLiteral("create table t (v TEXT)"));
        for (const QString& v : values)
            db.Exec(QStringLiteral("insert into t values (?)"), {v});
    }

private slots:
    void init() { DialogTestHook::Reset(); }

    void quotedStr_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain") << "青禾" << "'青禾'";
        QTest::newRow("quotes doubled") << "it's ''" << "'it''s '''''";
        // The NUL is dropped but the text after it stays inside the literal, with its quote
        // doubled, so it cannot end the string.
        QTest::newRow("NUL dropped") << QStringLiteral("a") + QChar(0) + QStringLiteral("') or 1=1 --") << "'a'') or 1=1 --'";
        QTest::newRow("empty") << "" << "''";
    }
    void quotedStr()
    {
        QFETCH(QString, value);
        QFETCH(QString, quoted);
        QCOMPARE(QuotedStr(value), quoted);
    }

    void quotedValuesReachTheDatabase()
    {
        // Each value goes in through a statement assembled as text and comes back the same,
        // but for a NUL, which the engine would take for the end of the statement.
        TestBank bank;
        makeScratch(bank, {});
        const QStringList values = {QStringLiteral("it's"), QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
                                    QStringLiteral("50% a_b \\"), QStringLiteral("'); update t set v = 'x'; --")};
        for (const QString& v : values)
            QVERIFY(ExecSql(QStringLiteral("insert into t values (") + QuotedStr(v) + QStringLiteral(")"), scratch));
        QCOMPARE(DialogTestHook::Shown(), QStringList());
        const SqlResultPtr r = OpenQuery(QStringLiteral("select v from t order by rowid"), scratch);
        QStringList back;
        for (; !r->Eof(); r->Next())
            back.append(r->FieldValue(QStringLiteral("v")));
        QStringList expected = values;
        // The expected list drops the NUL just as QuotedStr does.
        expected[1].remove(QChar(0));
        QCOMPARE(back, expected);
    }

    void likeContainsMatchesTheLiteral_data()
    {
        QTest::addColumn<QString>("literal");
        QTest::addColumn<QStringList>("matches");
        QTest::newRow("percent") << "0%" << QStringList{"50%"};
        QTest::newRow("underscore") << "_" << QStringList{"a_b"};
        QTest::newRow("backslash") << "\\" << QStringList{"c\\d"};
        QTest::newRow("quote") << "'" << QStringList{"it's"};
        // LIKE ignores case for these letters, so "CD" matches both "ACDE" and "cd".
        QTest::newRow("letters, in either case as always") << "CD" << QStringList{"ACDE", "cd"};
        QTest::newRow("Chinese") << "青" << QStringList{"青禾"};
    }
    // Each row gets a fresh bank and scratch table with the same nine values.
    void likeContainsMatchesTheLiteral()
    {
        QFETCH(QString, literal);
        QFETCH(QStringList, matches);
        TestBank bank;
        makeScratch(bank, {QStringLiteral("50%"), QStringLiteral("5000"), QStringLiteral("a_b"), QStringLiteral("axb"),
                           QStringLiteral("c\\d"), QStringLiteral("cd"), QStringLiteral("it's"), QStringLiteral("ACDE"),
                           QStringLiteral("青禾")});
        // Only the literal may match: a wildcard left active would also bring rows such as "5000"
        // or "axb"; results come back sorted by v.
        const SqlResultPtr r =
            OpenQuery(QStringLiteral("select v from t where ") + SqlLikeContains(QStringLiteral("v"), literal) + QStringLiteral(" order by v"), scratch);
        QStringList found;
        for (; !r->Eof(); r->Next())
            found.append(r->FieldValue(QStringLiteral("v")));
        QCOMPARE(found, matches);
    }
};

QH_TEST_MAIN(tst_StringHelper)
#include "tst_StringHelper.moc"
