// The bank builder: turns the sources of bank/ into the question-bank file, and checks
// an existing file or a single question source.
//
//   bankbuild <bank folder> <out Data.dll> [--plain]
//   bankbuild --validate <Data.dll> [--stale <stale.txt>]
//   bankbuild --check <question file>...
#include "AppError.h"
#include "BankBuilder.h"
#include "BankSources.h"
#include "BankValidator.h"
#include "IniHelper.h"
#include "SqliteHelper.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

int report(const QStringList& problems, const QString& what)
{
    for (const QString& p : problems)
        std::fprintf(stderr, "%s\n", qPrintable(QString(p).replace(QLatin1Char('\r'), QLatin1Char('\n'))));
    if (problems.isEmpty()) {
        std::printf("%s: ok\n", qPrintable(what));
        return 0;
    }
    std::fprintf(stderr, "%s: %lld problem(s)\n", qPrintable(what), static_cast<long long>(problems.size()));
    return 1;
}

// The key of a bank file: the DbKey setting of the Config.ini beside it.
QByteArray keyFor(const QString& dbPath)
{
    const QString ini = QFileInfo(dbPath).absoluteDir().filePath(QStringLiteral("Config.ini"));
    return IniReadString(kSection, QStringLiteral("DbKey"), QStringLiteral("rub&kem"), ini).toLocal8Bit();
}

int usage()
{
    std::fprintf(stderr,
                 "usage: bankbuild <bank folder> <out Data.dll> [--plain]\n"
                 "       bankbuild --validate <Data.dll> [--stale <stale.txt>]\n"
                 "       bankbuild --check <question file>...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QByteArray("/tmp/runtime-") + qgetenv("USER"));
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();

    if (args[0] == QLatin1String("--check")) {
        QStringList problems;
        for (const QString& file : args.mid(1))
            ReadQuestionFile(file, problems);
        return report(problems, args.mid(1).join(QLatin1Char(' ')));
    }

    if (args[0] == QLatin1String("--validate")) {
        if (args.size() != 2 && !(args.size() == 4 && args[2] == QLatin1String("--stale")))
            return usage();
        const QString path = args[1];
        if (!QFileInfo::exists(path))
            return report({QStringLiteral("%1: no such file").arg(path)}, path);
        const QStringList stale = args.size() == 4 ? ReadStaleTexts(args[3]) : QStringList();
        try {
            SqlConnection db(path, IsPlainSqliteFile(path) ? std::nullopt : std::optional<QByteArray>(keyFor(path)));
            return report(ValidateBank(db, stale), path);
        } catch (const AppError& e) {
            return report({e.text()}, path);
        }
    }

    if (args.size() < 2 || args.size() > 3 || (args.size() == 3 && args[2] != QLatin1String("--plain")))
        return usage();
    const BankSources sources = ReadBankSources(args[0]);
    const bool plain = args.size() == 3;
    const QStringList problems = BuildBankFile(sources, args[1], plain ? std::nullopt : std::optional<QByteArray>(keyFor(args[1])));
    return report(problems, args[1]);
}
