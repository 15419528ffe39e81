#include "LargeBank.h"

#include "BankBuilder.h"
#include "BankSources.h"
#include "DialogHelper.h"
#include "DrvHelper.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

bool copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir src(from);
    for (const QFileInfo& e : src.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + e.fileName();
        if (e.isDir() ? !copyTree(e.filePath(), target) : !QFile::copy(e.filePath(), target))
            return false;
    }
    return true;
}

// Text of its own for every generated question: the bank validator rejects near-identical
// questions, so each gets a run of characters drawn from the CJK block by a seeded generator.
QString fillerText(quint32 seed, int length)
{
    QString text;
    quint32 x = seed * 2654435761u + 12345u;
    for (int i = 0; i < length; ++i) {
        x = x * 1664525u + 1013904223u;
        text += QChar(0x4E00 + static_cast<int>((x >> 8) % 0x5000));
    }
    return text;
}

// Question sources for one table: alternating true/false and single choice; every fifth
// question has a picture, every third of those an animated one.
void writeTable(const QString& path, const QString& table, int count)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QString out;
    for (int n = 1; n <= count; ++n) {
        const bool tf = n % 2;
        const bool pic = n % 5 == 0;
        const bool gif = pic && n % 15 == 0;
        const quint32 seed = static_cast<quint32>(qHash(table)) ^ static_cast<quint32>(n * 7919);
        out += QStringLiteral("Question: %1 第%2题：%3？\n").arg(table).arg(n).arg(fillerText(seed, 24));
        if (tf) {
            out += QStringLiteral("Answer: %1\n").arg(n % 4 == 1 ? QStringLiteral("对") : QStringLiteral("错"));
        } else {
            for (QChar letter : QStringLiteral("ABCD"))
                out += QStringLiteral("Option%1: %2\n").arg(letter).arg(fillerText(seed + letter.unicode(), 6));
            out += QStringLiteral("Answer: %1\n").arg(QStringLiteral("ABCD")[(n / 2) % 4]);
        }
        out += QStringLiteral("SpecialID: ") + (tf ? QStringLiteral("E") : QStringLiteral("C")) + (pic ? QStringLiteral("B") : QStringLiteral("A"))
            + (gif ? QStringLiteral("Q") : QString()) + QLatin1Char('\n');
        out += QStringLiteral("Analysis: 第%1题的解析，说明正确答案的依据。\n").arg(n);
        if (pic)
            out += QStringLiteral("PicName: %1\n").arg(gif ? QStringLiteral("fx_flash.gif") : QStringLiteral("fx_sign.jpg"));
        out += QLatin1Char('\n');
    }
    f.write(out.toUtf8());
}

} // namespace

bool BuildLargeBank(const QTemporaryDir& tmp, LargeBank& out)
{
    const QString sources = tmp.filePath(QStringLiteral("bank"));
    if (!copyTree(QStringLiteral(QH_FIXTURE_DIR), sources)) {
        std::fprintf(stderr, "cannot copy the fixture sources\n");
        return false;
    }
    const int sizes[] = {6000, 3000, 3500, 2500};
    out.total = 0;
    for (int c = 1; c <= 4; ++c) {
        const QString table = QStringLiteral("tb_km1_chapter%1").arg(c);
        writeTable(sources + QStringLiteral("/questions/%1.txt").arg(table), table, sizes[c - 1]);
        out.total += sizes[c - 1];
    }
    QDir(tmp.path()).mkpath(QStringLiteral("prog/Data"));
    const QString data = tmp.filePath(QStringLiteral("prog/Data/Data.dll"));
    QElapsedTimer buildTimer;
    buildTimer.start();
    const QStringList problems = BuildBankFile(ReadBankSources(sources), data, QByteArray("rub&kem"));
    if (!problems.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problems.join(QLatin1Char('\n'))));
        return false;
    }
    std::printf("bank of %d questions in 小车 built in %.1f s\n", out.total, buildTimer.elapsed() / 1000.0);
    out.programDir = tmp.filePath(QStringLiteral("prog"));
    return true;
}

double CpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

int StartOnLargeBank(int argc, char** argv, const QTemporaryDir& tmp, LargeBank& out)
{
    DialogTestHook::Enable();
    if (!BuildLargeBank(tmp, out))
        return 0;
    SetAppDir(out.programDir);
    return argc > 1 ? std::max(5, QString::fromLocal8Bit(argv[1]).toInt()) : 30;
}
