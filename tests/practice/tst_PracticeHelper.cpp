// The practice logic apart from the widgets: the QuestionCell encoding, grid geometry,
// answer toggling, the display texts and the bookkeeping statements.
#include "AppError.h"
#include "NavigationHelper.h"
#include "PracticeHelper.h"
#include "SqliteHelper.h"
#include "TPictureBox.h"
#include "TestBank.h"
#include "TestMain.h"

#include <functional>
#include <vector>

// Each private slot is a Qt Test function; a slot ending in _data supplies the rows that QFETCH
// reads in the slot of the same name without the suffix.
class tst_PracticeHelper : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so each test's DialogTestHook::Shown() starts empty and its
    // final comparison with an empty list sees only the dialogs that test raised.
    void init() { DialogTestHook::Reset(); }

    // A cell has the form number{id}[answer]【result】《table》. A new cell has an empty answer and
    // result -1; the tests below show 0 after a wrong answer and 1 after a right one.
    void questionCell()
    {
        const QString cell = MakeQuestionCell(12, QStringLiteral("345"), QStringLiteral("tb_km1_chapter2"));
        QCOMPARE(cell, QStringLiteral("12{345}[]【-1】《tb_km1_chapter2》"));
        QuestionCellParts p = ParseQuestionCell(cell);
        QCOMPARE(p.number, 12);
        QCOMPARE(p.id, QStringLiteral("345"));
        QCOMPARE(p.answer, QString());
        QCOMPARE(p.result, QStringLiteral("-1"));
        QCOMPARE(p.table, QStringLiteral("tb_km1_chapter2"));

        // The calls pass the cell, then the old and new answer, then the old and new result. Here
        // [] becomes [B] and 【-1】 becomes 【0】, while the number, id and table stay as they were.
        const QString answered = UpdateQuestionCell(cell, QString(), QStringLiteral("B"), QStringLiteral("-1"), QStringLiteral("0"));
        QCOMPARE(answered, QStringLiteral("12{345}[B]【0】《tb_km1_chapter2》"));
        // The answer may be any text, a Chinese character included, and it replaces the earlier
        // letter in place.
        const QString again = UpdateQuestionCell(answered, QStringLiteral("B"), QStringLiteral("对"), QStringLiteral("0"), QStringLiteral("1"));
        QCOMPARE(again, QStringLiteral("12{345}[对]【1】《tb_km1_chapter2》"));
        p = ParseQuestionCell(again);
        QCOMPARE(p.answer, QStringLiteral("对"));
        QCOMPARE(p.result, QStringLiteral("1"));
        // An empty string parses without failing and gives number 0.
        QCOMPARE(ParseQuestionCell(QString()).number, 0);
    }

    // The rows imply 20 cells per row with 1-based numbers: row = (n - 1) / 20 and column = (n -
    // 1) % 20. For example 45 gives 44 / 20 = 2 and 44 % 20 = 4.
    void gridGeometry_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("1") << 1 << 0 << 0;
        QTest::newRow("20") << 20 << 0 << 19;
        QTest::newRow("21") << 21 << 1 << 0;
        QTest::newRow("45") << 45 << 2 << 4;
    }
    void gridGeometry()
    {
        QFETCH(int, number);
        QFETCH(int, row);
        QFETCH(int, column);
        QCOMPARE(CellRow(number), row);
        QCOMPARE(CellColumn(number), column);
    }

    void rowCountsAndWidths()
    {
        // An empty list still gets one grid row. 21 questions need a second row, and the second
        // argument sets the columns per row, so 100 questions in rows of 10 give 10 rows.
        QCOMPARE(GridRowCount(0), 1);
        QCOMPARE(GridRowCount(20), 1);
        QCOMPARE(GridRowCount(21), 2);
        QCOMPARE(GridRowCount(100, 10), 10);
        // The four widths are consistent with taking 45 off the width and dividing by 20 columns,
        // with halves rounded to the even neighbour: 775 gives 730 / 20 = 36.5, which becomes 36,
        // and 776 gives 731 / 20 = 36.55, which becomes 37.
        QCOMPARE(FittedColumnWidth(765), 36);  // 720 / 20
        QCOMPARE(FittedColumnWidth(775), 36);  // 36.5 goes to the even neighbour
        QCOMPARE(FittedColumnWidth(795), 38);  // 37.5 goes to the even neighbour
        QCOMPARE(FittedColumnWidth(776), 37);  // 36.55
    }

    void cellColours()
    {
        // Result 1 is green and 0 is red. Result -1 and a string that does not parse both get the
        // teal of an unanswered cell.
        QCOMPARE(PracticeCellColour(QStringLiteral("3{9}[A]【1】《t》")), QColor(0, 128, 0));
        QCOMPARE(PracticeCellColour(QStringLiteral("3{9}[A]【0】《t》")), QColor(255, 0, 0));
        QCOMPARE(PracticeCellColour(QStringLiteral("3{9}[]【-1】《t》")), QColor(0, 128, 128));
        QCOMPARE(PracticeCellColour(QString()), QColor(0, 128, 128));
    }

    // Only the letters C, D and E count, in either case. When several are present the later letter
    // wins, E over D over C, so "DE" gives E. A string with none of them gives a null QChar.
    void answerKind_data()
    {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QString>("kind");
        QTest::newRow("single") << "CA" << "C";
        QTest::newRow("multi") << "DB" << "D";
        QTest::newRow("true/false lower case") << "ea" << "E";
        QTest::newRow("C and D: D") << "CD" << "D";
        QTest::newRow("D and E: E") << "DE" << "E";
        QTest::newRow("none") << "AB" << "";
    }
    void answerKind()
    {
        QFETCH(QString, kinds);
        QFETCH(QString, kind);
        // An empty expected kind stands for the null QChar, because kind[0] on an empty string
        // cannot be used.
        QCOMPARE(AnswerKind(kinds), kind.isEmpty() ? QChar() : kind[0]);
    }

    // Each letter click adds the letter if it is absent and removes it if it is present, and the
    // result is kept sorted. "OK" never changes the letters.
    void toggleChoice_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("result");
        QTest::newRow("C then A sorts") << QStringList{"C", "A"} << "AC";
        QTest::newRow("A again removes") << QStringList{"C", "A", "A"} << "C";
        QTest::newRow("B D A") << QStringList{"B", "D", "A"} << "ABD";
        QTest::newRow("OK keeps letters") << QStringList{"B", "D", "A", "OK"} << "ABD";
        QTest::newRow("OK alone") << QStringList{"OK"} << "";
        QTest::newRow("all four") << QStringList{"D", "C", "B", "A"} << "ABCD";
    }
    void toggleChoice()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, result);
        // The selection starts empty and is threaded through ToggleChoice once per click, so each
        // call sees the result of the previous one.
        QString s;
        for (const QString& c : clicks)
            s = ToggleChoice(s, c);
        QCOMPARE(s, result);
    }

    void displayTexts()
    {
        const QStringList options = {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙"), QStringLiteral("丁")};
        // Kind "CA" puts the options on their own lines after a blank line, with letters A to D
        // and no trailing newline. Kind "ea" (true/false) keeps the blank line but lists no
        // options.
        QCOMPARE(QuestionDisplayText(7, QStringLiteral("问题"), options, QStringLiteral("CA")),
                 QStringLiteral("7. 问题\n\nA. 甲\nB. 乙\nC. 丙\nD. 丁"));
        QCOMPARE(QuestionDisplayText(8, QStringLiteral("判断"), options, QStringLiteral("ea")), QStringLiteral("8. 判断\n\n"));
        // A wrong count of "0" or a blank gives only the chapter part. A count of "3" appends
        // three spaces and the count bracket.
        QCOMPARE(AnswerAreaCaption(QStringLiteral("二、交通信号"), QStringLiteral("0")), QStringLiteral("【章节: 二、交通信号】"));
        QCOMPARE(AnswerAreaCaption(QStringLiteral("二、交通信号"), QStringLiteral(" ")), QStringLiteral("【章节: 二、交通信号】"));
        QCOMPARE(AnswerAreaCaption(QStringLiteral("二、交通信号"), QStringLiteral("3")),
                 QStringLiteral("【章节: 二、交通信号】   【本题已做错 3 次】"));
        // The first argument selects the bank line. For 7 that line is empty, so the text begins
        // with the newline.
        QCOMPARE(ResumeOfferText(2, 45), QStringLiteral("当前题库：客车类（科目一）\n上次进度：顺序练习到第 45 题，是否继续上次的学习？"));
        QCOMPARE(ResumeOfferText(7, 3), QStringLiteral("\n上次进度：顺序练习到第 3 题，是否继续上次的学习？"));
        // The query text is compared character for character, including its leading and trailing
        // spaces and its \r\n breaks.
        QCOMPARE(DefaultPracticeQuery(QStringLiteral("vb_km4")),
                 QStringLiteral(" select id, TableName \r\n from vb_km4\r\n order by ChapterID asc, id asc  "));
    }

    // The extension is matched in any case: jpg gives J and gif gives G. Other extensions, and an
    // empty name, give a null QChar.
    void pictureFormats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format");
        QTest::newRow("jpg") << "a.jpg" << "J";
        QTest::newRow("JPG upper") << "A.JPG" << "J";
        QTest::newRow("gif") << "flash.gif" << "G";
        QTest::newRow("png") << "x.png" << "";
        QTest::newRow("empty") << "" << "";
    }
    void pictureFormats()
    {
        QFETCH(QString, name);
        QFETCH(QString, format);
        QCOMPARE(PictureFormat(name), format.isEmpty() ? QChar() : format[0]);
    }

    // For a 320x180 box, points within a few pixels of a corner give the diagonal cursors and
    // points near an edge give the horizontal or vertical cursors. (4, 4) is already inside the
    // border band and gives the move cursor, while (100, 3) still counts as the top edge.
    void pointerShapes_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("shape");
        const QSize s(320, 180);
        Q_UNUSED(s);
        QTest::newRow("top left") << QPoint(1, 2) << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom right") << QPoint(318, 178) << int(Qt::SizeFDiagCursor);
        QTest::newRow("top right") << QPoint(318, 1) << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom left") << QPoint(2, 177) << int(Qt::SizeBDiagCursor);
        QTest::newRow("top edge") << QPoint(100, 3) << int(Qt::SizeVerCursor);
        QTest::newRow("right edge") << QPoint(318, 90) << int(Qt::SizeHorCursor);
        QTest::newRow("left edge") << QPoint(0, 90) << int(Qt::SizeHorCursor);
        QTest::newRow("inside") << QPoint(4, 4) << int(Qt::SizeAllCursor);
    }
    void pointerShapes()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, shape);
        // CursorFor is static and takes the size as an argument, so it can be checked without a
        // widget.
        QCOMPARE(int(TPictureBox::CursorFor(pos, QSize(320, 180))), shape);
    }

    // read returns "isWrong/WrongTimes" for one row. MarkQuestionWrong sets the flag and each
    // CountQuestionWrong adds one to the count, so two counts give "1/2".
    void bookkeepingWritesOnlyTheNamedTable()
    {
        TestBank bank;
        const auto read = [](const QString& table, int id) {
            const SqlResultPtr r = OpenQuery(QStringLiteral("select isWrong, WrongTimes from %1 where id = %2").arg(table).arg(id));
            return r->FieldValue(QStringLiteral("isWrong")) + QLatin1Char('/') + r->FieldValue(QStringLiteral("WrongTimes"));
        };
        MarkQuestionWrong(QStringLiteral("5"), QStringLiteral("tb_km1_chapter2"));
        CountQuestionWrong(QStringLiteral("5"), QStringLiteral("tb_km1_chapter2"));
        CountQuestionWrong(QStringLiteral("5"), QStringLiteral("tb_km1_chapter2"));
        QCOMPARE(read(QStringLiteral("tb_km1_chapter2"), 5), QStringLiteral("1/2"));
        QCOMPARE(read(QStringLiteral("tb_km1_chapter1"), 5), QStringLiteral("0/0")); // same id, other table
        // Unmarking clears only the flag; the count of 2 is kept.
        UnmarkQuestionWrong(QStringLiteral("5"), QStringLiteral("tb_km1_chapter2"));
        QCOMPARE(read(QStringLiteral("tb_km1_chapter2"), 5), QStringLiteral("0/2"));
        // Table names match in any letter case, as the engine's do.
        MarkQuestionWrong(QStringLiteral("5"), QStringLiteral("TB_KM1_CHAPTER2"));
        QCOMPARE(read(QStringLiteral("tb_km1_chapter2"), 5), QStringLiteral("1/2"));
        // No dialog comes up during any of these writes.
        QCOMPARE(DialogTestHook::Shown(), QStringList());
    }

    // Each row breaks one argument. A table must name a chapter table of the bank exactly, so the
    // picture table, a list view, a name with a leading space and the empty name are refused. An
    // id must be plain decimal digits, so a sign, a fraction, hex, extra SQL text and the empty id
    // are refused.
    void bookkeepingRefusesNamesNotOfTheBank_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("id");
        QTest::newRow("crafted table name") << "tb_km1_chapter1 set WrongTimes = 999, isWrong = 1 /*" << "5";
        QTest::newRow("unknown table") << "no_such_table" << "5";
        QTest::newRow("picture table") << "tb_km1_pic" << "5";
        QTest::newRow("list view") << "vb_km1_1xiaoche" << "5";
        QTest::newRow("padded name") << " tb_km1_chapter1" << "5";
        QTest::newRow("empty table") << "" << "5";
        QTest::newRow("crafted id") << "tb_km1_chapter1" << "5 or 1 = 1";
        QTest::newRow("statement in id") << "tb_km1_chapter1" << "5; update tb_km1_chapter2 set isWrong = 1";
        QTest::newRow("negative id") << "tb_km1_chapter1" << "-5";
        QTest::newRow("fraction id") << "tb_km1_chapter1" << "5.0";
        QTest::newRow("hex id") << "tb_km1_chapter1" << "0x5";
        QTest::newRow("empty id") << "tb_km1_chapter1" << "";
    }
    void bookkeepingRefusesNamesNotOfTheBank()
    {
        // Table names and ids come from the bank file through the answer grid: one crafted
        // row must not rewrite a table. Each refusal is a Chinese error; nothing is written.
        QFETCH(QString, table);
        QFETCH(QString, id);
        TestBank bank;
        // Sums isWrong plus WrongTimes over each chapter table. "0 0 " means that neither table
        // was written.
        const auto marks = [] {
            QString all;
            for (const QString& t : {QStringLiteral("tb_km1_chapter1"), QStringLiteral("tb_km1_chapter2")})
                all += OpenQuery(QStringLiteral("select sum(isWrong) + sum(WrongTimes) as n from %1").arg(t))->FieldValue(QStringLiteral("n"))
                    + QLatin1Char(' ');
            return all;
        };
        QCOMPARE(marks(), QStringLiteral("0 0 "));
        // Three writers and QuestionDisplayQuery, which only builds a query, all take the same
        // table and id and must all refuse them.
        const std::vector<std::function<void()>> writers = {
            [&] { MarkQuestionWrong(id, table); },         [&] { CountQuestionWrong(id, table); },
            [&] { UnmarkQuestionWrong(id, table); },       [&] { QuestionDisplayQuery(table, id, QStringLiteral("tb_km1_pic"), QStringLiteral("c")); },
        };
        for (const auto& write : writers) {
            try {
                write();
                // This is reached only when the call returned without throwing.
                QFAIL("no error");
            } catch (const AppError& e) {
                // The refusal comes as a thrown AppError with the 题库数据有误： prefix, not as a dialog;
                // the empty Shown() comparison below confirms that.
                QVERIFY2(e.text().startsWith(QStringLiteral("题库数据有误：")), qPrintable(e.text()));
            }
        }
        QCOMPARE(marks(), QStringLiteral("0 0 "));
        QCOMPARE(DialogTestHook::Shown(), QStringList());
    }

    void clearingRefusesACraftedTableName()
    {
        // The list names the table of each row; a row that names something else stops the
        // clearing before any statement runs.
        TestBank bank;
        // Every row of chapter 2 gets flag 1 and count 2, so any cleared row would lower the
        // minimum flag to 0, and clearing the whole table would lower the maximum count.
        QVERIFY(ExecSql(QStringLiteral("update tb_km1_chapter2 set isWrong = 1, WrongTimes = 2")));
        // Only the TableName column of one list row in chapter 1 carries the extra text. The
        // clearing reads the table names through the list view vb_km1_1xiaoche.
        QVERIFY(ExecSql(QStringLiteral("update tb_km1_chapter1 set TableName = 'tb_km1_chapter2 set WrongTimes = 999 /*' where id = 5")));
        for (const auto& clear : {std::function<bool()>([] { return ClearBankWrongFlags(QStringLiteral("vb_km1_1xiaoche")); }),
                                  std::function<bool()>([] { return ClearBankWrongTimes(QStringLiteral("vb_km1_1xiaoche")); })}) {
            try {
                clear();
                QFAIL("no error");
            } catch (const AppError& e) {
                QVERIFY2(e.text().startsWith(QStringLiteral("题库数据有误：")), qPrintable(e.text()));
            }
        }
        // Both values unchanged show that the refusal came before any row of chapter 2 was
        // cleared.
        QCOMPARE(OpenQuery(QStringLiteral("select min(isWrong) as a, max(WrongTimes) as b from tb_km1_chapter2"))->FieldValue(QStringLiteral("b")),
                 QStringLiteral("2"));
        QCOMPARE(OpenQuery(QStringLiteral("select min(isWrong) as a from tb_km1_chapter2"))->FieldValue(QStringLiteral("a")), QStringLiteral("1"));
    }

    void readOnlyBankAnswersWithoutErrorBoxes()
    {
        // On a read-only install the start says once that progress cannot be kept; each
        // answer then goes unrecorded without a box, and a reset the learner asks for says why
        // it did not happen.
        TestBank bank;
        // ReadOnlyData takes the bank's folder out of write access for the length of this scope.
        // Some platforms cannot do that, and then the test is skipped.
        ReadOnlyData readOnly(bank);
        if (!readOnly.ok())
            QSKIP("cannot make a folder read-only here");
        // Three rounds of mark, count and unmark: on a read-only bank each write fails without
        // raising a dialog.
        for (int i = 0; i < 3; ++i) {
            MarkQuestionWrong(QStringLiteral("5"), QStringLiteral("tb_km1_chapter2"));
            CountQuestionWrong(QStringLiteral("5"), QStringLiteral("tb_km1_chapter2"));
            UnmarkQuestionWrong(QStringLiteral("5"), QStringLiteral("tb_km1_chapter2"));
        }
        QCOMPARE(DialogTestHook::Shown(), QStringList());
        // A count of 0 after three CountQuestionWrong calls shows that none of them was stored.
        QCOMPARE(OpenQuery(QStringLiteral("select WrongTimes from tb_km1_chapter2 where id = 5"))->FieldValue(QStringLiteral("WrongTimes")),
                 QStringLiteral("0"));
        try {
            // A reset the learner asks for is the one write that reports its failure, as an
            // AppError with the 进度无法保存： prefix. It is still thrown, not shown as a dialog.
            ClearBankWrongTimes(QStringLiteral("vb_km1_1xiaoche"));
            QFAIL("no error");
        } catch (const AppError& e) {
            QVERIFY2(e.text().startsWith(QStringLiteral("进度无法保存：")), qPrintable(e.text()));
        }
        QCOMPARE(DialogTestHook::Shown(), QStringList());
    }
};

// Supplies main for this test class. The .moc include is needed because a Q_OBJECT class is
// declared in this .cpp file.
QH_TEST_MAIN(tst_PracticeHelper)
#include "tst_PracticeHelper.moc"
