// The upgrade window, driven through its controls on a fresh program folder: the page
// analysis into the grid, the view memo and the go-to menu, clearing, the checked save
// range, where saved rows go and with which chapter, counted failures, and the picture
// import that replaces a picture of the same name.
#include "FormRegistry.h"
#include "ResultPage.h"
#include "SqliteHelper.h"
#include "TestBank.h"
#include "TestMain.h"
#include "ufrmMain.h"
#include "ufrmTestUpgrade.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

namespace {

// Four questions: two with four options, one with a single answer and one with several, and two
// right-or-wrong questions without options. ResultPage turns them into the HTML the window
// analyses.
QList<PageQuestion> page()
{
    return {
        {"101", "驾驶机动车遇到校车停靠时应当怎样？", {"停车等待", "鸣笛通过", "加速超越", "从右侧绕行"}, "A"},
        {"102", "驾驶人在实习期内可以驾驶机动车上高速公路。", {}, "错"},
        {"103", "以下哪些行为会被记12分？", {"饮酒后驾驶", "驾驶与准驾车型不符的车辆", "逆向行驶", "未系安全带"}, "AB"},
        {"104", "车辆通过没有交通信号的铁路道口应当减速或停车观察。", {}, "对"},
    };
}

} // namespace

class tst_TestUpgrade : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBank> bank;
    std::unique_ptr<FormRegistry> forms;
    TfrmTestUpgrade* w = nullptr;

    // extraConfig is appended to the [Roadwise] section. windowAsOpened uses it to give the
    // analysis button a site name.
    void start(const QString& extraConfig = QString())
    {
        forms.reset();
        bank.reset();
        bank = std::make_unique<TestBank>();
        QVERIFY(bank->ok());
        bank->writeConfig(QStringLiteral("[Roadwise]\nWho=MIRO\n") + extraConfig);
        DialogTestHook::Reset();
        forms = std::make_unique<FormRegistry>();
        forms->frmMain()->show();
        auto* admin = forms->frmMain()->findChild<QTreeWidget*>(QStringLiteral("tvAdmin"));
        QTreeWidgetItem* node = admin->findItems(QStringLiteral("增量升级"), Qt::MatchExactly).value(0);
        QVERIFY(node);
        admin->setCurrentItem(node);
        emit admin->itemClicked(node, 0);
        w = forms->frmTestUpgrade();
        QVERIFY(w->isVisible());
    }
    template <class T = QPushButton>
    T* child(const char* name) const
    {
        T* c = w->findChild<T*>(QLatin1String(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    void click(const char* name) { QTest::mouseClick(child(name), Qt::LeftButton); }
    // The btnMsg caption is the status line. It shows the question count after analysis, the save
    // result after a save, and the picture import result.
    QString msg() const { return child("btnMsg")->text(); }
    QTableView* sg() const { return child<QTableView>("sg"); }
    // Pastes the page into the HTML memo and runs the analysis, as the administrator does.
    void analyse(const QString& html)
    {
        child<QPlainTextEdit>("memHtml")->setPlainText(html);
        click("btnAnalysis");
    }
    // Types into a grid cell as the administrator does.
    void type(int row, int col, const QString& text)
    {
        // row is the question's 序号, counted from 1, and model row row-1 holds it. For example,
        // type(2, 8, …) writes the analysis of question 102.
        QVERIFY(sg()->model()->setData(sg()->model()->index(row - 1, col), text));
    }
    // Picks the chapter item, fills the 序号 range and presses that subject's save button.
    void save(bool km4, int item, const QString& begin, const QString& end)
    {
        child<QComboBox>(km4 ? "cbKm4" : "cbKm1")->setCurrentIndex(item);
        child<QLineEdit>(km4 ? "edtBeginKm4" : "edtBeginKm1")->setText(begin);
        child<QLineEdit>(km4 ? "edtEndKm4" : "edtEndKm1")->setText(end);
        click(km4 ? "btnSaveKm4" : "btnSaveKm1");
    }
    static QStringList rows(const QString& sql)
    {
        QStringList out;
        const SqlResultPtr r = OpenQuery(sql);
        for (; !r->Eof(); r->Next()) {
            QStringList fields;
            for (int i = 0; i < r->Columns().size(); ++i)
                fields.append(r->FieldText(i));
            out.append(fields.join("|"));
        }
        return out;
    }
    // Returns the table's row count, or 0 when the query returns no row.
    static int count(const QString& table) { return rows("select count(*) from " + table).value(0).toInt(); }
    void triggerMenu(const char* name) { w->findChild<QAction*>(QLatin1String(name))->trigger(); }

private slots:
    void init() { DialogTestHook::Reset(); }
    void cleanupTestCase() { forms.reset(); }

    // The Km1 list has 7 items and the Km4 list 8, the last of each being a motorcycle item. The
    // grid starts with a single row.
    void windowAsOpened()
    {
        start(QStringLiteral("UpgradeSiteName=测试站\n"));
        QCOMPARE(w->windowTitle(), QStringLiteral("增量升级试题（导入时数据库不能加密）"));
        QVERIFY(w->isMaximized());
        QCOMPARE(child("btnAnalysis")->text(), QStringLiteral("分析HTML（测试站）"));
        QCOMPARE(msg(), QStringLiteral("0"));
        auto* cb1 = child<QComboBox>("cbKm1");
        auto* cb4 = child<QComboBox>("cbKm4");
        QCOMPARE(cb1->count(), 7);
        QCOMPARE(cb4->count(), 8);
        QCOMPARE(cb1->currentIndex(), 0);
        QCOMPARE(cb1->itemText(6), QStringLiteral("七、摩托车科目一专用试题"));
        QCOMPARE(cb4->itemText(7), QStringLiteral("八、摩托车科目四专用试题"));
        QStringList headers;
        for (int c = 0; c < sg()->model()->columnCount(); ++c)
            headers.append(sg()->model()->headerData(c, Qt::Horizontal).toString());
        QCOMPARE(headers, (QStringList{"0序号", "1题号", "2提问", "3选项A", "4选项B", "5选项C", "6选项D", "7答案", "8分析", "9图片名称"}));
        QCOMPARE(sg()->columnWidth(2), 300);
        QCOMPARE(sg()->model()->rowCount(), 1);
    }

    // grid().Cell takes column, then row. For example, Cell(1, 3) is the 题号 of the third question,
    // "103", and Cell(3, 2) is empty because question 102 has no options. Model row 2 is question
    // 3, and the view memo shows it once that row is current.
    void analysisFillsTheGridAndTheViewFollowsTheRow()
    {
        start();
        analyse(ResultPage(page(), QStringLiteral("http://www.example.com/")));
        QCOMPARE(msg(), QStringLiteral("4"));
        QCOMPARE(sg()->model()->rowCount(), 5);
        QCOMPARE(w->grid().Cell(1, 3), QStringLiteral("103"));
        QCOMPARE(w->grid().Cell(4, 3), QStringLiteral("驾驶与准驾车型不符的车辆"));
        QCOMPARE(w->grid().Cell(3, 2), QString());
        sg()->setCurrentIndex(sg()->model()->index(2, 4));
        QCOMPARE(child<QPlainTextEdit>("memView")->toPlainText().split('\n'),
                 (QStringList{"【序号】 3", "【题号】 103", "【提问】 以下哪些行为会被记12分？", "【选项A】 饮酒后驾驶",
                              "【选项B】 驾驶与准驾车型不符的车辆", "【选项C】 逆向行驶", "【选项D】 未系安全带", "【答案】 AB",
                              "【分析】 ", "【图片名称】 "}));

        // A page with nothing to match leaves no data rows in a clean grid.
        click("sButton2");
        QCOMPARE(child<QPlainTextEdit>("memHtml")->toPlainText(), QString());
        QCOMPARE(child<QPlainTextEdit>("memView")->toPlainText(), QString());
        // Clearing empties the memos and cells but keeps the five grid rows. An analysis that
        // finds nothing then shrinks the grid to one row.
        QCOMPARE(w->grid().LastFilledRow(), 0);
        QCOMPARE(sg()->model()->rowCount(), 5);
        analyse(QStringLiteral("<html><body>没有试题</body></html>"));
        QCOMPARE(msg(), QStringLiteral("0"));
        QCOMPARE(sg()->model()->rowCount(), 1);
        QCOMPARE(w->grid().LastFilledRow(), 0);
    }

    void goToMenu()
    {
        start();
        analyse(ResultPage(page(), QStringLiteral("http://www.example.com/")));
        // With four questions, the last line is row 5 and the first is row 1.
        triggerMenu("menuLastLine");
        QCOMPARE(w->currentRow(), 5);
        triggerMenu("menuFirstLine");
        QCOMPARE(w->currentRow(), 1);
        struct Case {
            QVariant answer;
            int row;
        };
        // "0", beyond the last row and not a number leave the row; a cancelled box gives
        // its default, row 1.
        for (const Case& c : {Case{"3", 3}, Case{"0", 3}, Case{"6", 3}, Case{"-1", 3}, Case{"abc", 3}, Case{QVariant(), 1},
                              Case{" 4 ", 4}, Case{"5", 5}}) {
            DialogTestHook::Queue(c.answer);
            triggerMenu("menuNLine");
            QCOMPARE(w->currentRow(), c.row);
        }
        QCOMPARE(DialogTestHook::Shown().value(0), QStringLiteral("input: 输入 1-5 范围的数字："));
        QCOMPARE(DialogTestHook::Shown().size(), 8);
    }

    void saveRangeIsChecked_data()
    {
        QTest::addColumn<QString>("begin");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("caption");
        // An end below the begin shows no message and sets the caption to "保存结束: -1". Every other
        // bad range shows a message and keeps the analysis count "4". No row is saved in any case.
        QTest::newRow("end below begin") << "3" << "2" << "" << "保存结束: -1";
        QTest::newRow("header row") << "0" << "2" << "起始序号不能小于 1！" << "4";
        QTest::newRow("empty rows") << "1" << "5" << "结束序号不能大于 4（表格中最后一道试题的序号）！" << "4";
        QTest::newRow("not a number") << "1" << "二" << "序号范围必须是整数！" << "4";
        QTest::newRow("empty") << "" << "" << "序号范围必须是整数！" << "4";
    }
    void saveRangeIsChecked()
    {
        QFETCH(QString, begin);
        QFETCH(QString, end);
        QFETCH(QString, message);
        QFETCH(QString, caption);
        start();
        analyse(ResultPage(page(), QStringLiteral("http://www.example.com/")));
        const int before = count("tb_km1_chapter1");
        save(false, 0, begin, end);
        QCOMPARE(DialogTestHook::Shown(), message.isEmpty() ? QStringList() : QStringList{"message: " + message});
        QCOMPARE(msg(), caption);
        QCOMPARE(count("tb_km1_chapter1"), before);
    }

    void savedRowsGoToTheChosenTable_data()
    {
        QTest::addColumn<bool>("km4");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("chapter");
        // The combo item picks the table and chapter. For example, item 4 in Km1 gives the 客车
        // table with chapter 5. Both motorcycle items give chapter 1, not their item number.
        QTest::newRow("科目一 chapter 2") << false << 1 << "tb_km1_chapter2" << "2";
        QTest::newRow("客车") << false << 4 << "tb_km1_chapter5_keche" << "5";
        QTest::newRow("科目一 motorcycle") << false << 6 << "tb_km1_chapter7_motuo" << "1";
        QTest::newRow("科目四 chapter 3") << true << 2 << "tb_km4_chapter3" << "3";
        QTest::newRow("科目四 motorcycle") << true << 7 << "tb_km4_chapter8_motuo" << "1";
    }
    void savedRowsGoToTheChosenTable()
    {
        QFETCH(bool, km4);
        QFETCH(int, item);
        QFETCH(QString, table);
        QFETCH(QString, chapter);
        start();
        analyse(ResultPage(page(), QStringLiteral("http://www.example.com/")));
        // Saves rows 2 to 3 after typing an analysis into row 2 and a picture name containing an
        // apostrophe into row 3. The new rows get ids lastId+1 and lastId+2, an empty SpecialID,
        // zero wrong counters and their own table name. The apostrophe is stored as typed. The
        // caption's "3" is the last row saved.
        type(2, 8, QStringLiteral("管理员补写的分析。"));
        type(3, 9, QStringLiteral("o'clock.jpg"));
        const int before = count(table);
        const int lastId = rows("select max(id) from " + table).value(0).toInt();
        save(km4, item, "2", "3");
        QCOMPARE(DialogTestHook::Shown(), QStringList());
        QCOMPARE(msg(), QStringLiteral("保存结束: 3（成功 2 条，失败 0 条）"));
        QCOMPARE(count(table), before + 2);
        QCOMPARE(rows(QStringLiteral("select id, ChapterID, SpecialID, Question, OptionA, OptionD, Answer, Analysis, PicName, "
                                     "isWrong, WrongTimes, TableName from %1 where id > %2 order by id")
                          .arg(table)
                          .arg(lastId)),
                 (QStringList{QStringLiteral("%1|%2||驾驶人在实习期内可以驾驶机动车上高速公路。|||错|管理员补写的分析。||0|0|%3")
                                  .arg(lastId + 1)
                                  .arg(chapter, table),
                              QStringLiteral("%1|%2||以下哪些行为会被记12分？|饮酒后驾驶|未系安全带|AB||o'clock.jpg|0|0|%3")
                                  .arg(lastId + 2)
                                  .arg(chapter, table)}));
    }

    // The trigger refuses only question 104, the one whose answer is '对'. The save goes on past
    // it: one error message is shown, three rows are added and the caption counts 3 successes and
    // 1 failure.
    void refusedRowsAreCounted()
    {
        start();
        OpenDatabaseFile(bank->dataFile())
            ->Exec("create trigger refuse before insert on tb_km1_chapter1 when new.Answer = '对' "
                   "begin select raise(abort, 'refused by test'); end");
        analyse(ResultPage(page(), QStringLiteral("http://www.example.com/")));
        const int before = count("tb_km1_chapter1");
        save(false, 0, "1", "4");
        QCOMPARE(DialogTestHook::Shown().size(), 1);
        QVERIFY(DialogTestHook::Shown()[0].contains("refused by test"));
        QCOMPARE(msg(), QStringLiteral("保存结束: 4（成功 3 条，失败 1 条）"));
        QCOMPARE(count("tb_km1_chapter1"), before + 3);
    }

    // The folder has two pictures at the top and one in a subfolder, which is not read, so the
    // caption counts 2. Over the two imports the table grows by one row only: fx_sign.jpg replaces
    // an existing row, and new1.jpg is added once and then replaced with "new-2".
    void pictureImportReplacesPicturesOfTheSameName()
    {
        start();
        const QString folder = bank->dir() + "newpics/";
        QDir().mkpath(folder + "sub");
        const auto write = [&](const QString& name, const QByteArray& bytes) {
            QFile f(folder + name);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        };
        write("new1.jpg", "new-1");
        write("fx_sign.jpg", "replaced-sign");
        write("sub/skipped.jpg", "no");
        const int before = count("tb_km1_pic");
        child<QLineEdit>("edtPicKm1")->setText(QDir::toNativeSeparators(folder));
        click("btnInportPicKm1");
        QCOMPARE(msg(), QStringLiteral("保存结束！（2 张）"));
        write("new1.jpg", "new-2");
        click("btnInportPicKm1");
        QCOMPARE(count("tb_km1_pic"), before + 1);
        const auto picture = [](const QString& name) {
            const SqlResultPtr r = OpenQuery("select Pic from tb_km1_pic where PicName = '" + name + "'");
            QStringList out;
            for (; !r->Eof(); r->Next())
                out.append(QString::fromLatin1(r->FieldBytes("Pic").value_or("(none)")));
            return out;
        };
        QCOMPARE(picture("new1.jpg"), QStringList{"new-2"});
        QCOMPARE(picture("fx_sign.jpg"), QStringList{"replaced-sign"});
        QCOMPARE(picture("skipped.jpg"), QStringList());
        QCOMPARE(DialogTestHook::Shown(), QStringList());

        // A folder that is not there: nothing saved, the caption keeps "保存中...".
        child<QLineEdit>("edtPicKm4")->setText(bank->dir() + "nowhere");
        click("btnInportPicKm4");
        QCOMPARE(DialogTestHook::Shown(), QStringList{"message: 找不到图片文件夹“" + QDir::toNativeSeparators(bank->dir() + "nowhere") + "”。"});
        QCOMPARE(msg(), QStringLiteral("保存中..."));
        QVERIFY(child("btnInportPicKm4")->isEnabled());
    }
};

QH_TEST_MAIN(tst_TestUpgrade)
#include "tst_TestUpgrade.moc"
