#include "ExamHelper.h"

#include "BankSchema.h"

#include <algorithm>

#include "PracticeHelper.h"
#include "StringHelper.h"

#include <QTime>

QStringList ExamExplanationLines()
{
    return {QStringLiteral("100%完全仿真车管所考试系统界面。"), QStringLiteral("100%完全仿真车管所考试比例抽题。"),
            QStringLiteral("在练习中尽快适应考试环境，消除考试时的怯考心理。"),
            QStringLiteral("组题方式：按公安部规定的比例关系随机抽取、组合。"),
            QStringLiteral("合格标准：满分为  100 分，成绩达到  90 分的为合格。")};
}

QString ExamBankName(int carType)
{
    static const char16_t* const banks[] = {u"小车（科目一）", u"客车（科目一）", u"货车（科目一）", u"摩托车（科目一）",
                                            u"恢复驾驶资格（科目一）", u"安全文明驾驶常识（科目四）", u"摩托车（科目四）"};
    if (carType < 1 || carType > 7)
        return QString();
    return QString::fromUtf16(banks[carType - 1]);
}

QString ExamWindowCaption(int carType)
{
    const QString bank = ExamBankName(carType);
    if (bank.isNull())
        return QString();
    return QStringLiteral("驾驶理论考试系统【") + bank + QStringLiteral("】");
}

QString ExamPaperQuery(const QString& examView)
{
    return SqlText({QStringLiteral(" select *  "), QStringLiteral(" from ") + examView}) + QStringLiteral("\r\n");
}

QString ExamQuestionQuery(const QString& table, const QString& id, const QString& picTable)
{
    // The table and id come from the answer sheet, read from the bank file: checked first.
    return SqlText({QStringLiteral(" select a.*, b.Pic "),
                    QStringLiteral(" from ") + CheckedQuestionTable(table) + QStringLiteral(" a left join ") + picTable + QStringLiteral(" b "),
                    QStringLiteral(" on a.PicName = b.PicName "), QStringLiteral(" where a.id = ") + QString::number(CheckedQuestionId(id))})
        + QStringLiteral("\r\n");
}

QString ExamHint(const QString& kinds)
{
    switch (AnswerKind(kinds).unicode()) {
    case 'C':
        return QStringLiteral("单选题，请在备选答案中选择您认为正确的答案！");
    case 'D':
        return QStringLiteral("多选题，请在备选答案中选择您认为正确的答案！");
    case 'E':
        return QStringLiteral("判断题，请判断对错！");
    default:
        return QString();
    }
}

QString ExamRightResult(int carType)
{
    return carType == 6 || carType == 7 ? kResultRightKm4 : kResultRight;
}

QColor ExamCellColour(const QString& hiddenCell)
{
    if (hiddenCell.contains(QStringLiteral("【1】")) || hiddenCell.contains(QStringLiteral("【2】")))
        return QColor(0, 128, 0);
    if (hiddenCell.contains(QStringLiteral("【0】")))
        return QColor(255, 0, 0);
    return QColor();
}

int ExamScore(const QStringList& cells)
{
    int sum = 0;
    for (const QString& cell : cells) {
        if (cell.isEmpty())
            continue;
        const int points = ParseQuestionCell(cell).result.toInt();
        if (points == 1 || points == 2)
            sum += points;
    }
    return sum;
}

QString ExamScoreMessage(int score)
{
    if (score >= kExamPassMark)
        return QStringLiteral("恭喜您，本次考试得") + QString::number(score) + QStringLiteral("分，\n通过了！请再接再厉！");
    return QStringLiteral("很遗憾，本次考试得") + QString::number(score) + QStringLiteral("分，\n祝您下次考试成功！");
}

QString ClockAfterTick(const QString& clock)
{
    const QTime t = QTime::fromString(QStringLiteral("00:") + clock, QStringLiteral("hh:mm:ss"));
    if (!t.isValid() || t.msecsSinceStartOfDay() <= 1000)
        return kExamTimeUp;
    return t.addSecs(-1).toString(QStringLiteral("mm:ss"));
}

ExamTally ExamCounts(const QStringList& cells)
{
    ExamTally t;
    for (const QString& cell : cells) {
        if (cell.isEmpty())
            continue;
        const QString result = ParseQuestionCell(cell).result;
        if (result == kResultRight || result == kResultRightKm4)
            ++t.right;
        else if (result == kResultWrong)
            ++t.wrong;
        else
            ++t.unanswered;
    }
    return t;
}

QString SubmitQuestionText(int unanswered)
{
    if (unanswered <= 0)
        return QStringLiteral("试题已全部作答，确定交卷吗？");
    return QStringLiteral("还有 %1 题未答，确定交卷吗？").arg(unanswered);
}

namespace {
int ClockSeconds(const QString& clock)
{
    const QStringList parts = clock.split(QLatin1Char(':'));
    bool okM = false, okS = false;
    const int m = parts.value(0).toInt(&okM);
    const int s = parts.value(1).toInt(&okS);
    return parts.size() == 2 && okM && okS ? m * 60 + s : 0;
}
} // namespace

int ExamSecondsUsed(const QString& clock)
{
    return std::clamp(ClockSeconds(kExamTimeLimit) - ClockSeconds(clock), 0, ClockSeconds(kExamTimeLimit));
}

QString ExamTallyText(const ExamTally& tally, const QString& clock)
{
    const int used = ExamSecondsUsed(clock);
    return QStringLiteral("答对 %1 题，答错 %2 题，未答 %3 题\n用时 %4 分 %5 秒")
        .arg(tally.right)
        .arg(tally.wrong)
        .arg(tally.unanswered)
        .arg(used / 60)
        .arg(used % 60, 2, 10, QLatin1Char('0'));
}
