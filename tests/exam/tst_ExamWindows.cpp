// The mock exam driven through its real windows on the fixture bank: choosing a bank and
// starting, answering and judging each kind of question with its bookkeeping, the sheet
// colours, the clock, handing in (also while the confirmation is open), the score, the
// locked paper, a new paper in an open window, the keyboard and the picture; the
// learner's record of it: answers logged, the paper kept in the history and reviewed after
// a restart, the history window with its chart, and the estimate on the start screen.
#include "ExamHelper.h"
#include "ExamHistoryHelper.h"
#include "FormRegistry.h"
#include "GlobalHelper.h"
#include "IniHelper.h"
#include "PracticeHelper.h"
#include "ReadinessHelper.h"
#include "RecordHelper.h"
#include "SqliteHelper.h"
#include "TPictureBox.h"
#include "TestBank.h"
#include "TestMain.h"
#include "WidgetHelper.h"
#include "ufrmBigPic.h"
#include "ufrmExamHistory.h"
#include "ufrmExamReview.h"
#include "ufrmMock0.h"
#include "ufrmMock1.h"
#include "ufrmMock2.h"
#include "ufrmScore.h"
#include "ufrmSubmit.h"

#include <QChart>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineSeries>
#include <QTableWidget>
#include <QTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTimer>

namespace {
QString dbField(const QString& field, const QString& table, const QString& id)
{
    return OpenQuery(QStringLiteral("select %1 from %2 where id = %3").arg(field, table, id))->FieldValue(field);
}

// "isWrong/WrongTimes" of a question in its own table.
QString bookkeeping(const QString& table, const QString& id)
{
    return dbField(QStringLiteral("isWrong"), table, id) + QLatin1Char('/') + dbField(QStringLiteral("WrongTimes"), table, id);
}

// A wrong answer of the same kind as a right one.
QString wrongFor(const QString& right)
{
    if (right == QStringLiteral("对"))
        return QStringLiteral("错");
    if (right == QStringLiteral("错"))
        return QStringLiteral("对");
    return right == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A");
}
} // namespace

class tst_ExamWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBank> bank;
    std::unique_ptr<FormRegistry> forms;
    TfrmMock2* exam = nullptr;

    QPushButton* button(const char* name) const { return child<QPushButton>(exam, name); }
    QLabel* label(const char* name) const { return child<QLabel>(exam, name); }
    QTableView* sheetView() const { return child<QTableView>(exam, "sgShow"); }
    QTimer* clock() const { return exam->findChild<QTimer*>(QStringLiteral("tmTimeout")); }
    QString scoreMessage() const { return child<QLabel>(forms->frmScore(), "lblMsg")->text(); }
    QList<QPushButton*> answerButtons() const
    {
        return {button("btnA"), button("btnB"), button("btnC"), button("btnD"),
                button("btnRight"), button("btnWrong"), button("btnSelectedOK")};
    }

    // A fresh program folder and every window, no window shown.
    void start(const QString& config = QString())
    {
        forms.reset();
        bank.reset();
        bank = std::make_unique<TestBank>();
        bank->writeConfig(config.isEmpty() ? QStringLiteral("[Roadwise]\n") : config);
        DialogTestHook::Reset();
        forms = std::make_unique<FormRegistry>();
        exam = forms->frmMock2();
    }
    // The start screen's "确定" for a bank: its paper loaded and the exam window open.
    void sit(int carType)
    {
        CarType = carType;
        SelectQuestionBank(0);
        forms->frmMock1()->show();
        // A paper still running is given up only after a question; say yes to it.
        const bool running = exam->ExamRunning();
        if (running)
            DialogTestHook::Queue(true);
        const int asked = DialogTestHook::Shown().size();
        child<QPushButton>(forms->frmMock1(), "btnStart")->click();
        QCOMPARE(DialogTestHook::Shown().size(), asked + (running ? 1 : 0));
        QVERIFY(exam->isVisible());
        QVERIFY(!forms->frmMock1()->isVisible());
    }
    void go(int number)
    {
        exam->SelectExamQuestion(number);
        QCOMPARE(exam->CurrentNo, number);
    }
    QString correctAnswer(int number) const
    {
        const QuestionCellParts p = ParseQuestionCell(exam->HiddenCell(number));
        return dbField(QStringLiteral("Answer"), p.table, p.id);
    }
    // Clicks an answer to the question on screen the way a learner would.
    void clickAnswer(const QString& answer)
    {
        if (answer == QStringLiteral("对")) {
            button("btnRight")->click();
        } else if (answer == QStringLiteral("错")) {
            button("btnWrong")->click();
        } else {
            const bool multiple = AnswerKind(exam->QuestionKinds) == QLatin1Char('D');
            for (QChar letter : answer)
                button(qPrintable(QStringLiteral("btn") + letter))->click();
            if (multiple)
                button("btnSelectedOK")->click();
        }
    }
    void answer(int number, bool right)
    {
        go(number);
        const QString correct = correctAnswer(number);
        clickAnswer(right ? correct : wrongFor(correct));
    }
    // The first question of the paper whose kind is the given letter.
    int firstOfKind(QChar kind)
    {
        for (int n = 1; n <= exam->QuestionCount; ++n) {
            go(n);
            if (AnswerKind(exam->QuestionKinds) == kind)
                return n;
        }
        qFatal("no question of that kind");
    }
    // "交卷", then a button of the confirmation while it is open.
    void handIn(const char* confirmButton = "btnSubmit")
    {
        TfrmSubmit* dialog = forms->frmSubmit();
        QTimer::singleShot(0, dialog, [dialog, confirmButton] {
            QVERIFY(dialog->isVisible());
            child<QPushButton>(dialog, confirmButton)->click();
        });
        button("btnSubmit")->click();
        QVERIFY(!dialog->isVisible());
    }
    QColor cellColour(int number) const
    {
        const QModelIndex at = sheetView()->model()->index(CellRow(number, kExamColumns), CellColumn(number, kExamColumns));
        const QImage shot = sheetView()->viewport()->grab().toImage();
        return shot.pixelColor(sheetView()->visualRect(at).topLeft() + QPoint(3, 3));
    }

    QString logRow(int number, bool right, int carType) const
    {
        const QuestionCellParts p = ParseQuestionCell(exam->HiddenCell(number));
        return QStringLiteral("%1 %2#%3 %4 1").arg(carType).arg(p.table, p.id).arg(right ? 1 : 0);
    }
    // The program closed and started again on the same folder: no window, no connection
    // and nothing in memory survives but the files.
    void restart()
    {
        forms.reset();
        CloseCachedConnections();
        DialogTestHook::Reset();
        forms = std::make_unique<FormRegistry>();
        exam = forms->frmMock2();
    }

private slots:
    void cleanup()
    {
        forms.reset();
        bank.reset();
    }

    void chooserSwitchesTheBankAndStarts()
    {
        start();
        TfrmMock0* chooser = forms->frmMock0();
        auto* group = chooser->findChild<TRadioGroup*>(QStringLiteral("srdgrpCar"));
        QVERIFY(group);
        QCOMPARE(group->count(), 7);
        QCOMPARE(QTextDocumentFragment::fromHtml(child<QLabel>(chooser, "lblExplain")->text()).toPlainText(),
                 QStringLiteral("100%完全仿真车管所考试系统界面。\n100%完全仿真车管所考试比例抽题。\n"
                                "在练习中尽快适应考试环境，消除考试时的怯考心理。\n"
                                "组题方式：按公安部规定的比例关系随机抽取、组合。\n"
                                "合格标准：满分为  100 分，成绩达到  90 分的为合格。"));

        // From the 科目一 page: the chooser opens on that bank.
        CarType = 3;
        SelectQuestionBank(1);
        QTimer::singleShot(0, chooser, [&] {
            QVERIFY(group->item(2)->isChecked());
            chooser->close();
        });
        chooser->Open();
        QCOMPARE(CarType, 3);

        // From the 科目四 page; picking item 6 and closing with the close box keeps bank 6.
        CarType = 7;
        SelectQuestionBank(4);
        QTimer::singleShot(0, chooser, [&] {
            QVERIFY(group->item(6)->isChecked());
            group->item(5)->click();
            QCOMPARE(CarType, 6);
            QCOMPARE(QuestionBank.examView, QStringLiteral("vb_km4_exam"));
            chooser->close();
        });
        QCOMPARE(chooser->Open(), int(QDialog::Rejected));
        QCOMPARE(CarType, 6);
        QCOMPARE(QuestionBank.listView, QStringLiteral("vb_km4"));
        QVERIFY(!forms->frmMock1()->isVisible());

        // Item 7, Enter ("开始考试"), "确定": the paper of bank 7 in a window titled for it.
        QTimer::singleShot(0, chooser, [&] {
            group->item(6)->click();
            QTest::keyClick(chooser, Qt::Key_Return);
        });
        QCOMPARE(chooser->Open(), int(QDialog::Accepted));
        QCOMPARE(CarType, 7);
        QVERIFY(forms->frmMock1()->isVisible());
        child<QPushButton>(forms->frmMock1(), "btnStart")->click();
        QVERIFY(exam->isVisible());
        QVERIFY(!forms->frmMock1()->isVisible());
        QCOMPARE(exam->windowTitle(), QStringLiteral("驾驶理论考试系统【摩托车（科目四）】"));
        QCOMPARE(exam->QuestionCount, 50);
        QCOMPARE(sheetView()->model()->rowCount(), 5);
        QCOMPARE(sheetView()->model()->columnCount(), 10);
        QCOMPARE(exam->CurrentNo, 1);
        QVERIFY(label("lblQuestion")->text().startsWith(QStringLiteral("1. ")));
        QCOMPARE(label("lblTimeout")->text(), QStringLiteral("45:00"));
        QVERIFY(clock()->isActive());
        // Every question of the paper comes from a table bank 7 draws on.
        for (int n = 1; n <= 50; ++n) {
            const QuestionCellParts p = ParseQuestionCell(exam->HiddenCell(n));
            QCOMPARE(OpenQuery(QStringLiteral("select count(*) as c from vb_km4_4motuo where TableName = '%1' and id = %2")
                                   .arg(p.table, p.id))
                         ->FieldValue(QStringLiteral("c")),
                     QStringLiteral("1"));
            QCOMPARE(p.result, QStringLiteral("-1"));
        }
    }

    void scoring_data()
    {
        QTest::addColumn<int>("carType");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<QString>("message");
        QTest::newRow("km1 90 passes") << 1 << 90 << 10 << "恭喜您，本次考试得90分，\n通过了！请再接再厉！";
        QTest::newRow("km1 89 fails") << 2 << 89 << 5 << "很遗憾，本次考试得89分，\n祝您下次考试成功！";
        QTest::newRow("km4 45 right") << 6 << 45 << 5 << "恭喜您，本次考试得90分，\n通过了！请再接再厉！";
        QTest::newRow("km4 44 right") << 7 << 44 << 0 << "很遗憾，本次考试得88分，\n祝您下次考试成功！";
        QTest::newRow("untouched") << 1 << 0 << 0 << "很遗憾，本次考试得0分，\n祝您下次考试成功！";
    }
    void scoring()
    {
        QFETCH(int, carType);
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(QString, message);
        start();
        sit(carType);
        for (int n = 1; n <= right + wrong; ++n)
            answer(n, n <= right);
        QVERIFY(!forms->frmScore()->isVisible());
        handIn();
        QVERIFY(forms->frmScore()->isVisible());
        QCOMPARE(forms->frmScore()->windowTitle(), QStringLiteral("考试结果"));
        QCOMPARE(scoreMessage(), message);
        // The clock is real: a second or two may have gone by.
        const QStringList detail = child<QLabel>(forms->frmScore(), "lblDetail")->text().split(QLatin1Char('\n'));
        QCOMPARE(detail.value(0), QStringLiteral("答对 %1 题，答错 %2 题，未答 %3 题").arg(right).arg(wrong).arg(exam->QuestionCount - right - wrong));
        QVERIFY2(detail.value(1).startsWith(QStringLiteral("用时 0 分 0")), qPrintable(detail.value(1)));
        QCOMPARE(forms->frmScore()->parentWidget(), exam); // above the exam, not the practice view
        QVERIFY(exam->HandedIn());
        QVERIFY(!button("btnSubmit")->isEnabled());
        QVERIFY(!clock()->isActive());
        QVERIFY(exam->isVisible()); // the paper stays open for review
        QVERIFY(DialogTestHook::Shown().isEmpty());
        child<QPushButton>(forms->frmScore(), "btnClose")->click();
        QVERIFY(!forms->frmScore()->isVisible());
    }

    // Every judged answer of an exam goes into the answer log, marked as an exam answer of
    // the paper's bank; multiple-choice letters only when "选好了" records them.
    void answersGoIntoTheLog()
    {
        start(QStringLiteral("[Roadwise]\nAutoNext=0\n"));
        sit(6);
        QVERIFY(!RecordTablesPresent()); // the fixture has no record yet
        answer(1, true);
        QVERIFY(!RecordTablesPresent()); // written behind the learner
        answer(2, false);
        const int multiple = firstOfKind(QLatin1Char('D'));
        button("btnA")->click();
        QCOMPARE(AnswerLogRows().size(), 2);
        button("btnSelectedOK")->click();
        const bool right = correctAnswer(multiple) == QStringLiteral("A");
        QCOMPARE(AnswerLogRows(), (QStringList{logRow(1, true, 6), logRow(2, false, 6), logRow(multiple, right, 6)}));
        // A judged answer stands: clicking again logs nothing.
        go(1);
        button("btnRight")->click();
        button("btnWrong")->click();
        QCOMPARE(AnswerLogRows().size(), 3);
        QVERIFY(DialogTestHook::Shown().isEmpty());
    }

    // A handed-in paper is kept with its result and every question; handed in twice (the
    // clock ran out while the question was open) it is kept once; by the clock it says so.
    void handedInPapersAreKept()
    {
        start();
        sit(1);
        answer(1, true);
        answer(2, false);
        handIn();
        QList<ExamPaperRecord> papers = LoadExamPapers(1);
        QCOMPARE(papers.size(), 1);
        ExamPaperRecord p = papers.first();
        QCOMPARE(p.id, exam->StoredPaperId());
        QCOMPARE(QStringLiteral("%1 %2 %3/%4/%5 %6 %7")
                     .arg(p.carType).arg(p.score).arg(p.right).arg(p.wrong).arg(p.unanswered)
                     .arg(p.passed).arg(p.byClock),
                 QStringLiteral("1 1 1/1/98 0 0"));
        QVERIFY(std::abs(p.startedAt - QDateTime::currentSecsSinceEpoch()) < 60);
        QVERIFY(p.secondsUsed >= 0 && p.secondsUsed < 60);
        const SqlResultPtr q = OpenQuery(QStringLiteral("select * from tb_Record_ExamQuestion where PaperId = %1 order by No").arg(p.id));
        QCOMPARE(q->Count(), 100);
        QStringList firstTwo;
        for (int n = 1; n <= 2; ++n, q->Next()) {
            const QuestionCellParts cell = ParseQuestionCell(exam->HiddenCell(n));
            QCOMPARE(q->FieldValue(QStringLiteral("TableName")) + QLatin1Char('#') + q->FieldValue(QStringLiteral("QuestionId")),
                     cell.table + QLatin1Char('#') + cell.id);
            firstTwo.append(q->FieldValue(QStringLiteral("GivenAnswer")) + QLatin1Char(' ') + q->FieldValue(QStringLiteral("Result")));
        }
        QCOMPARE(firstTwo, (QStringList{correctAnswer(1) + QStringLiteral(" 1"), wrongFor(correctAnswer(2)) + QStringLiteral(" 0")}));
        QCOMPARE(q->FieldValue(QStringLiteral("Result")), QStringLiteral("-1"));

        // Time runs out while the hand-in question is open, then "确认提交": one paper.
        sit(6);
        answer(1, true);
        TfrmSubmit* dialog = forms->frmSubmit();
        QTimer::singleShot(0, dialog, [&] {
            label("lblTimeout")->setText(QStringLiteral("00:01"));
            exam->tmTimeoutTimer();
            child<QPushButton>(dialog, "btnSubmit")->click();
        });
        button("btnSubmit")->click();
        papers = LoadExamPapers(6);
        QCOMPARE(papers.size(), 1);
        p = papers.first();
        QCOMPARE(QStringLiteral("%1 %2 %3 %4").arg(p.score).arg(p.secondsUsed).arg(p.byClock).arg(p.unanswered),
                 QStringLiteral("2 2700 1 49"));
        QCOMPARE(LoadExamPapers(1).size(), 1); // each bank its own
    }

    // A paper handed in, the program closed and started again: the history lists it and the
    // review steps through its wrong and unanswered questions with the right answer and
    // the analysis.
    void storedPaperIsReviewedAfterARestart()
    {
        start(QStringLiteral("[Roadwise]\nAutoNext=0\n"));
        sit(1);
        for (int n = 1; n <= 97; ++n)
            answer(n, n != 2);
        QStringList expected; // question: given answer / correct answer
        for (int n : {2, 98, 99, 100}) {
            const QuestionCellParts cell = ParseQuestionCell(exam->HiddenCell(n));
            expected.append(QStringLiteral("%1 %2 %3").arg(n).arg(cell.answer.isEmpty() ? QStringLiteral("未作答") : cell.answer,
                                                                  correctAnswer(n)));
        }
        const QuestionCellParts second = ParseQuestionCell(exam->HiddenCell(2));
        const QString analysis = dbField(QStringLiteral("Analysis"), second.table, second.id);
        handIn();
        const qint64 id = exam->StoredPaperId();
        QVERIFY(id > 0);

        restart();
        TfrmExamHistory* history = forms->frmExamHistory();
        history->Open(1);
        QCOMPARE(history->windowTitle(), QStringLiteral("考试记录"));
        QCOMPARE(history->Papers().size(), 1);
        auto* list = child<QTableWidget>(history, "sgPapers");
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->item(0, 1)->text(), QStringLiteral("96"));
        QCOMPARE(list->item(0, 2)->text(), QStringLiteral("合格"));
        QCOMPARE(list->item(0, 4)->text(), QStringLiteral("96 / 1 / 3"));
        child<QPushButton>(history, "btnReview")->click();

        TfrmExamReview* review = forms->frmExamReview();
        QVERIFY(review->isVisible());
        QCOMPARE(review->ReviewCount(), 4);
        QStringList seen;
        for (int i = 0; i < review->ReviewCount(); ++i) {
            const QString position = child<QLabel>(review, "lblPosition")->text();
            QVERIFY2(position.startsWith(QStringLiteral("错题 %1 / 4（试卷第 ").arg(i + 1)), qPrintable(position));
            const QString question = child<QLabel>(review, "lblQuestion")->text();
            const QString given = child<QLabel>(review, "lblGiven")->text().mid(5);
            const QString right = child<QLabel>(review, "lblAnswer")->text().mid(5);
            seen.append(question.section(QLatin1Char('.'), 0, 0) + QLatin1Char(' ') + given + QLatin1Char(' ') + right);
            if (i == 0)
                QCOMPARE(child<QTextEdit>(review, "memAnalysis")->toPlainText(), QStringLiteral("【试题分析】\n") + analysis);
            QCOMPARE(child<QPushButton>(review, "btnPre")->isEnabled(), i > 0);
            child<QPushButton>(review, "btnNext")->click();
        }
        QCOMPARE(seen, expected);
        QVERIFY(!child<QPushButton>(review, "btnNext")->isEnabled());
        child<QPushButton>(review, "btnPre")->click();
        QCOMPARE(review->ReviewIndex(), 2);
    }

    // The result window's "查看错题" opens this paper's review, "考试记录" the bank's
    // history: newest first, the chart's scores oldest first against the pass line, and
    // the pass rate of the last ten.
    void resultWindowOpensReviewAndHistory()
    {
        start();
        sit(1);
        for (int n = 1; n <= 100; ++n)
            answer(n, true);
        handIn();
        TfrmScore* score = forms->frmScore();
        child<QPushButton>(score, "btnReview")->click();
        QVERIFY(forms->frmExamReview()->isVisible());
        QCOMPARE(forms->frmExamReview()->ReviewCount(), 0);
        QCOMPARE(child<QLabel>(forms->frmExamReview(), "lblQuestion")->text(), QStringLiteral("本次考试没有答错或未答的试题。"));

        // Eleven older papers of this bank, alternately failed and passed, oldest first.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (int i = 0; i < 11; ++i) {
            ExamPaperRecord old;
            old.carType = 1;
            old.startedAt = now - (11 - i) * 86400;
            old.score = i % 2 ? 92 : 70;
            old.passed = old.score >= 90;
            QVERIFY(StoreExamPaper(old, {}) > 0);
        }
        child<QPushButton>(score, "btnHistory")->click();
        TfrmExamHistory* history = forms->frmExamHistory();
        QVERIFY(history->isVisible());
        QCOMPARE(history->Bank(), 1);
        QCOMPARE(history->Papers().size(), 12);
        QCOMPARE(history->Papers().first().score, 100);
        // The last ten: the paper just handed in and nine of the older ones (4 passed).
        QCOMPARE(child<QLabel>(history, "lblPassRate")->text(), QStringLiteral("最近 10 次考试通过率：50%（5/10）"));
        QVERIFY(child<QLabel>(history, "lblReadiness")->text().contains(QRegularExpression(QStringLiteral("^预计得分 \\d+ 分，通过把握 \\d+%$"))));

        QList<QLineSeries*> lines;
        for (QAbstractSeries* s : history->ScoreChart()->series())
            lines.append(qobject_cast<QLineSeries*>(s));
        QCOMPARE(lines.size(), 2);
        const QLineSeries* passLine = lines.at(0);
        const QLineSeries* scores = lines.at(1);
        QCOMPARE(passLine->points().first().y(), 90.0);
        QCOMPARE(passLine->points().last().y(), 90.0);
        QList<int> trend;
        for (const QPointF& point : scores->points())
            trend.append(static_cast<int>(point.y()));
        QCOMPARE(trend, (QList<int>{70, 92, 70, 92, 70, 92, 70, 92, 70, 92, 70, 100}));

        // A row opens its own paper; the newest is chosen at first.
        child<QTableWidget>(history, "sgPapers")->selectRow(1);
        child<QPushButton>(history, "btnReview")->click();
        QCOMPARE(forms->frmExamReview()->ReviewCount(), 0);
        QCOMPARE(child<QLabel>(forms->frmExamReview(), "lblPaper")->text().contains(QStringLiteral("70 分")), true);
    }

    // The start screen names the estimate for the bank about to be sat.
    void startScreenShowsTheEstimate()
    {
        start();
        CarType = 1;
        SelectQuestionBank(0);
        forms->frmMock1()->show();
        QCOMPARE(child<QLabel>(forms->frmMock1(), "lblReadiness")->text(), QStringLiteral("预计得分 35 分，通过把握 0%"));
        forms->frmMock1()->close();
        CarType = 6;
        SelectQuestionBank(0);
        forms->frmMock1()->show();
        QCOMPARE(child<QLabel>(forms->frmMock1(), "lblReadiness")->text(),
                 ReadinessText(EstimateBankReadiness(6)));
        QVERIFY(child<QLabel>(forms->frmMock1(), "lblReadiness")->text().startsWith(QStringLiteral("预计得分 32 分")));
    }

    void emptyPaper()
    {
        start();
        sit(1);
        go(5);
        // The exam view returned nothing: an empty sheet, and nothing of the last paper's
        // question left to answer.
        const QuestionCellParts last = ParseQuestionCell(exam->HiddenCell(5));
        const QString before = bookkeeping(last.table, last.id);
        exam->LoadExamPaper(QStringLiteral(" select id, TableName from vb_km1_1xiaoche_exam where id < 0 "));
        QCOMPARE(exam->QuestionCount, 0);
        QCOMPARE(sheetView()->model()->rowCount(), 1);
        QCOMPARE(exam->HiddenCell(1), QString());
        QCOMPARE(label("lblQuestion")->text(), QString());
        for (QPushButton* b : answerButtons())
            QVERIFY(!b->isVisible());
        exam->RecordExamAnswer(QStringLiteral("A"));
        button("btnNext")->click();
        QCOMPARE(exam->HiddenCell(1), QString());
        QCOMPARE(bookkeeping(last.table, last.id), before);
        handIn();
        QCOMPARE(scoreMessage(), QStringLiteral("很遗憾，本次考试得0分，\n祝您下次考试成功！"));
    }

    void wrongAndRightAnswersColourAndBook()
    {
        start(QStringLiteral("[Roadwise]\nAutoNext=0\n"));
        sit(1);
        QVERIFY(!child<QCheckBox>(exam, "ckbAutoNext")->isChecked());
        go(7);
        const QuestionCellParts p = ParseQuestionCell(exam->HiddenCell(7));
        const int timesBefore = dbField(QStringLiteral("WrongTimes"), p.table, p.id).toInt();
        QVERIFY(cellColour(7) != QColor(255, 0, 0) && cellColour(7) != QColor(0, 128, 0));
        const QString correct = correctAnswer(7);
        clickAnswer(wrongFor(correct));
        QCOMPARE(exam->HiddenCell(7), QStringLiteral("7{%1}[%2]【0】《%3》").arg(p.id, wrongFor(correct), p.table));
        QCOMPARE(cellColour(7), QColor(255, 0, 0));
        QCOMPARE(bookkeeping(p.table, p.id), QStringLiteral("1/%1").arg(timesBefore + 1));
        // Judged, the answer stands: the buttons close and the correct answer shows.
        QCOMPARE(exam->CurrentNo, 7);
        for (QPushButton* b : answerButtons())
            QVERIFY(!b->isEnabled());
        QVERIFY(label("lblAnswer")->isVisible());
        QCOMPARE(label("lblAnswer")->text(), correct);
        exam->RecordExamAnswer(correct);
        QCOMPARE(ParseQuestionCell(exam->HiddenCell(7)).result, QStringLiteral("0"));
        QCOMPARE(bookkeeping(p.table, p.id), QStringLiteral("1/%1").arg(timesBefore + 1));

        // A right answer on a 科目一 bank: green, worth 1, nothing booked.
        const QuestionCellParts q = ParseQuestionCell(exam->HiddenCell(8));
        const QString untouched = bookkeeping(q.table, q.id);
        answer(8, true);
        QCOMPARE(ParseQuestionCell(exam->HiddenCell(8)).result, QStringLiteral("1"));
        QCOMPARE(cellColour(8), QColor(0, 128, 0));
        QCOMPARE(bookkeeping(q.table, q.id), untouched);

        // On a 科目四 bank a right answer is worth 2, even when the learner switches the
        // program's bank to a 科目一 one in the middle of the exam.
        sit(6);
        CarType = 1;
        SelectQuestionBank(0);
        answer(3, true);
        QCOMPARE(ParseQuestionCell(exam->HiddenCell(3)).result, QStringLiteral("2"));
        QCOMPARE(cellColour(3), QColor(0, 128, 0));
        handIn();
        QCOMPARE(scoreMessage(), QStringLiteral("很遗憾，本次考试得2分，\n祝您下次考试成功！"));
    }

    void multipleChoice()
    {
        start(QStringLiteral("[Roadwise]\nAutoNext=0\n"));
        sit(6);
        const int n = firstOfKind(QLatin1Char('D'));
        QVERIFY(button("btnSelectedOK")->isVisible() && button("btnD")->isVisible());
        QVERIFY(!button("btnRight")->isVisible());
        QCOMPARE(label("lblMsg")->text(), QStringLiteral("多选题，请在备选答案中选择您认为正确的答案！"));
        const QString unanswered = exam->HiddenCell(n);
        auto* given = label("lblUserAnswer");
        button("btnB")->click();
        button("btnD")->click();
        button("btnA")->click();
        QCOMPARE(given->text(), QStringLiteral("ABD"));
        button("btnB")->click(); // a second click takes a letter back
        QCOMPARE(given->text(), QStringLiteral("AD"));
        button("btnB")->click();
        QCOMPARE(exam->HiddenCell(n), unanswered); // letters alone record nothing
        button("btnSelectedOK")->click();
        const QuestionCellParts p = ParseQuestionCell(exam->HiddenCell(n));
        QCOMPARE(p.answer, QStringLiteral("ABD"));
        QCOMPARE(p.result, correctAnswer(n) == QLatin1String("ABD") ? QStringLiteral("2") : QStringLiteral("0"));

        // "选好了" with no letter records an empty answer, judged wrong and booked. Shown
        // again, its buttons are closed and, with no answer given, the hint stays.
        int m = n + 1;
        while (m <= exam->QuestionCount && (go(m), AnswerKind(exam->QuestionKinds) != QLatin1Char('D')))
            ++m;
        QVERIFY(m <= exam->QuestionCount);
        const QuestionCellParts e = ParseQuestionCell(exam->HiddenCell(m));
        const int timesBefore = dbField(QStringLiteral("WrongTimes"), e.table, e.id).toInt();
        button("btnSelectedOK")->click();
        QCOMPARE(ParseQuestionCell(exam->HiddenCell(m)).answer, QString());
        QCOMPARE(ParseQuestionCell(exam->HiddenCell(m)).result, QStringLiteral("0"));
        QCOMPARE(dbField(QStringLiteral("WrongTimes"), e.table, e.id).toInt(), timesBefore + 1);
        QCOMPARE(cellColour(m), QColor(255, 0, 0));
        go(1);
        go(m);
        QVERIFY(!button("btnSelectedOK")->isEnabled());
        QVERIFY(label("lblMsg")->isVisible());
        QVERIFY(!label("lblAnswer")->isVisible());
    }

    void revisitingAnAnsweredQuestion()
    {
        start(); // 自动转到下一题 ticked by default
        sit(6);
        QVERIFY(child<QCheckBox>(exam, "ckbAutoNext")->isChecked());
        const int n = firstOfKind(QLatin1Char('D'));
        const QString correct = correctAnswer(n);
        answer(n, false);
        QCOMPARE(exam->CurrentNo, n + 1); // a wrong answer moves on too
        button("btnPre")->click();
        QCOMPARE(exam->CurrentNo, n);
        QCOMPARE(label("lblUserAnswer")->text(), wrongFor(correct));
        QVERIFY(!label("lblMsg")->isVisible());
        QVERIFY(label("lblAnswerCaption")->isVisible());
        QCOMPARE(label("lblAnswerCaption")->text(), QStringLiteral("正确答案："));
        QVERIFY(label("lblAnswer")->isVisible());
        QCOMPARE(label("lblAnswer")->text(), correct);
        QVERIFY(button("btnSelectedOK")->isVisible());
        for (QPushButton* b : answerButtons())
            QVERIFY(!b->isEnabled());

        // Stepping: Previous stops at 1, Next and answering the last question wrap to 1.
        go(1);
        button("btnPre")->click();
        QCOMPARE(exam->CurrentNo, 1);
        go(50);
        button("btnNext")->click();
        QCOMPARE(exam->CurrentNo, 1);
        answer(50, true);
        QCOMPARE(exam->CurrentNo, 1);
        // The unticked box is stored for the next exam and for practice alike.
        child<QCheckBox>(exam, "ckbAutoNext")->click();
        QCOMPARE(IniReadString(kSection, QStringLiteral("AutoNext"), QString()), QStringLiteral("0"));
    }

    void clockHandsInAtZero()
    {
        start();
        sit(1);
        answer(1, true);
        auto* timeout = label("lblTimeout");
        QCOMPARE(timeout->text(), QStringLiteral("45:00"));
        QVERIFY(clock()->isActive());
        QCOMPARE(clock()->interval(), 1000);
        for (int i = 0; i < 45 * 60 - 1; ++i)
            exam->tmTimeoutTimer();
        QCOMPARE(timeout->text(), QStringLiteral("00:01"));
        QVERIFY(!exam->HandedIn());
        QVERIFY(!forms->frmScore()->isVisible());
        exam->tmTimeoutTimer();
        QCOMPARE(timeout->text(), QStringLiteral("00:00"));
        QVERIFY(exam->HandedIn());
        QVERIFY(forms->frmScore()->isVisible());
        QCOMPARE(scoreMessage(), QStringLiteral("很遗憾，本次考试得1分，\n祝您下次考试成功！"));
        QVERIFY(!clock()->isActive());
        QVERIFY(!button("btnSubmit")->isEnabled());
        QCOMPARE(DialogTestHook::Shown(), QStringList{QStringLiteral("message: 考试时间结束，已自动交卷")});
        // A stray tick after the end changes nothing.
        exam->tmTimeoutTimer();
        QCOMPARE(timeout->text(), QStringLiteral("00:00"));
        QCOMPARE(DialogTestHook::Shown().size(), 1);
    }

    void confirmationDialog()
    {
        start();
        sit(1);
        for (int n = 1; n <= 3; ++n)
            answer(n, true);
        TfrmSubmit* dialog = forms->frmSubmit();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("考试确认"));
        QCOMPARE(dialog->parentWidget(), exam); // it belongs to the exam window

        // "继续考试", and Escape that goes nowhere: the exam runs on.
        QTimer::singleShot(0, dialog, [&] {
            QCOMPARE(child<QLabel>(dialog, "lblMsg")->text(),
                     QStringLiteral("还有 %1 题未答，确定交卷吗？").arg(exam->QuestionCount - 3));
            QTest::keyClick(dialog, Qt::Key_Escape);
            QVERIFY(dialog->isVisible());
            child<QPushButton>(dialog, "btnGOON")->click();
        });
        button("btnSubmit")->click();
        QVERIFY(!dialog->isVisible());
        QVERIFY(!exam->HandedIn());
        QVERIFY(clock()->isActive());
        QVERIFY(button("btnSubmit")->isEnabled());
        QVERIFY(!forms->frmScore()->isVisible());

        // The clock runs out while the confirmation is open: the paper is scored at once
        // and the dialog stays; "确认提交" then scores the unchanged sheet again.
        const QString result = QStringLiteral("很遗憾，本次考试得3分，\n祝您下次考试成功！");
        QTimer::singleShot(0, dialog, [&] {
            label("lblTimeout")->setText(QStringLiteral("00:01"));
            exam->tmTimeoutTimer();
            QVERIFY(exam->HandedIn());
            QVERIFY(forms->frmScore()->isVisible());
            QCOMPARE(scoreMessage(), result);
            QVERIFY(dialog->isVisible());
            child<QLabel>(forms->frmScore(), "lblMsg")->clear();
            child<QPushButton>(dialog, "btnSubmit")->click();
        });
        button("btnSubmit")->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(scoreMessage(), result);
        QCOMPARE(DialogTestHook::Shown(), QStringList{QStringLiteral("message: 考试时间结束，已自动交卷")});
    }

    void handedInPaperIsLockedUntilANewOne()
    {
        start(QStringLiteral("[Roadwise]\nAutoNext=0\n"));
        sit(1);
        answer(1, false);
        handIn();
        // Review: an unanswered question shows its correct answer and takes no answer.
        go(2);
        QVERIFY(label("lblAnswer")->isVisible());
        QCOMPARE(label("lblAnswer")->text(), correctAnswer(2));
        QVERIFY(!label("lblMsg")->isVisible());
        for (QPushButton* b : answerButtons())
            QVERIFY(!b->isEnabled());
        const QString unanswered = exam->HiddenCell(2);
        exam->RecordExamAnswer(correctAnswer(2));
        exam->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(exam));
        QTest::keyClick(exam, Qt::Key_Y);
        QTest::keyClick(exam, Qt::Key_N);
        QCOMPARE(exam->HiddenCell(2), unanswered);

        // "确定" again with the exam window still open: a new exam from the start.
        forms->frmMock1()->show();
        child<QPushButton>(forms->frmMock1(), "btnStart")->click();
        QVERIFY(!exam->HandedIn());
        QCOMPARE(label("lblTimeout")->text(), QStringLiteral("45:00"));
        QVERIFY(clock()->isActive());
        QVERIFY(button("btnSubmit")->isEnabled());
        QCOMPARE(exam->CurrentNo, 1);
        for (int n = 1; n <= exam->QuestionCount; ++n)
            QCOMPARE(ParseQuestionCell(exam->HiddenCell(n)).result, QStringLiteral("-1"));
        QVERIFY(button("btnRight")->isEnabled() || button("btnA")->isEnabled());

        // Closing mid-exam asks first; "否" keeps the exam going.
        exam->tmTimeoutTimer();
        answer(2, true);
        DialogTestHook::Reset();
        exam->close();
        QCOMPARE(DialogTestHook::Shown(),
                 QStringList{QStringLiteral("yesno: 考试还没有交卷，关闭窗口后本次考试作废。确定要退出考试吗？")});
        QVERIFY(exam->isVisible());
        QVERIFY(clock()->isActive());
        // "是" stops the clock and scores nothing; the next exam is fresh.
        DialogTestHook::Queue(true);
        exam->close();
        QVERIFY(!exam->isVisible());
        QVERIFY(!clock()->isActive());
        QVERIFY(!exam->HandedIn());
        sit(1);
        QCOMPARE(label("lblTimeout")->text(), QStringLiteral("45:00"));
        QVERIFY(clock()->isActive());
        QCOMPARE(ParseQuestionCell(exam->HiddenCell(2)).result, QStringLiteral("-1"));
    }

    void keyboard()
    {
        start(QStringLiteral("[Roadwise]\nAutoNext=0\n"));
        sit(6);
        exam->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(exam));
        const int e = firstOfKind(QLatin1Char('E'));
        QTest::keyClick(exam, Qt::Key_A); // no letter buttons on a true/false question
        QCOMPARE(ParseQuestionCell(exam->HiddenCell(e)).result, QStringLiteral("-1"));
        QTest::keyClick(exam, Qt::Key_N);
        QCOMPARE(ParseQuestionCell(exam->HiddenCell(e)).answer, QStringLiteral("错"));
        const int c = firstOfKind(QLatin1Char('C'));
        QTest::keyClick(exam, Qt::Key_3);
        QCOMPARE(ParseQuestionCell(exam->HiddenCell(c)).answer, QStringLiteral("C"));
        const int d = firstOfKind(QLatin1Char('D'));
        QTest::keyClick(exam, Qt::Key_4);
        QTest::keyClick(exam, Qt::Key_B);
        QCOMPARE(label("lblUserAnswer")->text(), QStringLiteral("BD"));
        QTest::keyClick(exam, Qt::Key_Return);
        QCOMPARE(ParseQuestionCell(exam->HiddenCell(d)).answer, QStringLiteral("BD"));
        go(10);
        QTest::keyClick(exam, Qt::Key_Right);
        QCOMPARE(exam->CurrentNo, 11);
        QTest::keyClick(exam, Qt::Key_Left);
        QTest::keyClick(exam, Qt::Key_Left);
        QCOMPARE(exam->CurrentNo, 9);
    }

    void shortPaperAndPicture()
    {
        start();
        sit(1);
        // 15 questions of 交通信号: question 1 has a JPEG, question 13 an animated GIF.
        exam->LoadExamPaper(QStringLiteral(" select id, TableName from vb_km1_1xiaoche "
                                           " where TableName = 'tb_km1_chapter2' order by id limit 15 "));
        QCOMPARE(exam->QuestionCount, 15);
        auto* model = sheetView()->model();
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(1, 4).data().toString(), QStringLiteral("15"));
        QCOMPARE(model->index(1, 5).data().toString(), QString());

        // The cells after the last question can't be chosen.
        go(4);
        QTest::mouseClick(sheetView()->viewport(), Qt::LeftButton, {}, sheetView()->visualRect(model->index(1, 7)).center());
        QCOMPARE(exam->CurrentNo, 4);
        QCOMPARE(sheetView()->currentIndex(), model->index(0, 3));
        QTest::mouseClick(sheetView()->viewport(), Qt::LeftButton, {}, sheetView()->visualRect(model->index(1, 2)).center());
        QCOMPARE(exam->CurrentNo, 13);

        auto* box = child<TPictureBox>(exam, "imgTest");
        QVERIFY(box->hasPicture()); // the animation
        go(2);
        QVERIFY(!box->hasPicture());
        go(1);
        QVERIFY(box->hasPicture());
        QVERIFY(box->stretch());
        QCOMPARE(box->size(), QSize(459, 284));
        // A click opens the picture at its own size.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(100, 100));
        TfrmBigPic* big = forms->frmBigPic();
        QVERIFY(big->isVisible());
        QCOMPARE(big->size(), QSize(160, 90));
        // The picture box stays where it is: no dragging in the exam.
        const QRect placed = box->geometry();
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(100, 100));
        QMouseEvent drag(QEvent::MouseMove, QPointF(40, 60), box->mapToGlobal(QPointF(40, 60)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(box, &drag);
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(40, 60));
        QCOMPARE(box->geometry(), placed);
    }

};

QH_TEST_MAIN(tst_ExamWindows)
#include "tst_ExamWindows.moc"
