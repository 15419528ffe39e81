#include "uframSubject.h"

#include "FormRegistry.h"
#include "GlobalHelper.h"
#include "NavigationHelper.h"
#include "ufrmMain.h"
#include "ufrmKm1Chapter.h"
#include "ufrmKm4Chapter.h"
#include "ufrmKm1Special.h"
#include "ufrmKm4Special.h"
#include "ufrmKm1Wrong.h"
#include "ufrmKm4Wrong.h"
#include "ufrmMock0.h"

#include <QTreeWidget>
#include <QVBoxLayout>

TframSubject::TframSubject(const QString& frameClass, bool km4, QWidget* parent) : TframGuide(frameClass, parent), km4_(km4)
{
    tvFunction = addTree(QStringLiteral("tvFunction"), FunctionNodes(),
                         {QStringLiteral(":/icons/func_order.svg"), QStringLiteral(":/icons/func_random.svg"),
                          QStringLiteral(":/icons/func_chapter.svg"), QStringLiteral(":/icons/func_special.svg"),
                          QStringLiteral(":/icons/func_wrong.svg"), QStringLiteral(":/icons/func_mock.svg")},
                         true);
    // The function tree stands above the guide tree.
    layout_->removeWidget(tvFunction);
    layout_->insertWidget(0, tvFunction);
    connect(tvFunction, &QTreeWidget::itemClicked, this, &TframSubject::tvFunctionClick);
}

void TframSubject::tvFunctionClick()
{
    const int row = selectedRow(tvFunction);
    if (row < 0)
        return;
    FormRegistry* forms = Forms();
    if (!forms)
        return;
    // Every node first makes a bank of this page's subject current.
    SelectQuestionBank(km4_ ? 4 : 1);
    const QString node = tvFunction->topLevelItem(row)->text(0);
    TfrmMain& main = *forms->frmMain;

    if (node == QStringLiteral("顺序练习")) {
        // The saved position of sequential practice is offered, as at start-up.
        main.ShowBankTitle();
        main.AppendPracticeCaption(QStringLiteral("［顺序练习］"));
        main.StartPractice(FunctionPracticeQuery(QuestionBank.listView, false, km4_));
    } else if (node == QStringLiteral("随机练习")) {
        main.ShowBankTitle();
        main.StartPractice(FunctionPracticeQuery(QuestionBank.listView, true, km4_));
        main.AppendPracticeCaption(QStringLiteral("［随机练习］"));
    } else if (node == QStringLiteral("章节练习")) {
        km4_ ? forms->frmKm4Chapter->Open() : forms->frmKm1Chapter->Open();
    } else if (node == QStringLiteral("专项练习")) {
        km4_ ? forms->frmKm4Special->Open() : forms->frmKm1Special->Open();
    } else if (node == QStringLiteral("错题练习")) {
        km4_ ? forms->frmKm4Wrong->Open() : forms->frmKm1Wrong->Open();
    } else if (node == QStringLiteral("全真模拟")) {
        forms->frmMock0->Open();
    }
}
