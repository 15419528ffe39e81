#include "PracticeHelper.h"

#include "BankSchema.h"
#include "GlobalHelper.h"
#include "SqliteHelper.h"
#include "StringHelper.h"

#include <algorithm>
#include <cmath>

namespace {
QString between(const QString& text, QChar open, QChar close)
{
    const int a = text.indexOf(open);
    if (a < 0)
        return QString();
    const int b = text.indexOf(close, a + 1);
    if (b < 0)
        return QString();
    return text.mid(a + 1, b - a - 1);
}

// The table and id come from the answer grid, which holds what the bank file's views
// returned: both are checked before they reach a statement. A bank that cannot be
// written was reported once at start; each answer then goes unrecorded without a word.
void bookkeeping(const QString& table, const QString& set, const QString& id)
{
    const QString checkedTable = CheckedQuestionTable(table);
    const qint64 checkedId = CheckedQuestionId(id);
    if (!BankFileWritable())
        return;
    ExecSqlBound(SqlText({QStringLiteral(" update ") + checkedTable, QStringLiteral(" set ") + set + QStringLiteral(" "),
                          QStringLiteral(" where id = ? ")}),
                 {QVariant(checkedId)});
}
} // namespace

QString MakeQuestionCell(int number, const QString& id, const QString& table)
{
    return QString::number(number) + QLatin1Char('{') + id + QStringLiteral("}[]【-1】《") + table + QStringLiteral("》");
}

QuestionCellParts ParseQuestionCell(const QString& cell)
{
    QuestionCellParts p;
    const int brace = cell.indexOf(QLatin1Char('{'));
    p.number = (brace < 0 ? cell : cell.left(brace)).trimmed().toInt();
    p.id = between(cell, QLatin1Char('{'), QLatin1Char('}'));
    p.answer = between(cell, QLatin1Char('['), QLatin1Char(']'));
    p.result = between(cell, QChar(0x3010), QChar(0x3011));
    p.table = between(cell, QChar(0x300A), QChar(0x300B));
    return p;
}

QString UpdateQuestionCell(const QString& cell, const QString& oldAnswer, const QString& newAnswer,
                           const QString& oldResult, const QString& newResult)
{
    QString out = cell;
    const QString oldA = QLatin1Char('[') + oldAnswer + QLatin1Char(']');
    int at = out.indexOf(oldA);
    if (at >= 0)
        out.replace(at, oldA.size(), QLatin1Char('[') + newAnswer + QLatin1Char(']'));
    const QString oldR = QStringLiteral("【") + oldResult + QStringLiteral("】");
    at = out.indexOf(oldR);
    if (at >= 0)
        out.replace(at, oldR.size(), QStringLiteral("【") + newResult + QStringLiteral("】"));
    return out;
}

void CurrentQuestionState::ReadCell(const QString& cell)
{
    CurrentCell = cell;
    if (cell.isEmpty())
        return;
    const QuestionCellParts p = ParseQuestionCell(cell);
    CurrentNo = p.number;
    CurrentId = p.id;
    GivenAnswer = p.answer;
    GivenResult = p.result;
    CurrentTable = p.table;
}

int CurrentQuestionState::StepTarget(bool forward) const
{
    if (CurrentCell.trimmed().isEmpty())
        return 1;
    if (forward)
        return CurrentNo >= QuestionCount ? 1 : CurrentNo + 1;
    return std::max(1, CurrentNo - 1);
}

int CellRow(int number, int columns)
{
    return (number - 1) / columns;
}

int CellColumn(int number, int columns)
{
    return (number - 1) % columns;
}

int GridRowCount(int count, int columns)
{
    return count <= 0 ? 1 : (count + columns - 1) / columns;
}

QColor PracticeCellColour(const QString& hiddenCell)
{
    if (hiddenCell.contains(QStringLiteral("【1】")))
        return QColor(0, 128, 0);
    if (hiddenCell.contains(QStringLiteral("【0】")))
        return QColor(255, 0, 0);
    return QColor(0, 128, 128);
}

int FittedColumnWidth(int gridWidth, int columns)
{
    const double w = static_cast<double>(gridWidth - 45) / columns;
    return static_cast<int>(std::nearbyint(w)); // the default rounding mode sends halves to even
}

QString DefaultPracticeQuery(const QString& listView)
{
    return SqlText({QStringLiteral(" select id, TableName "), QStringLiteral(" from ") + listView,
                    QStringLiteral(" order by ChapterID asc, id asc  ")});
}

QString ResumeOfferText(int carType, int saved)
{
    QString bankLine;
    switch (carType) {
    case 1:
        bankLine = QStringLiteral("当前题库：小车类（科目一）");
        break;
    case 2:
        bankLine = QStringLiteral("当前题库：客车类（科目一）");
        break;
    case 3:
        bankLine = QStringLiteral("当前题库：货车类（科目一）");
        break;
    case 5:
        bankLine = QStringLiteral("当前题库：恢复驾驶资格类");
        break;
    case 6:
        bankLine = QStringLiteral("当前题库：安全文明驾驶常识类（科目四）");
        break;
    default:
        break;
    }
    return bankLine + QStringLiteral("\n上次进度：顺序练习到第 ") + QString::number(saved) + QStringLiteral(" 题，是否继续上次的学习？");
}

QString QuestionDisplayQuery(const QString& table, const QString& id, const QString& picTable, const QString& chapterView)
{
    // The table and id come from the answer grid: checked like the bookkeeping's.
    const QString checkedTable = CheckedQuestionTable(table);
    const QString checkedId = QString::number(CheckedQuestionId(id));
    return SqlText({QStringLiteral(" select * "), QStringLiteral(" from ( "), QStringLiteral(" select a.*, b.Pic "),
                    QStringLiteral(" from ") + checkedTable + QStringLiteral(" a left join ") + picTable + QStringLiteral(" b "),
                    QStringLiteral(" on a.PicName = b.PicName "), QStringLiteral(" where a.id = ") + checkedId,
                    QStringLiteral("       ) c, ") + chapterView + QStringLiteral(" d "),
                    QStringLiteral(" where c.ChapterID = d.ID ")});
}

QString QuestionDisplayText(int number, const QString& question, const QStringList& options, const QString& kinds)
{
    QString text = QString::number(number) + QStringLiteral(". ") + question + QStringLiteral("\n\n");
    if (!AsciiUpper(kinds).contains(QLatin1Char('E'))) {
        const QString letters = QStringLiteral("ABCD");
        for (int i = 0; i < 4; ++i) {
            text += letters[i] + QStringLiteral(". ") + options.value(i);
            if (i < 3)
                text += QLatin1Char('\n');
        }
    }
    return text;
}

QString AnswerAreaCaption(const QString& chapterTitle, const QString& wrongTimes)
{
    QString caption = QStringLiteral("【章节: ") + chapterTitle + QStringLiteral("】");
    const QString times = wrongTimes.trimmed();
    if (!times.isEmpty() && times != QLatin1String("0"))
        caption += QStringLiteral("   【本题已做错 ") + wrongTimes + QStringLiteral(" 次】");
    return caption;
}

QChar PictureFormat(const QString& picName)
{
    const QString lower = picName.toLower();
    if (lower.contains(QLatin1String("jpg")))
        return QLatin1Char('J');
    if (lower.contains(QLatin1String("gif")))
        return QLatin1Char('G');
    return QChar();
}

QChar AnswerKind(const QString& kinds)
{
    const QString upper = AsciiUpper(kinds);
    QChar kind;
    for (QChar k : {QLatin1Char('C'), QLatin1Char('D'), QLatin1Char('E')})
        if (upper.contains(k))
            kind = k;
    return kind;
}

QString ToggleChoice(const QString& current, const QString& choice)
{
    QString s = current;
    const int at = s.indexOf(choice);
    if (at >= 0 && !choice.isEmpty())
        s.remove(at, choice.size());
    else
        s += choice;
    QString sorted;
    for (QChar letter : QStringLiteral("ABCD"))
        if (s.contains(letter))
            sorted += letter;
    return sorted;
}

void MarkQuestionWrong(const QString& id, const QString& table)
{
    bookkeeping(table, QStringLiteral("isWrong = 1"), id);
}

void CountQuestionWrong(const QString& id, const QString& table)
{
    bookkeeping(table, QStringLiteral("WrongTimes = WrongTimes + 1"), id);
}

void UnmarkQuestionWrong(const QString& id, const QString& table)
{
    bookkeeping(table, QStringLiteral("isWrong = 0"), id);
}

QString LastTestKey(int carType)
{
    return QStringLiteral("LastTestIDcar") + QString::number(carType);
}

bool IsWholeBankSequential(const QString& caption)
{
    return caption.contains(QStringLiteral("［顺序练习］"));
}
