#pragma once
#include <QString>
#include <QStringList>

#include <vector>

// The fixed shape of the question-bank file: its tables in their defined order and the
// columns each must have. Views are listed with the banks in GlobalHelper.

struct QuestionTableInfo {
    QString name;
    int chapterId;    // the ChapterID every row holds
    QString picTable; // where its pictures are
    bool km4;
};

// The fifteen question tables: 科目一 positions 1 to 7, then 科目四 positions 1 to 8.
const std::vector<QuestionTableInfo>& QuestionTables();
const QuestionTableInfo* FindQuestionTable(const QString& name);

// Names and ids read from the bank file or from a grid cell go into statements only after
// these checks: a question table's own name (the fifteen above, in any letter case;
// returned as defined) and a whole-number id. Anything else throws an AppError with a
// Chinese text for the learner, before anything is written.
QString CheckedQuestionTable(const QString& name);
qint64 CheckedQuestionId(const QString& id);
// The tables of one subject in position order (km4 false: 科目一).
QStringList QuestionTableNames(bool km4);

QStringList QuestionColumns(); // id, ChapterID, SpecialID, Question, OptionA..D, Answer, Analysis, PicName, isWrong, WrongTimes, TableName
QStringList PictureTables();   // tb_km1_pic, tb_km4_pic
QStringList GuideTables();     // the seven guide tables in page order
QStringList StagingQuestionTables(); // Temp_Test_Km1, Temp_Test_Km4
QStringList StagingPictureTables();  // tb_Pic_Km1, tb_Pic_Km4
QStringList StagingQuestionColumns();

// The special-category code letters "A" to "R" in code order.
QString SpecialCodes();

// The kind of a question from its SpecialID: 'E' before 'D' before 'C'; a null QChar
// when none is present.
QChar QuestionKind(const QString& specialId);
