// Cutting a pasted result page into the upgrade grid: which text lands in which cell,
// and the places where a naive cut goes wrong (true/false questions between choice
// questions, answer marks DA1 and DA11, pictures and links inside question texts).
#include "RegExHelper.h"
#include "ResultPage.h"
#include "SGridHelper.h"
#include "TestMain.h"

namespace {

// Tests how a generated result page is cut into the upgrade grid. ResultPage builds the HTML from
// a question list and AnalysePage fills an SGrid, passing each matched count to a callback. The
// helper column reads one grid column from row 1 down. The checks cover choice questions mixed
// with true/false ones, answer marks DA1 to DA12, site pictures and links inside question texts, a
// page with no match, and a second analysis over a grid that already holds rows.
const UpgradeSite kSite{"测试站", "http://www.example.com/", "http://img.example.com"};

// Ten questions in which the true/false rows (no options, answer 对 or 错) fall at 2, 3, 6, 8 and 9
// between choice rows, so a cut that expects every question to carry options would shift the later
// cells.
QList<PageQuestion> mixedPage()
{
    const QStringList none;
    return {
        {"1", "驾驶机动车在道路上超车时应当怎样？", {"从左侧超越", "从右侧超越", "从任意一侧超越", "鸣喇叭后从右侧超越"}, "A"},
        {"2", "夜间会车应当在距对向来车150米以外改用近光灯。", none, "对"},
        {"3", "在高速公路上可以倒车。", none, "错"},
        {"4", "以下哪些情形不得超车？", {"前车正在左转弯", "前车正在掉头", "前车正在超车", "道路宽阔"}, "ABC"},
        {"5", "图中标志的含义是什么？", {"注意行人", "人行横道", "学校区域", "步行街"}, "B"},
        {"6", "驾驶人连续驾驶4小时以上应停车休息不少于20分钟。", none, "对"},
        {"7", "饮酒后驾驶机动车一次记几分？", {"3分", "6分", "9分", "12分"}, "D"},
        {"8", "机动车在没有道路中心线的道路上最高时速为40公里。", none, "错"},
        {"9", "雾天行车应当开启雾灯和危险报警闪光灯。", none, "对"},
        {"10", "车辆在路口遇黄灯持续闪烁时应当？", {"加速通过", "确认安全后通过", "停车等待", "鸣笛通过"}, "B"},
    };
}

// Starts at row 1, so a grid of 12 rows yields 11 cells: ten questions and the trailing empty row.
QStringList column(const SGrid& grid, int col)
{
    QStringList cells;
    for (int r = 1; r < grid.RowCount(); ++r)
        cells.append(grid.Cell(col, r));
    return cells;
}

// The rule the fast stripping must keep: the mark of each number from 1 to the row count
// removed in turn, in any letter case.
QString stripMarksByTheRule(QString cell, int rowCount)
{
    // Order matters when a removal joins two halves into a new mark: with DA<DA1>3 the n=1 pass
    // leaves a DA3 mark that the n=3 pass still removes, but with DA<DA3>1 the DA1 mark left by
    // n=3 stays, because n=1 has already run.
    for (int n = 1; n <= rowCount; ++n)
        cell.remove(QStringLiteral("<strong id=\"DA%1\">").arg(n), Qt::CaseInsensitive);
    return cell;
}

} // namespace

class tst_PageAnalysis : public QObject {
    Q_OBJECT

    static void analyse(SGrid& grid, const QString& html, QList<int>* counts = nullptr)
    {
        // Negative counts and a null list are ignored, so callers that pass nothing still run the
        // analysis.
        AnalysePage(html, grid, kSite, [&](int n) {
            if (counts && n >= 0)
                counts->append(n);
        });
    }

private slots:
    void matchesSpanLinesAndKeepTheirDelimiters()
    {
        const QString text = "<em>1</em> x <em>2\n3</em><EM>4</EM><em>5</em>";
        // Whole matches come back with their delimiters, the lazy group crosses the newline, and
        // the upper-case EM pair is not matched.
        QCOMPARE(RegExMatches(text, "<em>(.*?)</em>"), (QStringList{"<em>1</em>", "<em>2\n3</em>", "<em>5</em>"}));
        QCOMPARE(RegExMatches(text, "<b>(.*?)</b>"), QStringList());
    }

    void choiceAndTrueFalseQuestions()
    {
        SGrid grid;
        QList<int> counts;
        analyse(grid, ResultPage(mixedPage(), kSite.base), &counts);
        // Ten questions, then the empty row a filling pass leaves.
        QCOMPARE(grid.RowCount(), 12);
        QCOMPARE(counts.mid(0, 10), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        QCOMPARE(column(grid, 0), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", ""}));
        QCOMPARE(column(grid, 1), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", ""}));
        // Column 7 holds the answer text as given, plain letters or 对/错, with the mark removed.
        QCOMPARE(column(grid, 7), (QStringList{"A", "对", "错", "ABC", "B", "对", "D", "错", "对", "B", ""}));
        QStringList questions;
        for (const PageQuestion& q : mixedPage())
            questions.append(q.question);
        questions.append(QString());
        QCOMPARE(column(grid, 2), questions);
        // Options sit on the choice rows only, in page order.
        QCOMPARE(column(grid, 3), (QStringList{"从左侧超越", "", "", "前车正在左转弯", "注意行人", "", "3分", "", "", "加速通过", ""}));
        QCOMPARE(column(grid, 4), (QStringList{"从右侧超越", "", "", "前车正在掉头", "人行横道", "", "6分", "", "", "确认安全后通过", ""}));
        QCOMPARE(column(grid, 5), (QStringList{"从任意一侧超越", "", "", "前车正在超车", "学校区域", "", "9分", "", "", "停车等待", ""}));
        QCOMPARE(column(grid, 6), (QStringList{"鸣喇叭后从右侧超越", "", "", "道路宽阔", "步行街", "", "12分", "", "", "鸣笛通过", ""}));
        // The last two columns stay empty after analysis.
        QCOMPARE(column(grid, 8), QStringList(11));
        QCOMPARE(column(grid, 9), QStringList(11));
    }

    void answerMarksOneToTwelve()
    {
        // Twelve answers put marks DA1 to DA12 on one page, so DA1 is a prefix of DA10 to DA12; a
        // single non-letter answer gets a row without options.
        const QStringList answers = {"A", "B", "C", "D", "AB", "对", "错", "BC", "CD", "ABD", "BCD", "ABCD"};
        QList<PageQuestion> page;
        for (int i = 0; i < answers.size(); ++i)
            page.append({QString::number(i + 1), QStringLiteral("第%1题").arg(i + 1),
                         answers[i].size() == 1 && !answers[i].at(0).isLetter() ? QStringList()
                                                                               : QStringList{"甲", "乙", "丙", "丁"},
                         answers[i]});
        SGrid grid;
        analyse(grid, ResultPage(page, kSite.base));
        QCOMPARE(column(grid, 7), answers + QStringList{""});
    }

    void fastMarkStrippingFollowsTheRule_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("rowCount");
        QTest::newRow("one") << "<strong id=\"DA1\">B" << 14;
        QTest::newRow("eleven") << "<strong id=\"DA11\">AC" << 14;
        // DA15 lies past the row count and DA01 never equals any built mark, so the rule leaves
        // both in place, and the fast stripping must do the same.
        QTest::newRow("beyond the rows") << "<strong id=\"DA15\">C" << 14;
        QTest::newRow("at the row count") << "<strong id=\"DA14\">C" << 14;
        QTest::newRow("other case") << "<STRONG ID=\"da3\">对" << 14;
        QTest::newRow("leading zero") << "<strong id=\"DA01\">A" << 14;
        QTest::newRow("two marks") << "<strong id=\"DA2\">A<strong id=\"DA1\">B" << 14;
        QTest::newRow("removal joins a later mark") << "<strong id=\"DA<strong id=\"DA1\">3\">D" << 14;
        QTest::newRow("removal joins an earlier mark") << "<strong id=\"DA<strong id=\"DA3\">1\">D" << 14;
        QTest::newRow("no mark") << "对" << 14;
    }
    void fastMarkStrippingFollowsTheRule()
    {
        QFETCH(QString, cell);
        QFETCH(int, rowCount);
        SGrid grid;
        grid.SetRowCount(rowCount);
        grid.SetCell(7, 5, cell);
        StripAnswerMarks(grid);
        QCOMPARE(grid.Cell(7, 5), stripMarksByTheRule(cell, rowCount));
    }

    void picturesAndLinksInQuestionTexts()
    {
        UpgradeSite site{"另一站", "https://tiku.example.org", "https://pic.example.org/"};
        const QList<PageQuestion> page = {
            {"1", "如图所示，前方是什么路口？<img src=\"https://pic.example.org/sblog/2016/crossing.jpg\" />",
             {"十字路口", "丁字路口", "环形路口", "Y形路口"}, "C"},
            {"2", "前半句</a><a href=\"https://tiku.example.org/more/2.html\" target=_blank>后半句", {}, "对"},
        };
        SGrid grid;
        AnalysePage(ResultPage(page, site.base + "/"), grid, site, [](int) {});
        // The site's picture opening is removed and the remainder of the path stays in the text;
        // the base has no trailing slash and the picture host has one, yet both openings come out
        // with exactly one slash.
        QCOMPARE(grid.Cell(2, 1), QStringLiteral("如图所示，前方是什么路口？2016/crossing.jpg\" />"));
        QCOMPARE(grid.Cell(3, 1), QStringLiteral("十字路口"));
        // The link opening and its target=_blank> are removed, while the rest of the href stays
        // between the two halves.
        QCOMPARE(grid.Cell(2, 2), QStringLiteral("前半句more/2.html\" 后半句"));
        QCOMPARE(SiteLinkOpening(site), QStringLiteral("</a><a href=\"https://tiku.example.org/"));
        QCOMPARE(SitePictureOpening(site), QStringLiteral("<img src=\"https://pic.example.org/sblog/"));
    }

    void pageWithNothingToMatch()
    {
        SGrid grid;
        QList<int> counts;
        analyse(grid, "<html><body><p>今日无试题。</p></body></html>", &counts);
        QVERIFY(counts.isEmpty());
        // Even with nothing matched, the grid holds two rows and no filled row.
        QCOMPARE(grid.RowCount(), 2);
        QCOMPARE(grid.LastFilledRow(), 0);
    }

    void laterAnalysisKeepsTypedColumnsAndHiddenRows()
    {
        SGrid grid;
        analyse(grid, ResultPage(mixedPage(), kSite.base));
        grid.SetCell(8, 1, "手打的分析");
        grid.SetCell(9, 1, "pic1.jpg");
        // Three questions this time: 5 rows (row 0, three questions, one empty), with the typed
        // columns 8 and 9 on row 1 kept.
        analyse(grid, ResultPage(mixedPage().mid(0, 3), kSite.base));
        QCOMPARE(grid.RowCount(), 5);
        QCOMPARE(grid.Cell(8, 1), QStringLiteral("手打的分析"));
        QCOMPARE(grid.Cell(9, 1), QStringLiteral("pic1.jpg"));
        // The row after the new matches still holds the older question, and rows below the
        // new count are hidden, not erased, until the grid is cleared.
        QCOMPARE(grid.Cell(2, 4), mixedPage()[3].question);
        QCOMPARE(grid.LastFilledRow(), 4);
        QCOMPARE(grid.Cell(2, 7), mixedPage()[6].question);
        // Clearing empties every data cell, typed ones included, but leaves the row count as it
        // was.
        grid.ClearDataRows();
        QCOMPARE(grid.Cell(2, 7), QString());
        QCOMPARE(grid.Cell(8, 1), QString());
        QCOMPARE(grid.Cell(2, 0), QStringLiteral(""));
        QCOMPARE(grid.RowCount(), 5);
    }
};

QH_TEST_MAIN(tst_PageAnalysis)
#include "tst_PageAnalysis.moc"
