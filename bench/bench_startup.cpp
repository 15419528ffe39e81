// Start-up time as a learner feels it: from process start to the first question painted in
// the main window, on the delivered bank, over repeated runs. In the same run, the floor of
// this machine: an empty main window with the same font, from process start to its first
// paint (bench_startup_floor). Runs alternate so both see the same machine load. The main
// figure is a start as the learner has it every day, the bank already checked once; the
// first start in a folder, which checks every page of the bank, is printed apart.
//
//   bench_startup [runs] [Data.dll]     (default 21 runs, the bank beside the program)
#include "BenchStats.h"
#include "DrvHelper.h"
#include "FirstPaint.h"
#include "Program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

int childApp(char** argv, const QString& folder)
{
    // The benchmark's own arguments are not the program's: it sees its name alone.
    int argc = 1;
    return RunProgram(argc, argv, [folder](QApplication& app) {
        SetAppDir(folder);
        app.installEventFilter(new FirstPaint(QStringLiteral("lblQuestion")));
    });
}

// Milliseconds from starting the program to its "painted"; a negative value when it failed.
double timeChild(const QString& program, const QStringList& arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    child.start(program, arguments);
    while (child.waitForReadyRead(30000)) {
        if (child.readAll().contains("painted"))
            break;
    }
    const double ms = t.nsecsElapsed() / 1e6;
    child.waitForFinished(10000);
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return -1;
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--child-app") == 0)
        return childApp(argv, QString::fromLocal8Bit(argv[2]));

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    const QString bank = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QCoreApplication::applicationDirPath() + QStringLiteral("/Data/Data.dll");

    // A program folder of its own with the bank and no settings: no saved position, so no
    // resume question stands between the start and the first question.
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir().mkpath(folder.path() + QStringLiteral("/Data"))
        || !QFile::copy(bank, folder.path() + QStringLiteral("/Data/Data.dll"))) {
        std::fprintf(stderr, "cannot copy %s into a program folder\n", qPrintable(bank));
        return 1;
    }
    const QString self = QCoreApplication::applicationFilePath();
    const QStringList appArgs = {QStringLiteral("--child-app"), folder.path() + QLatin1Char('/')};
    // The floor is a program of its own that links Qt Widgets only, as any empty Qt window would.
    const QString floor = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_startup_floor");

    // A first start in a folder has the bank's pages checked; later starts skip that while
    // the file is unchanged. Timed apart over a few runs, each with the settings removed.
    const QString config = folder.path() + QStringLiteral("/Data/Config.ini");
    std::vector<double> firstMs;
    for (int i = 0; i < std::max(3, runs / 3); ++i) {
        QFile::remove(config);
        const double a = timeChild(self, appArgs);
        if (a < 0) {
            std::fprintf(stderr, "a child failed (first start %d)\n", i + 1);
            return 1;
        }
        firstMs.push_back(a);
    }

    // One of each first, unmeasured, so both start with the files in the cache.
    timeChild(self, appArgs);
    timeChild(floor, {});
    std::vector<double> appMs, floorMs;
    for (int i = 0; i < runs; ++i) {
        const double a = timeChild(self, appArgs);
        const double f = timeChild(floor, {});
        if (a < 0 || f < 0) {
            std::fprintf(stderr, "a child failed (run %d)\n", i + 1);
            return 1;
        }
        appMs.push_back(a);
        floorMs.push_back(f);
    }
    const double appMedian = Median(appMs);
    const double floorMedian = Median(floorMs);
    std::printf("first start in a folder (pages checked) median ms: %.1f over %zu runs\n", Median(firstMs), firstMs.size());
    std::printf("runs: %d; platform: %s\n", runs, qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default" : qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("startup median ms: %.1f; empty window median ms: %.1f; ratio %.2f\n", appMedian, floorMedian,
                appMedian / floorMedian);
    return 0;
}
