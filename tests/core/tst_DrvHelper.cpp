// Which folder holds the learner's bank and settings: the Data folder beside the program
// when it can be written, else the per-user folder, filled from the delivered bank once and
// never overwritten by a later one.
#include "DrvHelper.h"
#include "IniHelper.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

namespace {
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class tst_DrvHelper : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp;

    // A program folder in the installed layout: <prefix>/bin with the delivered bank in
    // <prefix>/share/qinghe/Data, and the learner's XDG data folder apart.
    QString bin() const { return tmp->path() + QStringLiteral("/prefix/bin/"); }
    QString installedBank() const { return tmp->path() + QStringLiteral("/prefix/share/qinghe/Data/Data.dll"); }
    QString ownBank() const { return bin() + QStringLiteral("Data/Data.dll"); }
    QString xdg() const { return tmp->path() + QStringLiteral("/xdg"); }
    QString perUser() const { return xdg() + QStringLiteral("/qinghe/Data/"); }

private slots:
    void init()
    {
        tmp = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(bin()));
        qputenv("XDG_DATA_HOME", xdg().toUtf8());
        SetAppDir(bin());
    }
    void cleanup()
    {
        SetAppDir(QString());
        qunsetenv("XDG_DATA_HOME");
    }

    void choosesFolder_data()
    {
        QTest::addColumn<QString>("own"); // "none", "writable", "read-only bank"
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("given");
        QTest::addColumn<int>("kind");
        const int own = int(DataFolderKind::Own), perUser = int(DataFolderKind::PerUser), given = int(DataFolderKind::Given);
        QTest::newRow("build folder") << "writable" << false << "" << own;
        QTest::newRow("build folder beside an installed copy") << "writable" << true << "" << own;
        QTest::newRow("build folder, bank not built") << "none" << false << "" << own;
        QTest::newRow("installed") << "none" << true << "" << perUser;
        QTest::newRow("portable copy on a read-only bank") << "read-only bank" << false << "" << perUser;
        QTest::newRow("--data, installed") << "none" << true << "elsewhere" << given;
        QTest::newRow("--data, build folder") << "writable" << false << "elsewhere" << given;
    }
    void choosesFolder()
    {
        QFETCH(QString, own);
        QFETCH(bool, installed);
        QFETCH(QString, given);
        QFETCH(int, kind);
        if (own != QLatin1String("none"))
            QVERIFY(writeFile(ownBank(), "own"));
        if (own == QLatin1String("read-only bank")) {
            if (geteuid() == 0)
                QSKIP("root may write any file");
            QVERIFY(QFile::setPermissions(ownBank(), QFileDevice::ReadOwner));
        }
        if (installed)
            QVERIFY(writeFile(installedBank(), "installed"));
        const QString givenDir = given.isEmpty() ? QString() : tmp->path() + QLatin1Char('/') + given;

        const DataFolderChoice choice = ChooseDataDir(givenDir);
        QCOMPARE(int(choice.kind), kind);
        const QString expected = kind == int(DataFolderKind::Own)       ? bin() + QStringLiteral("Data/")
                                 : kind == int(DataFolderKind::PerUser) ? perUser()
                                                                        : givenDir + QLatin1Char('/');
        QCOMPARE(choice.dir, expected);
        // Choosing touches nothing.
        QVERIFY(!QFileInfo::exists(xdg()));
        if (!givenDir.isEmpty())
            QVERIFY(!QFileInfo::exists(givenDir));
    }

    // The first start of an installed program: the per-user folder is made and filled, and
    // every "Data\..." path of the program's code lands there.
    void firstStartFillsPerUserFolder()
    {
        QVERIFY(writeFile(installedBank(), "delivered bank v1"));
        QVERIFY(QFile::setPermissions(installedBank(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

        QCOMPARE(PrepareDataDir(), QString());
        QCOMPARE(DataDir(), perUser());
        QCOMPARE(AppFilePath(QStringLiteral("Data\\Data.dll")), perUser() + QStringLiteral("Data.dll"));
        QCOMPARE(IniFilePath(kConfigFile), perUser() + QStringLiteral("Config.ini"));
        QCOMPARE(AppFilePath(QStringLiteral("other.txt")), bin() + QStringLiteral("other.txt"));

        QCOMPARE(readFile(perUser() + QStringLiteral("Data.dll")), QByteArray("delivered bank v1"));
        // The learner writes their answers into the bank: the copy is theirs even when the
        // installed file is read-only.
        QVERIFY(QFile::permissions(perUser() + QStringLiteral("Data.dll")) & QFileDevice::WriteOwner);
        QVERIFY(QFileInfo::exists(perUser() + QStringLiteral("Config.ini")));
        QCOMPARE(IniReadString(kSection, kBankSeedKey, QString()), FileSha256(installedBank()));
        QVERIFY(!QFileInfo::exists(perUser() + QStringLiteral("Data.dll.part")));
        // The install itself is left alone.
        QVERIFY(!QFileInfo::exists(bin() + QStringLiteral("Data")));
    }

    void laterBankNeverReplacesTheLearners()
    {
        QVERIFY(writeFile(installedBank(), "delivered bank v1"));
        QCOMPARE(PrepareDataDir(), QString());
        const QString seed = IniReadString(kSection, kBankSeedKey, QString());
        QVERIFY(writeFile(perUser() + QStringLiteral("Data.dll"), "v1 with the learner's answers"));
        QVERIFY(IniWriteString(kSection, QStringLiteral("Skin"), QStringLiteral("3")));

        QVERIFY(writeFile(installedBank(), "delivered bank v2"));
        SetAppDir(bin());
        QCOMPARE(PrepareDataDir(), QString());
        QCOMPARE(readFile(perUser() + QStringLiteral("Data.dll")), QByteArray("v1 with the learner's answers"));
        QCOMPARE(IniReadString(kSection, kBankSeedKey, QString()), seed);
        QCOMPARE(IniReadString(kSection, QStringLiteral("Skin"), QString()), QStringLiteral("3"));
    }

    // A folder named on the command line is made and filled like the per-user one; one
    // that already holds a bank and settings is used as it is.
    void givenFolder()
    {
        QVERIFY(writeFile(ownBank(), "build bank"));
        const QString given = tmp->path() + QStringLiteral("/stick/Data");
        QCOMPARE(PrepareDataDir(given), QString());
        QCOMPARE(DataDir(), given + QLatin1Char('/'));
        QCOMPARE(readFile(given + QStringLiteral("/Data.dll")), QByteArray("build bank"));
        QVERIFY(QFileInfo::exists(given + QStringLiteral("/Config.ini")));

        QVERIFY(writeFile(given + QStringLiteral("/Data.dll"), "carried from another computer"));
        QVERIFY(writeFile(given + QStringLiteral("/Config.ini"), "[Roadwise]\nCurrentCar=4\n"));
        SetAppDir(bin());
        QCOMPARE(PrepareDataDir(given), QString());
        QCOMPARE(readFile(given + QStringLiteral("/Data.dll")), QByteArray("carried from another computer"));
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("CurrentCar"), 0), 4);
        QCOMPARE(readFile(ownBank()), QByteArray("build bank"));
    }

    void noBankToCopyIsReported()
    {
        const QString given = tmp->path() + QStringLiteral("/empty");
        const QString problem = PrepareDataDir(given);
        QVERIFY(problem.contains(QStringLiteral("Data.dll")));
        QVERIFY(!QFileInfo::exists(given + QStringLiteral("/Data.dll")));
    }

    // The own folder of a build is used as it is: nothing is created there.
    void ownFolderUntouched()
    {
        QVERIFY(writeFile(ownBank(), "build bank"));
        QCOMPARE(PrepareDataDir(), QString());
        QCOMPARE(DataDir(), bin() + QStringLiteral("Data/"));
        QVERIFY(!QFileInfo::exists(bin() + QStringLiteral("Data/Config.ini")));
        QVERIFY(!QFileInfo::exists(xdg()));
    }
};

QH_TEST_MAIN(tst_DrvHelper)
#include "tst_DrvHelper.moc"
