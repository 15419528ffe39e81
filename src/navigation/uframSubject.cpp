#include "uframSubject.h"

#include "FormLocator.h"
#include "GlobalHelper.h"
#include "NavigationHelper.h"
#include "DialogHelper.h"
#include "PracticeStarter.h"
#include "RecordHelper.h"
#include "ufrmKm1Chapter.h"
#include "ufrmKm4Chapter.h"
#include "ufrmKm1Special.h"
#include "ufrmKm4Special.h"
#include "ufrmKm1Wrong.h"
#include "ufrmKm4Wrong.h"
#include "ufrmMock0.h"
#include "ufrmStudyStats.h"

#include <QTreeWidget>

#include <algorithm>
#include <QVBoxLayout>

TframSubject::TframSubject(const QString& frameClass, bool km4, QWidget* parent) : TframGuide(frameClass, parent), km4_(km4)
{
    tvFunction = addTree(QStringLiteral("tvFunction"), FunctionNodes(),
                         {QStringLiteral(":/icons/func_order.svg"), QStringLiteral(":/icons/func_random.svg"),
                          QStringLiteral(":/icons/func_chapter.svg"), QStringLiteral(":/icons/func_special.svg"),
                          QStringLiteral(":/icons/func_wrong.svg"), QStringLiteral(":/icons/func_mock.svg"),
                          QStringLiteral(":/icons/func_favorite.svg"), QStringLiteral(":/icons/func_unanswered.svg"),
                          QStringLiteral(":/icons/func_stats.svg")},
                         true);
    // The function tree stands above the guide tree and shows all its nodes when the
    // column has room for them; the guide tree takes the room that is left, scrolling when
    // it needs to. On a short screen with the administration tree shown, the function tree
    // scrolls too rather than push the main window past the bottom of the screen.
    layout_->removeWidget(tvFunction);
    layout_->insertWidget(0, tvFunction, 100);
    const int rowHeight = tvFunction->sizeHintForRow(0);
    const int frame = 2 * tvFunction->frameWidth() + 2;
    const int all = std::min(tvFunction->maximumHeight(), rowHeight * tvFunction->topLevelItemCount() + frame);
    tvFunction->setMaximumHeight(all);
    tvFunction->setMinimumHeight(std::min(all, rowHeight * 5 + frame));
    connect(tvFunction, &QTreeWidget::itemClicked, this, &TframSubject::tvFunctionClick);
}

void TframSubject::tvFunctionClick()
{
    const int row = selectedRow(tvFunction);
    if (row < 0)
        return;
    PracticeStarter* practice = CurrentPracticeStarter();
    if (!practice)
        return;
    // Every node first makes a bank of this page's subject current.
    SelectQuestionBank(km4_ ? 4 : 1);
    const QString node = tvFunction->topLevelItem(row)->text(0);

    if (node == QStringLiteral("顺序练习")) {
        // The saved position of sequential practice is offered, as at start-up.
        practice->ShowBankTitle();
        practice->AppendPracticeCaption(QStringLiteral("［顺序练习］"));
        practice->StartPractice(FunctionPracticeQuery(QuestionBank.listView, false, km4_));
    } else if (node == QStringLiteral("随机练习")) {
        practice->ShowBankTitle();
        practice->StartPractice(FunctionPracticeQuery(QuestionBank.listView, true, km4_));
        practice->AppendPracticeCaption(QStringLiteral("［随机练习］"));
    } else if (node == QStringLiteral("章节练习")) {
        km4_ ? FindForm<TfrmKm4Chapter>()->Open() : FindForm<TfrmKm1Chapter>()->Open();
    } else if (node == QStringLiteral("专项练习")) {
        km4_ ? FindForm<TfrmKm4Special>()->Open() : FindForm<TfrmKm1Special>()->Open();
    } else if (node == QStringLiteral("错题练习")) {
        km4_ ? FindForm<TfrmKm4Wrong>()->Open() : FindForm<TfrmKm1Wrong>()->Open();
    } else if (node == QStringLiteral("全真模拟")) {
        FindForm<TfrmMock0>()->Open();
    } else if (node == QStringLiteral("收藏练习") || node == QStringLiteral("未做题练习")) {
        StartRecordPractice(*practice, node);
    } else if (node == QStringLiteral("学习统计")) {
        FindForm<TfrmStudyStats>()->Open();
    }
}

void TframSubject::StartRecordPractice(PracticeStarter& practice, const QString& node)
{
    const bool favorites = node == QStringLiteral("收藏练习");
    // Without the record's tables (a bank file that cannot be written) nothing was ever
    // kept: no favourites, and every question is still to be done.
    const bool record = FlushAnswerLog();
    if (favorites && !record) {
        ShowMessage(QStringLiteral("还没有收藏的试题。练习时点“收藏”（快捷键 F）可以收藏试题。"));
        return;
    }
    const QString query = favorites ? FavoritePracticeQuery(QuestionBank.listView)
        : record                    ? UnansweredPracticeQuery(QuestionBank.listView)
                                    : FunctionPracticeQuery(QuestionBank.listView, false, km4_);
    if (PracticeQueryCount(query) == 0) {
        ShowMessage(favorites ? QStringLiteral("当前题库还没有收藏的试题。练习时点“收藏”（快捷键 F）可以收藏试题。")
                              : QStringLiteral("当前题库的试题都已做过。"));
        return;
    }
    practice.ShowBankTitle();
    practice.StartPractice(query);
    practice.AppendPracticeCaption(QStringLiteral("［") + node + QStringLiteral("］"));
}
