// Settings access on a very large Config.ini (default 50 MB): the first read (read and
// parse), later reads of the unchanged file, the write made at every answer, and a read
// right after such a write.
//
//   bench_ini [megabytes] [runs]     (default: 50 MB, 21 runs)
#include "BenchStats.h"
#include "IniHelper.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int megabytes = args.size() > 1 ? args[1].toInt() : 50;
    const int runs = args.size() > 2 ? args[2].toInt() : 21;

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Config.ini"));
    {
        QByteArray text("[Roadwise]\nCurrentCar=3\nLastTestIDcar1=1\n");
        const QByteArray filler = "=a line of a settings file that another tool let grow\n";
        for (int i = 0; text.size() < qsizetype(megabytes) * 1024 * 1024; ++i)
            text += "Note" + QByteArray::number(i) + filler;
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
            return 1;
    }
    // As a file nobody touched lately.
    const timespec old[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
    utimensat(AT_FDCWD, QFile::encodeName(file).constData(), old, 0);

    const QString key = QStringLiteral("CurrentCar");
    std::vector<double> first, cached, write, afterWrite;
    for (int r = 0; r < runs; ++r) {
        IniForgetCachedFiles();
        first.push_back(TimeMs([&] { IniReadInteger(kSection, key, 1, file); }));
        cached.push_back(TimeMs([&] { IniReadInteger(kSection, key, 1, file); }));
    }
    for (int r = 0; r < runs; ++r) {
        write.push_back(TimeMs([&] { IniWriteInteger(kSection, QStringLiteral("LastTestIDcar1"), r + 2, file); }));
        afterWrite.push_back(TimeMs([&] { IniReadInteger(kSection, key, 1, file); }));
    }
    std::printf("Config.ini of %d MB, %d runs, %llu parses\n", megabytes, runs, static_cast<unsigned long long>(IniFileParses()));
    std::printf("median ms: first read %.2f, read of unchanged file %.3f, write %.2f, read after own write %.2f\n",
                Median(first), Median(cached), Median(write), Median(afterWrite));
    return 0;
}
