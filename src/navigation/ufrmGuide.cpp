#include "ufrmGuide.h"

#include "FormLocator.h"
#include "NavigationHelper.h"
#include "SqliteHelper.h"
#include "TextTableModel.h"
#include "WidgetHelper.h"
#include "ufrmGuideModify.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

TfrmGuide::TfrmGuide(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmGuide"));
    setWindowTitle(QStringLiteral("指导信息"));
    setFont(PixelFont(16));
    resize(722, 402);
    CloseOnEscape(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    chkGuide = new QComboBox(this);
    chkGuide->setObjectName(QStringLiteral("chkGuide"));
    chkGuide->setEditable(false);
    chkGuide->addItems(GuideSectionNames());
    chkGuide->setCurrentIndex(0);
    column->addWidget(chkGuide);

    model_ = new TextTableModel({QStringLiteral("ID"), QStringLiteral("标题")}, this);
    sg = new QTableView(this);
    sg->setObjectName(QStringLiteral("sg"));
    sg->setModel(model_);
    sg->setToolTip(QStringLiteral("双击修改"));
    sg->setShowGrid(true);
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->setSelectionMode(QAbstractItemView::SingleSelection);
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->setWordWrap(false);
    sg->verticalHeader()->hide();
    sg->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    sg->horizontalHeader()->setMinimumSectionSize(1);
    sg->horizontalHeader()->setHighlightSections(false);
    sg->horizontalHeader()->setStretchLastSection(true);
    sg->setColumnWidth(0, 40);
    sg->setColumnWidth(1, 600);
    column->addWidget(sg, 1);

    connect(chkGuide, &QComboBox::currentIndexChanged, this, &TfrmGuide::chkGuideSelect);
    connect(sg, &QTableView::doubleClicked, this, &TfrmGuide::sgDblClick);

    SetUnsetFonts(this, 16);
    CentreOnScreen(this);
    List();
}

void TfrmGuide::List()
{
    const QString table = GuideSectionTable(chkGuide->currentIndex());
    if (table.isEmpty())
        return;
    const SqlResultPtr rows = OpenQuery(GuideListQuery(table));
    FillGridFromTable(*model_, *rows);
}

void TfrmGuide::chkGuideSelect()
{
    List();
}

void TfrmGuide::sgDblClick()
{
    const QModelIndex current = sg->currentIndex();
    if (!current.isValid())
        return;
    if (auto* editor = FindForm<TfrmGuideModify>())
        editor->OpenArticle(GuideSectionTable(chkGuide->currentIndex()), model_->text(current.row(), 0));
}
