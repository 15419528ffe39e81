// The spreadsheet import and the page analysis at the sizes an administrator meets: a
// generated workbook of 10,000 questions (.xls and .xlsx) read and inserted into the
// staging table of a plain fixture bank, the way the import window runs its step, and a
// generated result page of 1,000 questions cut into the upgrade grid.
//
//   bench_import [runs]      (default 7)
#include "BenchStats.h"
#include "DialogHelper.h"
#include "ImportHelper.h"
#include "RegExHelper.h"
#include "ResultPage.h"
#include "SGridHelper.h"
#include "SpreadsheetHelper.h"
#include "SqliteHelper.h"
#include "TApplication.h"
#include "TestBank.h"
#include "WorkbookWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// 10,000 staged questions: a third true/false, the rest choice questions, every fourth
// with a picture, explanations of about 150 characters (Spreadsheet::WriteExcel alone
// writes .xls files up to 7 MB).
QList<SheetData> bigWorkbook()
{
    SheetData sheet{QStringLiteral("Temp_Test_Km1"),
                    {{"ChapterID", "SpecialID", "Question", "PicName", "OptionA", "OptionB", "OptionC", "OptionD", "Answer",
                      "Analysis"}}};
    QString analysis;
    while (analysis.size() < 140)
        analysis += QStringLiteral("机动车在道路上发生故障需要停车排除时，应当开启危险报警闪光灯。");
    for (int i = 1; i <= 10000; ++i) {
        const bool judge = i % 3 == 0;
        const QVariant none;
        sheet.rows.append({i % 4 + 1, judge ? "AE" : "AC", QStringLiteral("第%1题：驾驶机动车遇到这种情况应当怎样处理？").arg(i),
                           i % 4 == 0 ? QVariant(QStringLiteral("pic%1.jpg").arg(i)) : none,
                           judge ? none : QVariant(QStringLiteral("减速慢行%1").arg(i)), judge ? none : QVariant("加速通过"),
                           judge ? none : QVariant("鸣喇叭示意"), judge ? none : QVariant("停车等待"),
                           judge ? (i % 2 ? "对" : "错") : "A", analysis + QString::number(i)});
    }
    return {sheet};
}

QString bigPage()
{
    QList<PageQuestion> questions;
    for (int i = 1; i <= 1000; ++i) {
        if (i % 3 == 0)
            questions.append({QString::number(i), QStringLiteral("第%1题：雾天行车应当开启雾灯。").arg(i), {}, i % 2 ? "对" : "错"});
        else
            questions.append({QString::number(i), QStringLiteral("第%1题：通过路口时应当怎样？").arg(i),
                              {"减速观察", "加速通过", "鸣笛通过", "随意通过"}, i % 2 ? "A" : "AB"});
    }
    return ResultPage(questions, QStringLiteral("http://www.example.com/"));
}

double importOnce(const QString& workbook)
{
    TestBank bank(TestBank::Encryption::Plain);
    if (!bank.ok())
        qFatal("no fixture bank");
    QElapsedTimer t;
    t.start();
    const SheetRows rows = ReadSheetColumns(workbook, QStringLiteral("Temp_Test_Km1"), StagingColumns());
    const ImportCount count = ImportSheetRows(rows, QStringLiteral("Temp_Test_Km1"),
                                              {[](int) {}, [](int, int) {}, [] { QCoreApplication::processEvents(); }});
    const double ms = t.nsecsElapsed() / 1e6;
    if (count.saved != 10000 || OpenQuery(QStringLiteral("select count(*) as n from Temp_Test_Km1"))->FieldValue(QStringLiteral("n")) != QLatin1String("10000"))
        qFatal("import saved %d rows", count.saved);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    DialogTestHook::Enable();
    const int runs = argc > 1 ? std::max(3, QString::fromLocal8Bit(argv[1]).toInt()) : 7;

    QTemporaryDir tmp;
    const QString xls = tmp.filePath(QStringLiteral("big.xls"));
    const QString xlsx = tmp.filePath(QStringLiteral("big.xlsx"));
    const QList<SheetData> workbook = bigWorkbook();
    if (!WriteXls(xls, workbook) || !WriteXlsx(xlsx, workbook)) {
        std::fprintf(stderr, "cannot write the workbooks\n");
        return 1;
    }
    const QString page = bigPage();

    std::vector<double> xlsMs, xlsxMs, pageMs;
    for (int i = 0; i < runs; ++i) {
        xlsMs.push_back(importOnce(xls));
        xlsxMs.push_back(importOnce(xlsx));
        SGrid grid;
        QElapsedTimer t;
        t.start();
        AnalysePage(page, grid, UpgradeSite{QStringLiteral("题库网站"), QStringLiteral("http://www.example.com/"),
                                            QStringLiteral("http://img.example.com")},
                    [](int) { QCoreApplication::processEvents(); });
        pageMs.push_back(t.nsecsElapsed() / 1e6);
        if (grid.RowCount() != 1002 || grid.Cell(6, 1000) != QStringLiteral("随意通过"))
            qFatal("page analysis gave %d rows, row 1000 D: %s", grid.RowCount(), qPrintable(grid.Cell(6, 1000)));
    }
    std::printf("xls import 10k median ms: %.1f; xlsx import 10k median ms: %.1f; page analysis 1k median ms: %.1f\n",
                Median(xlsMs), Median(xlsxMs), Median(pageMs));
    return 0;
}
