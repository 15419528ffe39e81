#pragma once
// Result pages of a question site as the upgrade window gets them pasted: one table row
// per question with its number in <em>, the question (and, for a choice question, its
// options) as a link, and the answer in a cell of class DAV marked DA1, DA2, ….
#include <QList>
#include <QString>
#include <QStringList>

struct PageQuestion {
    QString number;   // as the page shows it
    QString question; // may carry markup of its own (a picture tag)
    QStringList options; // four for a choice question, none for true/false
    QString answer;
};

inline QString ResultPageRow(const PageQuestion& q, int mark, const QString& siteBase)
{
    QString cell = q.question;
    const QString letters = QStringLiteral("ABCD");
    for (int i = 0; i < q.options.size(); ++i)
        cell += QStringLiteral("<br/>") + letters[i] + QStringLiteral("、") + q.options[i];
    return QStringLiteral("<tr>\n<td width=\"40\"><em>%1</em></td>\n"
                          "<td class=\"tm\"><a href=\"%2tiku/%3.html\" target=_blank>%4</a></td>"
                          "<td width=\"80\" class=\"DAV\"><strong id=\"DA%5\">%6</strong></td>\n</tr>\n")
        .arg(q.number, siteBase, QString::number(1000 + mark), cell, QString::number(mark), q.answer);
}

inline QString ResultPage(const QList<PageQuestion>& questions, const QString& siteBase)
{
    QString html = QStringLiteral("<html>\n<head><title>题库</title></head>\n<body>\n<table class=\"list\">\n");
    for (int i = 0; i < questions.size(); ++i)
        html += ResultPageRow(questions[i], i + 1, siteBase);
    return html + QStringLiteral("</table>\n</body>\n</html>\n");
}
