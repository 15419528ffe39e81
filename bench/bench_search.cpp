// The question search on a large bank: the 小车 bank of 15,000 questions that
// bench_practice uses, the real search and detail windows on the offscreen platform, and
// medians of a keyword search over the question and all four options (from the click to
// the grid painted with its count) and of opening one hit in the detail window (from the
// call to both windows painted).
//
//   bench_search [runs]      (default 30)
//
// Each figure is given as wall time and as the processor time of this process: on a
// machine shared with other work the wall time also waits for the processor.
#include "DialogHelper.h"
#include "DrvHelper.h"
#include "FormRegistry.h"
#include "GlobalHelper.h"
#include "LargeBank.h"
#include "MaintenanceHelper.h"
#include "SqliteHelper.h"
#include "TApplication.h"
#include "TextTableModel.h"
#include "ufrmSearchTest.h"
#include "ufrmSearchTestView.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
struct Samples {
    std::vector<double> wall, cpu;
    void add(const std::function<void()>& f)
    {
        const double cpu0 = CpuMs();
        wall.push_back(TimeMs(f));
        cpu.push_back(CpuMs() - cpu0);
    }
    QString text() const { return QString::asprintf("%.2f (processor %.2f)", Median(wall), Median(cpu)); }
};
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    QTemporaryDir tmp;
    LargeBank large;
    const int runs = StartOnLargeBank(argc, argv, tmp, large);
    if (runs == 0)
        return 1;

    FormRegistry forms;
    CarType = 1;
    SelectQuestionBank(0);
    TfrmSearchTest& search = *forms.frmSearchTest();
    search.showNormal();
    search.resize(1366, 768);
    QCoreApplication::processEvents();
    for (const char* name : {"chkOptionA", "chkOptionB", "chkOptionC", "chkOptionD"})
        search.findChild<QCheckBox*>(QLatin1String(name))->setChecked(true);
    auto* keyword = search.findChild<QLineEdit*>(QStringLiteral("edtKeyword"));
    auto* button = search.findChild<QPushButton*>(QStringLiteral("btnSearch"));
    auto* count = search.findChild<QLabel*>(QStringLiteral("lblCount"));

    // One search as the administrator makes it: the click, then the grid and count painted.
    auto searchFor = [&](const QString& word) {
        keyword->setText(word);
        return [=] {
            button->click();
            QCoreApplication::processEvents();
        };
    };
    // Typical keywords find a few hundred questions; words every question holds find all.
    const QStringList typical = {QStringLiteral("第12"), QStringLiteral("第13")};
    Samples searches, statements, wholeBank, details, detailRead;
    for (int i = 0; i < runs; ++i)
        searches.add(searchFor(typical[i % 2]));
    const QString typicalHits = count->text();
    for (int i = 0; i < runs; ++i)
        wholeBank.add(searchFor(QStringLiteral("题：")));
    const QString wholeHits = count->text();
    for (int i = 0; i < runs; ++i)
        statements.add([&] {
            const BoundSql q = SearchQuery(QuestionBank.listView, QuestionBank.chapterView, typical[i % 2], {true, true, true, true});
            OpenQueryBound(q.sql, q.values);
        });

    keyword->setText(typical[0]);
    button->click();
    const int rows = search.results().rowCount();
    TfrmSearchTestView& detail = *forms.frmSearchTestView();
    for (int i = 0; i < runs; ++i) {
        // A double-click opens a row on screen: the first twenty hold questions without a
        // picture, with a JPEG and with a GIF.
        const int row = 1 + i % std::min(rows, 20);
        details.add([&] {
            search.OpenRow(row);
            QCoreApplication::processEvents();
        });
        QCoreApplication::processEvents();
        detailRead.add([&] { detail.ShowQuestionDetail(search.results().text(row - 1, kSearchId), search.results().text(row - 1, kSearchTable)); });
    }

    std::printf("runs: %d; medians in ms, wall time (processor time of this process)\n", runs);
    std::printf("search \"%s\"/\"%s\" over question and options, %s hits: %s, of which the statement alone %s\n",
                qPrintable(typical[0]), qPrintable(typical[1]), qPrintable(typicalHits), qPrintable(searches.text()),
                qPrintable(statements.text()));
    std::printf("search \"题：\", %s hits (the whole bank): %s\n", qPrintable(wholeHits), qPrintable(wholeBank.text()));
    std::printf("open detail: %s, of which reading and laying out the question %s\n", qPrintable(details.text()),
                qPrintable(detailRead.text()));
    std::printf("search median ms: %.2f; open detail median ms: %.2f\n", Median(searches.wall), Median(details.wall));
    return 0;
}
