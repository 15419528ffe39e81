/*
 * Lists the chapters of one subject, chosen with the two radio buttons, as a one-column radio
 * group and hands the picked chapter to the open question editor. Each listing refills titles_ and
 * totals_ in query row order, so a group index is also an index into both lists. OK turns that
 * index plus one into the chapter's tables through EditorChapterTables, copies the title and count
 * in, calls ApplyChapter on the editor found with FindForm, and closes the window.
 */
#include "ufrmTestModifySelectChapter.h"

#include "FormLocator.h"
#include "MaintenanceHelper.h"
#include "SqliteHelper.h"
#include "WidgetHelper.h"
#include "ufrmTestModify.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmTestModifySelectChapter::TfrmTestModifySelectChapter(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmTestModifySelectChapter"));
    setWindowTitle(QStringLiteral("选择修改的章节"));
    setFont(PixelFont(16));
    resize(614, 437);
    CloseOnEscape(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(10);
    auto* subject = new QHBoxLayout;
    subject->addWidget(MakeLabel(this, QStringLiteral("lblSubject"), QStringLiteral("选择科目:"), 16));
    rbKm1 = new QRadioButton(QStringLiteral("科目一章节"), this);
    rbKm1->setObjectName(QStringLiteral("rbKm1"));
    rbKm1->setChecked(true);
    rbKm4 = new QRadioButton(QStringLiteral("科目四章节"), this);
    rbKm4->setObjectName(QStringLiteral("rbKm4"));
    subject->addSpacing(8);
    subject->addWidget(rbKm1);
    subject->addSpacing(16);
    subject->addWidget(rbKm4);
    subject->addStretch(1);
    column->addLayout(subject);

    rgp = new TRadioGroup(QStringLiteral("科目一章节"), {}, 1, this);
    rgp->setObjectName(QStringLiteral("rgp"));
    rgp->setMinimumHeight(320);
    rgp->setItemFont(PixelFont(16));
    column->addWidget(rgp, 1);

    btnOK = new QPushButton(QStringLiteral("选好了"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setIcon(QIcon(QStringLiteral(":/icons/chapter_ok.svg")));
    btnOK->setIconSize(QSize(20, 20));
    btnOK->setFixedSize(120, 32);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addStretch(1);
    column->addLayout(buttons);

    connect(rbKm1, &QRadioButton::clicked, this, &TfrmTestModifySelectChapter::rbKm1Click);
    connect(rbKm4, &QRadioButton::clicked, this, &TfrmTestModifySelectChapter::rbKm4Click);
    connect(btnOK, &QPushButton::clicked, this, &TfrmTestModifySelectChapter::btnOKClick);
    SetUnsetFonts(this, 16);
    CentreOnScreen(this);
}

// Only shows the program asks for reload the list; spontaneous ones from the window system, such
// as restoring a minimized window, keep the chapter already picked.
void TfrmTestModifySelectChapter::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmTestModifySelectChapter::FormShow()
{
    ListChapters();
}

bool TfrmTestModifySelectChapter::km4() const
{
    return rbKm4->isChecked();
}

// Retitles the group with the button's caption and relists, so switching subject always starts
// again at its first chapter.
void TfrmTestModifySelectChapter::rbKm1Click()
{
    rgp->setTitle(rbKm1->text());
    ListChapters();
}

void TfrmTestModifySelectChapter::rbKm4Click()
{
    rgp->setTitle(rbKm4->text());
    ListChapters();
}

// Both lists and the group are emptied before the query, so an empty result leaves nothing stale
// to pick; with no rows, btnOKClick's range check against titles_ rejects whatever index the group
// then holds.
void TfrmTestModifySelectChapter::ListChapters()
{
    titles_.clear();
    totals_.clear();
    rgp->setItems({});
    const SqlResultPtr rows = OpenQuery(EditorChapterListQuery(km4()));
    QStringList items;
    for (; !rows->Eof(); rows->Next()) {
        const QString title = rows->FieldValue(QStringLiteral("Title"));
        const QString total = rows->FieldValue(QStringLiteral("Total"));
        titles_.append(title);
        // A Total that is not a number counts as 0, since toInt returns 0 when parsing fails.
        totals_.append(total.toInt());
        items.append(EditorChapterCaption(title, total));
    }
    rgp->setItems(items);
    rgp->setItemIndex(0);
}

void TfrmTestModifySelectChapter::btnOKClick()
{
    // The index is checked against titles_ rather than the group, because those lists alone supply
    // the title and count copied below.
    const int index = rgp->itemIndex();
    if (index < 0 || index >= titles_.size())
        return;
    // The group counts from 0 and chapters from 1, so the third item (index 2) asks for chapter
    // 3's tables; an empty question table means no tables for that number, and the window stays
    // open.
    EditorChapter chapter = EditorChapterTables(km4(), index + 1);
    if (chapter.questionTable.isEmpty())
        return;
    chapter.name = titles_[index];
    chapter.total = totals_[index];
    // With no editor open the pick is dropped, and the window still closes.
    if (auto* editor = FindForm<TfrmTestModify>())
        editor->ApplyChapter(chapter);
    close();
}
