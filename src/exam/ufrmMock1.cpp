/*
 * Shows the start screen of the mock exam and hands the current bank's paper to the exam window.
 * Each time the program shows the screen, it is centred and its readiness line is recomputed for
 * the bank in CarType. "确定" finds the TfrmMock2 window and asks before throwing away a paper that
 * is still running. It then sets the window's caption, loads a paper from the bank's exam view,
 * brings the window to the front and closes itself.
 */
#include "ufrmMock1.h"

#include "DialogHelper.h"
#include "ExamHelper.h"
#include "FormLocator.h"
#include "GlobalHelper.h"
#include "ReadinessHelper.h"
#include "WidgetHelper.h"
#include "ufrmMock2.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

TfrmMock1::TfrmMock1(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMock1"));
    setWindowTitle(QStringLiteral("驾驶理论考试系统"));
    setFixedSize(807, 611);

    auto* imgStart = new QLabel(this);
    imgStart->setObjectName(QStringLiteral("imgStart"));
    imgStart->setGeometry(3, 1, 801, 609);
    // The artwork is rendered at the label's own size, so it is drawn without scaling.
    imgStart->setPixmap(RenderSvg(QStringLiteral(":/exam/start.svg"), QSize(801, 609)));

    btnStart = new QPushButton(QStringLiteral("确定"), this);
    btnStart->setObjectName(QStringLiteral("btnStart"));
    btnStart->setFont(PixelFont(16, true));
    btnStart->setGeometry(508, 365, 90, 35);
    // Enter presses "确定".
    btnStart->setDefault(true);
    connect(btnStart, &QPushButton::clicked, this, &TfrmMock1::btnStartClick);

    lblReadiness = MakeLabel(this, QStringLiteral("lblReadiness"), QString(), 15, true);
    // Between the button's plate and the line above the three cards of the artwork.
    lblReadiness->setGeometry(280, 415, 508, 22);
    lblReadiness->setAlignment(Qt::AlignCenter);
    lblReadiness->setStyleSheet(QStringLiteral("color: #1f4e8c; background: transparent;"));
    lblReadiness->setToolTip(QStringLiteral("根据您的答题记录估算本题库一份试卷的得分和通过的可能"));
}

void TfrmMock1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A show made by the program refreshes the screen; a restore from the task bar keeps its place
    // and text.
    if (!event->spontaneous()) {
        CentreOnScreen(this);
        // The estimate is read from CarType at each show, so after another bank is picked in the
        // chooser the line speaks of that bank.
        lblReadiness->setText(ReadinessText(EstimateBankReadiness(CarType)));
    }
}

void TfrmMock1::btnStartClick()
{
    TfrmMock2* exam = FindForm<TfrmMock2>();
    // With no exam window found, the click does nothing and the start screen stays open.
    if (!exam)
        return;
    // A paper in progress is given up only when the learner says so.
    if (exam->ExamRunning() && !AskYesNo(QStringLiteral("当前考试还没有交卷，确定放弃它并开始新的考试吗？")))
        return;
    const QString caption = ExamWindowCaption(CarType);
    // A null caption leaves the exam window's title as it was.
    if (!caption.isNull())
        exam->setWindowTitle(caption);
    exam->LoadExamPaper(ExamPaperQuery(QuestionBank.examView));
    exam->show();
    exam->raise();
    exam->activateWindow();
    // The start screen closes only after the exam window is shown and active.
    close();
}
