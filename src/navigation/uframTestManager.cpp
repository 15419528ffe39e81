#include "uframTestManager.h"

#include "DialogHelper.h"
#include "NavigationHelper.h"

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
    if (selectedRow(tvFunction) < 0)
        return;
    // The search window and the question editor come with the question-maintenance work.
    ShowMessage(QStringLiteral("该功能尚未开放。"));
}
