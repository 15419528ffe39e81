/*
 * Gives each test a throwaway program folder and points the program at it. One bank file per
 * encryption kind is built per process and kept in a static temporary directory. Each TestBank
 * copies that file into its own Data folder, calls SetAppDir while it lives, and clears it when
 * destroyed. ReadOnlyData makes that Data folder unwritable and then restores it. StartTestProgram
 * tears down the previous windows and folder, in that order, before making new ones. AnswerLogRows
 * flushes the answer log and reads it back through the program's own query helpers.
 */
#include "TestBank.h"

#include "BankBuilder.h"
#include "BankSources.h"
#include "DialogHelper.h"
#include "DrvHelper.h"
#include "FormRegistry.h"
#include "RecordHelper.h"
#include "ufrmMain.h"
#include "SqliteHelper.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTextStream>

#include <unistd.h>

#include <map>

QStringList TestBank::BuildFixture(const QString& path, Encryption encryption)
{
    const BankSources sources = ReadBankSources(QStringLiteral(QH_FIXTURE_DIR));
    // Plain builds with no key; any other kind uses the fixed key given here.
    return BuildBankFile(sources, path,
                         encryption == Encryption::Plain ? std::nullopt : std::optional<QByteArray>(QByteArray("rub&kem")));
}

namespace {
// Building and validating the fixture takes a moment, so each process builds each kind
// once and every test copies the finished file.
QString templateFile(TestBank::Encryption encryption)
{
    // Entries live until the process exits, when each QTemporaryDir removes its folder, so later
    // tests reuse the built file.
    static std::map<TestBank::Encryption, std::unique_ptr<QTemporaryDir>> dirs;
    auto& dir = dirs[encryption];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        const QString path = dir->filePath(QStringLiteral("Data.dll"));
        const QStringList problems = TestBank::BuildFixture(path, encryption);
        // Problems are only logged. If the build wrote no file, the copy in the constructor fails
        // and ok() reports false.
        if (!problems.isEmpty())
            qWarning("fixture bank: %s", qPrintable(problems.join(QLatin1Char('\n'))));
    }
    return dir->filePath(QStringLiteral("Data.dll"));
}
} // namespace

TestBank::TestBank(Encryption encryption)
{
    // Connections are closed before the application folder changes, so none stays open on the
    // previous folder.
    CloseCachedConnections();
    // QFile::copy does not create missing directories, so Data must exist first.
    QDir(tmp_.path()).mkpath(QStringLiteral("Data"));
    // Fails, leaving ok_ false, when the template is missing or the target already exists.
    ok_ = QFile::copy(templateFile(encryption), dataFile());
    // The folder passed carries the trailing '/' that dir() adds.
    SetAppDir(dir());
}

TestBank::~TestBank()
{
    CloseCachedConnections();
    // An empty folder leaves the program pointing at no test folder once this one is deleted.
    SetAppDir(QString());
}

QString TestBank::dir() const
{
    return tmp_.path() + QLatin1Char('/');
}

QString TestBank::dataFile() const
{
    return dir() + QStringLiteral("Data/Data.dll");
}

QString TestBank::configFile() const
{
    return dir() + QStringLiteral("Data/Config.ini");
}

void TestBank::writeConfig(const QString& text) const
{
    QFile f(configFile());
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(text.toUtf8());
}

QString TestBank::readConfig() const
{
    QFile f(configFile());
    // A missing file reads the same as an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

ReadOnlyData::ReadOnlyData(const TestBank& bank) : data_(bank.dir() + QStringLiteral("Data"))
{
    CloseCachedConnections();
    const QStringList files = QDir(data_).entryList(QDir::Files);
    // Root ignores permission bits, so removing write bits would not stop writes.
    if (geteuid() == 0) {
        // Mounting hides whatever the folder held, so its files are saved here and copied back
        // onto the tmpfs.
        QTemporaryDir keep;
        for (const QString& f : files)
            QFile::copy(data_ + QLatin1Char('/') + f, keep.filePath(f));
        if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("tmpfs"), data_}) != 0)
            return;
        mounted_ = true;
        for (const QString& f : files)
            QFile::copy(keep.filePath(f), data_ + QLatin1Char('/') + f);
        // If the remount fails, mounted_ is already true, so the destructor still unmounts.
        ok_ = QProcess::execute(QStringLiteral("mount"),
                                {QStringLiteral("-o"), QStringLiteral("remount,ro"), QStringLiteral("tmpfs"), data_}) == 0;
        return;
    }
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    for (const QString& f : files)
        QFile::setPermissions(data_ + QLatin1Char('/') + f, readOnly);
    // The folder keeps its execute bits so its files can still be opened. ok_ reflects only this
    // last call.
    ok_ = QFile::setPermissions(data_, readOnly | QFileDevice::ExeGroup | QFileDevice::ExeOther);
}

ReadOnlyData::~ReadOnlyData()
{
    CloseCachedConnections();
    if (mounted_) {
        QProcess::execute(QStringLiteral("umount"), {data_});
        return;
    }
    // Restores owner-only access, not whatever permissions were there before.
    const auto writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QFile::setPermissions(data_, writable);
    for (const QString& f : QDir(data_).entryList(QDir::Files))
        QFile::setPermissions(data_ + QLatin1Char('/') + f, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void StartTestProgram(std::unique_ptr<TestBank>& bank, std::unique_ptr<FormRegistry>& forms, const QString& config,
                      const QVariantList& dialogAnswers)
{
    // Windows are destroyed before the folder they may still use.
    forms.reset();
    // The old folder goes first: it hands the program folder back as it goes.
    bank.reset();
    bank = std::make_unique<TestBank>();
    // With empty text no Config.ini is written, so the program starts without one.
    if (!config.isEmpty())
        bank->writeConfig(config);
    // Clears answers left unused by the previous start before queuing the new ones.
    DialogTestHook::Reset();
    for (const QVariant& answer : dialogAnswers)
        DialogTestHook::Queue(answer);
    forms = std::make_unique<FormRegistry>();
    forms->frmMain()->show();
}

QStringList AnswerLogRows()
{
    QStringList rows;
    // Flushes first, so answers not yet written to the table appear in the rows.
    FlushAnswerLog();
    if (!RecordTablesPresent())
        return rows;
    const SqlResultPtr r = OpenQuery(QStringLiteral("select * from tb_Record_AnswerLog order by id"));
    for (; !r->Eof(); r->Next())
        rows.append(QStringLiteral("%1 %2#%3 %4 %5")
                        .arg(r->FieldValue(QStringLiteral("CarType")), r->FieldValue(QStringLiteral("TableName")),
                             r->FieldValue(QStringLiteral("QuestionId")), r->FieldValue(QStringLiteral("IsRight")),
                             r->FieldValue(QStringLiteral("InExam"))));
    return rows;
}
