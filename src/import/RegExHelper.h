#pragma once
#include <QString>
#include <QStringList>

#include <functional>

class SGrid;

// Every match of a pattern over the whole text, from left to right without overlaps,
// "." matching line breaks too, letter case respected. Each item is the whole matched
// text, delimiters included.
QStringList RegExMatches(const QString& text, const QString& pattern);

// The site whose result pages are pasted: its short name, the base address of its
// question links and the base address of its picture host.
struct UpgradeSite {
    QString name;
    QString base;        // "http://…/", the link prefix cut from question texts
    QString pictureBase; // "http://…", followed on the pages by "/sblog/"
};

// The texts cut from question texts: the link opening that follows a closed anchor,
// and the opening of a picture tag up to the picture's file name.
QString SiteLinkOpening(const UpgradeSite& site);
QString SitePictureOpening(const UpgradeSite& site);

// Removes from the answers (column 7) the marks <strong id="DA1"> to <strong id="DAn">
// for n up to the row count. Each mark ends with the quote and ">" after its number, so
// removing DA1 leaves DA11 whole.
void StripAnswerMarks(SGrid& grid);

// Cuts the option part (from the first "<br/>A、" to the first class="DAV"> after it)
// out of the question text of every choice row.
void CutOptionParts(SGrid& grid);

// Cuts a pasted result page into the grid: question numbers (column 1), answers (7),
// question texts (2) and the options of the choice questions (3 to 6), leaving the
// analysis and picture columns (8, 9) as they are. progress(n) comes after each match
// of the filling passes with the count so far, progress(-1) at the other pauses.
void AnalysePage(const QString& html, SGrid& grid, const UpgradeSite& site, const std::function<void(int)>& progress);
