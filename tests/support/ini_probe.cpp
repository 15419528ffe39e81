// A second process for the settings tests: another copy of the program writing at the
// same time, a process with a file-size limit (a full disk without root), a process
// running as another user, or simply the next start of the program.
//
//   ini_probe read <file> <key> <default>          prints the value
//   ini_probe readint <file> <key> <default>       prints the value
//   ini_probe write <file> <key> <value> [limit]   exit 0 written, 3 refused; limit: RLIMIT_FSIZE in bytes
//   ini_probe hammer <file> <prefix> <count>       writes <prefix>1..<count> and Shared=<prefix>i after each
#include "IniHelper.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {
QString arg(char** argv, int i)
{
    return QString::fromLocal8Bit(argv[i]);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const QString cmd = arg(argv, 1);
    const QString file = arg(argv, 2);
    if (cmd == QLatin1String("read") && argc == 5) {
        std::printf("%s\n", IniReadString(kSection, arg(argv, 3), arg(argv, 4), file).toUtf8().constData());
        return 0;
    }
    if (cmd == QLatin1String("readint") && argc == 5) {
        std::printf("%d\n", IniReadInteger(kSection, arg(argv, 3), arg(argv, 4).toInt(), file));
        return 0;
    }
    if (cmd == QLatin1String("write") && (argc == 5 || argc == 6)) {
        if (argc == 6) {
            // Writing past the limit must fail with EFBIG instead of killing the process.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlim_t limit = std::strtoull(argv[5], nullptr, 10);
            const rlimit rl{limit, limit};
            if (setrlimit(RLIMIT_FSIZE, &rl) != 0)
                return 2;
        }
        return IniWriteString(kSection, arg(argv, 3), arg(argv, 4), file) ? 0 : 3;
    }
    if (cmd == QLatin1String("hammer") && argc == 5) {
        const QString prefix = arg(argv, 3);
        const int count = arg(argv, 4).toInt();
        bool all = true;
        for (int i = 1; i <= count; ++i) {
            all = IniWriteString(kSection, prefix + QString::number(i), QString::number(i), file) && all;
            all = IniWriteString(kSection, QStringLiteral("Shared"), prefix + QString::number(i), file) && all;
        }
        return all ? 0 : 3;
    }
    return 2;
}
