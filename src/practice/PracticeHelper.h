#pragma once
#include <QColor>
#include <QString>
#include <QStringList>

// The logic of the practice view and the exam's answer sheet, apart from the widgets.

// ---- QuestionCell: "n{id}[answer]【result】《table》"
struct QuestionCellParts {
    int number = 0;
    QString id;
    QString answer;
    QString result;
    QString table;
};

inline const QString kResultNotAnswered = QStringLiteral("-1");
inline const QString kResultWrong = QStringLiteral("0");
inline const QString kResultRight = QStringLiteral("1");
inline const QString kResultRightKm4 = QStringLiteral("2");

// The hidden text of question n, not yet answered.
QString MakeQuestionCell(int number, const QString& id, const QString& table);
// Each part is the text between the first occurrence of its opening and closing mark;
// the number is the text before the first "{".
QuestionCellParts ParseQuestionCell(const QString& cell);
// Replaces the first "[old answer]" and the first "【old result】" of a cell.
QString UpdateQuestionCell(const QString& cell, const QString& oldAnswer, const QString& newAnswer,
                           const QString& oldResult, const QString& newResult);

// The question whose answer-grid cell was read last, as the practice view and the exam
// keep it. Reading an empty cell empties CurrentCell and leaves the rest as it was.
struct CurrentQuestionState {
    int QuestionCount = 0;
    int CurrentNo = 0;
    QString CurrentCell;
    QString CurrentId;
    QString GivenAnswer;
    QString GivenResult;
    QString CurrentTable;
    QString QuestionKinds;
    QString CorrectAnswer;

    void ReadCell(const QString& cell);
    // The question a step goes to: forward wraps from the last to the first, back stops at
    // the first; with no question read, the first.
    int StepTarget(bool forward) const;
};

// ---- The answer grid: question n sits in row (n-1)/columns, column (n-1)%columns.
inline constexpr int kPracticeColumns = 20;
int CellRow(int number, int columns = kPracticeColumns);
int CellColumn(int number, int columns = kPracticeColumns);
// Rows for count questions: at least one.
int GridRowCount(int count, int columns = kPracticeColumns);
// The fill of an answer-grid cell from its hidden text: green right, red wrong, else teal.
QColor PracticeCellColour(const QString& hiddenCell);
// Column width that spreads the grid over its width: (width - 45) / columns, halves to even.
int FittedColumnWidth(int gridWidth, int columns = kPracticeColumns);

// ---- Starting a practice
// Every question of a bank in the bank's order.
QString DefaultPracticeQuery(const QString& listView);
// True for the sequential practice of a whole bank, the one list whose position is saved
// per bank and offered again: its caption ends in "［顺序练习］" (a chapter or special list
// in order says "［章节练习 - 顺序练习］" and keeps no position).
bool IsWholeBankSequential(const QString& caption);
// The resume question for sequential practice of a bank at saved question n.
QString ResumeOfferText(int carType, int saved);

// ---- Showing a question
// One question with its picture and chapter title. The table must be a question table and
// the id a whole number (else an AppError with a Chinese text).
QString QuestionDisplayQuery(const QString& table, const QString& id, const QString& picTable, const QString& chapterView);
// "n. question\r\r" then the four option lines unless the question is true/false.
QString QuestionDisplayText(int number, const QString& question, const QStringList& options, const QString& kinds);
// "【章节: title】" plus the wrong count when there is one.
QString AnswerAreaCaption(const QString& chapterTitle, const QString& wrongTimes);
// How a picture name is decoded: 'J' JPEG, 'G' GIF, or a null QChar for none.
QChar PictureFormat(const QString& picName);

// ---- Answering
// The kind that decides answering: the last of "C", "D", "E" found in the upper-cased
// kinds, so "E" wins over "D" and "D" over "C"; a null QChar for none.
QChar AnswerKind(const QString& kinds);
// Multiple choice: toggles a letter in the current selection and keeps the letters A to D
// in alphabetical order; any other choice (such as "OK") leaves the letters as they are.
QString ToggleChoice(const QString& current, const QString& choice);

// ---- The learner's wrong-question bookkeeping, in the question's own table
// The table must be one of the question tables and the id a whole number; anything else
// throws an AppError with a Chinese text and writes nothing. When the bank file cannot be
// written (said once at start) they write nothing and show nothing.
void MarkQuestionWrong(const QString& id, const QString& table);
void CountQuestionWrong(const QString& id, const QString& table);
void UnmarkQuestionWrong(const QString& id, const QString& table);

// ---- Settings of the practice view
// The settings key of the saved sequential-practice position of a bank.
QString LastTestKey(int carType);
