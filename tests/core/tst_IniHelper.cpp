// The settings file: one INI section read and written one key at a time; the
// operations never throw and keep what they do not understand.
#include "DrvHelper.h"
#include "IniHelper.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

    void unreadableFileGivesFailureResults()
    {
        // A folder where the file should be cannot be read as a file.
        QDir(tmp.path()).mkpath(QStringLiteral("Data/Config.ini"));
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("CurrentCar"), 1), -1);
        QCOMPARE(IniReadString(kSection, QStringLiteral("AutoNext"), QStringLiteral("1")), QString());
        QVERIFY(!IniWriteInteger(kSection, QStringLiteral("CurrentCar"), 2));
        QDir(tmp.path()).rmdir(QStringLiteral("Data/Config.ini"));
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
