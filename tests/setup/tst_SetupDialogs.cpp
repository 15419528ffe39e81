// The chapter, special and wrong-question dialogs of both subjects on the fixture bank:
// which boxes they show and how they label them, the practice lists they start, the bank
// switch of their radio group, the tables the clearing buttons touch, and the learner's
// progress beside each chapter.
#include "FormRegistry.h"
#include "GlobalHelper.h"
#include "NavigationHelper.h"
#include "RecordHelper.h"
#include "SqliteHelper.h"
#include "TestBank.h"
#include "TestMain.h"
#include "WidgetHelper.h"
#include "ufrmKm1Chapter.h"
#include "ufrmKm1Special.h"
#include "ufrmKm1Wrong.h"
#include "ufrmKm4Chapter.h"
#include "ufrmKm4Special.h"
#include "ufrmKm4Wrong.h"
#include "TPracticeView.h"
#include "ufrmMain.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Runs the query and reads its column aliased n as a number, so every query passed here names its
// single result n, whether a count(*) or a plain column such as isWrong.
int count(const QString& sql)
{
    return OpenQuery(sql)->FieldValue(QStringLiteral("n")).toInt();
}
} // namespace

// Each test starts the whole program on a fresh fixture bank with start. The dialogs and the main
// window come from forms. Changes to CarType and QuestionBank are global, so a dialog's bank
// switch is seen by the main window and by the count helper's queries.
class tst_SetupDialogs : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBank> bank;
    // Filled by StartTestProgram; it owns the main window and every dialog that the tests fetch.
    std::unique_ptr<FormRegistry> forms;
    // Borrowed from forms and set again by each start; it must not be used after cleanup has
    // released forms.
    TfrmMain* w = nullptr;
    TPracticeView* p = nullptr; // the practice view in w

    // Passes an ini text whose CurrentCar picks the bank that the program opens on, e.g. 4 for the
    // motorcycle bank of subject one or 7 for that of subject four. w and p are taken again from
    // the new forms.
    void start(int car)
    {
        StartTestProgram(bank, forms, QStringLiteral("[Roadwise]\nCurrentCar=%1\n").arg(car));
        w = forms->frmMain();
        p = w->practiceView();
    }
    // Opens a dialog the way the function tree does, without blocking the test.
    static void open(TfrmSetupBase* dialog)
    {
        // FormShow comes first, so the boxes, labels and progress are filled for the current bank
        // before the window appears.
        dialog->FormShow();
        dialog->show();
    }
    // findChild returns nullptr when no child has that name, so callers pass only object names the
    // dialog has.
    static QCheckBox* box(QWidget* dialog, const QString& name) { return dialog->findChild<QCheckBox*>(name); }
    // Clicks the radio button instead of setting it, so the same handlers as a user's click run.
    // For subject one, indexes 1, 2 and 3 give CarType 2, 3 and 4; for subject four, 0 and 1 give
    // 6 and 7.
    static void pickBank(TfrmSetupBase* dialog, int index) { dialog->bankGroup()->item(index)->click(); }
    // The practice caption lives in the title of the main window's gbQuestion group box, which
    // shows the last practice started.
    QString caption() const { return w->findChild<QGroupBox*>(QStringLiteral("gbQuestion"))->title(); }

private slots:
    // The forms go first, while the bank they were started on still exists.
    void cleanup()
    {
        forms.reset();
        bank.reset();
    }

    void queries()
    {
        // The chapter IDs come out sorted whatever order they are given in ({3, 1} gives "1,3"),
        // and the false flag keeps chapter then id order.
        QCOMPARE(ChapterPracticeQuery(QStringLiteral("v"), {3, 1}, false),
                 QStringLiteral(" select id, TableName \r\n from v\r\n where ChapterID in ( 1,3 ) \r\n order by ChapterID asc, id asc "));
        // Each letter becomes its own like clause joined by or, and true swaps the order for
        // random().
        QCOMPARE(SpecialPracticeQuery(QStringLiteral("v"), {QStringLiteral("A"), QStringLiteral("C")}, true),
                 QStringLiteral(" select id, TableName \r\n from v\r\n where  SpecialID like '%A%' escape '\\' or SpecialID like '%C%' escape '\\' \r\n order by random() "));
        // A caption's first character is pasted as text, quoted.
        QVERIFY(SpecialPracticeQuery(QStringLiteral("v"), {QStringLiteral("'")}, false).contains(QStringLiteral("like '%''%'")));
        // The underscore is a like wildcard, so it is escaped with a backslash to match only a
        // literal underscore.
        QVERIFY(SpecialPracticeQuery(QStringLiteral("v"), {QStringLiteral("_")}, false).contains(QStringLiteral("like '%\\_%' escape '\\'")));
        // With no letters there is no where clause at all, which means the whole view.
        QCOMPARE(SpecialPracticeQuery(QStringLiteral("v"), {}, false),
                 QStringLiteral(" select id, TableName \r\n from v\r\n order by ChapterID asc, id asc "));
        // The most often wrong questions come first.
        QCOMPARE(WrongPracticeQuery(QStringLiteral("v"), false),
                 QStringLiteral(" select id, TableName \r\n from v\r\n where isWrong = 1 \r\n order by WrongTimes desc "));
    }

    void chapterBoxesFollowTheBank()
    {
        start(4);
        auto* dlg = forms->frmKm1Chapter();
        open(dlg);
        QCOMPARE(dlg->windowTitle(), QStringLiteral("【科目一】章节练习"));
        // CurrentCar 4 is the motorcycle bank, whose radio is index 3, and only its single
        // 125-question chapter is shown.
        QVERIFY(dlg->bankGroup()->item(3)->isChecked());
        QCOMPARE(box(dlg, "chkChapter1")->text(), QStringLiteral("一、摩托车驾驶人理论知识（125题）"));
        for (int c = 2; c <= 6; ++c)
            QVERIFY(box(dlg, QStringLiteral("chkChapter%1").arg(c))->isHidden());

        pickBank(dlg, 1); // 客车
        QCOMPARE(CarType, 2);
        QCOMPARE(QuestionBank.listView, QStringLiteral("vb_km1_2keche"));
        QVERIFY(!box(dlg, "chkChapter5")->isHidden());
        QCOMPARE(box(dlg, "chkChapter5")->text(), QStringLiteral("五、客车专用试题（8题）"));
        box(dlg, "chkChapter5")->setChecked(true);
        // Chapter 5 is specific to 客车 and chapter 6 to 货车. The switch also clears a tick left on a
        // box that is now hidden.
        pickBank(dlg, 2); // 货车: chapter 5 goes, 6 comes, ticks are cleared
        QCOMPARE(CarType, 3);
        QVERIFY(box(dlg, "chkChapter5")->isHidden());
        QVERIFY(!box(dlg, "chkChapter6")->isHidden());
        QVERIFY(!box(dlg, "chkChapter5")->isChecked());
        QCOMPARE(box(dlg, "chkChapter2")->text(), QStringLiteral("二、交通信号（30题）"));
        dlg->close(); // closing starts nothing, the bank stays switched
        QCOMPARE(CarType, 3);
        // No new practice began, so the main window still shows the motorcycle practice from the
        // program's start.
        QVERIFY(caption().startsWith(QStringLiteral("摩托车科目一专用试题")));
    }

    void chapterPractice()
    {
        start(1);
        auto* dlg = forms->frmKm1Chapter();
        open(dlg);
        box(dlg, "chkChapter3")->setChecked(true);
        // The boxes are ticked out of order; the list still runs chapter 1 then chapter 3, 75 + 30
        // = 105 questions.
        box(dlg, "chkChapter1")->setChecked(true);
        dlg->findChild<QPushButton*>(QStringLiteral("sbtnOrder"))->click();
        QVERIFY(!dlg->isVisible());
        QCOMPARE(caption(), QStringLiteral("小车（C1、C2、C3）共 155 题［章节练习 - 顺序练习］"));
        QCOMPARE(p->QuestionCount, 105);
        // Row 75 is the last question of chapter 1 (id 75), and row 76 begins chapter 3 at id 1.
        QCOMPARE(p->HiddenCell(75), QStringLiteral("75{75}[]【-1】《tb_km1_chapter1》"));
        QCOMPARE(p->HiddenCell(76), QStringLiteral("76{1}[]【-1】《tb_km1_chapter3》"));

        // Nothing ticked: the dialog asks for a chapter and the practice on screen stays.
        open(dlg);
        dlg->findChild<QPushButton*>(QStringLiteral("sbtnRandom"))->click();
        // The hook records the message instead of showing it. The click returns with the dialog
        // still open.
        QCOMPARE(DialogTestHook::Shown(), QStringList{QStringLiteral("message: 请至少选择一个章节。")});
        QVERIFY(dlg->isVisible());
        QCOMPARE(p->QuestionCount, 105);
        QCOMPARE(caption(), QStringLiteral("小车（C1、C2、C3）共 155 题［章节练习 - 顺序练习］"));
        dlg->close();
    }

    // Beside each chapter box its progress from the answer log: questions answered of the
    // chapter's and the share of answers right. A question counts in every bank that has
    // it; the boxes' captions stay as they were.
    void chapterProgressBesideTheBoxes()
    {
        start(1);
        const QString ch1 = QStringLiteral("tb_km1_chapter1");
        LogAnswer(1, ch1, QStringLiteral("1"), true, AnswerPlace::Practice);
        LogAnswer(1, ch1, QStringLiteral("2"), false, AnswerPlace::Practice);
        LogAnswer(1, ch1, QStringLiteral("2"), true, AnswerPlace::Exam);
        LogAnswer(1, QStringLiteral("tb_km1_chapter3"), QStringLiteral("4"), false, AnswerPlace::Exam);
        auto* dlg = forms->frmKm1Chapter();
        open(dlg);
        const auto progress = [dlg](int chapter) { return dlg->findChild<QLabel*>(QStringLiteral("lblProgress%1").arg(chapter)); };
        // Questions 1 and 2 were answered, so 2/75. There were 3 answers, 2 of them right, and 2/3
        // rounds to 67%. The answer given in an exam counts as well.
        QCOMPARE(progress(1)->text(), QStringLiteral("已做 2/75 题，正确率 67%"));
        // With no answers the rate is left out rather than shown as 0%.
        QCOMPARE(progress(2)->text(), QStringLiteral("已做 0/30 题"));
        QCOMPARE(progress(3)->text(), QStringLiteral("已做 1/30 题，正确率 0%"));
        QCOMPARE(progress(4)->text(), QStringLiteral("已做 0/20 题"));
        QVERIFY(progress(5)->isHidden() && progress(6)->isHidden());
        QCOMPARE(box(dlg, "chkChapter1")->text(), QStringLiteral("一、道路交通安全法律、法规和规章（75题）"));

        pickBank(dlg, 3); // motorcycle: chapter 1 draws on the same table and one of its own
        // The motorcycle chapter has 125 questions, and the two answered in tb_km1_chapter1 count
        // there too.
        QCOMPARE(progress(1)->text(), QStringLiteral("已做 2/125 题，正确率 67%"));
        QVERIFY(progress(2)->isHidden());
        dlg->close();

        auto* km4 = forms->frmKm4Chapter();
        // The bank is set directly instead of through a radio, before the dialog for subject four
        // is opened.
        CarType = 6;
        SelectQuestionBank(4);
        open(km4);
        QCOMPARE(km4->findChild<QLabel*>(QStringLiteral("lblProgress7"))->text(), QStringLiteral("已做 0/6 题"));
        km4->close();
    }

    void km4ChapterForTheMotorcycleBank()
    {
        start(7);
        auto* dlg = forms->frmKm4Chapter();
        open(dlg);
        // CurrentCar 7 checks the second radio, and only chapter 1 is offered.
        QVERIFY(dlg->bankGroup()->item(1)->isChecked());
        QVERIFY(!box(dlg, "chkChapter1")->isHidden());
        for (int c = 2; c <= 7; ++c)
            QVERIFY(box(dlg, QStringLiteral("chkChapter%1").arg(c))->isHidden());
        box(dlg, "chkChapter1")->setChecked(true);
        dlg->findChild<QPushButton*>(QStringLiteral("sbtnOrder"))->click();
        QCOMPARE(p->QuestionCount, 61);
        pickBank(dlg, 0);
        QCOMPARE(CarType, 6);
        // Bank 6 brings back the chapters that bank 7 hides, chapter 7 among them.
        QVERIFY(!box(dlg, "chkChapter7")->isHidden());
    }

    void specialPractice()
    {
        start(1);
        auto* dlg = forms->frmKm1Special();
        open(dlg);
        QCOMPARE(dlg->windowTitle(), QStringLiteral("【科目一】专项练习"));
        // The expected counts come from the fixture with the same like pattern, so they hold
        // whatever the fixture contains.
        const int a = count(QStringLiteral("select count(*) as n from vb_km1_1xiaoche where SpecialID like '%A%'"));
        const int b = count(QStringLiteral("select count(*) as n from vb_km1_1xiaoche where SpecialID like '%B%'"));
        const int c = count(QStringLiteral("select count(*) as n from vb_km1_1xiaoche where SpecialID like '%C%'"));
        QCOMPARE(box(dlg, "cbSpecialA")->text(), QStringLiteral("A.文字题（%1题）").arg(a));
        QCOMPARE(box(dlg, "cbSpecialR")->text(), QStringLiteral("R.灯光题（0题）"));
        // R matches no question in this bank, so its label shows 0 and it cannot be ticked.
        QVERIFY(!box(dlg, "cbSpecialR")->isEnabled()); // no question: cannot be ticked
        QVERIFY(box(dlg, "cbSpecialA")->isEnabled());
        QCOMPARE(box(dlg, "cbSpecialH")->toolTip(), QStringLiteral("注意：根据“当前操作”的选择来显示的"));
        box(dlg, "cbSpecialB")->setChecked(true);
        box(dlg, "cbSpecialC")->setChecked(true);
        dlg->findChild<QPushButton*>(QStringLiteral("sbtnOrder"))->click();
        // Every question with B or C, each once: the picture questions overlap the single choices.
        const int both = count(QStringLiteral("select count(*) as n from vb_km1_1xiaoche where SpecialID like '%B%' and SpecialID like '%C%'"));
        // Inclusion and exclusion: with b = 10, c = 20 and both = 5, the list holds 25 questions,
        // not 30.
        QCOMPARE(p->QuestionCount, b + c - both);
        QCOMPARE(caption(), QStringLiteral("小车（C1、C2、C3）共 155 题［专项练习 - 顺序练习］"));

        // The letter filtered on is the first character of the box's caption.
        open(dlg);
        // Box E now reads "D.", so its practice filters on D.
        box(dlg, "cbSpecialE")->setText(QStringLiteral("D.改过的标题"));
        box(dlg, "cbSpecialE")->setChecked(true);
        dlg->findChild<QPushButton*>(QStringLiteral("sbtnOrder"))->click();
        QCOMPARE(p->QuestionCount, count(QStringLiteral("select count(*) as n from vb_km1_1xiaoche where SpecialID like '%D%'")));

        // Nothing ticked: the whole bank.
        open(dlg);
        QVERIFY(!box(dlg, "cbSpecialB")->isChecked());
        dlg->findChild<QPushButton*>(QStringLiteral("sbtnRandom"))->click();
        QCOMPARE(p->QuestionCount, 155);
    }

    void km4SpecialRelabelsOnBankChange()
    {
        start(6);
        auto* dlg = forms->frmKm4Special();
        open(dlg);
        const int d6 = count(QStringLiteral("select count(*) as n from vb_km4 where SpecialID like '%D%'"));
        // The label counts the questions of bank 6's own view.
        QCOMPARE(box(dlg, "cbSpecialD")->text(), QStringLiteral("D.多选题（%1题）").arg(d6));
        box(dlg, "cbSpecialD")->setChecked(true);
        pickBank(dlg, 1);
        const int d7 = count(QStringLiteral("select count(*) as n from vb_km4_4motuo where SpecialID like '%D%'"));
        QCOMPARE(box(dlg, "cbSpecialD")->text(), QStringLiteral("D.多选题（%1题）").arg(d7));
        // After the switch the label counts bank 7's view, the tick is cleared, and the box is
        // enabled only if that count is above zero.
        QVERIFY(!box(dlg, "cbSpecialD")->isChecked());
        QCOMPARE(box(dlg, "cbSpecialD")->isEnabled(), d7 > 0);
    }

    void wrongPracticeOrderAndRemoval()
    {
        start(1);
        // Two questions are made wrong with different WrongTimes, 2 and 5, so the order of the
        // list can be checked.
        QVERIFY(ExecSql(QStringLiteral("update tb_km1_chapter2 set isWrong = 1, WrongTimes = 2 where id = 13")));
        QVERIFY(ExecSql(QStringLiteral("update tb_km1_chapter3 set isWrong = 1, WrongTimes = 5 where id = 14")));
        auto* dlg = forms->frmKm1Wrong();
        open(dlg);
        QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("lblMsg"))->text(), QStringLiteral("当前题库错题数量有：2 题"));
        // Saved sequential progress is never offered for the wrong list.
        p->SetPracticeCaption(QStringLiteral("x［顺序练习］"));
        box(dlg, "cbAutoSetIsWrongFalse")->setChecked(true);
        dlg->findChild<QPushButton*>(QStringLiteral("sbtnOrder"))->click();
        QCOMPARE(caption(), QStringLiteral("小车（C1、C2、C3）共 155 题［错题练习 - 顺序练习］"));
        QCOMPARE(p->QuestionCount, 2);
        // Id 14, wrong 5 times, comes before id 13, wrong 2 times.
        QCOMPARE(p->HiddenCell(1), QStringLiteral("1{14}[]【-1】《tb_km1_chapter3》")); // five wrong answers first
        // The practice starts at the first question even though the caption held sequential
        // progress.
        QCOMPARE(p->CurrentNo, 1);
        QVERIFY(p->AutoSetIsWrongFalse);
        // Any other practice switches it off; a wrong-question start follows the box again.
        p->StartPractice(QString());
        QVERIFY(!p->AutoSetIsWrongFalse);
        open(dlg);
        box(dlg, "cbAutoSetIsWrongFalse")->setChecked(false);
        dlg->findChild<QPushButton*>(QStringLiteral("sbtnRandom"))->click();
        QVERIFY(!p->AutoSetIsWrongFalse);
        open(dlg);
        box(dlg, "cbAutoSetIsWrongFalse")->setChecked(true);
        dlg->findChild<QPushButton*>(QStringLiteral("sbtnOrder"))->click();
        QVERIFY(p->AutoSetIsWrongFalse);
        // A right answer takes it off the list; the count at the next opening is one lower.
        const QString right = OpenQuery(QStringLiteral("select Answer from tb_km1_chapter3 where id = 14"))->FieldValue(QStringLiteral("Answer"));
        // Answering with the stored Answer counts as right. Because AutoSetIsWrongFalse is on, id
        // 14 leaves the list and the count goes from 2 to 1.
        p->RecordPracticeAnswer(right);
        open(dlg);
        QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("lblMsg"))->text(), QStringLiteral("当前题库错题数量有：1 题"));
    }

    void clearingTouchesExactlyTheBanksOwnQuestions_data()
    {
        QTest::addColumn<int>("car");
        // One row for each bank, CarType 1 to 7, each started with its own CurrentCar.
        for (int car = 1; car <= 7; ++car)
            QTest::newRow(qPrintable(QString::number(car))) << car;
    }
    void clearingTouchesExactlyTheBanksOwnQuestions()
    {
        // Bank 7 takes only the picture-less questions of tb_km4_chapter1; banks 4 and 5 take
        // some chapters only. Every bank's clearing touches exactly the rows of its own list.
        QFETCH(int, car);
        start(car);
        const QStringList all = {"tb_km1_chapter1", "tb_km1_chapter2", "tb_km1_chapter3", "tb_km1_chapter4",
                                 "tb_km1_chapter5_keche", "tb_km1_chapter6_huoche", "tb_km1_chapter7_motuo",
                                 "tb_km4_chapter1", "tb_km4_chapter2", "tb_km4_chapter3", "tb_km4_chapter4",
                                 "tb_km4_chapter5", "tb_km4_chapter6", "tb_km4_chapter7", "tb_km4_chapter8_motuo"};
        for (const QString& t : all)
            QVERIFY(ExecSql(QStringLiteral("update %1 set isWrong = 1, WrongTimes = 3").arg(t)));
        // Adds up the matching rows over all fifteen tables, not only those behind this bank's
        // view.
        const auto rowsWhere = [&all](const QString& condition) {
            int n = 0;
            for (const QString& t : all)
                n += count(QStringLiteral("select count(*) as n from %1 where %2").arg(t, condition));
            return n;
        };
        const QString list = QuestionBank.listView;
        const int own = count(QStringLiteral("select count(*) as n from %1").arg(list));
        QVERIFY(own > 0);
        // Banks 6 and 7 belong to subject four and use its wrong-question dialog.
        TfrmSetupBase* dlg = car >= 6 ? static_cast<TfrmSetupBase*>(forms->frmKm4Wrong()) : forms->frmKm1Wrong();
        open(dlg);
        // Declining the question changes nothing.
        dlg->findChild<QPushButton*>(QStringLiteral("sbtnClear"))->click();
        QCOMPARE(rowsWhere(QStringLiteral("isWrong = 0")), 0);
        DialogTestHook::Reset();
        // One yes for each clearing button. Each click then adds a question and a message to the
        // hook, four entries in all.
        DialogTestHook::Queue(true);
        DialogTestHook::Queue(true);
        dlg->findChild<QPushButton*>(QStringLiteral("sbtnClear"))->click();
        dlg->findChild<QPushButton*>(QStringLiteral("sbtnClearWrongTimesZero"))->click();
        const QString subject = car >= 6 ? QStringLiteral("科目四") : QStringLiteral("科目一");
        QCOMPARE(DialogTestHook::Shown().size(), 4);
        QVERIFY(DialogTestHook::Shown().at(0).startsWith(QStringLiteral("yesno: ")));
        QCOMPARE(DialogTestHook::Shown().at(1), QStringLiteral("message: 清空%1错题成功！").arg(subject));
        QCOMPARE(DialogTestHook::Shown().at(3), QStringLiteral("message: 清空%1累计错误次数成功！").arg(subject));
        QCOMPARE(count(QStringLiteral("select count(*) as n from %1 where isWrong <> 0 or WrongTimes <> 0").arg(list)), 0);
        // The rows cleared across all tables equal the rows of the bank's own view exactly. For
        // example, bank 7 clears only the picture-less rows of tb_km4_chapter1 and leaves the rest
        // marked.
        QCOMPARE(rowsWhere(QStringLiteral("isWrong = 0")), own);
        QCOMPARE(rowsWhere(QStringLiteral("WrongTimes = 0")), own);
        QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("lblMsg"))->text(), QStringLiteral("当前题库错题数量有：0 题"));
    }

    void failedClearingSaysSo()
    {
        start(1);
        QVERIFY(ExecSql(QStringLiteral("update tb_km1_chapter2 set isWrong = 1 where id = 1")));
        {
            // A connection of its own to the data file, closed when the block ends, before the
            // dialog clears anything.
            SqlConnection db(bank->dataFile(), QByteArray("rub&kem"));
            // Any update of tb_km1_chapter1 now aborts with the text "refused", so the clearing
            // fails on that table.
            db.Exec(QStringLiteral("create trigger refuse before update on tb_km1_chapter1 begin select raise(abort, 'refused'); end"));
        }
        auto* dlg = forms->frmKm1Wrong();
        open(dlg);
        DialogTestHook::Reset();
        DialogTestHook::Queue(true);
        dlg->findChild<QPushButton*>(QStringLiteral("sbtnClear"))->click();
        // Three entries: the question, an error that carries the trigger's text, and the failure
        // message.
        QCOMPARE(DialogTestHook::Shown().size(), 3);
        QVERIFY(DialogTestHook::Shown().at(1).contains(QStringLiteral("refused")));
        QCOMPARE(DialogTestHook::Shown().at(2), QStringLiteral("message: 清空科目一错题失败！"));
        // The other tables are still cleared.
        QCOMPARE(count(QStringLiteral("select isWrong as n from tb_km1_chapter2 where id = 1")), 0);
    }
};

// Builds the test executable's main for this class. The moc include after it is needed because the
// Q_OBJECT class is declared in this .cpp file.
QH_TEST_MAIN(tst_SetupDialogs)
#include "tst_SetupDialogs.moc"
