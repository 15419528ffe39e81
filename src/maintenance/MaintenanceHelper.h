#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include "StringHelper.h"

#include <array>
#include <vector>

class SqlResult;

// The logic of the question search and the question editor, apart from their windows:
// the statements they run, the shaping of what comes back and the texts they show.

// ---------------------------------------------------------------- search

// The result grid: its column headers, widths (-1: hidden) and alignments.
enum SearchColumn {
    kSearchNumber = 0,
    kSearchId = 1,
    kSearchQuestion = 2,
    kSearchAnswer = 3,
    kSearchOptionA = 4,
    kSearchOptionD = 7,
    kSearchChapter = 8,
    kSearchTable = 9,
    kSearchColumns = 10,
};
QStringList SearchGridHeaders();
QList<int> SearchGridWidths();
// Horizontal alignment of a column: the number, id, answer and options A to C centred,
// the rest left.
Qt::Alignment SearchColumnAlignment(int column);

// The search of a bank: every question whose text, or one of the ticked options A to D,
// contains the keyword. "%" and "_" in the keyword keep their wildcard meaning; anything
// else, quotes included, is matched as typed.
BoundSql SearchQuery(const QString& listView, const QString& chapterView, const QString& keyword,
                    const std::array<bool, 4>& options);
// The grid rows of a search result, numbered from 1, in the result's order.
std::vector<QStringList> SearchGridRows(SqlResult& result);

// The detail view's text of one question: chapter, question, answer, the four options
// unless the answer is 对 or 错, and the analysis, with an empty line between entries.
QString QuestionDetailText(const QString& chapter, const QString& question, const QString& answer,
                           const QStringList& options, const QString& analysis);

inline const QString kDetailMessage = QStringLiteral("提示: ");
inline const QString kDetailFirst = QStringLiteral("提示:  已经是第一题");
inline const QString kDetailLast = QStringLiteral("提示:  已经是最后一题");

// ---------------------------------------------------------------- editor

// What the editor works on once a chapter is chosen.
struct EditorChapter {
    QString name;
    int total = 0;
    QString questionTable;
    QString specialView; // the table's category view, giving the category captions
    QString picTable;
};

// The tables of chapter item n (from 1) of a subject in the chapter chooser; an empty
// question table for an item the subject lacks.
EditorChapter EditorChapterTables(bool km4, int item);
// The chapters of a subject, in table order.
QString EditorChapterListQuery(bool km4);
// The chooser's caption of a chapter: Title（Total）.
QString EditorChapterCaption(const QString& title, const QString& total);

// One question of a table with its picture.
QString EditedQuestionQuery(const QString& table, const QString& picTable, int id);
// The category rows (captions and counts) of a question table.
QString CategoryCaptionsQuery(const QString& specialView);

// The eighteen category letters in the order their boxes stand in the group; the letters
// a save writes follow this order.
inline const QString kCategoryGroupOrder = QStringLiteral("OQMNPLKJIHBGFEDCAR");
// The letters a save writes: the first character of each ticked box's caption, the boxes
// taken in group order (captions keyed by the box letter A to R).
QString CategoryLetters(const QStringList& captionsAtoR, const QList<bool>& tickedAtoR);
// The answer a save writes: the ticked letters A to D in order, then 对 and 错 if ticked.
QString AnswerFromTicks(const std::array<bool, 4>& letters, bool right, bool wrong);

// The UPDATE of an edited question; every text is trimmed.
BoundSql SaveQuestionStatement(const QString& table, const QString& letters, const QString& question,
                              const QStringList& options, const QString& answer, const QString& analysis, int id);
// Writes the bytes of a picture file as the picture of that name, on the program's
// database file whether it is encrypted or not. Errors are thrown.
void WriteQuestionPicture(const QString& picTable, const QString& picName, const QString& file);
QString PictureWriteStatement(const QString& picTable, const QString& picName);

// The open dialog's filter for replacing a picture of that name; empty for a name that is
// neither a JPEG nor a GIF (the dialog keeps its filter).
QString PictureDialogFilter(const QString& picName);
inline const QString kPictureDialogBothFilter = QStringLiteral("GIF Image (*.gif);;JPEG Image File (*.jpg)");
// The picture name under which a picked file's bytes are decoded: ".gif" and ".jpg" at
// its end in any case; empty for anything else.
QString PickedPictureDecodeName(const QString& file);

inline const QString kEditorMessage = QStringLiteral("操作提示: ");
QString MissingQuestionMessage(const QString& number);
QString SavedMessage(const QTime& at);
inline const QString kPickPictureFirst = QStringLiteral("请先右键选择新图片。");
// Seconds a message of the editor stays.
inline constexpr int kEditorMessageSeconds = 5;

// A number box text as a question number: digits only, at least 1; 0 for anything else.
int QuestionNumber(const QString& text);
