#include "StringHelper.h"

QString SqlText(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

QString QuotedStr(const QString& value)
{
    QString quoted = value;
    // The engine reads a statement only up to its first NUL: one inside a value would cut
    // the statement short there.
    quoted.remove(QChar(0));
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString SqlLikeContains(const QString& column, const QString& literal)
{
    QString escaped = literal;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return column + QStringLiteral(" like ") + QuotedStr(QLatin1Char('%') + escaped + QLatin1Char('%'))
        + QStringLiteral(" escape '\\' ");
}

QString AsciiUpper(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return out;
}

QString CountedCaption(const QString& title, const QString& total)
{
    return title + QStringLiteral("（") + total + QStringLiteral("题）");
}
