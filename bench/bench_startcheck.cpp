// The start check of the bank file (DatabaseProblem) on the delivered bank: on a fresh
// connection, as at start (opening the file and deriving the key included), and on an
// open one (the check alone). The old check, one query of the schema, is timed alongside.
//
//   bench_startcheck [Data.dll] [runs]     (default: Data/Data.dll beside the program, 31 runs)
#include "AppError.h"
#include "DrvHelper.h"
#include "GlobalHelper.h"
#include "SqliteHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

template <typename F>
double timeMs(F&& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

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
    std::vector<double> fresh, open, oldFresh, oldOpen, quick;
    for (int r = 0; r < runs; ++r) {
        CloseCachedConnections();
        fresh.push_back(timeMs([] { DatabaseProblem(); }));
        open.push_back(timeMs([] { DatabaseProblem(); }));
        CloseCachedConnections();
        oldFresh.push_back(timeMs([] { OpenQuery(QStringLiteral(" select count(*) from sqlite_master ")); }));
        oldOpen.push_back(timeMs([] { OpenQuery(QStringLiteral(" select count(*) from sqlite_master ")); }));
        quick.push_back(timeMs([] { OpenQuery(QStringLiteral(" PRAGMA quick_check ")); }));
    }
    CloseCachedConnections();
    std::printf("%s (%lld bytes), %d runs\n", qPrintable(source), static_cast<long long>(QFile(source).size()), runs);
    std::printf("start check median ms: fresh connection %.2f, open connection %.2f\n", median(fresh), median(open));
    std::printf("of which PRAGMA quick_check median ms (open connection): %.2f\n", median(quick));
    std::printf("schema query alone median ms: fresh connection %.2f, open connection %.3f\n", median(oldFresh), median(oldOpen));
    return 0;
}
