// The practice view on a large bank: a bank of 15,000+ questions for the 小车 bank built in
// a temporary folder, the real main window on the offscreen platform, and medians of the
// steps a learner feels.
//
//   bench_practice [runs]      (default 30)
#include "DialogHelper.h"
#include "DrvHelper.h"
#include "FormRegistry.h"
#include "GlobalHelper.h"
#include "LargeBank.h"
#include "SqliteHelper.h"
#include "TApplication.h"
#include "TPracticeView.h"
#include "ufrmMain.h"

#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    QTemporaryDir tmp;
    LargeBank large;
    const int runs = StartOnLargeBank(argc, argv, tmp, large);
    if (runs == 0)
        return 1;
    const int total = large.total;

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
        startSeq.push_back(TimeMs([&] { p.StartPractice(seq); }));
        startRandom.push_back(TimeMs([&] { p.StartPractice(random); }));
    }
    p.SetPracticeCaption(QStringLiteral("小车［顺序练习］"));
    p.StartPractice(seq);
    for (int i = 0; i < runs; ++i) {
        // A wrong answer, then on to the next question: the progress save, both wrong-answer
        // statements and the next question's display.
        answerNext.push_back(TimeMs([&] {
            if (right->isVisible())
                (p.CorrectAnswer == QStringLiteral("对") ? wrong : right)->click();
            else
                (p.CorrectAnswer == QStringLiteral("A") ? w.findChild<QPushButton*>(QStringLiteral("btnB")) : a)->click();
            next->click();
        }));
        nextOnly.push_back(TimeMs([&] { next->click(); }));
    }
    for (int i = 0; i < runs; ++i) {
        const int jpegNo = 5 * (i + 1) * 7 + 5; // a multiple of 5, not of 15
        showJpeg.push_back(TimeMs([&] { p.SelectPracticeQuestion(jpegNo % 15 ? jpegNo : jpegNo + 5); }));
        showGif.push_back(TimeMs([&] { p.SelectPracticeQuestion(15 * (i + 1)); }));
    }
    std::printf("runs: %d\n", runs);
    std::printf("StartPractice(%d) sequential median ms: %.2f\n", total, Median(startSeq));
    std::printf("StartPractice(%d) random median ms: %.2f\n", total, Median(startRandom));
    std::printf("wrong answer then 下一题 median ms: %.2f\n", Median(answerNext));
    std::printf("下一题 median ms: %.2f\n", Median(nextOnly));
    std::printf("show question with JPEG median ms: %.2f\n", Median(showJpeg));
    std::printf("show question with GIF median ms: %.2f\n", Median(showGif));
    std::printf("answer->next median ms: %.2f; StartPractice(15k) median ms: %.2f\n", Median(answerNext), Median(startSeq));
    return 0;
}
