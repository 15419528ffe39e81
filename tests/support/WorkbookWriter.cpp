#include "WorkbookWriter.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryFile>
#include <QTextStream>

bool WriteXls(const QString& path, const QList<SheetData>& sheets)
{
    // The file is removed when this object goes out of scope, which happens after the script has
    // finished reading it.
    QTemporaryFile input;
    if (!input.open())
        return false;
    QString text;
    for (const SheetData& sheet : sheets) {
        // Each sheet begins with a line "S", a tab and its name, followed by one line per row.
        text += QStringLiteral("S\t") + sheet.name + QLatin1Char('\n');
        for (const QVariantList& row : sheet.rows) {
            QStringList cells;
            for (const QVariant& v : row) {
                if (!v.isValid()) {
                    // An empty field keeps the later cells in their columns.
                    cells.append(QString());
                } else if (v.typeId() == QMetaType::QString) {
                    QString s = v.toString();
                    // Backslashes are doubled first, so the escapes added next are not doubled
                    // again. A tab inside text becomes backslash and t, keeping one field per
                    // cell.
                    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
                        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
                        .replace(QLatin1Char('\t'), QStringLiteral("\\t"));
                    cells.append(QStringLiteral("s:") + s);
                } else {
                    // Seventeen significant digits bring any double back exactly: 0.1 is written
                    // as 0.10000000000000001.
                    cells.append(QStringLiteral("n:") + QString::number(v.toDouble(), 'g', 17));
                }
            }
            text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
        }
    }
    input.write(text.toUtf8());
    input.close();
    QProcess perl;
    perl.start(QStringLiteral("perl"), {QStringLiteral(QH_TEST_DATA_DIR "/write_xls.pl"), path, input.fileName()});
    // The check fails after two minutes, on a crash, or on a nonzero exit. Whatever the script
    // wrote to stderr is logged.
    if (!perl.waitForFinished(120000) || perl.exitStatus() != QProcess::NormalExit || perl.exitCode() != 0) {
        qWarning("write_xls.pl failed: %s", perl.readAllStandardError().constData());
        return false;
    }
    return true;
}

namespace {

QString esc(const QString& s)
{
    return s.toHtmlEscaped();
}

QString columnName(int col)
{
    QString name;
    // Bijective base 26. For col 26, n=27 gives 'A' and then n=1 gives 'A', so "AA". Col 701 gives
    // "ZZ".
    for (int n = col + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

bool addEntry(QuaZip& zip, const QString& name, const QString& content)
{
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
        return false;
    file.write(content.toUtf8());
    file.close();
    // Write errors show up only after close, so the zip error is checked then.
    return file.getZipError() == 0;
}

} // namespace

bool WriteXlsx(const QString& path, const QList<SheetData>& sheets, XlsxStrings strings)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    const QString head = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
    const QString ns = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
    const QString rns = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

    QString types = head + QStringLiteral("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                                          "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                                          "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                                          "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>");
    QString workbook = head + QStringLiteral("<workbook xmlns=\"%1\" xmlns:r=\"%2\"><sheets>").arg(ns, rns);
    QString rels = head + QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");
    QStringList shared;
    QList<QString> sheetXml;
    // Sheets are stored in reverse file order, so the sheet a name points at is found
    // through the relationships, not by its position.
    for (int s = 0; s < sheets.size(); ++s) {
        // With three sheets, the first goes to sheet3.xml and the last to sheet1.xml.
        const int file = sheets.size() - s;
        // Sheet relationship ids start at rId10, so they never collide with rId1, which is used
        // for the shared strings.
        workbook += QStringLiteral("<sheet name=\"%1\" sheetId=\"%2\" r:id=\"rId%3\"/>").arg(esc(sheets[s].name)).arg(s + 1).arg(s + 10);
        rels += QStringLiteral("<Relationship Id=\"rId%1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet%2.xml\"/>")
                    .arg(s + 10)
                    .arg(file);
        types += QStringLiteral("<Override PartName=\"/xl/worksheets/sheet%1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>").arg(file);
        QString xml = head + QStringLiteral("<worksheet xmlns=\"%1\"><sheetData>").arg(ns);
        for (int r = 0; r < sheets[s].rows.size(); ++r) {
            xml += QStringLiteral("<row r=\"%1\">").arg(r + 1);
            const QVariantList& row = sheets[s].rows[r];
            for (int c = 0; c < row.size(); ++c) {
                const QVariant& v = row[c];
                // No element is written for an invalid cell. References come from the column
                // index, so later cells keep their columns.
                if (!v.isValid())
                    continue;
                const QString ref = columnName(c) + QString::number(r + 1);
                if (v.typeId() != QMetaType::QString) {
                    // A cell with no t attribute is read as a number.
                    xml += QStringLiteral("<c r=\"%1\"><v>%2</v></c>").arg(ref, QString::number(v.toDouble(), 'g', 17));
                    continue;
                }
                // In Mixed mode, odd columns (B, D, …) hold inline text and even columns use the
                // shared table.
                const bool inlined = strings == XlsxStrings::Inline || (strings == XlsxStrings::Mixed && c % 2 == 1);
                if (inlined) {
                    xml += QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">%2</t></is></c>").arg(ref, esc(v.toString()));
                } else {
                    // The cell stores the string's index before it is appended. Strings are not
                    // deduplicated, so count and uniqueCount are both shared.size().
                    xml += QStringLiteral("<c r=\"%1\" t=\"s\"><v>%2</v></c>").arg(ref).arg(shared.size());
                    shared.append(v.toString());
                }
            }
            xml += QStringLiteral("</row>");
        }
        xml += QStringLiteral("</sheetData></worksheet>");
        sheetXml.append(xml);
    }
    workbook += QStringLiteral("</sheets></workbook>");
    // The shared strings part is always listed, even when it holds no strings.
    rels += QStringLiteral("<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>"
                           "</Relationships>");
    types += QStringLiteral("<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/></Types>");
    QString sst = head + QStringLiteral("<sst xmlns=\"%1\" count=\"%2\" uniqueCount=\"%2\">").arg(ns).arg(shared.size());
    for (const QString& s : shared) {
        // In Mixed mode, each shared string longer than one character is split into a plain run
        // and a bold run. "abcde" becomes "ab" + "cde". Joined, the runs give the original text,
        // and the rPh phonetic text is not part of the cell value.
        if (strings == XlsxStrings::Mixed && s.size() > 1) {
            const qsizetype half = s.size() / 2;
            sst += QStringLiteral("<si><r><t xml:space=\"preserve\">%1</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\">%2</t></r>"
                                  "<rPh sb=\"0\" eb=\"1\"><t>yomi</t></rPh></si>")
                       .arg(esc(s.left(half)), esc(s.mid(half)));
        } else {
            sst += QStringLiteral("<si><t xml:space=\"preserve\">%1</t></si>").arg(esc(s));
        }
    }
    sst += QStringLiteral("</sst>");

    // Because of &&, no further parts are written after the first failure.
    bool ok = addEntry(zip, QStringLiteral("[Content_Types].xml"), types);
    ok = ok && addEntry(zip, QStringLiteral("_rels/.rels"),
                        head + QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                              "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
                                              "</Relationships>"));
    ok = ok && addEntry(zip, QStringLiteral("xl/workbook.xml"), workbook);
    ok = ok && addEntry(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), rels);
    ok = ok && addEntry(zip, QStringLiteral("xl/sharedStrings.xml"), sst);
    for (int s = 0; s < sheetXml.size(); ++s)
        ok = ok && addEntry(zip, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheets.size() - s), sheetXml[s]);
    // Closing writes the zip's central directory, so errors from it are checked afterwards.
    zip.close();
    return ok && zip.getZipError() == 0;
}
