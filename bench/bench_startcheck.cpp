// The start check of the bank file (DatabaseProblem) on the delivered bank, each time on a
// fresh connection as at start (opening the file and deriving the key included): the full
// check of a file not checked before, and the check of a file unchanged since it passed,
// which skips the pages and views. Beside them, the schema query alone (what opening costs)
// and PRAGMA quick_check alone on a connection whose page cache is still empty.
//
//   bench_startcheck [Data.dll] [runs]     (default: Data/Data.dll beside the program, 31 runs)
#include "BenchStats.h"
#include "AppError.h"
#include "DrvHelper.h"
#include "GlobalHelper.h"
#include "IniHelper.h"
#include "SqliteHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString source = args.size() > 1 ? args[1] : AppFilePath(QStringLiteral("Data/Data.dll"));
    const int runs = args.size() > 2 ? args[2].toInt() : 31;
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Data"));
    if (!QFile::copy(source, dir.path() + QStringLiteral("/Data/Data.dll"))) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(source));
        return 1;
    }
    SetAppDir(dir.path());
    const QString problem = DatabaseProblem();
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    const auto forgetChecked = [] { IniWriteString(kSection, QStringLiteral("BankChecked"), QString()); };
    const auto schemaQuery = [] { OpenQuery(QStringLiteral(" select count(*) from sqlite_master ")); };
    std::vector<double> full, unchanged, schema, quick;
    for (int r = 0; r < runs; ++r) {
        forgetChecked();
        CloseCachedConnections();
        full.push_back(TimeMs([] { DatabaseProblem(); }));
        CloseCachedConnections();
        unchanged.push_back(TimeMs([] { DatabaseProblem(); }));
        CloseCachedConnections();
        schema.push_back(TimeMs(schemaQuery));
        quick.push_back(TimeMs([] { OpenQuery(QStringLiteral(" PRAGMA quick_check ")); }));
    }
    CloseCachedConnections();
    std::printf("%s (%lld bytes), %d runs\n", qPrintable(source), static_cast<long long>(QFile(source).size()), runs);
    std::printf("schema query on a fresh connection (key derivation) median ms: %.2f\n", Median(schema));
    std::printf("PRAGMA quick_check on a fresh page cache median ms: %.2f\n", Median(quick));
    std::printf("start check median ms: file not checked before %.2f, unchanged since checked %.2f\n", Median(full),
                Median(unchanged));
    return 0;
}
