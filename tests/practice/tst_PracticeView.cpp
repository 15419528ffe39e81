// The practice view driven through its real widgets on the fixture bank: laying out a
// list, resuming, stepping, judging each kind of question, the wrong-question
// bookkeeping, the display of a question, the options, the keyboard and the picture; the
// answer log that judging writes and the favourite toggle.
#include "FormRegistry.h"
#include "GlobalHelper.h"
#include "IniHelper.h"
#include "NavigationHelper.h"
#include "PracticeHelper.h"
#include "RecordHelper.h"
#include "SoundHelper.h"
#include "SqliteHelper.h"
#include "TPictureBox.h"
#include "TestBank.h"
#include "TestMain.h"
#include "SkinHelper.h"
#include "ufrmBigPic.h"
#include "TPracticeView.h"
#include "ufrmMain.h"

#include <QCheckBox>
#include <QDateTime>
#include <QComboBox>
#include <QGroupBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include "WidgetHelper.h"
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

namespace {

// Returns the row's flag and wrong count as "isWrong/WrongTimes", for example "1/1", in the same
// form as the helper test uses.
QString bookkeeping(const QString& table, int id)
{
    const SqlResultPtr r = OpenQuery(QStringLiteral("select isWrong, WrongTimes from %1 where id = %2").arg(table).arg(id));
    return r->FieldValue(QStringLiteral("isWrong")) + QLatin1Char('/') + r->FieldValue(QStringLiteral("WrongTimes"));
}
} // namespace

// Every test builds the program anew through start() or StartTestProgram, and cleanup() tears it
// down afterwards.
class tst_PracticeView : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBank> bank;
    // Owns the program's windows. w and p point into it and dangle once it is reset.
    std::unique_ptr<FormRegistry> forms;
    TfrmMain* w = nullptr;
    TPracticeView* p = nullptr; // the practice view in w

    // Looks a widget up by object name anywhere under the main window. A missing name aborts the
    // run with qFatal, so a renamed widget fails loudly instead of returning a null pointer.
    template <typename T>
    T* child(const char* name) const
    {
        T* c = w->findChild<T*>(QLatin1String(name));
        if (!c)
            qFatal("no child %s", name);
        return c;
    }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    QString caption() const { return child<QGroupBox>("gbQuestion")->title(); }
    QString question() const { return child<QLabel>("lblQuestion")->text(); }

    // A fresh program folder with the given settings, and the main window shown.
    void start(const QString& config = QString())
    {
        // The old windows are destroyed before StartTestProgram is handed both owners and the
        // settings text.
        forms.reset();
        StartTestProgram(bank, forms, config);
        w = forms->frmMain();
        p = w->practiceView();
        // A fixed size keeps grid widths and the picture box's room the same from run to run.
        w->resize(1100, 760);
        // Without an exposed window, isVisible() and the geometry checks in the tests would not
        // hold.
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void go(int number)
    {
        // Checks that the view actually moved to the number, so a later failure is not blamed on
        // the wrong question.
        p->SelectPracticeQuestion(number);
        QCOMPARE(p->CurrentNo, number);
    }

private slots:
    void cleanup()
    {
        // forms goes before bank, so the windows are gone before the bank they read.
        forms.reset();
        bank.reset();
    }

    // Every judged answer goes into the answer log with its bank, question and result;
    // multiple-choice letters only once "选好了" judges them; each answer again is logged
    // again. A bank file without the log gains it with the first answer.
    void answersGoIntoTheLog()
    {
        start();
        QVERIFY(!RecordTablesPresent());
        // Fixture question 3 is true/false with answer 对, so 错 is judged wrong.
        go(3); // true/false, answer 对
        button("btnWrong")->click();
        // The first answer does not create the log tables at once; they appear only by the time
        // the rows are read back below.
        QVERIFY(!RecordTablesPresent()); // written behind the learner
        go(31); // single choice, answer A
        button("btnB")->click();
        button("btnA")->click();
        // Each row starts with the bank number and table#id, followed by 0 for a wrong answer or 1
        // for a right one. Question 31 is logged twice, B wrong and then A right, because
        // answering again adds a row.
        QCOMPARE(AnswerLogRows(), (QStringList{QStringLiteral("1 tb_km1_chapter1#3 0 0"), QStringLiteral("1 tb_km1_chapter1#31 0 0"),
                                         QStringLiteral("1 tb_km1_chapter1#31 1 0")}));
        QVERIFY(RecordTablesPresent());
        // AnsweredAt holds seconds since the epoch, so the newest entry lies within a minute of
        // now.
        const qint64 at = OpenQuery(QStringLiteral("select max(AnsweredAt) as t from tb_Record_AnswerLog"))->FieldValue(QStringLiteral("t")).toLongLong();
        QVERIFY(std::abs(at - QDateTime::currentSecsSinceEpoch()) < 60);
        QVERIFY(DialogTestHook::Shown().isEmpty());

        // A second start with CurrentCar=6 switches to the bank behind tb_km4_chapter1. Its log
        // begins empty, and its rows start with 6.
        start(QStringLiteral("[Roadwise]\nCurrentCar=6\n"));
        go(20); // 科目四 chapter 1 id 20: answer ACD
        button("btnA")->click();
        button("btnC")->click();
        // Letter clicks on a multiple-choice question are only a selection and are not logged.
        QVERIFY(AnswerLogRows().isEmpty());
        button("btnD")->click();
        button("sbtnSelectedOK")->click();
        // Judging ACD logs a single right answer; the three earlier clicks left no rows.
        QCOMPARE(AnswerLogRows(), QStringList{QStringLiteral("6 tb_km4_chapter1#20 1 0")});
    }

    // "收藏" (or F) adds the question on screen to the favourites and takes it off again;
    // the button shows the state of each question, read from the file when a practice
    // starts.
    void favoriteToggle()
    {
        start();
        w->activateWindow();
        QPushButton* favorite = button("btnFavorite");
        // The tooltip names F, which the key presses below rely on.
        QVERIFY(favorite->toolTip().contains(QStringLiteral("快捷键：F")));
        QVERIFY(favorite->isVisible() && favorite->isEnabled() && !favorite->isChecked());
        QCOMPARE(favorite->text(), QStringLiteral("☆ 收藏"));
        go(2);
        favorite->click();
        QVERIFY(favorite->isChecked());
        QCOMPARE(favorite->text(), QStringLiteral("★ 已收藏"));
        // The button follows the question on screen, so question 3 starts unchecked after question
        // 2 was added.
        go(3);
        QVERIFY(!favorite->isChecked());
        QTest::keyClick(w, Qt::Key_F);
        QVERIFY(favorite->isChecked());
        // Favourites are stored as QuestionKey(table, id) pairs, so question 2 and question 3 are
        // both present.
        QCOMPARE(LoadFavorites(), (QSet<QString>{QuestionKey(QStringLiteral("tb_km1_chapter1"), QStringLiteral("2")),
                                                 QuestionKey(QStringLiteral("tb_km1_chapter1"), QStringLiteral("3"))}));
        go(2);
        QVERIFY(favorite->isChecked());
        QTest::keyClick(w, Qt::Key_F);
        QVERIFY(!favorite->isChecked());
        QCOMPARE(LoadFavorites(), QSet<QString>{QuestionKey(QStringLiteral("tb_km1_chapter1"), QStringLiteral("3"))});

        // Another practice reads them from the file: question 3 of chapter 1 is question 1 of
        // this list.
        p->StartPractice(QStringLiteral(" select id, TableName from vb_km1_1xiaoche where id >= 3 and ChapterID = 1 order by id "));
        QVERIFY(favorite->isChecked());
        // With no question to show there is nothing to add.
        p->StartPractice(QStringLiteral(" select id, TableName from vb_km1_1xiaoche where id < 0 "));
        // With no questions, the button is disabled rather than just unchecked.
        QVERIFY(!favorite->isEnabled());
        QVERIFY(DialogTestHook::Shown().isEmpty());
    }

    void startLaysOutTheWholeBank()
    {
        start();
        // The fixture bank has 155 questions.
        QCOMPARE(caption(), QStringLiteral("小车（C1、C2、C3）共 155 题［顺序练习］"));
        QCOMPARE(p->QuestionCount, 155);
        auto* grid = child<QTableView>("sgShow");
        // 155 questions in rows of 20 need ceil(155 / 20) = 8 rows.
        QCOMPARE(grid->model()->rowCount(), 8);
        QCOMPARE(grid->model()->columnCount(), 20);
        // Row 3, column 15 holds number 3 * 20 + 15 + 1 = 76. The same column in row 7 would be
        // 156, which is past 155, so that cell is empty.
        QCOMPARE(grid->model()->index(3, 15).data().toString(), QStringLiteral("76"));
        QCOMPARE(grid->model()->index(7, 15).data().toString(), QString()); // past the last question
        QVERIFY(child<QTableView>("sgHide")->isHidden());
        QCOMPARE(p->HiddenCell(1), QStringLiteral("1{1}[]【-1】《tb_km1_chapter1》"));
        // Numbers run on across chapters while ids start again, so number 76 is id 1 of chapter 2.
        QCOMPARE(p->HiddenCell(76), QStringLiteral("76{1}[]【-1】《tb_km1_chapter2》"));
        QCOMPARE(p->CurrentNo, 1);
        QVERIFY(question().startsWith(QStringLiteral("1. tb_km1_chapter1 判断题 1")));
        QVERIFY(button("btnRight")->isVisible() && button("btnWrong")->isVisible());
        QVERIFY(!button("btnA")->isVisible() && !button("sbtnSelectedOK")->isVisible());
        QCOMPARE(child<QGroupBox>("gbAnswerArea")->title(), QStringLiteral("【章节: 一、道路交通安全法律、法规和规章】"));
        QVERIFY(DialogTestHook::Shown().isEmpty()); // nothing saved: no offer
        // Columns fill the grid's width.
        QCOMPARE(grid->columnWidth(0), FittedColumnWidth(grid->width()));
        w->resize(1300, 760);
        QCoreApplication::processEvents();
        QCOMPARE(grid->columnWidth(19), FittedColumnWidth(grid->width()));
    }

    void gridRowsFollowTheListLength()
    {
        start();
        p->StartPractice(QStringLiteral(" select id, TableName from vb_km1_1xiaoche order by ChapterID, id limit 21 "));
        auto* model = child<QTableView>("sgShow")->model();
        // 21 questions need 2 rows. Number 21 opens row 1, and number 22 has no hidden cell.
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("21"));
        QCOMPARE(p->HiddenCell(22), QString());
        p->StartPractice(QStringLiteral(" select id, TableName from vb_km1_1xiaoche where id < 0 "));
        QCOMPARE(p->QuestionCount, 0);
        // An empty list keeps one grid row, as GridRowCount(0) gives.
        QCOMPARE(model->rowCount(), 1);
    }

    void resumeOffer_data()
    {
        QTest::addColumn<QString>("config");
        // A valid answer is queued for the yes/no dialog. A null one means that no dialog may
        // appear.
        QTest::addColumn<QVariant>("answer"); // null: no offer expected
        QTest::addColumn<int>("startNo");
        QTest::addColumn<QString>("savedAfter");
        // Accepting resumes at 45 and keeps 45. Declining starts at 1 and stores 0. A saved 500
        // lies past the 155 questions and is ignored but left as it is. A position saved only for
        // another bank offers nothing.
        QTest::newRow("accept 45") << "[Roadwise]\nLastTestIDcar1=45\nLastTestIDcar2=9\n" << QVariant(true) << 45 << "45";
        QTest::newRow("decline") << "[Roadwise]\nLastTestIDcar1=45\nLastTestIDcar2=9\n" << QVariant(false) << 1 << "0";
        QTest::newRow("beyond the list") << "[Roadwise]\nLastTestIDcar1=500\n" << QVariant() << 1 << "500";
        QTest::newRow("other bank saved") << "[Roadwise]\nLastTestIDcar2=9\n" << QVariant() << 1 << "0";
    }
    void resumeOffer()
    {
        QFETCH(QString, config);
        QFETCH(QVariant, answer);
        QFETCH(int, startNo);
        QFETCH(QString, savedAfter);
        StartTestProgram(bank, forms, config, answer.isValid() ? QVariantList{answer} : QVariantList{});
        w = forms->frmMain();
        p = w->practiceView();
        if (answer.isValid())
            QCOMPARE(DialogTestHook::Shown(),
                     QStringList{QStringLiteral("yesno: 当前题库：小车类（科目一）\n上次进度：顺序练习到第 45 题，是否继续上次的学习？")});
        else
            QVERIFY(DialogTestHook::Shown().isEmpty());
        QCOMPARE(p->CurrentNo, startNo);
        // The grid's current cell must match the start number, for example 45 at row 2, column 4.
        const QModelIndex current = child<QTableView>("sgShow")->currentIndex();
        QCOMPARE(current.row(), CellRow(startNo));
        QCOMPARE(current.column(), CellColumn(startNo));
        // The value is compared as text so that one column serves every row.
        QCOMPARE(QString::number(IniReadInteger(kSection, QStringLiteral("LastTestIDcar1"), 0)), savedAfter);
        if (config.contains(QStringLiteral("car2")))
            QCOMPARE(IniReadInteger(kSection, QStringLiteral("LastTestIDcar2"), 0), 9); // other banks untouched
    }

    void wrongPracticeNeverOffersToResume()
    {
        start(QStringLiteral("[Roadwise]\nLastTestIDcar1=5\n"));
        // Clears whatever the start itself showed, so only dialogs raised by StartPractice are
        // counted.
        DialogTestHook::Reset();
        // The caption is set before StartPractice, so the default whole-bank query offers no
        // resume even though position 5 is saved.
        p->SetPracticeCaption(QStringLiteral("小车［错题练习 - 顺序练习］"));
        p->StartPractice(DefaultPracticeQuery(QuestionBank.listView));
        QVERIFY(DialogTestHook::Shown().isEmpty());
        QCOMPARE(p->CurrentNo, 1);
    }

    void stepping()
    {
        start();
        p->StartPractice(QStringLiteral(" select id, TableName from vb_km1_1xiaoche order by ChapterID, id limit 21 "));
        button("btnPre")->click();
        // Previous on question 1 stays there instead of wrapping.
        QCOMPARE(p->CurrentNo, 1); // no wrap at the start
        go(21);
        button("btnNext")->click();
        QCOMPARE(p->CurrentNo, 1); // wraps at the end
        QVERIFY(question().startsWith(QStringLiteral("1. ")));
        // An empty cell: nothing to read, the display stays; Next goes to question 1.
        go(5);
        const QString shown = question();
        auto* grid = child<QTableView>("sgShow");
        // Row 1, column 7 is number 28, beyond the 21 questions, so the current cell is empty.
        grid->setCurrentIndex(grid->model()->index(1, 7));
        QVERIFY(p->CurrentCell.isEmpty());
        QCOMPARE(question(), shown);
        // Question 5's cell is unchanged, so the click on the empty cell went nowhere.
        button("btnA")->click(); // answering an empty cell records nothing
        QCOMPARE(p->HiddenCell(5), QStringLiteral("5{5}[]【-1】《tb_km1_chapter1》"));
        // Next from an empty cell goes to question 1.
        button("btnNext")->click();
        QCOMPARE(p->CurrentNo, 1);
    }

    void trueFalseWrongAnswer()
    {
        start();
        go(3); // id 3: answer 对
        button("btnWrong")->click();
        // The wrong answer is recorded with result 0, and the row is both put on the wrong list
        // and counted: "1/1".
        QCOMPARE(p->HiddenCell(3), QStringLiteral("3{3}[错]【0】《tb_km1_chapter1》"));
        QCOMPARE(bookkeeping(QStringLiteral("tb_km1_chapter1"), 3), QStringLiteral("1/1"));
        QCOMPARE(p->CurrentNo, 3); // a wrong answer does not move on
        QVERIFY(child<QLabel>("imgWrong")->isVisible() && !child<QLabel>("imgRight")->isVisible());
        QVERIFY(child<QLabel>("lblAnswer")->isVisible());
        QCOMPARE(child<QLabel>("lblAnswer")->text(), QStringLiteral("对"));
        QVERIFY(child<QTextEdit>("memAnalysis")->isVisible());
        QVERIFY(child<QTextEdit>("memAnalysis")->toPlainText().startsWith(QStringLiteral("【试题分析】\n")));
        // With the default options a wrong answer shows the right answer and the analysis, so the
        // button offers to hide them.
        QCOMPARE(button("btnShowAnswer")->text(), QStringLiteral("隐试题分析"));
        // The question is already on the wrong list, so it cannot be added by hand.
        QVERIFY(!button("btnSetWrong")->isEnabled());
        // The whole-bank position is saved when a question is judged.
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("LastTestIDcar1"), 0), 3); // saved before judging
        QCOMPARE(QString::fromLatin1(LastPlayedVoice()), QStringLiteral("Child_Wrong"));
        // Shown again, the recorded answer and its wrong count come back.
        button("btnNext")->click();
        // Leaving and coming back makes the view rebuild the question from its cell and the
        // database.
        button("btnPre")->click();
        QCOMPARE(child<QLabel>("lblUserAnswer")->text(), QStringLiteral("错"));
        QVERIFY(child<QLabel>("imgWrong")->isVisible());
        QVERIFY(!child<QLabel>("lblAnswer")->isVisible()); // Next and Previous hide the answer again
        QCOMPARE(child<QGroupBox>("gbAnswerArea")->title(), QStringLiteral("【章节: 一、道路交通安全法律、法规和规章】   【本题已做错 1 次】"));
    }

    void singleChoiceWrongThenRight()
    {
        start();
        go(31); // id 31: single choice, answer A
        QVERIFY(button("btnA")->isVisible() && !button("btnRight")->isVisible());
        QVERIFY(question().contains(QStringLiteral("\n\nA. 选项A")));
        button("btnB")->click();
        QCOMPARE(bookkeeping(QStringLiteral("tb_km1_chapter1"), 31), QStringLiteral("1/1"));
        button("btnA")->click();
        // The right answer is recorded, but the row keeps "1/1": leaving the wrong list needs
        // AutoSetIsWrongFalse, which is off here.
        QCOMPARE(p->HiddenCell(31), QStringLiteral("31{31}[A]【1】《tb_km1_chapter1》"));
        QCOMPARE(bookkeeping(QStringLiteral("tb_km1_chapter1"), 31), QStringLiteral("1/1")); // stays on the wrong list
        QCOMPARE(p->CurrentNo, 32); // right answer with 答对自转 ticked
        QCOMPARE(QString::fromLatin1(LastPlayedVoice()), QStringLiteral("Child_Right"));
        QCOMPARE(PracticeCellColour(p->HiddenCell(31)), QColor(0, 128, 0));

        // Unticked, a right answer stays on its question; the database is not touched.
        child<QCheckBox>("ckbAutoNext")->click();
        // Unticking the box writes AutoNext=0 to the settings right away.
        QCOMPARE(IniReadString(kSection, QStringLiteral("AutoNext"), QString()), QStringLiteral("0"));
        button("btnB")->click(); // id 32: answer B
        QCOMPARE(p->CurrentNo, 32);
        // A right answer on a question never answered wrong leaves its row untouched.
        QCOMPARE(bookkeeping(QStringLiteral("tb_km1_chapter1"), 32), QStringLiteral("0/0"));
    }

    void multipleChoice()
    {
        start(QStringLiteral("[Roadwise]\nCurrentCar=6\n"));
        go(20); // 科目四 chapter 1 id 20: answer ACD
        QVERIFY(button("sbtnSelectedOK")->isVisible() && button("btnD")->isVisible());
        auto* given = child<QLabel>("lblUserAnswer");
        // Clicks only change the selection shown in lblUserAnswer, sorted as ToggleChoice does: C
        // then A shows AC, and A again removes it.
        button("btnC")->click();
        button("btnA")->click();
        QCOMPARE(given->text(), QStringLiteral("AC"));
        button("btnA")->click();
        QCOMPARE(given->text(), QStringLiteral("C"));
        QCOMPARE(p->HiddenCell(20), QStringLiteral("20{20}[]【-1】《tb_km4_chapter1》")); // nothing recorded yet
        QCOMPARE(bookkeeping(QStringLiteral("tb_km4_chapter1"), 20), QStringLiteral("0/0"));
        button("sbtnSelectedOK")->click();
        // "选好了" judges the selection C against ACD, so the answer is wrong and is counted.
        QCOMPARE(p->HiddenCell(20), QStringLiteral("20{20}[C]【0】《tb_km4_chapter1》"));
        QCOMPARE(bookkeeping(QStringLiteral("tb_km4_chapter1"), 20), QStringLiteral("1/1"));
        // The selection still holds C after judging, so adding D and A gives ACD.
        button("btnD")->click();
        button("btnA")->click();
        QCOMPARE(given->text(), QStringLiteral("ACD"));
        button("sbtnSelectedOK")->click();
        QCOMPARE(p->HiddenCell(20), QStringLiteral("20{20}[ACD]【1】《tb_km4_chapter1》"));

        // "选好了" with nothing chosen judges the empty answer, wrongly.
        go(19);
        // Judging an empty selection records an empty answer with result 0 and counts it.
        button("sbtnSelectedOK")->click();
        QCOMPARE(p->HiddenCell(19), QStringLiteral("19{19}[]【0】《tb_km4_chapter1》"));
        QCOMPARE(bookkeeping(QStringLiteral("tb_km4_chapter1"), 19), QStringLiteral("1/1"));
    }

    void rightAnswersLeaveTheWrongListWhenAsked()
    {
        start();
        // The row starts on the wrong list with two wrong answers.
        QVERIFY(ExecSql(QStringLiteral("update tb_km1_chapter1 set isWrong = 1, WrongTimes = 2 where id = 33")));
        go(33); // answer C
        QVERIFY(!button("btnSetWrong")->isEnabled());
        button("btnC")->click();
        QCOMPARE(bookkeeping(QStringLiteral("tb_km1_chapter1"), 33), QStringLiteral("1/2"));
        p->AutoSetIsWrongFalse = true;
        // go(33) again because the right answer moved on to 34 while 答对自转 is ticked.
        go(33);
        button("btnC")->click();
        // With AutoSetIsWrongFalse, a right answer clears the flag but keeps the count of 2.
        QCOMPARE(bookkeeping(QStringLiteral("tb_km1_chapter1"), 33), QStringLiteral("0/2"));
    }

    void setWrongAndShowAnswer()
    {
        start();
        go(2);
        QVERIFY(button("btnSetWrong")->isEnabled());
        button("btnSetWrong")->click();
        // Adding by hand sets the flag without counting a wrong answer: "1/0".
        QCOMPARE(bookkeeping(QStringLiteral("tb_km1_chapter1"), 2), QStringLiteral("1/0"));
        QVERIFY(!button("btnSetWrong")->isEnabled());
        // Nothing was answered, so the cell stays unanswered.
        QCOMPARE(p->HiddenCell(2), QStringLiteral("2{2}[]【-1】《tb_km1_chapter1》"));

        auto* show = button("btnShowAnswer");
        QCOMPARE(show->text(), QStringLiteral("显试题分析"));
        show->click();
        QVERIFY(child<QLabel>("lblAnswer")->isVisible() && child<QTextEdit>("memAnalysis")->isVisible());
        QCOMPARE(show->text(), QStringLiteral("隐试题分析"));
        show->click();
        QVERIFY(!child<QLabel>("lblAnswer")->isVisible() && !child<QTextEdit>("memAnalysis")->isVisible());
        // Wrong answer with 答错显答 ticked and 答错显分 unticked.
        child<QCheckBox>("ckbAutoAnalysis")->click();
        button("btnRight")->click(); // id 2: answer 错
        QVERIFY(child<QLabel>("lblAnswer")->isVisible());
        QVERIFY(!child<QTextEdit>("memAnalysis")->isVisible());
        QCOMPARE(show->text(), QStringLiteral("显试题分析"));
    }

    void picturesKeepTheirProportions_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("fill");
        QTest::addColumn<QRect>("drawn");
        // In fill mode the picture is scaled to fit while keeping its proportions, and centred.
        // For 100x100 in 320x180 the scale is 180 / 100, which gives 180x180 at x = (320 - 180) /
        // 2 = 70. For 160x90 in 100x200 the scale is 100 / 160, which gives a height of 56 at y =
        // (200 - 56) / 2 = 72.
        QTest::newRow("round lamp in a wide box") << QSize(100, 100) << QSize(320, 180) << true << QRect(70, 0, 180, 180);
        QTest::newRow("16:9 in a tall box") << QSize(160, 90) << QSize(100, 200) << true << QRect(0, 72, 100, 56);
        QTest::newRow("16:9 exactly") << QSize(640, 360) << QSize(320, 180) << true << QRect(0, 0, 320, 180);
        // Without fill, a picture that fits keeps its own size and is centred: (320 - 50) / 2 =
        // 135 and (180 - 40) / 2 = 70. A picture that does not fit is scaled down like a filled
        // one: 1000x500 into 200x200 gives 200x100 at y = 50.
        QTest::newRow("own size fits") << QSize(50, 40) << QSize(320, 180) << false << QRect(135, 70, 50, 40);
        QTest::newRow("own size too big") << QSize(1000, 500) << QSize(200, 200) << false << QRect(0, 50, 200, 100);
        // A null size gives a null rectangle, so nothing is drawn.
        QTest::newRow("no picture") << QSize() << QSize(200, 200) << true << QRect();
    }
    void picturesKeepTheirProportions()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, box);
        QFETCH(bool, fill);
        QFETCH(QRect, drawn);
        QCOMPARE(TPictureBox::PictureRect(picture, box, fill), drawn);
    }

    void pictures()
    {
        start();
        auto* box = child<TPictureBox>("imgTest");
        go(1);
        QVERIFY(!box->hasPicture());
        go(76); // 交通信号 id 1: a JPEG
        QVERIFY(box->hasPicture());
        QVERIFY(box->stretch());
        QCOMPARE(box->currentPixmap().size(), QSize(160, 90));
        go(88); // id 13: an animated GIF, its question the single choice 1
        QVERIFY(box->hasPicture());
        QVERIFY(question().startsWith(QStringLiteral("88. tb_km1_chapter2 单选题 1")));

        // Clicking the picture opens it at its own size, no band below, still animated.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
        auto* big = forms->frmBigPic();
        QVERIFY(big->isVisible());
        QCOMPARE(big->windowTitle(), QStringLiteral("图片原图"));
        QCOMPARE(big->size(), QSize(160, 90));
        QVERIFY(!big->pictureBox()->animationBytes().isEmpty());
        // The picture box covers the whole window, so nothing is left below it.
        QCOMPARE(big->pictureBox()->geometry(), big->rect());
        QTest::mouseClick(big, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!big->isVisible());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
        QVERIFY(big->isVisible());
        QTest::keyClick(big, Qt::Key_Escape);
        QVERIFY(!big->isVisible());
        // A still opens as a still.
        go(76);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
        QVERIFY(big->pictureBox()->animationBytes().isEmpty());
        QVERIFY(big->pictureBox()->hasPicture());
        big->close();

        // A picture row that is gone: no picture, and the rest of the question is still shown.
        QVERIFY(ExecSql(QStringLiteral("update tb_km1_pic set Pic = X'00' where PicName = 'fx_sign.jpg'")));
        // Going to 87 first makes the return to 76 load the picture again from the changed row.
        go(87);
        go(76);
        QVERIFY(!box->hasPicture());
        QVERIFY(question().startsWith(QStringLiteral("76. ")));
        // The answer is still read, so the question remains answerable without its picture.
        QCOMPARE(p->CorrectAnswer, QStringLiteral("对"));
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!big->isVisible()); // nothing to open
    }

    void pictureBoxMovesAndResizes()
    {
        start();
        go(76);
        auto* box = child<TPictureBox>("imgTest");
        const QRect before = box->geometry();
        // Grab the right border and drag: the box widens, its top left stays.
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(before.width() - 2, 50));
        // The move event is built by hand so that it carries the held left button.
        QMouseEvent move(QEvent::MouseMove, QPointF(before.width() + 40, 60), box->mapToGlobal(QPointF(before.width() + 40, 60)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &move);
        QCOMPARE(box->cursor().shape(), Qt::SizeHorCursor);
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(before.width() + 40, 60));
        QCOMPARE(box->geometry().topLeft(), before.topLeft());
        // The width follows the pointer but stops at the main window's right edge.
        QCOMPARE(box->width(), std::min(before.width() + 40, w->width() - box->mapTo(w, QPoint(0, 0)).x()));
        QVERIFY(box->width() > before.width());
        QCOMPARE(box->height(), 60);
        QVERIFY(!forms->frmBigPic()->isVisible()); // a drag is not a click
        // Press in the middle and drag: the box follows the pointer.
        const QRect sized = box->geometry();
        // (30, 30) lies inside the border band, so this press moves the box instead of resizing
        // it.
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(30, 30));
        QMouseEvent drag(QEvent::MouseMove, QPointF(10, 25), box->mapToGlobal(QPointF(10, 25)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(box, &drag);
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(10, 25));
        // The pointer moved by (10 - 30, 25 - 30), so the box moves by (-20, -5) with its size
        // unchanged.
        QCOMPARE(box->geometry(), sized.translated(-20, -5));
    }

    void bigPictureWindowFitsTheScreen()
    {
        start();
        auto* big = forms->frmBigPic();
        const QRect screen = big->screen()->geometry();
        // The picture is 200 pixels wider and 100 taller than the screen.
        QPixmap huge(screen.width() + 200, screen.height() + 100);
        huge.fill(Qt::red);
        big->ShowPicture(huge);
        // The window is limited to the screen's size and placed at the screen's top left corner.
        QCOMPARE(big->size(), screen.size());
        QCOMPARE(big->pos(), QPoint(screen.x(), screen.y()));
        big->close();
    }

    void optionsLoadAndPersist()
    {
        start(QStringLiteral("[Roadwise]\nSound=9\nAutoAnswer=0\nAutoAnalysis=yes\n"));
        // A stored Sound of 9 is out of range, so index 1 is selected.
        QCOMPARE(child<QComboBox>("cbSound")->currentIndex(), 1); // out of range: the default voice
        QCOMPARE(child<QComboBox>("cbFontSize")->currentText(), QStringLiteral("21 px")); // no size saved: the design size
        QCOMPARE(child<QLabel>("lblQuestion")->font().pixelSize(), 21);
        QVERIFY(child<QCheckBox>("ckbAutoNext")->isChecked());
        // AutoAnswer=0 unticks its box, and AutoAnalysis=yes also leaves its box unticked.
        QVERIFY(!child<QCheckBox>("ckbAutoAnswer")->isChecked());
        QVERIFY(!child<QCheckBox>("ckbAutoAnalysis")->isChecked());
        // Item 1 is 3 seconds and item 23 is 25 seconds, so item i from 1 on stands for i + 2
        // seconds; the test below uses item 3 as 5 seconds.
        QCOMPARE(child<QComboBox>("cbAutoNext")->count(), 24);
        QCOMPARE(child<QComboBox>("cbAutoNext")->itemText(1), QStringLiteral("3  秒跳转"));
        QCOMPARE(child<QComboBox>("cbAutoNext")->itemText(23), QStringLiteral("25秒跳转"));

        // Index 15 sets 24 px, and the index, not the pixel size, is what is stored.
        p->cbFontSizeChange(15); // "24 px"
        QCOMPARE(child<QLabel>("lblQuestion")->font().pixelSize(), 24);
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("FontSize"), -1), 15);
        // Index 0 leaves the label at 24 px, while the stored value becomes 0, as checked after
        // the skin change.
        p->cbFontSizeChange(0);
        QCOMPARE(child<QLabel>("lblQuestion")->font().pixelSize(), 24);
        // Another skin keeps the learner's size.
        QVERIFY(ApplySkinByName(QStringLiteral("Wood (internal)")));
        QCoreApplication::processEvents();
        QCOMPARE(child<QLabel>("lblQuestion")->font().pixelSize(), 24);
        // QFontInfo checks the font actually resolved, not just the size requested.
        QCOMPARE(QFontInfo(child<QLabel>("lblQuestion")->font()).pixelSize(), 24);
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("FontSize"), -1), 0);

        child<QComboBox>("cbSound")->setCurrentIndex(2);
        go(1);
        button("btnRight")->click(); // right: 国语
        QCOMPARE(QString::fromLatin1(LastPlayedVoice()), QStringLiteral("Chinese_Right"));
        // Index 0 is stored. With index 0 nothing is played, so the last voice stays
        // Chinese_Right.
        p->cbSoundChange(0);
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("Sound"), -1), 0);
        child<QComboBox>("cbSound")->setCurrentIndex(0);
        go(1);
        button("btnWrong")->click(); // "语音": nothing is played
        QCOMPARE(QString::fromLatin1(LastPlayedVoice()), QStringLiteral("Chinese_Right"));
    }

    void learningModeCountsDown()
    {
        start();
        go(5);
        auto* label = child<QLabel>("lblAutoNext");
        child<QComboBox>("cbAutoNext")->setCurrentIndex(3);
        // Index 3 stands for 5 seconds, so the countdown starts at 5.
        p->cbAutoNextChange(3); // "5  秒跳转"
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QStringLiteral("5"));
        QVERIFY(w->findChild<QTimer*>(QStringLiteral("tmAutoNext"))->isActive());
        QStringList seen;
        for (int i = 0; i < 4; ++i) {
            // The timer slot is called directly, so each call is one second without waiting.
            p->tmAutoNextTimer();
            seen.append(label->text());
        }
        QCOMPARE(seen, (QStringList{"4", "3", "2", "1"}));
        QCOMPARE(p->CurrentNo, 5);
        p->tmAutoNextTimer(); // the fifth second
        // The fifth tick moves on by one question and starts the count at 5 again.
        QCOMPARE(p->CurrentNo, 6);
        QCOMPARE(label->text(), QStringLiteral("5"));
        // Moving on by the timer saves no position, unlike judging an answer.
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("LastTestIDcar1"), 0), 0); // stepping saves nothing
        // Index 0 stops the timer and hides the label.
        p->cbAutoNextChange(0);
        QVERIFY(!label->isVisible());
        QVERIFY(!w->findChild<QTimer*>(QStringLiteral("tmAutoNext"))->isActive());
    }

    void onlyTheWholeBankKeepsItsPosition()
    {
        // Position 100 is saved and the queued true accepts the offer.
        StartTestProgram(bank, forms, QStringLiteral("[Roadwise]\nLastTestIDcar1=100\n"), {true});
        w = forms->frmMain();
        p = w->practiceView();
        QCOMPARE(p->CurrentNo, 100);
        // A chapter list in order keeps no position of its own and leaves the bank's alone.
        p->ShowBankTitle();
        p->StartPractice(QStringLiteral(" select id, TableName from vb_km1_1xiaoche where ChapterID in ( 1 ) order by ChapterID asc, id asc "));
        p->AppendPracticeCaption(QStringLiteral("［章节练习 - 顺序练习］"));
        go(3);
        button("btnWrong")->click();
        // Judging in a chapter list leaves the whole bank's saved 100 alone.
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("LastTestIDcar1"), -1), 100);
        // The whole bank in order offers it again.
        DialogTestHook::Reset();
        // One yes is queued for the offer that the whole-bank practice makes again.
        DialogTestHook::Queue(true);
        p->ShowBankTitle();
        p->AppendPracticeCaption(QStringLiteral("［顺序练习］"));
        p->StartPractice(DefaultPracticeQuery(QuestionBank.listView));
        QCOMPARE(DialogTestHook::Shown().size(), 1);
        QCOMPARE(p->CurrentNo, 100);
    }

    void emptyListLeavesNothingToAnswer()
    {
        start();
        go(2);
        QVERIFY(question().startsWith(QStringLiteral("2. ")));
        p->ShowBankTitle();
        // WrongPracticeQuery over the fresh bank finds nothing, because no row is on the wrong
        // list.
        p->StartPractice(WrongPracticeQuery(QuestionBank.listView, false)); // nothing is on the list
        p->AppendPracticeCaption(QStringLiteral("［错题练习 - 顺序练习］"));
        QCOMPARE(p->QuestionCount, 0);
        QCOMPARE(question(), QStringLiteral("没有符合条件的试题。"));
        for (const char* name : {"btnA", "btnB", "btnC", "btnD", "btnRight", "btnWrong", "sbtnSelectedOK"})
            QVERIFY2(!button(name)->isVisible(), name);
        QVERIFY(!button("btnSetWrong")->isEnabled());
        QVERIFY(!child<TPictureBox>("imgTest")->hasPicture());
        w->activateWindow();
        // The N key, a recorded answer and adding to the wrong list are all tried on the empty
        // list; the row of question 2, shown before, must stay "0/0".
        QTest::keyClick(w, Qt::Key_N);
        p->RecordPracticeAnswer(QStringLiteral("错"));
        p->btnSetWrongClick();
        QCOMPARE(bookkeeping(QStringLiteral("tb_km1_chapter1"), 2), QStringLiteral("0/0"));
    }

    void questionThatCannotBeShownCannotBeAnswered()
    {
        start();
        go(1);
        // The row behind number 2 is deleted after the grid was built, so the grid still lists it.
        QVERIFY(ExecSql(QStringLiteral("delete from tb_km1_chapter1 where id = 2")));
        go(2);
        QCOMPARE(question(), QStringLiteral("题库中找不到这道题。"));
        QVERIFY(!button("btnRight")->isVisible() && !button("btnWrong")->isVisible());
        // A question that could not be shown takes no answer, and no position is saved for it.
        p->RecordPracticeAnswer(QStringLiteral("错"));
        QCOMPARE(p->HiddenCell(2), QStringLiteral("2{2}[]【-1】《tb_km1_chapter1》"));
        QCOMPARE(IniReadInteger(kSection, QStringLiteral("LastTestIDcar1"), 0), 0);
        // A display query that fails: the error is shown, the area cleared.
        go(4);
        // Dropping the chapter view makes the display query for the next question fail.
        QVERIFY(ExecSql(QStringLiteral("drop view ") + QuestionBank.chapterView));
        w->activateWindow();
        DialogTestHook::Reset();
        // The key goes through the event loop, the path that reports the error in one dialog.
        QTest::keyClick(w, Qt::Key_Right); // to question 5, through the event loop
        QCOMPARE(DialogTestHook::Shown().size(), 1);
        QVERIFY(question().isEmpty());
        p->RecordPracticeAnswer(QStringLiteral("对"));
        QCOMPARE(p->HiddenCell(5), QStringLiteral("5{5}[]【-1】《tb_km1_chapter1》"));
    }

    void currentQuestionIsFramed()
    {
        start();
        auto* grid = child<QTableView>("sgShow");
        // Grabs the cell's pixels and tests the middle of its second-to-top pixel row against the
        // frame colour.
        const auto frameAt = [grid](int number) {
            const QRect cell = grid->visualRect(grid->model()->index(CellRow(number), CellColumn(number)));
            const QImage img = grid->viewport()->grab(cell).toImage();
            return QColor(img.pixel(img.width() / 2, 2)) == kCurrentCellFrame;
        };
        go(3);
        QVERIFY(frameAt(3));
        QVERIFY(!frameAt(4));
        // Answering colours the cell red, but the frame still marks it as the current one.
        button("btnWrong")->click(); // red now, still the current one
        QVERIFY(frameAt(3));
        go(4);
        QVERIFY(frameAt(4));
        QVERIFY(!frameAt(3));
    }

    void longQuestionScrolls()
    {
        start();
        // 30 repeats make the question longer than its area at 30 px.
        const QString text = QString(QStringLiteral("机动车在道路上行驶时驾驶人应当注意观察。")).repeated(30);
        QVERIFY(ExecSql(QStringLiteral("update tb_km1_chapter1 set Question = '%1' where id = 33").arg(text)));
        w->resize(1366, 740);
        p->cbFontSizeChange(21); // "30 px"
        go(33);
        QCoreApplication::processEvents();
        auto* label = child<QLabel>("lblQuestion");
        auto* area = child<QScrollArea>("scrQuestion");
        // The label is at least as tall as its text needs at its width, so the text scrolls
        // instead of being cut.
        QVERIFY(label->height() >= label->heightForWidth(label->width())); // nothing cut off
        QVERIFY(area->verticalScrollBar()->maximum() > 0);
        go(34);
        // A new question starts scrolled to the top.
        QCOMPARE(area->verticalScrollBar()->value(), 0);
    }

    void keyboard()
    {
        start();
        w->activateWindow();
        go(1); // true/false, answer 对
        // A letter key does nothing on a true/false question, because it has no choice buttons.
        QTest::keyClick(w, Qt::Key_A); // no choice buttons on a true/false question
        QCOMPARE(p->HiddenCell(1), QStringLiteral("1{1}[]【-1】《tb_km1_chapter1》"));
        // Y answers 对, which is right, and with 答对自转 ticked the view moves to question 2.
        QTest::keyClick(w, Qt::Key_Y);
        QCOMPARE(p->HiddenCell(1), QStringLiteral("1{1}[对]【1】《tb_km1_chapter1》"));
        QCOMPARE(p->CurrentNo, 2);
        QTest::keyClick(w, Qt::Key_Right);
        QCOMPARE(p->CurrentNo, 3);
        QTest::keyClick(w, Qt::Key_Left);
        QCOMPARE(p->CurrentNo, 2);
        // While a text field has the focus, keys type text and answer nothing.
        auto* edit = new QLineEdit(w);
        edit->show();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_N);
        QCOMPARE(p->HiddenCell(2), QStringLiteral("2{2}[]【-1】《tb_km1_chapter1》"));
        delete edit;
        go(33); // single choice, answer C
        // The digit 3 stands for C and answers the single-choice question, rightly.
        QTest::keyClick(w, Qt::Key_3);
        QCOMPARE(p->HiddenCell(33), QStringLiteral("33{33}[C]【1】《tb_km1_chapter1》"));
    }
};

// Supplies main for this test class. The .moc include is needed because a Q_OBJECT class is
// declared in this .cpp file.
QH_TEST_MAIN(tst_PracticeView)
#include "tst_PracticeView.moc"
