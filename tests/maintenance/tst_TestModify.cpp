// The question editor and its chapter chooser driven through the real windows on the
// fixture bank: choosing a chapter of either subject, the number box keystroke by
// keystroke, loading answers, categories and pictures, saving what was ticked in the
// order it is written, moving on after a save, the messages, and the picture write on the
// encrypted bank file.
#include "FormRegistry.h"
#include "MaintenanceHelper.h"
#include "SqliteHelper.h"
#include "TPictureBox.h"
#include "TestBank.h"
#include "TestMain.h"
#include "WidgetHelper.h"
#include "ufrmBigPic.h"
#include "ufrmTestModify.h"
#include "ufrmTestModifySelectChapter.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Reads one field of the row with the given id by formatting the table, field and id into the
// statement text. Callers pass only fixed names, and the tests use it to compare against what the
// editor wrote.
QString dbField(const QString& table, int id, const QString& field)
{
    return OpenQuery(QStringLiteral("select %1 from %2 where id = %3").arg(field, table).arg(id))->FieldValue(field);
}
} // namespace

// Each slot starts the program afresh with start(). Most slots pick a chapter with choose() before
// loading or saving, because the number box and buttons stay disabled until a chapter is set.
class tst_TestModify : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBank> bank;
    // The registry owns the windows. editor and chooser are non-owning pointers into it, valid
    // only from start() until cleanup().
    std::unique_ptr<FormRegistry> forms;
    TfrmTestModify* editor = nullptr;
    TfrmTestModifySelectChapter* chooser = nullptr;

    QLineEdit* number() const { return child<QLineEdit>(editor, "edtTestID"); }
    QCheckBox* box(const QString& name) const { return child<QCheckBox>(editor, name); }
    QPushButton* button(const char* name) const { return child<QPushButton>(editor, QLatin1String(name)); }
    QString question() const { return child<QPlainTextEdit>(editor, "mmoQuestion")->toPlainText(); }
    // The editor's messages are shown as the title of this group box.
    QString message() const { return child<QGroupBox>(editor, "grpMsg")->title(); }

    void start()
    {
        // No CurrentCar is given here; the editor's chapter comes from the chooser alone.
        StartTestProgram(bank, forms, QStringLiteral("[Roadwise]\nWho=MIRO\n"));
        editor = forms->frmTestModify();
        chooser = forms->frmTestModifySelectChapter();
        editor->show();
    }
    // The chooser as the administrator uses it: subject, chapter item (from 1), "选好了".
    void choose(bool km4, int item)
    {
        button("btnSelectChapter")->click();
        QVERIFY(chooser->isVisible());
        // The subject is switched before the item is clicked, since switching rebuilds the list of
        // chapter items (7 for 科目一, 8 for 科目四).
        if (km4)
            child<QRadioButton>(chooser, "rbKm4")->click();
        child<QRadioButton>(chooser, QStringLiteral("item%1").arg(item))->click();
        child<QPushButton>(chooser, "btnOK")->click();
        QVERIFY(!chooser->isVisible());
    }
    // Setting the text loads that question. The check proves the box keeps the number as typed
    // instead of rewriting it.
    void go(int id)
    {
        number()->setText(QString::number(id));
        QCOMPARE(number()->text(), QString::number(id));
    }
    // Uses setChecked, not click, so the boxes are cleared without going through a click, unlike
    // the ticking that follows.
    void untickAll(const QString& prefix, const QString& letters)
    {
        for (QChar c : letters)
            box(prefix + c)->setChecked(false);
    }
    void save() { button("btnModify")->click(); }

private slots:
    void cleanup()
    {
        // The windows go before the bank they were started on.
        forms.reset();
        bank.reset();
    }

    void statements()
    {
        // Chapter 8 of 科目四 keeps its pictures in 科目一's picture table, while the other 科目四 chapters
        // use their own. 科目一 has no chapter 8, which gives an empty question table.
        const EditorChapter km4Moto = EditorChapterTables(true, 8);
        QCOMPARE(km4Moto.questionTable, QStringLiteral("tb_km4_chapter8_motuo"));
        QCOMPARE(km4Moto.specialView, QStringLiteral("vb_km4_chapter8_motuo_special"));
        QCOMPARE(km4Moto.picTable, QStringLiteral("tb_km1_pic"));
        QCOMPARE(EditorChapterTables(false, 6).specialView, QStringLiteral("vb_km1_chapter6_huoche_special"));
        QCOMPARE(EditorChapterTables(true, 3).picTable, QStringLiteral("tb_km4_pic"));
        QVERIFY(EditorChapterTables(false, 8).questionTable.isEmpty());
        // Nine placeholders are bound in order, with the id last as a qlonglong. The question "
        // 它's " goes in as "它's" and the option "d " as "d".
        const BoundSql save = SaveQuestionStatement(QStringLiteral("tb_km1_chapter2"), QStringLiteral("EA"), QStringLiteral(" 它's "),
                                                    {"a", "b", "c", "d "}, QStringLiteral("对"), QStringLiteral("析"), 7);
        QCOMPARE(save.sql, QStringLiteral(" update tb_km1_chapter2\r\n set SpecialID = ? \r\n , Question = ? \r\n , OptionA = ? \r\n"
                                          " , OptionB = ? \r\n , OptionC = ? \r\n , OptionD = ? \r\n , Answer = ? \r\n"
                                          " , Analysis = ? \r\n where id = ? "));
        QCOMPARE(save.values, (QVariantList{"EA", "它's", "a", "b", "c", "d", "对", "析", qlonglong(7)}));
        // Options A and C are ticked and the right-answer flag is set, so the answer becomes the
        // letters A and C followed by 对.
        QCOMPARE(AnswerFromTicks({true, false, true, false}, true, false), QStringLiteral("AC对"));
        // The picture is bound, but the name is written into the text with its quote doubled:
        // x'.jpg becomes 'x''.jpg'.
        QCOMPARE(PictureWriteStatement(QStringLiteral("tb_km1_pic"), QStringLiteral("x'.jpg")),
                 QStringLiteral(" update tb_km1_pic\r\n set Pic = ? \r\n where PicName ='x''.jpg'"));
        // The time is written as zero-padded hh:mm:ss, so 9:05:07 becomes 09:05:07.
        QCOMPARE(SavedMessage(QTime(9, 5, 7)), QStringLiteral("操作提示:  修改成功（09:05:07）!"));
    }

    void chooserAndFirstQuestion()
    {
        start();
        QVERIFY(editor->windowState() & Qt::WindowMaximized);
        QCOMPARE(child<QLabel>(editor, "lblChapter")->text(), QStringLiteral("当前章节: （未选择）"));
        QVERIFY(!number()->isEnabled());
        for (const char* b : {"btnModify", "btnPrev", "btnNext"})
            QVERIFY(!button(b)->isEnabled());
        // Nothing to step or save yet.
        button("btnNext")->click();
        QVERIFY(DialogTestHook::Shown().isEmpty());

        button("btnSelectChapter")->click();
        QCOMPARE(chooser->windowTitle(), QStringLiteral("选择修改的章节"));
        // The chooser opens on 科目一 with the first chapter checked. Each item carries its question
        // count in brackets.
        auto* group = child<TRadioGroup>(chooser, "rgp");
        QCOMPARE(group->title(), QStringLiteral("科目一章节"));
        QCOMPARE(group->count(), 7);
        QCOMPARE(group->item(0)->text(), QStringLiteral("一、道路交通安全法律、法规和规章（75）"));
        QVERIFY(group->item(0)->isChecked());
        child<QRadioButton>(chooser, "rbKm4")->click();
        QCOMPARE(group->title(), QStringLiteral("科目四章节"));
        QCOMPARE(group->count(), 8);
        QCOMPARE(group->item(7)->text(), QStringLiteral("八、摩托车科目四专用试题（40）"));
        // Switching back to 科目一 restores its seven chapters.
        child<QRadioButton>(chooser, "rbKm1")->click();
        QCOMPARE(group->count(), 7);
        child<QPushButton>(chooser, "btnOK")->click();
        QVERIFY(!chooser->isVisible());

        // Confirming loads question 1 of the chapter and enables the number box.
        QCOMPARE(editor->chapter().questionTable, QStringLiteral("tb_km1_chapter1"));
        QCOMPARE(child<QLabel>(editor, "lblChapter")->text(), QStringLiteral("当前章节: 一、道路交通安全法律、法规和规章"));
        QCOMPARE(child<QLabel>(editor, "lblTotal")->text(), QStringLiteral("75"));
        QVERIFY(number()->isEnabled());
        QCOMPARE(number()->text(), QStringLiteral("1"));
        QVERIFY(question().startsWith(QStringLiteral("tb_km1_chapter1 判断题 1：")));
        // A true/false question: its answer in the radio buttons, no letter ticked.
        QVERIFY(child<QRadioButton>(editor, "rbtnRight")->isChecked());
        QVERIFY(!child<QRadioButton>(editor, "rbtnWrong")->isChecked());
        for (QChar c : QStringLiteral("ABCD"))
            QVERIFY(!box(QStringLiteral("cbOption") + c)->isChecked());
        QVERIFY(box("cbSpecialE")->isChecked() && box("cbSpecialA")->isChecked() && !box("cbSpecialC")->isChecked());
        // Each category caption carries the number of questions counted for it.
        QCOMPARE(box("cbSpecialA")->text(), QStringLiteral("A.文字题（75题）"));
        QCOMPARE(box("cbSpecialC")->text(), QStringLiteral("C.单选题（45题）"));
        QCOMPARE(box("cbSpecialR")->text(), QStringLiteral("R.灯光题（0题）"));
        QVERIFY(!button("btnPrev")->isEnabled() && button("btnNext")->isEnabled() && button("btnModify")->isEnabled());
        // The picture-change box is enabled only when the loaded question has a picture.
        QVERIFY(!box("chkModifyPic")->isEnabled()); // no picture to change
    }

    void numberBoxKeystrokes()
    {
        start();
        choose(false, 1);
        QLineEdit* edit = number();
        edit->setFocus();
        edit->clear();
        // Each keystroke loads the number typed so far: first 1, then 12.
        QTest::keyClicks(edit, QStringLiteral("1"));
        QVERIFY(question().startsWith(QStringLiteral("tb_km1_chapter1 判断题 1：")));
        QTest::keyClicks(edit, QStringLiteral("2"));
        QVERIFY(question().startsWith(QStringLiteral("tb_km1_chapter1 判断题 12：")));
        QVERIFY(child<QRadioButton>(editor, "rbtnWrong")->isChecked());
        // Characters other than digits are refused, so the box stays at 12.
        QTest::keyClicks(edit, QStringLiteral("x- +"));
        QCOMPARE(edit->text(), QStringLiteral("12"));
        QVERIFY(button("btnPrev")->isEnabled() && button("btnNext")->isEnabled());

        // Leading zeros load nothing until a number comes, which then loses them.
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("007"));
        QCOMPARE(edit->text(), QStringLiteral("7"));
        QVERIFY(question().startsWith(QStringLiteral("tb_km1_chapter1 判断题 7：")));

        // A number the chapter lacks: the message, the fields stay, and about five seconds later
        // the message is gone.
        QTest::keyClicks(edit, QStringLiteral("9"));
        QCOMPARE(message(), QStringLiteral("操作提示: 不存在该题：79"));
        QVERIFY(question().startsWith(QStringLiteral("tb_km1_chapter1 判断题 7：")));
        // Saving there would change no row: it says so instead of claiming success.
        save();
        QCOMPARE(message(), QStringLiteral("操作提示: 不存在该题：79"));
        // The clean-up timer is ticked by hand so the test does not wait. Four ticks leave the
        // message in place, and the fifth clears it back to its prefix.
        for (int tick = 0; tick < 4; ++tick)
            editor->tmrCleanMsgTimer();
        QCOMPARE(message(), QStringLiteral("操作提示: 不存在该题：79"));
        editor->tmrCleanMsgTimer();
        QCOMPARE(message(), QStringLiteral("操作提示: "));

        // Stepping from a blank box does nothing.
        edit->clear();
        button("btnPrev")->click();
        button("btnNext")->click();
        QCOMPARE(edit->text(), QString());
        QVERIFY(DialogTestHook::Shown().isEmpty());
        // At the chapter's last number, "下一题" is disabled, and "上一题" steps back to 74.
        edit->setText(QStringLiteral("75"));
        QVERIFY(button("btnPrev")->isEnabled() && !button("btnNext")->isEnabled());
        button("btnPrev")->click();
        QCOMPARE(edit->text(), QStringLiteral("74"));
        QVERIFY(question().startsWith(QStringLiteral("tb_km1_chapter1 单选题 44：")));
    }

    void savingAnswersAndCategories()
    {
        start();
        choose(false, 1);
        // True or false: 错 replaces 对; the texts go in trimmed and as typed.
        child<QRadioButton>(editor, "rbtnWrong")->click();
        const QString text = QStringLiteral("驾驶人's \"引号\" \\ 😀 题");
        // The leading spaces and the trailing newline are dropped on save. The quotes, backslash
        // and emoji are stored exactly as typed, because the values are bound.
        child<QPlainTextEdit>(editor, "mmoQuestion")->setPlainText(QStringLiteral("  ") + text + QStringLiteral("\n"));
        save();
        QVERIFY(DialogTestHook::Shown().isEmpty());
        QCOMPARE(dbField(QStringLiteral("tb_km1_chapter1"), 1, QStringLiteral("Answer")), QStringLiteral("错"));
        QCOMPARE(dbField(QStringLiteral("tb_km1_chapter1"), 1, QStringLiteral("Question")), text);
        // Question 2 keeps its answer, so the update touches only the row of the loaded id.
        QCOMPARE(dbField(QStringLiteral("tb_km1_chapter1"), 2, QStringLiteral("Answer")), QStringLiteral("错")); // untouched
        QVERIFY(message().startsWith(QStringLiteral("操作提示:  修改成功（")));
        QVERIFY(message().endsWith(QStringLiteral("）!")));
        QCOMPARE(number()->text(), QStringLiteral("1")); // "修改成功显示下一题" is off

        // A multiple-choice question of 科目四: B, D and A ticked in that order save ABD;
        // categories A, C and I save in the order their boxes stand.
        choose(true, 1);
        // Question 19 of 科目四 chapter 1 loads with its stored answer AB ticked.
        go(19);
        QCOMPARE(dbField(QStringLiteral("tb_km4_chapter1"), 19, QStringLiteral("Answer")), QStringLiteral("AB"));
        QVERIFY(box("cbOptionA")->isChecked() && box("cbOptionB")->isChecked() && !box("cbOptionD")->isChecked());
        untickAll(QStringLiteral("cbOption"), QStringLiteral("ABCD"));
        // The ticks are clicked in the order B, D, A, yet the saved answer is ABD: the letters are
        // written in letter order, not in click order.
        for (const char* name : {"cbOptionB", "cbOptionD", "cbOptionA"})
            box(QLatin1String(name))->click();
        untickAll(QStringLiteral("cbSpecial"), QStringLiteral("ABCDEFGHIJKLMNOPQR"));
        QCOMPARE(box("cbSpecialI")->text(), QStringLiteral("I.信号灯（0题）"));
        for (const char* name : {"cbSpecialA", "cbSpecialC", "cbSpecialI"})
            box(QLatin1String(name))->click();
        save();
        QCOMPARE(dbField(QStringLiteral("tb_km4_chapter1"), 19, QStringLiteral("Answer")), QStringLiteral("ABD"));
        QCOMPARE(dbField(QStringLiteral("tb_km4_chapter1"), 19, QStringLiteral("SpecialID")), QStringLiteral("ICA"));
        // The counts in the captions follow the save.
        QCOMPARE(box("cbSpecialI")->text(), QStringLiteral("I.信号灯（1题）"));
        QCOMPARE(box("cbSpecialD")->text(), QStringLiteral("D.多选题（4题）"));
    }

    void movingOnAfterASave()
    {
        start();
        choose(false, 1);
        // With "修改成功显示下一题" turned on, a save moves on to the next number.
        box("chkAutoNext")->click();
        go(5);
        save();
        QCOMPARE(number()->text(), QStringLiteral("6"));
        QVERIFY(question().startsWith(QStringLiteral("tb_km1_chapter1 判断题 6：")));
        QVERIFY(message().startsWith(QStringLiteral("操作提示:  修改成功（"))); // the message stays with the new question
        // 75 is the last question, so after the save the editor stays there and keeps the success
        // message.
        go(75);
        save();
        QCOMPARE(number()->text(), QStringLiteral("75"));
        QVERIFY(message().startsWith(QStringLiteral("操作提示:  修改成功（")));
    }

    void motorcycleChapterPicturesAndTheirWrite()
    {
        start();
        // The motorcycle chapter of 科目四 keeps its pictures with 科目一's; a name written in
        // capitals is a JPEG all the same.
        QVERIFY(ExecSql(QStringLiteral("update tb_km1_pic set PicName = 'Fx_Sign.JPG' where PicName = 'fx_sign.jpg'")));
        QVERIFY(ExecSql(QStringLiteral("update tb_km4_chapter8_motuo set PicName = 'Fx_Sign.JPG' where id = 1")));
        choose(true, 8);
        QCOMPARE(editor->chapter().questionTable, QStringLiteral("tb_km4_chapter8_motuo"));
        QCOMPARE(editor->chapter().picTable, QStringLiteral("tb_km1_pic"));
        QCOMPARE(child<QLabel>(editor, "lblTotal")->text(), QStringLiteral("40"));
        auto* picture = child<TPictureBox>(editor, "imgTest");
        QVERIFY(picture->hasPicture());
        QCheckBox* modifyPic = box("chkModifyPic");
        QVERIFY(modifyPic->isEnabled() && !modifyPic->isChecked());
        // A click on the editor's picture opens the big-picture window at the same pixmap size.
        QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(forms->frmBigPic()->isVisible());
        QCOMPARE(forms->frmBigPic()->pictureBox()->currentPixmap().size(), picture->currentPixmap().size());
        forms->frmBigPic()->close();

        // Ticked without a picked file: nothing is saved, the editor says what to do.
        const QString original = dbField(QStringLiteral("tb_km4_chapter8_motuo"), 1, QStringLiteral("Question"));
        modifyPic->click();
        child<QPlainTextEdit>(editor, "mmoQuestion")->setPlainText(QStringLiteral("改过的题"));
        save();
        QCOMPARE(DialogTestHook::Shown(), QStringList{QStringLiteral("message: 请先右键选择新图片。")});
        QCOMPARE(dbField(QStringLiteral("tb_km4_chapter8_motuo"), 1, QStringLiteral("Question")), original);

        // A new picture picked with "更换图片" ticks the box (it was unticked again), and is
        // written before the editor moves on.
        modifyPic->click();
        QVERIFY(!modifyPic->isChecked());
        QImage image(64, 36, QImage::Format_RGB32);
        image.fill(QColor(200, 30, 30));
        const QString file = bank->dir() + QStringLiteral("new.JPG");
        QVERIFY(image.save(file, "JPG"));
        // The file's bytes are kept so the stored picture can be compared byte for byte, proving
        // the save writes the file as it is.
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The dialog record is cleared of the earlier message, and the file is queued as the
        // answer to the open-file dialog.
        DialogTestHook::Reset();
        DialogTestHook::Queue(file);
        child<QAction>(editor, "mniChangePic")->trigger();
        QCOMPARE(DialogTestHook::Shown(), QStringList{QStringLiteral("openfile: 更换图片")});
        QCOMPARE(editor->pickedPicture(), file);
        QCOMPARE(picture->currentPixmap().size(), QSize(64, 36));
        QVERIFY(modifyPic->isChecked());
        // Turns on moving to the next question, so the save below also checks that the picture is
        // written before the editor leaves question 1.
        box("chkAutoNext")->click();
        save();
        // The new bytes are stored under the capitalised name in 科目一's picture table, the table
        // this chapter uses.
        QCOMPARE(OpenQuery(QStringLiteral("select Pic from tb_km1_pic where PicName = 'Fx_Sign.JPG'"))->FieldBytes(QStringLiteral("Pic")),
                 std::optional<QByteArray>(bytes));
        QCOMPARE(dbField(QStringLiteral("tb_km4_chapter8_motuo"), 1, QStringLiteral("Question")), QStringLiteral("改过的题"));
        QCOMPARE(number()->text(), QStringLiteral("2"));

        // The pick belonged to question 1; question 2 has no picture to change.
        QVERIFY(editor->pickedPicture().isEmpty());
        QVERIFY(!modifyPic->isEnabled() && !modifyPic->isChecked());
        QVERIFY(!picture->hasPicture());
        go(1);
        QVERIFY(editor->pickedPicture().isEmpty());
        // Back on question 1, the picture is reloaded from the bank and now shows the new 64 by 36
        // image.
        QCOMPARE(picture->currentPixmap().size(), QSize(64, 36)); // the written picture is the question's now
    }
};

// The class is declared in this file, so its moc output is included here.
QH_TEST_MAIN(tst_TestModify)
#include "tst_TestModify.moc"
