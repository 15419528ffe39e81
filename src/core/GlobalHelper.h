#pragma once
#include <QString>
#include <QStringList>

// The five database objects of one question bank.
struct QuestionBankNames {
    QString picTable;
    QString listView;
    QString examView;
    QString chapterView;
    QString specialView;
};

// The process-wide current bank: its number (1 to 7) and its object names. The two
// are not tied together: whoever changes CarType calls SelectQuestionBank.
extern int CarType;
extern QuestionBankNames QuestionBank;

// The object names of bank 1 to 7; nullptr for any other number.
const QuestionBankNames* BankNamesFor(int carType);

// The captions of the seven banks as the bank choices list them: item n - 1 is bank n.
QStringList BankCaptions();

// Kind 0: take CarType as it is; 1: the 科目一 switch; 4: the 科目四 switch; any other
// kind does nothing.
void SelectQuestionBank(int kind);

// The bank title line of the question area: "<Title>共 <Total> 题" from vb_StatCar.
QString BankTitleText();

// Every object of the bank file that the program reads or writes: the question and
// picture tables, the two statistics views and the four views of each bank.
QStringList RequiredBankObjects();

// Empty when the question-bank file beside the program is one the program can work with:
// present, not empty, readable with the key, holding every required object (the question
// tables with their columns, the views compiling), and without a damaged page (a quick
// check of the whole file). Otherwise a message for the user that names the file, says
// what is wrong and what to do. Meant to run once, before any window. The pages and views
// are not checked again while the file is as it was when they last passed (or when the
// program last closed it): the settings remember its inode, size and times.
QString DatabaseProblem();
// Notes the bank file as it stands now as checked, so the next start skips the pages and
// views check; called when the program closes after its own writes to the file.
void RememberBankChecked();
// How many times this process has checked the pages of a bank file (for tests).
quint64 BankPageChecks();

// Empty when the learner's progress can be kept; otherwise the message to show once at
// start, "进度无法保存：…", naming each file or folder that cannot be written and why.
// The program goes on without keeping progress.
QString ReadOnlyProblem();

// Whether statements may write to the bank file: the file and its folder (where the
// engine keeps its journal while it writes) are writable. The bookkeeping of wrong answers
// skips its writes silently when they are not: ReadOnlyProblem has said so at start.
bool BankFileWritable();
