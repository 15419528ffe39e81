// The practice view on a large bank: a bank of 15,000+ questions for the 小车 bank built in
// a temporary folder, the real main window on the offscreen platform, and medians of the
// steps a learner feels.
//
//   bench_practice [runs]      (default 30)
#include "BankBuilder.h"
#include "BankSources.h"
#include "DialogHelper.h"
#include "DrvHelper.h"
#include "FormRegistry.h"
#include "GlobalHelper.h"
#include "SqliteHelper.h"
#include "TApplication.h"
#include "TPracticeView.h"
#include "ufrmMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double timeMs(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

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

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    DialogTestHook::Enable();
    const int runs = argc > 1 ? std::max(5, QString::fromLocal8Bit(argv[1]).toInt()) : 30;

    QTemporaryDir tmp;
    const QString sources = tmp.filePath(QStringLiteral("bank"));
    if (!copyTree(QStringLiteral(QH_FIXTURE_DIR), sources)) {
        std::fprintf(stderr, "cannot copy the fixture sources\n");
        return 1;
    }
    const int sizes[] = {6000, 3000, 3500, 2500};
    int total = 0;
    for (int c = 1; c <= 4; ++c) {
        const QString table = QStringLiteral("tb_km1_chapter%1").arg(c);
        writeTable(sources + QStringLiteral("/questions/%1.txt").arg(table), table, sizes[c - 1]);
        total += sizes[c - 1];
    }
    QDir(tmp.path()).mkpath(QStringLiteral("prog/Data"));
    const QString data = tmp.filePath(QStringLiteral("prog/Data/Data.dll"));
    QElapsedTimer buildTimer;
    buildTimer.start();
    const QStringList problems = BuildBankFile(ReadBankSources(sources), data, QByteArray("rub&kem"));
    if (!problems.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problems.join(QLatin1Char('\n'))));
        return 1;
    }
    std::printf("bank of %d questions in 小车 built in %.1f s\n", total, buildTimer.elapsed() / 1000.0);
    SetAppDir(tmp.filePath(QStringLiteral("prog")));

    FormRegistry forms;
    TfrmMain& w = *forms.frmMain();
    TPracticeView& p = *w.practiceView();
    w.resize(1280, 800);
    w.show();
    QCoreApplication::processEvents();
    auto* next = w.findChild<QPushButton*>(QStringLiteral("btnNext"));
    auto* a = w.findChild<QPushButton*>(QStringLiteral("btnA"));
    auto* right = w.findChild<QPushButton*>(QStringLiteral("btnRight"));
    auto* wrong = w.findChild<QPushButton*>(QStringLiteral("btnWrong"));

    std::vector<double> startSeq, startRandom, answerNext, nextOnly, showJpeg, showGif;
    const QString seq = QStringLiteral(" select id, TableName \r\n from vb_km1_1xiaoche\r\n order by ChapterID asc, id asc  ");
    const QString random = QStringLiteral(" select id, TableName \r\n from vb_km1_1xiaoche\r\n order by Random() ");
    for (int i = 0; i < runs; ++i) {
        startSeq.push_back(timeMs([&] { p.StartPractice(seq); }));
        startRandom.push_back(timeMs([&] { p.StartPractice(random); }));
    }
    p.SetPracticeCaption(QStringLiteral("小车［顺序练习］"));
    p.StartPractice(seq);
    for (int i = 0; i < runs; ++i) {
        // A wrong answer, then on to the next question: the progress save, both wrong-answer
        // statements and the next question's display.
        answerNext.push_back(timeMs([&] {
            if (right->isVisible())
                (p.CorrectAnswer == QStringLiteral("对") ? wrong : right)->click();
            else
                (p.CorrectAnswer == QStringLiteral("A") ? w.findChild<QPushButton*>(QStringLiteral("btnB")) : a)->click();
            next->click();
        }));
        nextOnly.push_back(timeMs([&] { next->click(); }));
    }
    for (int i = 0; i < runs; ++i) {
        const int jpegNo = 5 * (i + 1) * 7 + 5; // a multiple of 5, not of 15
        showJpeg.push_back(timeMs([&] { p.SelectPracticeQuestion(jpegNo % 15 ? jpegNo : jpegNo + 5); }));
        showGif.push_back(timeMs([&] { p.SelectPracticeQuestion(15 * (i + 1)); }));
    }
    std::printf("runs: %d\n", runs);
    std::printf("StartPractice(%d) sequential median ms: %.2f\n", total, median(startSeq));
    std::printf("StartPractice(%d) random median ms: %.2f\n", total, median(startRandom));
    std::printf("wrong answer then 下一题 median ms: %.2f\n", median(answerNext));
    std::printf("下一题 median ms: %.2f\n", median(nextOnly));
    std::printf("show question with JPEG median ms: %.2f\n", median(showJpeg));
    std::printf("show question with GIF median ms: %.2f\n", median(showGif));
    std::printf("answer->next median ms: %.2f; StartPractice(15k) median ms: %.2f\n", median(answerNext), median(startSeq));
    return 0;
}
