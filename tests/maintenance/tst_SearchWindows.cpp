// The question search and its detail window driven through the real windows on the
// fixture bank: the statement and what the grid shows, keywords with quotes and wildcards,
// the option fields, the bank switch, the detail text and picture, stepping through the
// rows, and what a blank keyword, a header double-click and an empty result do.
#include "FormRegistry.h"
#include "GlobalHelper.h"
#include "MaintenanceHelper.h"
#include "SqliteHelper.h"
#include "TPictureBox.h"
#include "TestBank.h"
#include "TestMain.h"
#include "TextTableModel.h"
#include "WidgetHelper.h"
#include "ufrmBigPic.h"
#include "ufrmSearchTest.h"
#include "ufrmSearchTestView.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

namespace {
// Reads one field of the row with the given id by formatting the table, field and id into the
// statement text and returning FieldValue for that field. Nothing is bound, so callers pass only
// fixed names from the tests. The tests use it to compare against the fixture bank instead of
// copying its texts.
QString dbField(const QString& table, int id, const QString& field)
{
    return OpenQuery(QStringLiteral("select %1 from %2 where id = %3").arg(field, table).arg(id))->FieldValue(field);
}
} // namespace

// Each slot starts the program afresh with start() and reads the windows only through the child
// lookups below; cleanup() tears everything down between slots.
class tst_SearchWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBank> bank;
    // The registry owns the windows. search and detail are non-owning pointers into it, valid only
    // from start() until cleanup() resets the registry.
    std::unique_ptr<FormRegistry> forms;
    TfrmSearchTest* search = nullptr;
    TfrmSearchTestView* detail = nullptr;

    // car goes into the settings text as CurrentCar, so the search window opens on that bank; with
    // the default 1 it offers item1. Only the search window is shown here; the detail window is
    // just fetched and stays hidden until a row is opened.
    void start(int car = 1)
    {
        StartTestProgram(bank, forms, QStringLiteral("[Roadwise]\nCurrentCar=%1\nWho=MIRO\n").arg(car));
        search = forms->frmSearchTest();
        detail = forms->frmSearchTestView();
        search->show();
    }
    QTableView* grid() const { return child<QTableView>(search, "sg"); }
    // The window's own result model, which keeps the statement's order and includes the hidden
    // table column, unlike what the grid shows.
    const TextTableModel& rows() const { return search->results(); }
    QString count() const { return child<QLabel>(search, "lblCount")->text(); }
    QString message() const { return child<QLabel>(detail, "lblMsg")->text(); }
    QString detailText() const { return child<QLabel>(detail, "lblTest")->text(); }
    // The click runs the search at once, so count() and rows() can be read on the next line.
    void find(const QString& keyword)
    {
        child<QLineEdit>(search, "edtKeyword")->setText(keyword);
        child<QPushButton>(search, "btnSearch")->click();
    }
    // Double-clicks a grid row (from 0) the way the administrator does: a click, then the
    // second press that makes it a double-click.
    void doubleClickRow(int row)
    {
        QTableView* g = grid();
        // Aims at the centre of the question cell of that row, in viewport coordinates, so a hit
        // cannot land on the header or a hidden column.
        const QPoint at = g->visualRect(g->model()->index(row, kSearchQuestion)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
    }

private slots:
    // The windows go before the bank they were started on.
    void cleanup()
    {
        forms.reset();
        bank.reset();
    }

    // Checks the statement builders without any window. The flags {false, true, false, true} pick
    // options B and D. The question is searched whatever the flags say, so the statement holds
    // three placeholders: Question, OptionB and OptionD. The keyword, quote included, is bound
    // rather than written into the SQL.
    void statement()
    {
        const BoundSql q = SearchQuery(QStringLiteral("vb_km4"), QStringLiteral("vb_km4_chapter"), QStringLiteral("它's"),
                                       {false, true, false, true});
        QCOMPARE(q.sql, QStringLiteral(" select a.ID as aID, a.Question, a.Answer, a.OptionA, a.OptionB, a.OptionC, a.OptionD, b.Title, "
                                       "a.TableName \r\n from vb_km4 a cross join vb_km4_chapter b\r\n where a.ChapterID = b.ID \r\n"
                                       " and ( a.Question like ? \r\n or a.OptionB  like ? \r\n or a.OptionD  like ? \r\n ) \r\n"
                                       "order by a.ID asc "));
        // One copy of the keyword per placeholder, wrapped in % on both sides so it matches
        // anywhere in the text.
        QCOMPARE(q.values, (QVariantList{"%它's%", "%它's%", "%它's%"}));
        // With the answer 错, the four options passed in are left out of the text. The
        // true-or-false detail shown later has the same layout.
        QCOMPARE(QuestionDetailText(QStringLiteral("章"), QStringLiteral("问"), QStringLiteral("错"), {"a", "b", "c", "d"}, QStringLiteral("析")),
                 QStringLiteral("【章节名称】章\n\n【试题提问】问\n\n【正确答案】错\n\n【试题分析】析"));
    }

    void gridColumnsAndAQuote()
    {
        start();
        QCOMPARE(search->windowTitle(), QStringLiteral("搜索试题"));
        QVERIFY(search->windowState() & Qt::WindowMaximized);
        QVERIFY(child<QRadioButton>(search, "item1")->isChecked()); // the current bank
        auto* question = child<QCheckBox>(search, "chkQuestion");
        QVERIFY(question->isChecked() && !question->isEnabled());
        for (const char* name : {"chkOptionA", "chkOptionB", "chkOptionC", "chkOptionD"})
            QVERIFY(!child<QCheckBox>(search, name)->isChecked());
        // The count label reads 0 before any search has run.
        QCOMPARE(count(), QStringLiteral("0"));
        QTableView* g = grid();
        QStringList headers;
        for (int c = 0; c < kSearchColumns; ++c)
            headers.append(g->model()->headerData(c, Qt::Horizontal).toString());
        QCOMPARE(headers, SearchGridHeaders());
        // Only a lower bound is checked, because this column takes whatever width the maximised
        // window leaves.
        QVERIFY(g->columnWidth(kSearchQuestion) >= 400); // the question text takes what room is left
        QCOMPARE(g->columnWidth(kSearchChapter), 300);
        // The table column is hidden in the grid but still filled, as the row check below reads it
        // through rows().
        QVERIFY(g->isColumnHidden(kSearchTable));

        // A quote is searched as a quote, and nothing goes wrong.
        find(QStringLiteral("  's 'quoted'  "));
        // An empty dialog list means no error box came up for the quotes.
        QVERIFY(DialogTestHook::Shown().isEmpty());
        QCOMPARE(count(), QStringLiteral("1"));
        QCOMPARE(rows().rowCount(), 1);
        QStringList row;
        for (int c = 0; c < kSearchColumns; ++c)
            row.append(rows().text(0, c));
        // The row runs: number from 1, id, question, answer, options A to D (empty for a
        // true-or-false question), chapter title and table name.
        QCOMPARE(row, (QStringList{"1", "2", "驾驶人's 'quoted' text 判断题 2：这句话是对的吗？", "错", "", "", "", "",
                                   "一、道路交通安全法律、法规和规章", "tb_km1_chapter1"}));
        // Reads the alignment the model gives each cell, keeping only the horizontal bits.
        auto align = [&](int column) {
            return Qt::Alignment(g->model()->index(0, column).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
        };
        // kSearchOptionA + 2 is option C. The short fields are centred, the long texts below are
        // left-aligned.
        for (int c : {int(kSearchNumber), int(kSearchId), int(kSearchAnswer), int(kSearchOptionA), kSearchOptionA + 2})
            QCOMPARE(align(c), Qt::AlignHCenter);
        for (int c : {int(kSearchQuestion), int(kSearchOptionD), int(kSearchChapter)})
            QCOMPARE(align(c), Qt::AlignLeft);
    }

    void wildcardsKeepTheirMeaning()
    {
        start();
        // "_" stands for the blank in "判断题 1：", once in each of the four tables.
        find(QStringLiteral("判断题_1："));
        QCOMPARE(count(), QStringLiteral("4"));
        QStringList tables;
        for (int r = 0; r < rows().rowCount(); ++r)
            tables.append(rows().text(r, kSearchTable));
        QCOMPARE(tables, (QStringList{"tb_km1_chapter1", "tb_km1_chapter2", "tb_km1_chapter3", "tb_km1_chapter4"}));
        // Enter in the keyword box searches too.
        auto* edit = child<QLineEdit>(search, "edtKeyword");
        // The question texts begin with their table name, so "%" bridges from that prefix over the
        // rest of the text.
        edit->setText(QStringLiteral("tb_km1_chapter4 判断题%这句话"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(count(), QStringLiteral("8"));
    }

    void optionFields()
    {
        start();
        // Option B of the fifth single-choice question of chapter 3 (id 17), which no question
        // text holds.
        const QString keyword = dbField(QStringLiteral("tb_km1_chapter3"), 17, QStringLiteral("OptionB"));
        find(keyword);
        // Only the question field is searched by default, and the option text is in no question.
        QCOMPARE(count(), QStringLiteral("0"));
        QCOMPARE(rows().rowCount(), 0);
        child<QCheckBox>(search, "chkOptionA")->setChecked(true);
        find(keyword);
        QCOMPARE(count(), QStringLiteral("0"));
        // Ticking option A alone still misses. Only option B's field holds the text, which shows
        // that each ticked box adds its own field to the search.
        child<QCheckBox>(search, "chkOptionB")->setChecked(true);
        find(keyword);
        QCOMPARE(count(), QStringLiteral("1"));
        QCOMPARE(rows().text(0, kSearchId), QStringLiteral("17"));
        QVERIFY(rows().text(0, kSearchQuestion).startsWith(QStringLiteral("tb_km1_chapter3 单选题 5：")));
        // kSearchOptionA + 1 is option B's column.
        QCOMPARE(rows().text(0, kSearchOptionA + 1), keyword);
        QCOMPARE(rows().text(0, kSearchChapter), QStringLiteral("三、安全行车、文明驾驶基础知识"));
    }

    void bankChoiceIsTheProgramsBank()
    {
        start(1);
        // The radio buttons switch the whole program's bank, the global CarType and QuestionBank,
        // not just this window's search.
        child<QRadioButton>(search, "item6")->click();
        QCOMPARE(CarType, 6);
        QCOMPARE(QuestionBank.listView, QStringLiteral("vb_km4"));
        find(QStringLiteral("tb_km4_chapter2 "));
        QCOMPARE(count(), QStringLiteral("15"));
        QCOMPARE(rows().text(0, kSearchChapter), QStringLiteral("二、安全行车常识"));
        QCOMPARE(rows().text(14, kSearchTable), QStringLiteral("tb_km4_chapter2"));
        // Shown again, the window offers the bank that is current now.
        search->hide();
        // CarType is changed while the window is hidden, so the check after show() proves the
        // window rereads it when shown.
        CarType = 3;
        search->show();
        QVERIFY(child<QRadioButton>(search, "item3")->isChecked());
    }

    void detailOfEachKind()
    {
        start();
        find(QStringLiteral("tb_km1_chapter3 单选题 5："));
        // Opening a row fills and shows the detail window from that row.
        doubleClickRow(0);
        QVERIFY(detail->isVisible());
        QCOMPARE(detail->windowTitle(), QStringLiteral("查看试题"));
        // With nothing to report, the message label shows only its prefix.
        QCOMPARE(message(), QStringLiteral("提示: "));
        const QString c3 = QStringLiteral("tb_km1_chapter3");
        auto field = [&](const char* name) { return dbField(c3, 17, QLatin1String(name)); };
        // A single-choice detail lists the four options after the answer, each under a letter
        // padded to line up.
        QCOMPARE(detailText(), QStringLiteral("【章节名称】三、安全行车、文明驾驶基础知识\n\n【试题提问】") + field("Question")
                                   + QStringLiteral("\n\n【正确答案】A\n\n【选项   A】") + field("OptionA")
                                   + QStringLiteral("\n\n【选项   B】") + field("OptionB") + QStringLiteral("\n\n【选项   C】")
                                   + field("OptionC") + QStringLiteral("\n\n【选项   D】") + field("OptionD")
                                   + QStringLiteral("\n\n【试题分析】tb_km1_chapter3 C5 的解析。"));
        // A question without a picture hides the box instead of showing it empty.
        QVERIFY(!child<TPictureBox>(detail, "imgTest")->isVisible());

        // True or false: no option lines; with a picture, a click opens it at full size.
        find(QStringLiteral("tb_km1_chapter2 判断题 1："));
        doubleClickRow(0);
        QCOMPARE(detailText(), QStringLiteral("【章节名称】二、交通信号\n\n【试题提问】")
                                   + dbField(QStringLiteral("tb_km1_chapter2"), 1, QStringLiteral("Question"))
                                   + QStringLiteral("\n\n【正确答案】对\n\n【试题分析】tb_km1_chapter2 E1 的解析。"));
        auto* box = child<TPictureBox>(detail, "imgTest");
        QVERIFY(box->isVisible() && box->hasPicture());
        // A text longer than the box: the picture stays in sight, and scrolled to the end
        // the last line stands clear of it.
        {
            // The analysis is lengthened in the bank to 400 repeats plus a final sentence, and the
            // row is opened again so the detail rereads it.
            ExecSql(QStringLiteral("update tb_km1_chapter2 set Analysis = '%1' where id = 1")
                        .arg(QStringLiteral("很长的解析。").repeated(400) + QStringLiteral("最后一句")));
            doubleClickRow(0);
            auto* scroll = child<QScrollArea>(detail, "sbText");
            auto* text = child<QLabel>(detail, "lblTest");
            QScrollBar* bar = scroll->verticalScrollBar();
            QVERIFY(bar->maximum() > 0);
            // The picture is checked at the top and at the bottom of the scroll range, so it stays
            // in view whichever way the text is scrolled.
            for (const int at : {0, bar->maximum()}) {
                bar->setValue(at);
                QVERIFY(scroll->viewport()->rect().contains(box->geometry()));
            }
            // Both rectangles are mapped into the detail window's coordinates so they can be
            // compared. The bottom of the text must come above the top of the picture.
            const QRect picture(box->mapTo(detail, QPoint(0, 0)), box->size());
            const QRect lines(text->mapTo(detail, QPoint(0, 0)), text->size());
            QVERIFY(lines.bottom() < picture.top());
        }
        // A click on the picture opens the big-picture window with a pixmap of the same size.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(20, 20));
        TfrmBigPic* big = forms->frmBigPic();
        QVERIFY(big->isVisible());
        QCOMPARE(big->pictureBox()->currentPixmap().size(), box->currentPixmap().size());
        // The grid's header is no question.
        big->close();
        // The detail is closed first, so the check after the header double-click can only pass if
        // the header opens nothing.
        detail->close();
        QTest::mouseDClick(grid()->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        QVERIFY(!detail->isVisible());
    }

    void steppingThroughTheRows()
    {
        start();
        find(QStringLiteral("判断题_1："));
        doubleClickRow(0);
        // currentRow counts from 1, so grid row 0 is 1. resultCount takes the four hits from the
        // search.
        QCOMPARE(detail->currentRow(), 1);
        QCOMPARE(detail->resultCount(), 4);
        const QString first = detailText();
        // At the first hit, "上一题" only sets the message and leaves the text as it was.
        child<QPushButton>(detail, "btnPrev")->click();
        QCOMPARE(message(), QStringLiteral("提示:  已经是第一题"));
        QCOMPARE(detailText(), first);
        auto* next = child<QPushButton>(detail, "btnNext");
        next->click();
        // A successful step clears the message back to its prefix.
        QCOMPARE(message(), QStringLiteral("提示: "));
        QVERIFY(detailText().startsWith(QStringLiteral("【章节名称】二、交通信号")));
        QCOMPARE(grid()->currentIndex().row(), 1); // the grid follows
        next->click();
        next->click();
        const QString last = detailText();
        QVERIFY(last.startsWith(QStringLiteral("【章节名称】四、机动车驾驶操作相关基础知识")));
        // Past the last hit, the text and currentRow stay at 4 and the message says so.
        next->click();
        QCOMPARE(message(), QStringLiteral("提示:  已经是最后一题"));
        QCOMPARE(detailText(), last);
        QCOMPARE(detail->currentRow(), 4);

        // Stepping follows the grid's order: sorted by 序号 downwards, the first row is the
        // last hit and "下一题" goes up the list.
        grid()->sortByColumn(kSearchNumber, Qt::DescendingOrder);
        doubleClickRow(0);
        QVERIFY(detailText().startsWith(QStringLiteral("【章节名称】四、")));
        next->click();
        QVERIFY(detailText().startsWith(QStringLiteral("【章节名称】三、")));
    }

    void blankKeywordAndNothingFound()
    {
        start();
        find(QStringLiteral("判断题_1："));
        QCOMPARE(count(), QStringLiteral("4"));
        // A keyword of spaces runs no search: the previous four rows and the count stay.
        find(QStringLiteral("   "));
        QCOMPARE(count(), QStringLiteral("4"));
        QCOMPARE(rows().rowCount(), 4);
        // An empty result clears the grid and the detail's result count, and shows no dialog.
        find(QStringLiteral("没有这样的题目"));
        QCOMPARE(count(), QStringLiteral("0"));
        QCOMPARE(rows().rowCount(), 0);
        QCOMPARE(detail->resultCount(), 0);
        QVERIFY(DialogTestHook::Shown().isEmpty());
    }
};

// The class is declared in this file, so its moc output is included here.
QH_TEST_MAIN(tst_SearchWindows)
#include "tst_SearchWindows.moc"
