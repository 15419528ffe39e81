// The settings file: one INI section read and written one key at a time; the
// operations never throw and keep what they do not understand.
#include "DrvHelper.h"
#include "IniHelper.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
struct ProbeResult {
    int exitCode = -1;
    QString out;
};

// Runs the probe (a second process using the same settings code), optionally through a
// wrapper such as setpriv.
ProbeResult runProbe(const QStringList& args, const QStringList& wrapper = {})
{
    QProcess p;
    QStringList all = wrapper;
    all << QStringLiteral(QH_INI_PROBE) << args;
    p.start(all.takeFirst(), all);
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()).trimmed()};
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Sets a file's modification time an hour back, as for a file nobody touched lately.
void ageFile(const QString& path)
{
    const timespec t[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
    utimensat(AT_FDCWD, QFile::encodeName(path).constData(), t, 0);
}
} // namespace

class tst_IniHelper : public QObject {
    Q_OBJECT

    QTemporaryDir tmp;

    QString ini() const { return tmp.path() + QStringLiteral("/Data/Config.ini"); }
    void writeIni(const QByteArray& text)
    {
        QDir(tmp.path()).mkpath(QStringLiteral("Data"));
        QFile f(ini());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    QByteArray readIni() const
    {
        QFile f(ini());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        QFile::remove(ini());
        SetAppDir(tmp.path());
    }
    void cleanupTestCase() { SetAppDir(QString()); }

    void pathRule()
    {
        QCOMPARE(IniFilePath(QStringLiteral("Data\\Config.ini")), tmp.path() + QStringLiteral("/Data/Config.ini"));
        QCOMPARE(IniFilePath(QStringLiteral("/etc/other.ini")), QStringLiteral("/etc/other.ini"));
    }

    void missingFileGivesDefaults()
    {
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("CurrentCar"), 1), 1);
        QCOMPARE(IniReadString(kSection, QStringLiteral("AutoNext"), QStringLiteral("1")), QStringLiteral("1"));
        QCOMPARE(IniReadString(kSection, QStringLiteral("Who"), QString()), QString());
        QVERIFY(!QFile::exists(ini())); // reading never creates the file
    }

    void readsValues_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<QString>("asText");
        QTest::newRow("decimal") << QByteArray("[Roadwise]\nCurrentCar=3\n") << "CurrentCar" << 3 << "3";
        QTest::newRow("hex") << QByteArray("[Roadwise]\nCurrentCar=0x3\n") << "CurrentCar" << 3 << "0x3";
        QTest::newRow("HEX upper") << QByteArray("[Roadwise]\nSkin=0XA\n") << "Skin" << 10 << "0XA";
        QTest::newRow("not a number") << QByteArray("[Roadwise]\nCurrentCar=abc\n") << "CurrentCar" << 99 << "abc";
        QTest::newRow("empty value") << QByteArray("[Roadwise]\nCurrentCar=\n") << "CurrentCar" << 99 << "";
        QTest::newRow("key case") << QByteArray("[roadwise]\ncurrentcar=5\n") << "CurrentCar" << 5 << "5";
        QTest::newRow("blanks trimmed") << QByteArray("[Roadwise]\n  Who =  miro  \n") << "Who" << 99 << "miro";
        QTest::newRow("quotes dropped") << QByteArray("[Roadwise]\nWho=\"a b\"\n") << "Who" << 99 << "a b";
        QTest::newRow("CRLF file") << QByteArray("[Roadwise]\r\nSound=2\r\n") << "Sound" << 2 << "2";
        QTest::newRow("other section") << QByteArray("[Other]\nSound=4\n[Roadwise]\nFontSize=2\n") << "Sound" << 99 << "dflt";
        QTest::newRow("first of two") << QByteArray("[Roadwise]\nSound=2\nSound=3\n") << "Sound" << 2 << "2";
        QTest::newRow("utf8 value") << QByteArray("[Roadwise]\nNote=青禾\n") << "Note" << 99 << "青禾";
        QTest::newRow("negative") << QByteArray("[Roadwise]\nLastTestIDcar1=-4\n") << "LastTestIDcar1" << -4 << "-4";
        QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF[Roadwise]\nSound=3\n") << "Sound" << 3 << "3";
        QTest::newRow("CR then BOM") << QByteArray("\r\xEF\xBB\xBF[Roadwise]\r\nSound=3\r\n") << "Sound" << 3 << "3";
        QTest::newRow("old Mac line ends") << QByteArray("[Roadwise]\rSound=3\rSkin=4\r") << "Skin" << 4 << "4";
        QTest::newRow("GBK elsewhere") << QByteArray("[Roadwise]\nNote=\xC7\xE0\nSound=3\n") << "Sound" << 3 << "3";
        QTest::newRow("later same section ignored") << QByteArray("[Roadwise]\nSkin=1\n[Roadwise]\nSound=3\n") << "Sound" << 99 << "dflt";
    }
    void readsValues()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, key);
        QFETCH(int, asInt);
        QFETCH(QString, asText);
        writeIni(file);
        QCOMPARE(IniReadInteger(kSection, key, 99), asInt);
        QCOMPARE(IniReadString(kSection, key, QStringLiteral("dflt")), asText);
    }

    void folderInPlaceOfFileGivesDefaults()
    {
        // A folder where the file should be cannot be read as a file: the program starts
        // with its defaults (bank 1, the built-in database key) and writes nothing there.
        QDir(tmp.path()).mkpath(QStringLiteral("Data/Config.ini"));
        auto cleanup = qScopeGuard([&] { QDir(tmp.path()).rmdir(QStringLiteral("Data/Config.ini")); });
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("CurrentCar"), 1), 1);
        QCOMPARE(IniReadString(kSection, QStringLiteral("AutoNext"), QStringLiteral("1")), QStringLiteral("1"));
        QCOMPARE(IniReadString(kSection, QStringLiteral("DbKey"), QStringLiteral("rub&kem")), QStringLiteral("rub&kem"));
        QVERIFY(!IniWriteInteger(kSection, QStringLiteral("CurrentCar"), 2));
        QVERIFY(QFileInfo(ini()).isDir());
    }

    void unreadableFileGivesDefaults()
    {
        const QByteArray original("[Roadwise]\nCurrentCar=3\nDbKey=mine\n");
        writeIni(original);
        QVERIFY(QFile::setPermissions(ini(), QFileDevice::Permissions()));
        auto restore = qScopeGuard([&] { QFile::setPermissions(ini(), QFileDevice::ReadOwner | QFileDevice::WriteOwner); });
        if (geteuid() != 0) {
            QCOMPARE(IniReadInteger(kSection, QStringLiteral("CurrentCar"), 1), 1);
            QCOMPARE(IniReadString(kSection, QStringLiteral("DbKey"), QStringLiteral("rub&kem")), QStringLiteral("rub&kem"));
            QVERIFY(!IniWriteInteger(kSection, QStringLiteral("CurrentCar"), 2));
        } else {
            // Root reads a mode-000 file anyway; ask an unprivileged user.
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            if (setpriv.isEmpty())
                QSKIP("running as root without setpriv: a mode-000 file is readable to root");
            QVERIFY(QFile::setPermissions(tmp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                          | QFileDevice::ReadOther | QFileDevice::ExeOther));
            const QStringList asNobody = {setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                          QStringLiteral("--clear-groups")};
            const ProbeResult car = runProbe({QStringLiteral("readint"), ini(), QStringLiteral("CurrentCar"), QStringLiteral("1")}, asNobody);
            QCOMPARE(car.exitCode, 0);
            QCOMPARE(car.out, QStringLiteral("1"));
            const ProbeResult key = runProbe({QStringLiteral("read"), ini(), QStringLiteral("DbKey"), QStringLiteral("rub&kem")}, asNobody);
            QCOMPARE(key.out, QStringLiteral("rub&kem"));
            QCOMPARE(runProbe({QStringLiteral("write"), ini(), QStringLiteral("CurrentCar"), QStringLiteral("2")}, asNobody).exitCode, 3);
        }
        restore.dismiss();
        QVERIFY(QFile::setPermissions(ini(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(readIni(), original);
    }

    void fullDiskKeepsTheOldFile()
    {
        // A real full disk: a small tmpfs filled to the last block.
        if (geteuid() != 0)
            QSKIP("mounting a tmpfs needs root; fileSizeLimitKeepsTheOldFile covers a failing write without it");
        QTemporaryDir mnt;
        if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                        QStringLiteral("size=64k"), QStringLiteral("tmpfs"), mnt.path()}) != 0)
            QSKIP("cannot mount a tmpfs here");
        auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {mnt.path()}); });
        const QString file = mnt.path() + QStringLiteral("/Config.ini");
        QByteArray original("[Roadwise]\nCurrentCar=3\nLastTestIDcar1=41\nDbKey=mine\n");
        for (int i = 0; i < 40; ++i)
            original += "Note" + QByteArray::number(i) + "=a line that makes the file longer than one write\n";
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(original), original.size());
        }
        const QString filler = mnt.path() + QStringLiteral("/filler");
        {
            const int fd = ::open(QFile::encodeName(filler).constData(), O_WRONLY | O_CREAT, 0644);
            QVERIFY(fd >= 0);
            const QByteArray block(4096, 'x');
            while (::write(fd, block.constData(), static_cast<size_t>(block.size())) > 0) {
            }
            QCOMPARE(errno, ENOSPC);
            ::close(fd);
        }
        QVERIFY(!IniWriteInteger(kSection, QStringLiteral("LastTestIDcar1"), 42, file));
        QCOMPARE(fileBytes(file), original);
        QCOMPARE(IniReadString(kSection, QStringLiteral("DbKey"), QString(), file), QStringLiteral("mine"));
        QVERIFY(!IniWriteInteger(kSection, QStringLiteral("CurrentCar"), 1, file));
        QCOMPARE(fileBytes(file), original);
        // Nothing half-written is left behind.
        QStringList left = QDir(mnt.path()).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(QStringLiteral("Config.ini.lock"));
        QCOMPARE(left, (QStringList{QStringLiteral("Config.ini"), QStringLiteral("filler")}));
        // Room again: the next write goes through.
        QVERIFY(QFile::remove(filler));
        QVERIFY(IniWriteInteger(kSection, QStringLiteral("LastTestIDcar1"), 42, file));
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("LastTestIDcar1"), 0, file), 42);
        QCOMPARE(IniReadString(kSection, QStringLiteral("DbKey"), QString(), file), QStringLiteral("mine"));
    }

    void fileSizeLimitKeepsTheOldFile()
    {
        // A write that fails half-way (here: past the process's file-size limit) returns
        // failure and leaves the old file as it was.
        QByteArray original("[Roadwise]\nCurrentCar=3\nLastTestIDcar1=41\n");
        for (int i = 0; i < 300; ++i)
            original += "Note" + QByteArray::number(i) + "=a line that makes the file longer than the limit\n";
        writeIni(original);
        QCOMPARE(runProbe({QStringLiteral("write"), ini(), QStringLiteral("LastTestIDcar1"), QStringLiteral("42"), QStringLiteral("4096")}).exitCode, 3);
        QCOMPARE(readIni(), original);
        QStringList left = QDir(tmp.path() + QStringLiteral("/Data")).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(QStringLiteral("Config.ini.lock"));
        QCOMPARE(left, QStringList{QStringLiteral("Config.ini")});
        // Without the limit the same write goes through.
        QCOMPARE(runProbe({QStringLiteral("write"), ini(), QStringLiteral("LastTestIDcar1"), QStringLiteral("42")}).exitCode, 0);
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("LastTestIDcar1"), 0), 42);
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("CurrentCar"), 0), 3);
    }

    void twoProcessesLoseOnlyTheEarlierValueOfOneKey()
    {
        // Two copies of the program write settings at once: every key either wrote stays,
        // and the key both wrote holds one of the two last values.
        writeIni("[Roadwise]\nCurrentCar=5\nDbKey=mine\n");
        const int n = 60;
        QProcess a, b;
        a.start(QStringLiteral(QH_INI_PROBE), {QStringLiteral("hammer"), ini(), QStringLiteral("A"), QString::number(n)});
        b.start(QStringLiteral(QH_INI_PROBE), {QStringLiteral("hammer"), ini(), QStringLiteral("B"), QString::number(n)});
        QVERIFY(a.waitForFinished(120000));
        QVERIFY(b.waitForFinished(120000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("CurrentCar"), 0), 5);
        QCOMPARE(IniReadString(kSection, QStringLiteral("DbKey"), QString()), QStringLiteral("mine"));
        QStringList lost;
        for (const char* prefix : {"A", "B"})
            for (int i = 1; i <= n; ++i)
                if (IniReadInteger(kSection, QLatin1String(prefix) + QString::number(i), 0) != i)
                    lost.append(QLatin1String(prefix) + QString::number(i));
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char(' '))));
        const QString shared = IniReadString(kSection, QStringLiteral("Shared"), QString());
        QVERIFY2(shared == QStringLiteral("A%1").arg(n) || shared == QStringLiteral("B%1").arg(n), qPrintable(shared));
    }

    void untouchedBytesAreKept_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("GBK value on another line")
            << QByteArray("[Roadwise]\r\nNote=\xC7\xE0\xBA\xCC\r\nCurrentCar=2\r\n") << "CurrentCar" << "3"
            << QByteArray("[Roadwise]\r\nNote=\xC7\xE0\xBA\xCC\r\nCurrentCar=3\r\n");
        QTest::newRow("GBK comment, new key") << QByteArray("; \xC7\xE0\xBA\xCC\n[Roadwise]\nSkin=2\n") << "Sound" << "1"
                                              << QByteArray("; \xC7\xE0\xBA\xCC\n[Roadwise]\nSkin=2\nSound=1\n");
        QTest::newRow("invalid UTF-8") << QByteArray("[Roadwise]\nX=\xFF\xFE\nSkin=1\n") << "Skin" << "2"
                                       << QByteArray("[Roadwise]\nX=\xFF\xFE\nSkin=2\n");
        QTest::newRow("CR then BOM") << QByteArray("\r\xEF\xBB\xBF[Roadwise]\r\nCurrentCar=2\r\n") << "CurrentCar" << "3"
                                     << QByteArray("\r\xEF\xBB\xBF[Roadwise]\r\nCurrentCar=3\r\n");
        QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF[Roadwise]\nSkin=2\n") << "Skin" << "5"
                             << QByteArray("\xEF\xBB\xBF[Roadwise]\nSkin=5\n");
        QTest::newRow("mixed line ends") << QByteArray("[Roadwise]\r\nAutoNext=1\nSkin=2\r\n") << "Skin" << "4"
                                         << QByteArray("[Roadwise]\r\nAutoNext=1\nSkin=4\r\n");
        QTest::newRow("no final line end, new key") << QByteArray("[Roadwise]\nSkin=2") << "Sound" << "1"
                                                    << QByteArray("[Roadwise]\nSkin=2\nSound=1\n");
        QTest::newRow("no final line end, same key") << QByteArray("[Roadwise]\nSkin=2") << "Skin" << "3"
                                                     << QByteArray("[Roadwise]\nSkin=3");
        QTest::newRow("blanks before the value's '='") << QByteArray("[Roadwise]\n  Skin = 2\n") << "Skin" << "3"
                                                      << QByteArray("[Roadwise]\n  Skin =3\n");
    }
    void untouchedBytesAreKept()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        writeIni(file);
        QVERIFY(IniWriteString(kSection, key, value));
        QCOMPARE(readIni(), after);
        QCOMPARE(IniReadString(kSection, key, QString()), value);
    }

    void leftoverTemporaryFilesAreRemovedAtNextStart()
    {
        writeIni("[Roadwise]\nCurrentCar=4\n");
        const QString data = tmp.path() + QStringLiteral("/Data/");
        const QStringList leftovers = {QStringLiteral("Config.ini.tmpA1b2C3"), QStringLiteral("Config.ini.QwErTy")};
        const QStringList kept = {QStringLiteral("Config.ini.backup"), QStringLiteral("Config.ini.OLDONE"),
                                  QStringLiteral("Other.ini.tmpA1b2C3")};
        for (const QString& name : leftovers + kept) {
            QFile f(data + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Roadwise]\nCurrentCar=");
        }
        // The next start of the program: a fresh process that reads a setting.
        QCOMPARE(runProbe({QStringLiteral("readint"), ini(), QStringLiteral("CurrentCar"), QStringLiteral("1")}).out, QStringLiteral("4"));
        for (const QString& name : leftovers)
            QVERIFY2(!QFile::exists(data + name), qPrintable(name));
        for (const QString& name : kept)
            QVERIFY2(QFile::exists(data + name), qPrintable(name));
    }

    void fileChangedOnDiskIsSeen()
    {
        // Another program (an editor, another copy) changes the file: the next read sees it,
        // even when the size stays the same, within the same clock tick or with the old
        // modification time put back.
        writeIni("[Roadwise]\nSkin=1\n");
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("Skin"), 0), 1);
        writeIni("[Roadwise]\nSkin=2\n");
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("Skin"), 0), 2);
        ageFile(ini());
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("Skin"), 0), 2);
        writeIni("[Roadwise]\nSkin=3\n");
        ageFile(ini());
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("Skin"), 0), 3);
        // Replaced by another process.
        QCOMPARE(runProbe({QStringLiteral("write"), ini(), QStringLiteral("Skin"), QStringLiteral("4")}).exitCode, 0);
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("Skin"), 0), 4);
    }

    void largeFileIsParsedOncePerChange()
    {
        // A settings file of megabytes (hand-made, or grown by another tool) must not cost
        // a parse at every access: kept while unchanged, parsed again when changed.
        QByteArray big("[Roadwise]\nCurrentCar=3\n");
        for (int i = 0; i < 100000; ++i)
            big += "Note" + QByteArray::number(i) + "=filler text of a large settings file\n";
        writeIni(big);
        ageFile(ini());
        IniForgetCachedFiles();
        const quint64 before = IniFileParses();
        for (int i = 0; i < 50; ++i) {
            QCOMPARE(IniReadInteger(kSection, QStringLiteral("CurrentCar"), 0), 3);
            QCOMPARE(IniReadString(kSection, QStringLiteral("Note99999"), QString()), QStringLiteral("filler text of a large settings file"));
        }
        QCOMPARE(IniFileParses() - before, quint64(1));
        // What the program wrote itself is not parsed again.
        for (int i = 1; i <= 10; ++i) {
            QVERIFY(IniWriteInteger(kSection, QStringLiteral("LastTestIDcar1"), i));
            QCOMPARE(IniReadInteger(kSection, QStringLiteral("LastTestIDcar1"), 0), i);
        }
        QCOMPARE(IniFileParses() - before, quint64(1));
        QCOMPARE(readIni().size(), big.size() + qsizetype(sizeof("LastTestIDcar1=10")));
        // A change by another process is seen.
        QCOMPARE(runProbe({QStringLiteral("write"), ini(), QStringLiteral("Skin"), QStringLiteral("9")}).exitCode, 0);
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("Skin"), 0), 9);
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("LastTestIDcar1"), 0), 10);
        QCOMPARE(IniFileParses() - before, quint64(2));
    }

    void fuzzParserAndWriter()
    {
        // Seeded random settings texts, built from the pieces that matter (sections in any
        // case, keys, comments, marks, every kind of line end, GBK and broken UTF-8, quotes,
        // NULs) or from raw random bytes. For each: reading works; setting a key changes
        // that key only, changes no byte outside its one line, agrees with a fresh parse of
        // the result, and setting it again changes nothing. Every 25th case also goes
        // through the file functions.
        // CI runs a few thousand cases. For a long run by hand, ideally in a build
        // configured with -DQH_SANITIZE=ON:
        //   QH_INI_FUZZ_CASES=2000000 QH_INI_FUZZ_SEED=$RANDOM build/tests/tst_IniHelper fuzzParserAndWriter
        const int cases = qEnvironmentVariableIsSet("QH_INI_FUZZ_CASES") ? qEnvironmentVariableIntValue("QH_INI_FUZZ_CASES") : 3000;
        const quint32 seed = qEnvironmentVariableIsSet("QH_INI_FUZZ_SEED") ? quint32(qEnvironmentVariableIntValue("QH_INI_FUZZ_SEED")) : 20161201u;
        QRandomGenerator rng(seed);
        const QList<QByteArray> pieces = {
            "[Roadwise]", "[roadwise]", " [ ROADWISE ] ", "[Other]", "[", "]", "\n", "\n", "\r\n", "\r\n", "\r", "=", "=",
            " ", "\t", ";", "#", "\xEF\xBB\xBF", "\xC7\xE0\xBA\xCC", "\xFF", "\xC2\xA0", "\"", "'", QByteArray("\0", 1),
            "CurrentCar", "currentcar", "Skin", "SKIN", "Who", "DbKey", "New", "0x1F", "12", "-3", "\xE9\x9D\x92\xE7\xA6\xBE"};
        const QStringList sections = {QStringLiteral("Roadwise"), QStringLiteral("Other")};
        const QStringList keys = {QStringLiteral("CurrentCar"), QStringLiteral("Skin"), QStringLiteral("Who"),
                                  QStringLiteral("DbKey"), QStringLiteral("New")};
        const QStringList values = {QString(), QStringLiteral("1"), QStringLiteral("0x3"), QStringLiteral("a b"),
                                    QStringLiteral("青禾"), QStringLiteral("rub&kem"), QStringLiteral("x=y"),
                                    QStringLiteral("[Roadwise]"), QStringLiteral(";c")};
        const auto pick = [&](const auto& list) { return list.at(rng.bounded(int(list.size()))); };
        const auto snapshot = [&](IniDocument& d) {
            QStringList all;
            for (const QString& sec : sections)
                for (const QString& key : keys)
                    all.append(d.value(sec, key).value_or(QStringLiteral("<absent>")));
            return all;
        };
        QTemporaryDir fileDir;
        const QString file = fileDir.filePath(QStringLiteral("Config.ini"));

        for (int n = 0; n < cases; ++n) {
            QByteArray input;
            if (rng.bounded(4) == 0) {
                input.resize(rng.bounded(200));
                for (char& c : input)
                    c = char(rng.bounded(256));
            } else {
                for (int i = rng.bounded(40); i > 0; --i)
                    input += pick(pieces);
            }
            const QString where = QStringLiteral("seed %1 case %2 input %3").arg(seed).arg(n).arg(QString::fromLatin1(input.toHex()));

            IniDocument doc(input);
            const QStringList before = snapshot(doc);
            const int si = rng.bounded(int(sections.size()));
            const int ki = rng.bounded(int(keys.size()));
            const QString value = pick(values);
            doc.setValue(sections[si], keys[ki], value);

            QStringList expected = before;
            expected[si * keys.size() + ki] = value;
            QVERIFY2(snapshot(doc) == expected, qPrintable(where));
            IniDocument reparsed(doc.bytes());
            QVERIFY2(snapshot(reparsed) == expected, qPrintable(where));

            // Only bytes of one line changed: what lies between the common start and the
            // common end of the old text holds no line break.
            const QByteArray& after = doc.bytes();
            qsizetype head = 0;
            while (head < input.size() && head < after.size() && input[head] == after[head])
                ++head;
            qsizetype tail = 0;
            while (tail < input.size() - head && tail < after.size() - head
                   && input[input.size() - 1 - tail] == after[after.size() - 1 - tail])
                ++tail;
            const QByteArray replaced = input.mid(head, input.size() - head - tail);
            QVERIFY2(!replaced.contains('\n') && !replaced.contains('\r'), qPrintable(where));

            QVERIFY2(!doc.setValue(sections[si], keys[ki], value), qPrintable(where));
            QVERIFY2(doc.bytes() == after, qPrintable(where));

            if (n % 25 == 0) {
                QFile f(file);
                QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(input);
                f.close();
                QVERIFY2(IniWriteString(sections[si], keys[ki], value, file), qPrintable(where));
                QVERIFY2(fileBytes(file) == after, qPrintable(where));
                QVERIFY2(IniReadString(sections[si], keys[ki], QStringLiteral("<absent>"), file) == value, qPrintable(where));
            }
        }
    }

    void writeCreatesFileAndSection()
    {
        QVERIFY(IniWriteInteger(kSection, QStringLiteral("CurrentCar"), 4));
        QCOMPARE(readIni(), QByteArray("[Roadwise]\nCurrentCar=4\n"));
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("CurrentCar"), 1), 4);
    }

    void writeKeepsEverythingElse()
    {
        writeIni("; hand-written note\n[Other]\nx=1\n\n[Roadwise]\nWho=MIRO\ncurrentcar=2\nUnknown = kept\n\n[Tail]\ny=2\n");
        QVERIFY(IniWriteInteger(kSection, QStringLiteral("CurrentCar"), 6));
        QVERIFY(IniWriteString(kSection, QStringLiteral("Skin"), QStringLiteral("3")));
        QCOMPARE(readIni(), QByteArray("; hand-written note\n[Other]\nx=1\n\n[Roadwise]\nWho=MIRO\ncurrentcar=6\n"
                                       "Unknown = kept\nSkin=3\n\n[Tail]\ny=2\n"));
    }

    void writeKeepsLineEndingsAndAddsSectionToOtherFile()
    {
        writeIni("[Other]\r\nx=1\r\n");
        QVERIFY(IniWriteString(kSection, QStringLiteral("AutoNext"), QStringLiteral("0")));
        QCOMPARE(readIni(), QByteArray("[Other]\r\nx=1\r\n\r\n[Roadwise]\r\nAutoNext=0\r\n"));
    }

    void valueWithLineBreakStaysOneLine()
    {
        QVERIFY(IniWriteString(kSection, QStringLiteral("Who"), QStringLiteral("a\nCurrentCar=7")));
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("CurrentCar"), 1), 1);
    }

    void writeToImpossiblePathFails()
    {
        // The parent of the file is a plain file, so nothing can be written there.
        const QString blocker = tmp.path() + QStringLiteral("/blocker");
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(!IniWriteString(kSection, QStringLiteral("Who"), QStringLiteral("x"), blocker + QStringLiteral("/Config.ini")));
        QCOMPARE(IniReadString(kSection, QStringLiteral("Who"), QStringLiteral("d"), blocker + QStringLiteral("/Config.ini")),
                 QStringLiteral("d"));
    }

    void perBankProgressKeysAreIndependent()
    {
        for (int car = 1; car <= 7; ++car)
            QVERIFY(IniWriteInteger(kSection, QStringLiteral("LastTestIDcar%1").arg(car), car * 10));
        QVERIFY(IniWriteString(kSection, QStringLiteral("LastTestIDcar2"), QStringLiteral("0")));
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("LastTestIDcar2"), -9), 0);
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("LastTestIDcar1"), -9), 10);
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("LastTestIDcar7"), -9), 70);
    }
};

QH_TEST_MAIN(tst_IniHelper)
#include "tst_IniHelper.moc"
