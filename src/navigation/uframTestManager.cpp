#include "uframTestManager.h"

#include "FormLocator.h"
#include "NavigationHelper.h"
#include "WidgetHelper.h"

#include <QTreeWidget>

TframTestManager::TframTestManager(QWidget* parent) : TframBase(parent)
{
    setObjectName(QStringLiteral("framTestManager"));
    tvFunction = addTree(QStringLiteral("tvFunction"), TestManagerNodes(),
                         {QStringLiteral(":/icons/func_search.svg"), QStringLiteral(":/icons/func_modify.svg")}, false);
    connect(tvFunction, &QTreeWidget::itemClicked, this, &TframTestManager::tvFunctionClick);
}

void TframTestManager::tvFunctionClick()
{
    const int row = selectedRow(tvFunction);
    if (row < 0)
        return;
    // The search and the editor belong to the question maintenance beside this subsystem,
    // so they are found by their class names.
    const QString node = tvFunction->topLevelItem(row)->text(0);
    if (node == QStringLiteral("搜索试题"))
        ShowNonModal(FindFormNamed(QStringLiteral("TfrmSearchTest")));
    else if (node == QStringLiteral("修改试题"))
        ShowNonModal(FindFormNamed(QStringLiteral("TfrmTestModify")));
}
