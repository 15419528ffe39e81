#pragma once
#include <QString>
#include <QStringList>

#include "StringHelper.h"

// The fixed contents of the side bar and the statements its pages and the practice
// set-up dialogs build; no widgets here.

struct SideBarPage {
    QString title;
    QString frameClass;
    QString icon; // resource path
};
// The ten pages of the side bar, in order.
const QList<SideBarPage>& SideBarPages();

// The nodes of a subject's function tree (the six practice and exam nodes, then those of
// the learner's record: favourites, never-answered questions, statistics), the
// question-management and the administration tree, the licence classes and the skins, in
// order.
QStringList FunctionNodes();
QStringList TestManagerNodes();
QStringList AdminNodes();
QStringList LicenceClassNodes(); // node n sets CarType n + 1
QStringList SkinNodes();         // node n writes Skin n + 1

// The guide table of a guide page and the captions of its tree nodes (node n opens id n + 1).
struct GuidePage {
    QString table;
    QStringList nodes;
};
GuidePage GuidePageFor(const QString& frameClass);

// The article of a guide table: " select * ", " from <table>", " where id = <id>".
QString GuideArticleQuery(const QString& table, int id);

// The sections of the guide editor, in list order, and the guide table of each; an empty
// table for a position outside the list.
QStringList GuideSectionNames();
QString GuideSectionTable(int position);
// The id and title of every article of a guide table.
QString GuideListQuery(const QString& table);
// A new article at the end of a guide table, its texts stored as typed.
BoundSql GuideAddStatement(const QString& table, const QString& title, const QString& content);
// A changed article; an empty statement when the id is not a number (no article to change).
BoundSql GuideModifyStatement(const QString& table, const QString& title, const QString& content, const QString& id);

// Whole-bank practice from a subject's function tree: in chapter and id order, or at random.
QString FunctionPracticeQuery(const QString& listView, bool random, bool km4);
// Practice of the chapters given (numbers in any order; the list is written ascending).
QString ChapterPracticeQuery(const QString& listView, const QList<int>& chapters, bool random);
// Practice of the questions carrying at least one of the category letters given; no
// letters: the whole bank.
QString SpecialPracticeQuery(const QString& listView, const QStringList& letters, bool random);
// The learner's wrong questions: most often wrong first, or at random.
QString WrongPracticeQuery(const QString& listView, bool random);

// Whether the chapter dialog of a subject shows chapter box n for a bank.
bool ChapterBoxShown(bool km4, int carType, int chapter);

// Take every question of a bank's list off the wrong list, or set their wrong counts to 0,
// in the questions' own tables; false when a statement failed (its error was shown). Only
// the question tables are touched, and a bank that cannot be written stops with an AppError
// in Chinese before anything is written.
bool ClearBankWrongFlags(const QString& listView);
bool ClearBankWrongTimes(const QString& listView);
// "当前题库错题数量有：N 题" for the current bank.
QString WrongCountText();

// A web address from the settings, if it is one the browser may be asked to open:
// only http and https addresses are opened; anything else reads as no address.
QString SafeWebAddress(const QString& setting);
