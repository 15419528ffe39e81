#pragma once
// What the benchmarks on a large bank share: a program folder whose 小车 bank holds
// 15,000 questions, built from the fixture sources with four big question tables, and the
// timing helpers.
#include "BenchStats.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <vector>

struct LargeBank {
    QString programDir; // holds Data/Data.dll
    int total = 0;      // questions of the 小车 bank
};

// Builds the bank (encrypted, as delivered) in a folder under tmp; false after printing
// what went wrong.
bool BuildLargeBank(const QTemporaryDir& tmp, LargeBank& out);

// What a benchmark of the real windows does first, with its application object made: the
// dialogs answered by the test hook, the large bank built and made the program's folder.
// Returns the number of runs asked for on the command line (default 30, at least 5), or
// 0 when the bank could not be built.
int StartOnLargeBank(int argc, char** argv, const QTemporaryDir& tmp, LargeBank& out);

// The processor time this process has used so far, all its threads together.
double CpuMs();
