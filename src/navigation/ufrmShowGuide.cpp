#include "ufrmShowGuide.h"

#include "SqliteHelper.h"
#include "NavigationHelper.h"
#include "WidgetHelper.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

TfrmShowGuide::TfrmShowGuide(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmShowGuide"));
    setWindowTitle(QStringLiteral("青禾驾考"));
    resize(884, 662);
    CloseOnEscape(this);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    // The reader is a page of paper in every skin: black title over white, as printed.
    setObjectName(QStringLiteral("frmShowGuide"));
    setStyleSheet(QStringLiteral("#frmShowGuide { background: white; }"));
    setAttribute(Qt::WA_StyledBackground, true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setFont(PixelFont(27, true));
    lblTitle->setWordWrap(true);
    lblTitle->setStyleSheet(QStringLiteral("QLabel { color: black; }"));
    edtContent = new QTextEdit(this);
    edtContent->setObjectName(QStringLiteral("edtContent"));
    edtContent->setReadOnly(true);
    edtContent->setFrameShape(QFrame::NoFrame);
    edtContent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edtContent->setFont(PixelFont(19));
    edtContent->setStyleSheet(QStringLiteral("QTextEdit { background: white; color: black; }"));
    edtContent->document()->setDocumentMargin(8);
    column->addWidget(lblTitle);
    column->addWidget(edtContent, 1);
}

void LoadGuideArticle(TfrmShowGuide& reader, const QString& id, const QString& table)
{
    const SqlResultPtr r = OpenQuery(GuideArticleQuery(table, id.toInt()));
    reader.edtContent->clear();
    if (r->Eof()) {
        reader.lblTitle->setText(QStringLiteral("没有该文章！"));
        return;
    }
    reader.lblTitle->setText(r->FieldValue(QStringLiteral("Title")));
    reader.edtContent->setPlainText(r->FieldValue(QStringLiteral("Content")));
}
