#include "RegExHelper.h"

#include "SGridHelper.h"

#include <QRegularExpression>

#include <limits>

QStringList RegExMatches(const QString& text, const QString& pattern)
{
    const QRegularExpression re(pattern, QRegularExpression::DotMatchesEverythingOption);
    QStringList matches;
    auto it = re.globalMatch(text);
    while (it.hasNext())
        matches.append(it.next().captured(0));
    return matches;
}

QString SiteLinkOpening(const UpgradeSite& site)
{
    QString base = site.base;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return QStringLiteral("</a><a href=\"") + base;
}

QString SitePictureOpening(const UpgradeSite& site)
{
    QString base = site.pictureBase;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QStringLiteral("<img src=\"") + base + QStringLiteral("/sblog/");
}

namespace {

QString answerMark(qint64 n)
{
    return QStringLiteral("<strong id=\"DA") + QString::number(n) + QStringLiteral("\">");
}

// The smallest mark number from `from` to `last` that the text holds, or 0. A mark is
// found only in its plain decimal form, as the text the mark is made of.
qint64 nextMarkNumber(const QString& text, qint64 from, qint64 last)
{
    static const QRegularExpression re(QStringLiteral("<strong id=\"DA([1-9][0-9]{0,17})\">"),
                                       QRegularExpression::CaseInsensitiveOption);
    qint64 best = 0;
    // Marks can overlap only in a pathological text; scanning from every '<' keeps
    // each start position, as a plain search for each number would find it.
    qsizetype pos = 0;
    while ((pos = text.indexOf(QLatin1Char('<'), pos)) >= 0) {
        const auto m = re.match(text, pos, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (m.hasMatch()) {
            const qint64 n = m.captured(1).toLongLong();
            if (n >= from && n <= last && (best == 0 || n < best))
                best = n;
        }
        ++pos;
    }
    return best;
}

} // namespace

void StripAnswerMarks(SGrid& grid)
{
    // Removing the marks for n = 1, 2, … in turn, each from every row, is the rule; a
    // removal that finds nothing changes nothing, so each cell goes straight to the next
    // number it holds. Removing one mark can join text into a new one, so the cell is
    // looked at afresh after each removal.
    const qint64 last = grid.RowCount();
    for (int r = 1; r < grid.RowCount(); ++r) {
        QString cell = grid.Cell(7, r);
        if (!cell.contains(QStringLiteral("<strong id=\"DA"), Qt::CaseInsensitive))
            continue;
        qint64 n = 1;
        while ((n = nextMarkNumber(cell, n, last)) != 0) {
            cell.remove(answerMark(n), Qt::CaseInsensitive);
            ++n;
        }
        grid.SetCell(7, r, cell);
    }
}

void CutOptionParts(SGrid& grid)
{
    const QString head = QStringLiteral("<br/>A、");
    const QString tail = QStringLiteral("class=\"DAV\">");
    for (int r = 1; r < grid.RowCount(); ++r) {
        if (IsTrueFalseAnswer(grid.Cell(7, r)))
            continue;
        QString question = grid.Cell(2, r);
        const qsizetype start = question.indexOf(head);
        if (start < 0)
            continue;
        const qsizetype end = question.indexOf(tail, start + head.size());
        if (end < 0)
            continue;
        const QString span = question.mid(start, end + tail.size() - start);
        question.remove(span, Qt::CaseSensitive);
        grid.SetCell(2, r, question);
    }
}

void AnalysePage(const QString& html, SGrid& grid, const UpgradeSite& site, const std::function<void(int)>& progress)
{
    const auto counted = [&](int i) { progress(i); };
    const auto paused = [&] { progress(-1); };

    // Question numbers.
    FillColumn(grid, RegExMatches(html, QStringLiteral("<em>(.*?)</em>")), 1, counted);
    StripColumn(grid, 1, QStringLiteral("<em>"));
    StripColumn(grid, 1, QStringLiteral("</em>"));

    // Answers.
    FillColumn(grid, RegExMatches(html, QStringLiteral("<strong id=(.*?)</strong>")), 7, counted);
    StripColumn(grid, 7, QStringLiteral("</strong>"));
    StripAnswerMarks(grid);

    // Question texts.
    FillColumn(grid, RegExMatches(html, QStringLiteral("target=_blank>(.*?)<td width=\"80\" class=\"DAV\">")), 2, counted);
    StripColumn(grid, 2, QStringLiteral("target=_blank>"));
    StripColumn(grid, 2, QStringLiteral("</a></td>"));
    StripColumn(grid, 2, SiteLinkOpening(site));
    StripColumn(grid, 2, SitePictureOpening(site));

    // Option parts out of the choice questions; the cell end of the true/false ones.
    CutOptionParts(grid);
    StripColumn(grid, 2, QStringLiteral("<td width=\"80\" class=\"DAV\">"));

    // Options, on the choice rows in page order.
    PlaceOptions(grid, RegExMatches(html, QStringLiteral("A、(.*?)<br/>")), 3, paused);
    StripColumn(grid, 3, QStringLiteral("A、"));
    StripColumn(grid, 3, QStringLiteral("<br/>"));
    PlaceOptions(grid, RegExMatches(html, QStringLiteral("B、(.*?)<br/>")), 4, paused);
    StripColumn(grid, 4, QStringLiteral("B、"));
    StripColumn(grid, 4, QStringLiteral("<br/>"));
    PlaceOptions(grid, RegExMatches(html, QStringLiteral("C、(.*?)<br/>")), 5, paused);
    StripColumn(grid, 5, QStringLiteral("C、"));
    StripColumn(grid, 5, QStringLiteral("<br/>"));
    PlaceOptions(grid, RegExMatches(html, QStringLiteral("D、(.*?)</a>")), 6, paused);
    StripColumn(grid, 6, QStringLiteral("D、"));
    StripColumn(grid, 6, QStringLiteral("</a>"));
}
