#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>

// SQL is assembled as clause lines joined by CR LF.
QString SqlText(const QStringList& lines);

// A statement with the values bound to its "?" parameters, in order: what an
// administrator types reaches the database this way, never pasted into the text.
struct BoundSql {
    QString sql;
    QVariantList values;
};

// A text value in single quotes with every embedded single quote doubled and every NUL
// dropped. For statements whose text is assembled elsewhere (the administration
// windows); statements the program builds itself bind their values instead.
QString QuotedStr(const QString& value);

// "<column> like '%<literal>%' escape '\' ": true where the column contains the literal
// text, in which '%', '_' and '\' match only themselves.
QString SqlLikeContains(const QString& column, const QString& literal);

// Upper-cases ASCII letters only, leaving every other character as it is.
QString AsciiUpper(const QString& text);

// The caption of a chapter or category box from its view row: Title（Total题）.
QString CountedCaption(const QString& title, const QString& total);
