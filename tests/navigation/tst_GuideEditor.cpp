// The guide article list and editor driven through the real windows on the fixture bank:
// the section list and its tables, an empty section, opening articles, adding and changing
// them with texts of every kind, and the reader showing a changed article.
#include "FormRegistry.h"
#include "NavigationHelper.h"
#include "SqliteHelper.h"
#include "TestBank.h"
#include "TestMain.h"
#include "TextTableModel.h"
#include "ufrmGuide.h"
#include "ufrmGuideModify.h"
#include "ufrmShowGuide.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>

class tst_GuideEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<TestBank> bank;
    std::unique_ptr<FormRegistry> forms;
    TfrmGuide* list = nullptr;
    TfrmGuideModify* edit = nullptr;

    void start()
    {
        StartTestProgram(bank, forms, QStringLiteral("[Roadwise]\nWho=MIRO\n"));
        list = forms->frmGuide();
        edit = forms->frmGuideModify();
        list->show();
    }
    void section(int position) { child<QComboBox>(list, "chkGuide")->setCurrentIndex(position); }
    QStringList listed() const
    {
        QStringList rows;
        for (int r = 0; r < list->articles().rowCount(); ++r)
            rows.append(list->articles().text(r, 0) + QLatin1Char(' ') + list->articles().text(r, 1));
        return rows;
    }
    // A click, then the second press that makes it a double-click.
    void doubleClickRow(int row)
    {
        auto* grid = child<QTableView>(list, "sg");
        const QPoint at = grid->visualRect(grid->model()->index(row, 1)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    }
    QLineEdit* title() const { return child<QLineEdit>(edit, "edTitle"); }
    QPlainTextEdit* content() const { return child<QPlainTextEdit>(edit, "memContent"); }
    QString msg() const { return child<QLabel>(edit, "lblMsg")->text(); }
    static QString dbArticle(const QString& table, int id, const QString& field)
    {
        return OpenQuery(GuideArticleQuery(table, id))->FieldValue(field);
    }

private slots:
    void cleanup()
    {
        forms.reset();
        bank.reset();
    }

    void statements()
    {
        const BoundSql add = GuideAddStatement(QStringLiteral("tb_Guide_Km1"), QStringLiteral("它's"), QStringLiteral("a\\b"));
        QCOMPARE(add.sql, QStringLiteral(" insert into tb_Guide_Km1( Title, Content )\r\n values( ? \r\n, ? )"));
        QCOMPARE(add.values, (QVariantList{"它's", "a\\b"}));
        const BoundSql change = GuideModifyStatement(QStringLiteral("tb_Guide_End"), QStringLiteral("t"), QStringLiteral("c"), QStringLiteral("3"));
        QCOMPARE(change.sql, QStringLiteral(" update tb_Guide_End\r\n set Title = ? \r\n  , Content = ? \r\n where id = ? "));
        QCOMPARE(change.values, (QVariantList{"t", "c", qlonglong(3)}));
        // Nothing to change without an article number, and nothing but a number is taken for one.
        QVERIFY(GuideModifyStatement(QStringLiteral("tb_Guide_End"), QStringLiteral("t"), QStringLiteral("c"), QString()).sql.isEmpty());
        QVERIFY(GuideModifyStatement(QStringLiteral("tb_Guide_End"), QStringLiteral("t"), QStringLiteral("c"), QStringLiteral("1 or 1=1")).sql.isEmpty());
    }

    void sectionsAndTheirTables()
    {
        start();
        QCOMPARE(list->windowTitle(), QStringLiteral("指导信息"));
        auto* sections = child<QComboBox>(list, "chkGuide");
        QVERIFY(!sections->isEditable());
        QStringList items;
        for (int i = 0; i < sections->count(); ++i)
            items.append(sections->itemText(i));
        QCOMPARE(items, GuideSectionNames());
        auto* grid = child<QTableView>(list, "sg");
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("ID"));
        QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("标题"));
        QCOMPARE(grid->columnWidth(0), 40);
        QVERIFY(grid->columnWidth(1) >= 600); // the title takes the room the window gives it
        // Filled when made, with 报名须知.
        QCOMPARE(listed(), (QStringList{"1 tb_Guide_SignUp 文章1", "2 tb_Guide_SignUp 文章2", "3 tb_Guide_SignUp 文章3"}));
        section(6);
        QCOMPARE(listed().first(), QStringLiteral("1 tb_Guide_Law 文章1"));
        section(5);
        QCOMPARE(listed().last(), QStringLiteral("3 tb_Guide_End 文章3"));

        // A section without articles: the header and one blank row.
        QVERIFY(ExecSql(QStringLiteral("delete from tb_Guide_Km2")));
        section(2);
        QCOMPARE(listed(), QStringList{QStringLiteral(" ")});
        // That row opens no article: a change fails, an addition goes to the section.
        doubleClickRow(0);
        QVERIFY(edit->isVisible());
        QCOMPARE(edit->tableName(), QStringLiteral("tb_Guide_Km2"));
        child<QPushButton>(edit, "btnModify")->click();
        QCOMPARE(msg(), QStringLiteral("修改失败！"));
        QVERIFY(edit->isVisible());
        title()->setText(QStringLiteral("倒车入库"));
        content()->setPlainText(QStringLiteral("第一步。"));
        child<QPushButton>(edit, "btnAdd")->click();
        QCOMPARE(msg(), QStringLiteral("增加成功！"));
        QCOMPARE(listed(), QStringList{QStringLiteral("1 倒车入库")});
        QVERIFY(DialogTestHook::Shown().isEmpty());
    }

    void openingArticles()
    {
        start();
        section(5);
        doubleClickRow(0);
        QVERIFY(edit->isVisible());
        QCOMPARE(edit->windowTitle(), QStringLiteral("修改指导信息"));
        QCOMPARE(title()->text(), QStringLiteral("tb_Guide_End 文章1"));
        QCOMPARE(content()->toPlainText(), QStringLiteral("tb_Guide_End 第1篇的正文。\n第二行。"));
        // A second article while the window is open replaces the first, an empty text too.
        doubleClickRow(1);
        QCOMPARE(edit->articleId(), QStringLiteral("2"));
        QCOMPARE(title()->text(), QStringLiteral("tb_Guide_End 文章2"));
        QCOMPARE(content()->toPlainText(), QString());
        child<QPushButton>(edit, "btnClose")->click();
        QVERIFY(!edit->isVisible());
    }

    void addingWithQuotesListsAtOnce()
    {
        start();
        section(1);
        doubleClickRow(2);
        const QString newTitle = QStringLiteral("驾驶人's \"须知\" \\ 😀");
        title()->setText(newTitle);
        content()->setPlainText(QStringLiteral("第一行'\n第二行"));
        child<QPushButton>(edit, "btnAdd")->click();
        QCOMPARE(msg(), QStringLiteral("增加成功！"));
        QCOMPARE(listed().last(), QStringLiteral("4 ") + newTitle);
        QVERIFY(title()->text().isEmpty() && content()->toPlainText().isEmpty());
        QCOMPARE(dbArticle(QStringLiteral("tb_Guide_Km1"), 4, QStringLiteral("Content")), QStringLiteral("第一行'\n第二行"));
        // The article opened before is still the one a change would go to.
        QCOMPARE(edit->articleId(), QStringLiteral("3"));
        QCOMPARE(dbArticle(QStringLiteral("tb_Guide_Km1"), 3, QStringLiteral("Title")), QStringLiteral("tb_Guide_Km1 文章3"));
    }

    void modifyingClosesAndTheReaderFollows()
    {
        start();
        section(3);
        auto* reader = forms->frmShowGuide();
        LoadGuideArticle(*reader, QStringLiteral("2"), QStringLiteral("tb_Guide_Km3"));
        QCOMPARE(reader->lblTitle->text(), QStringLiteral("tb_Guide_Km3 文章2"));

        doubleClickRow(1);
        // A long text with quotes, a backslash and characters beyond the basic plane.
        QString body;
        while (body.size() < 10000)
            body += QStringLiteral("路考口诀：'慢' \\ \"稳\" 🚗\n");
        title()->setText(QStringLiteral("路考口诀'新'"));
        content()->setPlainText(body);
        child<QPushButton>(edit, "btnModify")->click();
        QVERIFY(!edit->isVisible());
        QCOMPARE(listed().at(1), QStringLiteral("2 路考口诀'新'"));
        QCOMPARE(dbArticle(QStringLiteral("tb_Guide_Km3"), 2, QStringLiteral("Content")), body);
        // The reader shows the new text the next time the article is opened.
        LoadGuideArticle(*reader, QStringLiteral("2"), QStringLiteral("tb_Guide_Km3"));
        QCOMPARE(reader->lblTitle->text(), QStringLiteral("路考口诀'新'"));
        QCOMPARE(reader->edtContent->toPlainText(), body);
        QVERIFY(DialogTestHook::Shown().isEmpty());
    }
};

QH_TEST_MAIN(tst_GuideEditor)
#include "tst_GuideEditor.moc"
