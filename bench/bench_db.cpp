// Point reads by id through OpenQuery, on the delivered encrypted bank and on a
// decrypted copy of it, measured in one run.
//
//   bench_db [Data.dll] [runs]     (default: Data/Data.dll beside the program, 500 runs)
#include "BenchStats.h"
#include "AppError.h"
#include "DrvHelper.h"
#include "SqliteHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

std::vector<double> timePointReads(const QString& programDir, int runs, int maxId)
{
    CloseCachedConnections();
    SetAppDir(programDir);
    QRandomGenerator rng(42);
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        const int id = 1 + static_cast<int>(rng.bounded(maxId));
        QElapsedTimer t;
        t.start();
        const SqlResultPtr r = OpenQuery(QStringLiteral(" select * \r\n from tb_km1_chapter1 \r\n where id = %1 ").arg(id));
        const QString q = r->FieldValue(QStringLiteral("Question"));
        ms.push_back(t.nsecsElapsed() / 1e6);
        if (q.isEmpty())
            throw AppError(QStringLiteral("empty question at id %1").arg(id));
    }
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString source = args.size() > 1 ? args[1] : AppFilePath(QStringLiteral("Data/Data.dll"));
    const int runs = args.size() > 2 ? args[2].toInt() : 500;
    try {
        QTemporaryDir encDir, plainDir;
        QDir(encDir.path()).mkpath(QStringLiteral("Data"));
        QDir(plainDir.path()).mkpath(QStringLiteral("Data"));
        const QString enc = encDir.path() + QStringLiteral("/Data/Data.dll");
        const QString plain = plainDir.path() + QStringLiteral("/Data/Data.dll");
        if (!QFile::copy(source, enc))
            throw AppError(QStringLiteral("cannot copy %1").arg(source));
        if (IsPlainSqliteFile(enc))
            throw AppError(QStringLiteral("%1 is not encrypted").arg(source));
        int maxId = 0;
        {
            // The decrypted copy, made with the engine's own export.
            SqlConnection db(enc, DatabaseKey(), SqlConnection::Create::Yes);
            maxId = db.Query(QStringLiteral("select count(*) as n from tb_km1_chapter1"))->FieldValue(QStringLiteral("n")).toInt();
            db.Exec(QStringLiteral("ATTACH DATABASE '%1' AS plain KEY ''").arg(plain));
            db.Query(QStringLiteral("SELECT sqlcipher_export('plain')"));
            db.Exec(QStringLiteral("DETACH DATABASE plain"));
        }
        if (maxId < 1)
            throw AppError(QStringLiteral("tb_km1_chapter1 is empty"));

        // Interleave the two kinds in rounds so both see the same machine load.
        std::vector<double> encMs, plainMs, encOpen, plainOpen;
        const int rounds = 5;
        for (int round = 0; round < rounds; ++round) {
            const auto e = timePointReads(encDir.path(), runs / rounds, maxId);
            const auto p = timePointReads(plainDir.path(), runs / rounds, maxId);
            // The first read of a round opens the file and derives the key; the program
            // pays that once per run, so it is reported apart from the point reads.
            encOpen.push_back(e.front());
            plainOpen.push_back(p.front());
            encMs.insert(encMs.end(), e.begin() + 1, e.end());
            plainMs.insert(plainMs.end(), p.begin() + 1, p.end());
        }
        CloseCachedConnections();
        const double me = Median(encMs), mp = Median(plainMs);
        std::printf("runs: encrypted=%zu plaintext=%zu, ids 1..%d of tb_km1_chapter1\n", encMs.size(), plainMs.size(), maxId);
        std::printf("first read (open + key) median ms: encrypted=%.3f plaintext=%.3f\n", Median(encOpen), Median(plainOpen));
        std::printf("ratio encrypted/plaintext: %.2f\n", mp > 0 ? me / mp : 0.0);
        std::printf("OpenQuery point read median ms: encrypted=%.3f plaintext=%.3f\n", me, mp);
        return 0;
    } catch (const AppError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    }
}
