#include "ufrmGuideModify.h"

#include "FormLocator.h"
#include "NavigationHelper.h"
#include "SqliteHelper.h"
#include "WidgetHelper.h"
#include "ufrmGuide.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

TfrmGuideModify::TfrmGuideModify(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmGuideModify"));
    setWindowTitle(QStringLiteral("修改指导信息"));
    setFont(PixelFont(16));
    resize(624, 499);
    CloseOnEscape(this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    auto* lblTitle = MakeLabel(this, QStringLiteral("lblTitle"), QStringLiteral("标题："), 16);
    edTitle = new QLineEdit(this);
    edTitle->setObjectName(QStringLiteral("edTitle"));
    auto* lblContent = MakeLabel(this, QStringLiteral("lblContent"), QStringLiteral("内容："), 16);
    lblContent->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    memContent = new QPlainTextEdit(this);
    // Tab goes on to the buttons, as in the other fields, rather than into the article.
    memContent->setTabChangesFocus(true);
    memContent->setObjectName(QStringLiteral("memContent"));
    memContent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->addWidget(lblTitle, 0, 0);
    grid->addWidget(edTitle, 0, 1);
    grid->addWidget(lblContent, 1, 0);
    grid->addWidget(memContent, 1, 1);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);

    auto* bottom = new QHBoxLayout;
    lblMsg = MakeLabel(this, QStringLiteral("lblMsg"), QStringLiteral("提示:"), 16);
    bottom->addWidget(lblMsg, 1);
    btnAdd = new QPushButton(QStringLiteral("增加"), this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    btnModify = new QPushButton(QStringLiteral("修改"), this);
    btnModify->setObjectName(QStringLiteral("btnModify"));
    btnClose = new QPushButton(QStringLiteral("关闭"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    for (QPushButton* b : {btnAdd, btnModify, btnClose}) {
        b->setMinimumSize(90, 32);
        b->setAutoDefault(false);
        bottom->addWidget(b);
    }
    grid->addLayout(bottom, 2, 0, 1, 2);

    connect(btnAdd, &QPushButton::clicked, this, &TfrmGuideModify::btnAddClick);
    connect(btnModify, &QPushButton::clicked, this, &TfrmGuideModify::btnModifyClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmGuideModify::btnCloseClick);
    SetUnsetFonts(this, 16);
    CentreOnScreen(this);
}

void TfrmGuideModify::OpenArticle(const QString& table, const QString& id)
{
    tableName_ = table;
    articleId_ = id;
    if (isVisible())
        Load();
    ShowNonModal(this);
}

void TfrmGuideModify::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        Load();
}

void TfrmGuideModify::Load()
{
    // The blank row of an empty section names no article: the fields stay as they are,
    // and "增加" still adds to that section.
    bool ok = false;
    const int id = articleId_.trimmed().toInt(&ok);
    if (!ok || tableName_.isEmpty())
        return;
    const SqlResultPtr r = OpenQuery(GuideArticleQuery(tableName_, id));
    if (r->Eof())
        return;
    edTitle->setText(r->FieldValue(QStringLiteral("Title")));
    edTitle->setCursorPosition(0);
    memContent->clear();
    memContent->setPlainText(r->FieldValue(QStringLiteral("Content")));
    memContent->moveCursor(QTextCursor::Start);
    // The message of what was done to the article before belongs to that one.
    lblMsg->setText(QStringLiteral("提示:"));
}

void TfrmGuideModify::btnAddClick()
{
    if (tableName_.isEmpty())
        return;
    const BoundSql insert = GuideAddStatement(tableName_, edTitle->text(), memContent->toPlainText());
    if (!ExecSqlBound(insert.sql, insert.values)) {
        lblMsg->setText(QStringLiteral("增加失败！"));
        return;
    }
    if (auto* list = FindForm<TfrmGuide>())
        list->List();
    edTitle->clear();
    memContent->clear();
    lblMsg->setText(QStringLiteral("增加成功！"));
}

void TfrmGuideModify::btnModifyClick()
{
    const BoundSql update = GuideModifyStatement(tableName_, edTitle->text(), memContent->toPlainText(), articleId_);
    if (tableName_.isEmpty() || update.sql.isEmpty() || !ExecSqlBound(update.sql, update.values)) {
        lblMsg->setText(QStringLiteral("修改失败！"));
        return;
    }
    if (auto* list = FindForm<TfrmGuide>())
        list->List();
    close();
}

void TfrmGuideModify::btnCloseClick()
{
    close();
}
