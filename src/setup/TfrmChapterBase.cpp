#include "TfrmChapterBase.h"

#include "DialogHelper.h"
#include "GlobalHelper.h"
#include "NavigationHelper.h"
#include "SqliteHelper.h"
#include "StringHelper.h"
#include "WidgetHelper.h"
#include "PracticeStarter.h"
#include "RecordHelper.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

TfrmChapterBase::TfrmChapterBase(bool km4, QWidget* parent)
    : TfrmSetupBase(km4, km4 ? QStringLiteral("【科目四】章节练习") : QStringLiteral("【科目一】章节练习"), parent)
{
    setObjectName(km4 ? QStringLiteral("frmKm4Chapter") : QStringLiteral("frmKm1Chapter"));
    const QStringList captions = km4
        ? QStringList{QStringLiteral("一、违法行为综合判断与案例分析"), QStringLiteral("二、安全行车常识"),
                      QStringLiteral("三、常见交通标志、标线和交警手势辨识"), QStringLiteral("四、驾驶职业道德和文明驾驶常识"),
                      QStringLiteral("五、恶劣气象和复杂道路条件下驾驶常识"), QStringLiteral("六、紧急情况下避险常识"),
                      QStringLiteral("七、交通事故救护及常见危险化学品处置常识")}
        : QStringList{QStringLiteral("一、道路交通安全法律、法规和规章"), QStringLiteral("二、交通信号"),
                      QStringLiteral("三、安全行车、文明驾驶基础知识"), QStringLiteral("四、机动车驾驶操作相关基础知识"),
                      QStringLiteral("五、客车专用试题"), QStringLiteral("六、货车专用试题")};
    grpChapter = new QGroupBox(QStringLiteral("选择章节"), this);
    grpChapter->setObjectName(QStringLiteral("grpChapter"));
    auto* lines = new QGridLayout(grpChapter);
    lines->setHorizontalSpacing(16);
    lines->setColumnStretch(0, 1);
    for (int i = 0; i < captions.size(); ++i) {
        auto* box = new QCheckBox(captions[i], grpChapter);
        box->setObjectName(QStringLiteral("chkChapter%1").arg(i + 1));
        box->setFont(PixelFont(14));
        // How far the learner is in the chapter, from the answer log.
        auto* progress = MakeLabel(grpChapter, QStringLiteral("lblProgress%1").arg(i + 1), QString(), 13);
        progress->setStyleSheet(QStringLiteral("color: rgb(90,90,90);"));
        progress->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A hidden box keeps its line, so the chapters stay at fixed places.
        for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(progress)}) {
            QSizePolicy keep = w->sizePolicy();
            keep.setRetainSizeWhenHidden(true);
            w->setSizePolicy(keep);
        }
        lines->addWidget(box, i, 0);
        lines->addWidget(progress, i, 1);
        boxes_.append(box);
        progress_.append(progress);
    }
    body()->addWidget(grpChapter);
    setMinimumWidth(520);
}

void TfrmChapterBase::Refresh()
{
    for (int i = 0; i < boxes_.size(); ++i) {
        boxes_[i]->setChecked(false);
        boxes_[i]->setVisible(ChapterBoxShown(km4_, CarType, i + 1));
        progress_[i]->setVisible(ChapterBoxShown(km4_, CarType, i + 1));
        progress_[i]->clear();
    }
    const SqlResultPtr rows = OpenQuery(SqlText({QStringLiteral(" select * "), QStringLiteral(" from ") + QuestionBank.chapterView,
                                                 QStringLiteral(" order by id asc ")}));
    for (; !rows->Eof(); rows->Next()) {
        const int id = rows->FieldValue(QStringLiteral("id")).toInt();
        if (QCheckBox* box = chapterBox(id))
            box->setText(CountedCaption(rows->FieldValue(QStringLiteral("Title")), rows->FieldValue(QStringLiteral("Total"))));
    }
    for (const ChapterProgress& c : LoadChapterProgress(QuestionBank.listView, QuestionBank.chapterView))
        if (QLabel* label = progressLabel(c.chapter))
            label->setText(ProgressText(c));
}

void TfrmChapterBase::Start(bool random)
{
    SelectPickedBank();
    QList<int> chapters;
    for (int i = 0; i < boxes_.size(); ++i)
        if (boxes_[i]->isChecked())
            chapters.append(i + 1);
    // An empty list would leave the previous question on screen, still answerable and
    // booked, while the grid shows none: ask for a chapter instead.
    if (chapters.isEmpty()) {
        ShowMessage(QStringLiteral("请至少选择一个章节。"));
        return;
    }
    PracticeStarter* practice = CurrentPracticeStarter();
    if (!practice)
        return;
    practice->ShowBankTitle();
    practice->StartPractice(ChapterPracticeQuery(QuestionBank.listView, chapters, random));
    practice->AppendPracticeCaption(random ? QStringLiteral("［章节练习 - 随机练习］") : QStringLiteral("［章节练习 - 顺序练习］"));
    accept();
}
