#pragma once
#include <QString>
#include <QStringList>

// SQL is assembled as clause lines joined by CR LF; values are pasted as text.
QString SqlText(const QStringList& lines);

// A text value in single quotes with every embedded single quote doubled and every NUL
// dropped. For statements whose text is assembled elsewhere (the administration
// windows); statements the program builds itself bind their values instead.
QString QuotedStr(const QString& value);

// "<column> like '%<literal>%' escape '\' ": true where the column contains the literal
// text, in which '%', '_' and '\' match only themselves.
QString SqlLikeContains(const QString& column, const QString& literal);

// Upper-cases ASCII letters only, leaving every other character as it is.
QString AsciiUpper(const QString& text);
