// The program as a learner or a desktop starts it: the built qinghe binary run in a child
// process with its command line, its data folder and its way of ending on a signal.
#include "TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

namespace {

struct Run {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out;
    QString err;
};

QString program()
{
    return qEnvironmentVariable("QH_PROGRAM");
}

QString deliveredBank()
{
    return QStringLiteral(QH_DELIVERED_BANK);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString sha256(const QString& path)
{
    return QString::fromLatin1(QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256).toHex());
}

QString setting(const QString& configFile, const QString& key)
{
    for (const QByteArray& line : readFile(configFile).split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.startsWith(key + QLatin1Char('='), Qt::CaseInsensitive))
            return text.mid(key.size() + 1);
    }
    return QString();
}

// The environment of a learner's session on the offscreen platform, with a data home of
// the test's own so nothing reaches the real home folder.
QProcessEnvironment learnerEnvironment(const QString& xdgDataHome)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), xdgDataHome);
    return env;
}

// Waits for the program to end (killing it after a minute) and returns how it ended.
Run waitForEnd(QProcess& p)
{
    Run r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    }
    r.exitCode = p.exitCode();
    r.status = p.exitStatus();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

Run runToEnd(const QString& binary, const QStringList& args, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(binary, args);
    return waitForEnd(p);
}

// The program has its handler for SIGTERM in place once the kernel says it catches it.
bool catchesSigterm(qint64 pid)
{
    for (const QByteArray& line : readFile(QStringLiteral("/proc/%1/status").arg(pid)).split('\n')) {
        if (line.startsWith("SigCgt:")) {
            bool ok = false;
            const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
            return ok && (mask & (1ULL << (SIGTERM - 1)));
        }
    }
    return false;
}

// Starts the program, asks it to end as a session manager would, and returns how it ended.
Run startAndTerminate(const QString& binary, const QStringList& args, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(binary, args);
    if (!p.waitForStarted(30000))
        return Run{};
    QElapsedTimer t;
    t.start();
    while (p.state() == QProcess::Running && !catchesSigterm(p.processId()) && t.elapsed() < 60000)
        QTest::qWait(20);
    if (p.state() == QProcess::Running)
        p.terminate();
    return waitForEnd(p);
}

} // namespace

class tst_Program : public QObject {
    Q_OBJECT

    QTemporaryDir tmp;

    QString buildDataDir() const { return QFileInfo(deliveredBank()).absolutePath() + QLatin1Char('/'); }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(program()).isExecutable(), "QH_PROGRAM names the built program");
        QVERIFY(QFileInfo::exists(deliveredBank()));
    }

    // Help and version answer on a terminal without any display: no window system is asked for.
    void helpAndVersionNeedNoDisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("expected");
        const QString version = qEnvironmentVariable("QH_VERSION");
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")}
                                << QStringList{QStringLiteral("--version"), QStringLiteral("--data"),
                                               QStringLiteral("$XDG_DATA_HOME/qinghe/Data"),
                                               QStringLiteral("本次将使用 (in use now): ") + buildDataDir()};
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << QStringList{QStringLiteral("--data")};
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")}
                                   << QStringList{QStringLiteral("qinghe) ") + version, sha256(deliveredBank()),
                                                  deliveredBank()};
        QTest::newRow("--data with --help")
            << QStringList{QStringLiteral("--data"), tmp.filePath(QStringLiteral("stick")), QStringLiteral("--help")}
            << QStringList{QStringLiteral("本次将使用 (in use now): ") + tmp.filePath(QStringLiteral("stick/")),
                           QStringLiteral("--data 指定的文件夹")};
    }
    void helpAndVersionNeedNoDisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, expected);
        QProcessEnvironment env = learnerEnvironment(tmp.filePath(QStringLiteral("xdg")));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        const Run r = runToEnd(program(), args, env);
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exitCode, 0);
        for (const QString& text : expected)
            QVERIFY2(r.out.contains(text), qPrintable(text + QStringLiteral(" missing from:\n") + r.out));
        // Asking is not using: no folder is made.
        QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("stick"))));
        QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("xdg"))));
    }

    void wrongCommandLineIsRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("named");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")} << QStringLiteral("bogus");
        QTest::newRow("stray argument") << QStringList{QStringLiteral("file.txt")} << QStringLiteral("file.txt");
        QTest::newRow("--data without a folder") << QStringList{QStringLiteral("--data")} << QStringLiteral("data");
    }
    void wrongCommandLineIsRefused()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, named);
        const Run r = runToEnd(program(), args, learnerEnvironment(tmp.filePath(QStringLiteral("xdg"))));
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains(named) && r.err.contains(QStringLiteral("--help")), qPrintable(r.err));
    }

    // --data: the named folder is made, given the delivered bank and settings, and what the
    // program saves on ending (here on SIGTERM, as at logout) goes there, not beside it.
    void dataFolderOnTheCommandLine()
    {
        const QString dir = tmp.filePath(QStringLiteral("portable/Data"));
        const QByteArray buildConfig = readFile(buildDataDir() + QStringLiteral("Config.ini"));
        const bool buildConfigExisted = QFileInfo::exists(buildDataDir() + QStringLiteral("Config.ini"));

        const Run r = startAndTerminate(program(), {QStringLiteral("--data"), dir}, learnerEnvironment(tmp.filePath(QStringLiteral("xdg"))));
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(QFileInfo::exists(dir + QStringLiteral("/Data.dll")));
        QCOMPARE(setting(dir + QStringLiteral("/Config.ini"), QStringLiteral("BankSeed")), sha256(deliveredBank()));
        QCOMPARE(setting(dir + QStringLiteral("/Config.ini"), QStringLiteral("CurrentCar")), QStringLiteral("1"));
        QCOMPARE(QFileInfo::exists(buildDataDir() + QStringLiteral("Config.ini")), buildConfigExisted);
        QCOMPARE(readFile(buildDataDir() + QStringLiteral("Config.ini")), buildConfig);
        QVERIFY(!QFileInfo::exists(tmp.filePath(QStringLiteral("xdg"))));
    }

    // Ending the program while it asks whether to go on from the saved question must not
    // answer the question: declining would forget the saved position.
    void endingDuringTheStartQuestionKeepsTheSavedPosition()
    {
        const QString dir = tmp.filePath(QStringLiteral("resume/Data"));
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(QFile::copy(deliveredBank(), dir + QStringLiteral("/Data.dll")));
        QFile config(dir + QStringLiteral("/Config.ini"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("[Roadwise]\nCurrentCar=1\nLastTestIDcar1=5\n");
        config.close();

        const Run r = startAndTerminate(program(), {QStringLiteral("--data"), dir}, learnerEnvironment(tmp.filePath(QStringLiteral("xdg"))));
        QCOMPARE(r.status, QProcess::CrashExit); // ended by the signal itself
        QCOMPARE(setting(dir + QStringLiteral("/Config.ini"), QStringLiteral("LastTestIDcar1")), QStringLiteral("5"));
    }

    // A copy laid out as installed (<prefix>/bin, <prefix>/share/qinghe/Data) with no Data
    // folder beside the program: the learner's XDG folder is filled on the first start and
    // kept on the next, even after a different bank was delivered.
    void installedLayoutUsesPerUserFolder()
    {
        QTemporaryDir root;
        const QString bin = root.filePath(QStringLiteral("prefix/bin/qinghe"));
        const QString share = root.filePath(QStringLiteral("prefix/share/qinghe/Data/Data.dll"));
        QVERIFY(QDir().mkpath(QFileInfo(bin).absolutePath()) && QDir().mkpath(QFileInfo(share).absolutePath()));
        QVERIFY(QFile::copy(program(), bin));
        QVERIFY(QFile::copy(deliveredBank(), share));
        const QString xdg = root.filePath(QStringLiteral("home/.local/share"));
        const QString mine = xdg + QStringLiteral("/qinghe/Data/");
        const QProcessEnvironment env = learnerEnvironment(xdg);

        Run r = startAndTerminate(bin, {}, env);
        QVERIFY2(r.exitCode == 0 && r.status == QProcess::NormalExit, qPrintable(r.err));
        QCOMPARE(setting(mine + QStringLiteral("Config.ini"), QStringLiteral("BankSeed")), sha256(share));
        QCOMPARE(setting(mine + QStringLiteral("Config.ini"), QStringLiteral("CurrentCar")), QStringLiteral("1"));
        QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("prefix/bin/Data"))));

        // The learner moves to the 货车 bank; then an update delivers another bank, here one
        // that is no bank at all, so using it instead of the learner's would fail the start.
        QByteArray settings = readFile(mine + QStringLiteral("Config.ini"));
        QVERIFY(settings.contains("CurrentCar=1"));
        settings.replace("CurrentCar=1", "CurrentCar=3");
        QFile config(mine + QStringLiteral("Config.ini"));
        QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
        config.write(settings);
        config.close();
        QVERIFY(QFile::remove(share));
        QFile junk(share);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("a later delivered bank");
        junk.close();

        const Run version = runToEnd(bin, {QStringLiteral("--version")}, env);
        QVERIFY2(version.out.contains(QStringLiteral("随程序提供的题库已更新")), qPrintable(version.out));
        QVERIFY(version.out.contains(mine + QStringLiteral("Data.dll")));

        r = startAndTerminate(bin, {}, env);
        QVERIFY2(r.exitCode == 0 && r.status == QProcess::NormalExit, qPrintable(r.err));
        QCOMPARE(setting(mine + QStringLiteral("Config.ini"), QStringLiteral("CurrentCar")), QStringLiteral("3"));
        QCOMPARE(readFile(mine + QStringLiteral("Data.dll")).left(16), readFile(deliveredBank()).left(16));
    }
};

QH_TEST_MAIN(tst_Program)
#include "tst_Program.moc"
