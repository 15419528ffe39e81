// The spreadsheet and picture import window, driven through its buttons on a fresh
// program folder: what lands in the staging tables, the counters and closing messages,
// "停止" during "导入全部内容", the empty path, a refused row, a second picture import,
// and what an unreadable workbook or a missing picture stops.
#include "FormRegistry.h"
#include "SqliteHelper.h"
#include "TestBank.h"
#include "TestMain.h"
#include "WorkbookWriter.h"
#include "ufrmMain.h"
#include "ufrmTestImport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Repeats a sentence until the text reaches at least 2000 characters. The sentence contains digits
// and a per cent sign, and the whole text is compared after import.
QString longAnalysis()
{
    QString text;
    while (text.size() < 2000)
        text += QStringLiteral("解析：货车超载超过核定载质量30%的，处200元以上500元以下罚款。");
    return text;
}

// Km1 has four questions naming bend.jpg twice and light.gif once, which gives the expected "2"
// pictures. Km4 has two questions with one picture. A non-empty badQuestion replaces the second
// Km1 question, which a test trigger then refuses.
QList<SheetData> workbook(const QString& badQuestion = QString())
{
    const QVariantList head = {"ChapterID", "SpecialID", "Question", "PicName", "OptionA",
                               "OptionB",   "OptionC",   "OptionD",  "Answer",  "Analysis"};
    return {
        {"Temp_Test_Km1",
         {head,
          {1, "AC", "机动车通过急弯路时最高速度不能超过多少？", "bend.jpg", "20公里", "30公里", "40公里", "50公里", "B", longAnalysis()},
          {2, "BE", badQuestion.isEmpty() ? QVariant("图中信号灯表示可以通行。") : QVariant(badQuestion), "light.gif", QVariant(),
           QVariant(), QVariant(), QVariant(), "错", "黄灯闪烁表示警示。"},
          {3, "AE", "It's a driver's duty.", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), "对", "100%"},
          {1, "BC", "同一图片的第二道题", "bend.jpg", "甲", "乙", "丙", "丁", "A", "见上题"}}},
        {"Temp_Test_Km4",
         {head,
          {5, "BC", "雨天行车应当怎样？", "rain.jpg", "加速", "减速慢行", "鸣笛", "急刹", "B", "路面湿滑。"},
          {6, "AE", "夜间行车可以使用远光灯跟车。", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), "错", QVariant()}}},
    };
}

} // namespace

// Every test calls start, which gives it a new program folder (bank), new windows (forms) and w,
// the import window they open.
class tst_TestImport : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBank> bank;
    std::unique_ptr<FormRegistry> forms;
    TfrmTestImport* w = nullptr;

    // The windows are destroyed before the folder they were opened on. The config points the
    // picture root at "pictures", under which writePicture puts one subfolder per subject.
    void start(TestBank::Encryption encryption = TestBank::Encryption::Encrypted)
    {
        forms.reset();
        // The old folder goes first: it hands the program folder back when it goes.
        bank.reset();
        bank = std::make_unique<TestBank>(encryption);
        QVERIFY(bank->ok());
        bank->writeConfig(QStringLiteral("[Roadwise]\nWho=MIRO\nImportPictureRoot=pictures\n"));
        DialogTestHook::Reset();
        forms = std::make_unique<FormRegistry>();
        forms->frmMain()->show();
        writePicture("Picture_Km1/bend.jpg", "bend-1");
        writePicture("Picture_Km1/light.gif", "light-1");
        writePicture("Picture_Km4/rain.jpg", "rain-1");
        // The window is reached through the administration tree.
        auto* admin = forms->frmMain()->findChild<QTreeWidget*>(QStringLiteral("tvAdmin"));
        // value(0) returns null when no tree item has that text, and the QVERIFY after it catches
        // that case.
        QTreeWidgetItem* node = admin->findItems(QStringLiteral("导入试题"), Qt::MatchExactly).value(0);
        QVERIFY(node);
        admin->setCurrentItem(node);
        emit admin->itemClicked(node, 0);
        w = forms->frmTestImport();
        QVERIFY(w->isVisible());
    }
    // Short ASCII bytes stand in for picture data, so pictures() can show them as text. The same
    // call with new bytes overwrites the file because of Truncate.
    void writePicture(const QString& relative, const QByteArray& bytes) const
    {
        const QString path = bank->dir() + QStringLiteral("pictures/") + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // A test macro cannot return from a helper that returns a pointer, so a missing control ends
    // the whole run with qFatal.
    template <class T = QPushButton>
    T* child(const char* name) const
    {
        T* c = w->findChild<T*>(QLatin1String(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    // A click as the user makes it, through the application object, so an error raised
    // by the handler is shown as the program shows it.
    void click(const char* name) { QTest::mouseClick(child(name), Qt::LeftButton); }
    void setPath(const QString& path) { child<QLineEdit>("edtExcel")->setText(path); }
    // Joins three labels as "a/b/c". They describe the last step that ran; for example, "2/1/1"
    // means two pictures, one written and one failed.
    QString counters() const
    {
        return child<QLabel>("lblTotal")->text() + "/" + child<QLabel>("lblSuccess")->text() + "/"
            + child<QLabel>("lblLess")->text();
    }
    // Joins each result row's fields with '|', so a whole row is compared as one string.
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
    // Lists "name=bytes" in id order. A row whose Pic field yields no bytes shows "(none)".
    static QStringList pictures(const QString& table)
    {
        QStringList out;
        const SqlResultPtr r = OpenQuery("select PicName, Pic from " + table + " order by id");
        for (; !r->Eof(); r->Next())
            out.append(r->FieldValue("PicName") + "=" + QString::fromLatin1(r->FieldBytes("Pic").value_or("(none)")));
        return out;
    }

private slots:
    void init() { DialogTestHook::Reset(); }
    void cleanupTestCase() { forms.reset(); }

    // Checks the window right after it opens. The default workbook path sits under the program
    // folder's Data directory with native separators, and every button, "停止" included, starts
    // enabled.
    void windowAsOpened()
    {
        start();
        QCOMPARE(w->windowTitle(), QStringLiteral("导入试题（关于动画题，用Total Video Converter转换成XVID Avi格式文件是最小的）"));
        QVERIFY(w->isMaximized());
        const QStringList lines = child<QLabel>("lbl1")->text().split('\n');
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[5], QStringLiteral("     eg：货车（tb_km1_chapter6_huoche） 第 9 题。 "));
        QCOMPARE(child<QLineEdit>("edtExcel")->text(), QDir::toNativeSeparators(bank->dir() + "Data/Roadwise_Excel.xls"));
        QCOMPARE(counters(), QStringLiteral("0/0/0"));
        for (const char* b : {"btnImport1", "btnImport4", "btnImportPic1", "btnImportPic4", "btnImportAll", "btnStop", "btnView"})
            QVERIFY(child(b)->isEnabled());
    }

    void importsEverything_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("encrypted");
        QTest::newRow("xls, encrypted bank") << "questions.xls" << true;
        QTest::newRow("xlsx, plain bank") << "questions.xlsx" << false;
    }
    // Covers both workbook formats and both database modes, so the import does not depend on
    // either one.
    void importsEverything()
    {
        QFETCH(QString, file);
        QFETCH(bool, encrypted);
        start(encrypted ? TestBank::Encryption::Encrypted : TestBank::Encryption::Plain);
        QCOMPARE(IsPlainSqliteFile(bank->dataFile()), !encrypted);
        const QString path = bank->dir() + file;
        QVERIFY(file.endsWith(".xls") ? WriteXls(path, workbook()) : WriteXlsx(path, workbook()));
        // The path is given with spaces around it, so the import must trim it.
        setPath("  " + path + " ");
        click("btnImportAll");
        // The messages come in step order: Km1 records, Km1 pictures, Km4 records, Km4 pictures.
        // Km1 has 2 pictures because bend.jpg is named twice.
        QCOMPARE(DialogTestHook::Shown().join(" ¦ "), ((QStringList{"message: 成功导入记录：4", "message: 成功导入图片数量:2",
                                                       "message: 成功导入记录：2", "message: 成功导入图片数量:1"})).join(" ¦ "));
        // These are the Km4 picture step's counters: one picture, one written, none failed.
        QCOMPARE(counters(), QStringLiteral("1/1/0"));
        // isWrong and WrongTimes start at 0, and option cells with no value are stored as empty.
        QCOMPARE(rows("select ChapterID, SpecialID, Question, PicName, OptionA, OptionD, Answer, isWrong, WrongTimes "
                      "from Temp_Test_Km1 order by rowid"),
                 (QStringList{"1|AC|机动车通过急弯路时最高速度不能超过多少？|bend.jpg|20公里|50公里|B|0|0",
                              "2|BE|图中信号灯表示可以通行。|light.gif|||错|0|0", "3|AE|It's a driver's duty.||||对|0|0",
                              "1|BC|同一图片的第二道题|bend.jpg|甲|丁|A|0|0"}));
        // Whole texts: the long explanation and the per cent sign arrive as written.
        QCOMPARE(rows("select Analysis from Temp_Test_Km1 order by rowid"),
                 (QStringList{longAnalysis(), "黄灯闪烁表示警示。", "100%", "见上题"}));
        // ChapterID is stored with integer type, not as the text read from the sheet.
        QCOMPARE(rows("select typeof(ChapterID) from Temp_Test_Km1 limit 1"), QStringList{"integer"});
        QCOMPARE(rows("select count(*) from Temp_Test_Km4"), QStringList{"2"});
        // One picture row per name, none for a question without a picture.
        QCOMPARE(pictures("tb_Pic_Km1"), (QStringList{"bend.jpg=bend-1", "light.gif=light-1"}));
        QCOMPARE(pictures("tb_Pic_Km4"), QStringList{"rain.jpg=rain-1"});
    }

    // Two picture imports for Km1. Before the second one, bend.jpg gets new bytes and light.gif is
    // renamed in upper case. Afterwards the table still has two rows, and bend.jpg carries the new
    // bytes. light.gif keeps the name as written in the sheet. Km4 pictures stay empty because
    // only Km1 steps ran.
    void secondPictureImportReplacesThePictures()
    {
        start();
        QVERIFY(WriteXls(bank->dir() + "q.xls", workbook()));
        setPath(bank->dir() + "q.xls");
        click("btnImport1");
        click("btnImportPic1");
        writePicture("Picture_Km1/bend.jpg", "bend-2");
        // A picture file named in other letter case is found, as on the system the
        // spreadsheets come from.
        QFile::rename(bank->dir() + "pictures/Picture_Km1/light.gif", bank->dir() + "pictures/Picture_Km1/LIGHT.GIF");
        click("btnImportPic1");
        QCOMPARE(DialogTestHook::Shown().join(" ¦ "), ((QStringList{"message: 成功导入记录：4", "message: 成功导入图片数量:2",
                                                       "message: 成功导入图片数量:2"})).join(" ¦ "));
        QCOMPARE(pictures("tb_Pic_Km1"), (QStringList{"bend.jpg=bend-2", "light.gif=light-1"}));
        QCOMPARE(pictures("tb_Pic_Km4"), QStringList());
    }

    // The zero-delay timer fires while the first step is handling events, so the checks inside it
    // see the window in the middle of an import.
    void stopEndsOnlyTheRunningStep()
    {
        start();
        QVERIFY(WriteXlsx(bank->dir() + "q.xlsx", workbook()));
        setPath(bank->dir() + "q.xlsx");
        bool buttonsOff = false;
        // While the first step takes events: the import buttons are off, a second import
        // cannot start, and "停止" is pressed.
        QTimer::singleShot(0, w, [&] {
            buttonsOff = !child("btnImport1")->isEnabled() && !child("btnImportAll")->isEnabled()
                && !child("btnImportPic4")->isEnabled() && child("btnStop")->isEnabled();
            // The direct call bypasses the disabled button, so the handler itself must refuse a
            // second start. Only four messages follow.
            w->btnImport4Click();
            click("btnStop");
        });
        click("btnImportAll");
        // buttonsOff is set inside the timer and read only after the whole chain has returned.
        QVERIFY(buttonsOff);
        // Only the running Km1 record step is ended and reports 0. Its picture step then finds no
        // Km1 rows, and Km4 runs in full with 2 records and 1 picture.
        QCOMPARE(DialogTestHook::Shown().join(" ¦ "), ((QStringList{"message: 成功导入记录：0", "message: 成功导入图片数量:0",
                                                       "message: 成功导入记录：2", "message: 成功导入图片数量:1"})).join(" ¦ "));
        QCOMPARE(rows("select count(*) from Temp_Test_Km1"), QStringList{"0"});
        QCOMPARE(rows("select count(*) from Temp_Test_Km4"), QStringList{"2"});
        QCOMPARE(pictures("tb_Pic_Km4"), QStringList{"rain.jpg=rain-1"});
        QVERIFY(child("btnImport1")->isEnabled());
    }

    // An empty path stops each record step with a message, but the chain goes on, so each picture
    // step still runs and reports 0.
    void emptyPath()
    {
        start();
        // Cancelling the file dialog before any choice empties the box.
        click("btnView");
        QCOMPARE(child<QLineEdit>("edtExcel")->text(), QString());
        click("btnImportAll");
        QCOMPARE(DialogTestHook::Shown().join(" ¦ "), ((QStringList{"openfile: 选择Excel", "message: 请正确选择Excel路径！", "message: 成功导入图片数量:0",
                              "message: 请正确选择Excel路径！", "message: 成功导入图片数量:0"})).join(" ¦ "));
        // A confirmed choice stays when the next dialog is cancelled.
        DialogTestHook::Queue(QStringLiteral("/data/题库.xlsx"));
        click("btnView");
        click("btnView");
        QCOMPARE(child<QLineEdit>("edtExcel")->text(), QStringLiteral("/data/题库.xlsx"));
    }

    // The trigger aborts only the insert whose Question is '拒收', which is the second Km1 row. The
    // error is shown, and the other three rows still go in.
    void refusedRowIsCountedAndTheRestGoIn()
    {
        start();
        OpenDatabaseFile(bank->dataFile())
            ->Exec("create trigger refuse before insert on Temp_Test_Km1 when new.Question = '拒收' "
                   "begin select raise(abort, 'refused by test'); end");
        QVERIFY(WriteXls(bank->dir() + "q.xls", workbook(QStringLiteral("拒收"))));
        setPath(bank->dir() + "q.xls");
        click("btnImport1");
        // Only the Km1 record step runs, so there are just the error and the summary, and the
        // counters read total 4, in 3, failed 1.
        QCOMPARE(DialogTestHook::Shown().size(), 2);
        QVERIFY(DialogTestHook::Shown()[0].startsWith("message: Error executing SQL statement"));
        QVERIFY(DialogTestHook::Shown()[0].contains("refused by test"));
        QCOMPARE(DialogTestHook::Shown()[1], QStringLiteral("message: 成功导入记录：3，失败：1"));
        QCOMPARE(counters(), QStringLiteral("4/3/1"));
        QCOMPARE(rows("select Question from Temp_Test_Km1 order by rowid"),
                 (QStringList{"机动车通过急弯路时最高速度不能超过多少？", "It's a driver's duty.", "同一图片的第二道题"}));
    }

    // Tab-separated text under an .xls name. The first step's message ends the whole chain: no
    // picture rows appear, and the button is enabled again.
    void unreadableWorkbookStopsTheChain()
    {
        start();
        QFile text(bank->dir() + "notes.xls");
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("ChapterID\tQuestion\n");
        text.close();
        setPath(text.fileName());
        click("btnImportAll");
        QCOMPARE(DialogTestHook::Shown().join(" ¦ "), (QStringList{"message: 无法读取Excel文件“notes.xls”：它不是Excel工作簿（.xls 或 .xlsx）。"}).join(" ¦ "));
        QCOMPARE(rows("select count(*) from tb_Pic_Km1"), QStringList{"0"});
        QVERIFY(child("btnImportAll")->isEnabled());

        // A sheet without the subject's name: nothing of it is inserted.
        QVERIFY(WriteXlsx(bank->dir() + "km4only.xlsx", workbook().mid(1)));
        setPath(bank->dir() + "km4only.xlsx");
        // Clears the earlier message so only this step's message is compared.
        DialogTestHook::Reset();
        click("btnImport1");
        QCOMPARE(DialogTestHook::Shown().join(" ¦ "), (QStringList{"message: Excel文件“km4only.xlsx”中没有工作表“Temp_Test_Km1”。"}).join(" ¦ "));
        QCOMPARE(rows("select count(*) from Temp_Test_Km1"), QStringList{"0"});
    }

    // light.gif is removed before a full import. The picture step stops at that file, with one
    // picture written and one failed, giving the "2/1/1" counters. Its row has no bytes, and Km4
    // never runs, so Temp_Test_Km4 stays empty.
    void missingPictureEndsThePictureStep()
    {
        start();
        QVERIFY(QFile::remove(bank->dir() + "pictures/Picture_Km1/light.gif"));
        QVERIFY(WriteXls(bank->dir() + "q.xls", workbook()));
        setPath(bank->dir() + "q.xls");
        click("btnImportAll");
        const QString missing = QDir::toNativeSeparators(bank->dir() + "pictures/Picture_Km1/light.gif");
        QCOMPARE(DialogTestHook::Shown().join(" ¦ "), ((QStringList{"message: 成功导入记录：4", "message: 无法打开图片文件“" + missing + "”。"})).join(" ¦ "));
        // The picture before it stays written; the later steps did not run.
        QCOMPARE(pictures("tb_Pic_Km1"), (QStringList{"bend.jpg=bend-1", "light.gif=(none)"}));
        QCOMPARE(counters(), QStringLiteral("2/1/1"));
        QCOMPARE(rows("select count(*) from Temp_Test_Km4"), QStringList{"0"});
    }
};

QH_TEST_MAIN(tst_TestImport)
#include "tst_TestImport.moc"
