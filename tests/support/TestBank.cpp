#include "TestBank.h"

#include "BankBuilder.h"
#include "BankSources.h"
#include "DialogHelper.h"
#include "DrvHelper.h"
#include "FormRegistry.h"
#include "ufrmMain.h"
#include "SqliteHelper.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <map>

QStringList TestBank::BuildFixture(const QString& path, Encryption encryption)
{
    const BankSources sources = ReadBankSources(QStringLiteral(QH_FIXTURE_DIR));
    return BuildBankFile(sources, path,
                         encryption == Encryption::Plain ? std::nullopt : std::optional<QByteArray>(QByteArray("rub&kem")));
}

namespace {
// Building and validating the fixture takes a moment, so each process builds each kind
// once and every test copies the finished file.
QString templateFile(TestBank::Encryption encryption)
{
    static std::map<TestBank::Encryption, std::unique_ptr<QTemporaryDir>> dirs;
    auto& dir = dirs[encryption];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        const QString path = dir->filePath(QStringLiteral("Data.dll"));
        const QStringList problems = TestBank::BuildFixture(path, encryption);
        if (!problems.isEmpty())
            qWarning("fixture bank: %s", qPrintable(problems.join(QLatin1Char('\n'))));
    }
    return dir->filePath(QStringLiteral("Data.dll"));
}
} // namespace

TestBank::TestBank(Encryption encryption)
{
    CloseCachedConnections();
    QDir(tmp_.path()).mkpath(QStringLiteral("Data"));
    ok_ = QFile::copy(templateFile(encryption), dataFile());
    SetAppDir(dir());
}

TestBank::~TestBank()
{
    CloseCachedConnections();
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
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

void StartTestProgram(std::unique_ptr<TestBank>& bank, std::unique_ptr<FormRegistry>& forms, const QString& config,
                      const QVariantList& dialogAnswers)
{
    forms.reset();
    // The old folder goes first: it hands the program folder back as it goes.
    bank.reset();
    bank = std::make_unique<TestBank>();
    if (!config.isEmpty())
        bank->writeConfig(config);
    DialogTestHook::Reset();
    for (const QVariant& answer : dialogAnswers)
        DialogTestHook::Queue(answer);
    forms = std::make_unique<FormRegistry>();
    forms->frmMain()->show();
}
