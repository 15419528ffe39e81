// The repeat finder on a bank of the size the question bank is growing to: every question
// of bank/ and, up to the size asked for, questions spliced from the first half of one
// real question and the second half of another (so they share words with the real ones,
// as new questions on old topics do). Median of FindRepeats over the whole set.
//
//   bench_repeats [questions] [runs]      (default 3000, 9)
#include "BenchStats.h"
#include "BankRepeats.h"
#include "BankSchema.h"
#include "BankSources.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int size = argc > 1 ? std::atoi(argv[1]) : 3000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 9;

    const BankSources sources = ReadBankSources(QStringLiteral(QH_BANK_DIR));
    std::vector<RepeatCandidate> real;
    for (const auto& t : QuestionTables())
        for (const QuestionSource& q : sources.questions.value(t.name)) {
            RepeatCandidate c{q.question, {}, q.answer, q.picName};
            if (!q.optionA.isEmpty())
                c.options = {q.optionA, q.optionB, q.optionC, q.optionD};
            real.push_back(c);
        }
    std::vector<RepeatCandidate> all = real;
    QRandomGenerator rnd(3000);
    while (static_cast<int>(all.size()) < size) {
        const RepeatCandidate& a = real[rnd.bounded(static_cast<int>(real.size()))];
        const RepeatCandidate& b = real[rnd.bounded(static_cast<int>(real.size()))];
        RepeatCandidate c = b;
        c.question = a.question.left(a.question.size() / 2) + b.question.mid(b.question.size() / 2);
        c.picName.clear();
        all.push_back(c);
    }
    all.resize(std::min<size_t>(all.size(), size));

    std::vector<double> finder;
    size_t found = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        found = FindRepeats(all).size();
        finder.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("%zu questions (%zu from bank/), %zu repeated pairs\n", all.size(), real.size(), found);
    std::printf("FindRepeats: median %.1f ms over %d runs\n", Median(finder), runs);
    return 0;
}
