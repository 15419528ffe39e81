/*
 * Reads chosen columns of one worksheet of an Excel workbook as rows of text. ReadSheetColumns
 * checks the first eight bytes to choose a reader. The .xls reader walks the cells through FreeXL;
 * the .xlsx reader unzips the package with QuaZip and streams its XML parts. Both readers feed
 * cells row by row into a SheetCollector, which takes the first row with text as headers, matches
 * the asked names to column positions and then keeps only those positions. Every failure leaves
 * through an AppError thrown by the small helpers.
 */
#include "SpreadsheetHelper.h"

#include "AppError.h"

#include <freexl.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QXmlStreamReader>

#include <cmath>
#include <map>

QString CellNumberText(double value)
{
    // Whole numbers below 1e15 in size go through a 64-bit integer, so 3.0 gives "3" and not
    // "3.0"; the bound keeps the cast well inside the qint64 range. Anything else, 2.5 for
    // instance, takes the shortest form that reads back as the same double.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

namespace {

QString quotedName(const QString& path)
{
    // Only the file name, not its folder, goes into messages, set between Chinese quotation marks.
    return QStringLiteral("“") + QFileInfo(path).fileName() + QStringLiteral("”");
}

[[noreturn]] void notAWorkbook(const QString& path, const QString& why = QString())
{
    throw AppError(QStringLiteral("无法读取Excel文件%1：它不是Excel工作簿（.xls 或 .xlsx）%2。")
                       .arg(quotedName(path), why.isEmpty() ? QString() : QStringLiteral("，") + why));
}

[[noreturn]] void damagedXls(const QString& path)
{
    throw AppError(QStringLiteral("无法读取Excel文件%1：文件已损坏，或不是Excel 97-2003工作簿。").arg(quotedName(path)));
}

[[noreturn]] void noSheet(const QString& path, const QString& sheet)
{
    throw AppError(QStringLiteral("Excel文件%1中没有工作表“%2”。").arg(quotedName(path), sheet));
}

bool sameName(const QString& a, const QString& b)
{
    // Sheet and header names match after trimming and regardless of case, so " Answer" matches
    // "answer".
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Collects the rows of a sheet as they are read, in row order: the first row with text
// gives the headers, later rows the values of the asked columns.
class SheetCollector {
public:
    SheetCollector(const QString& path, const QString& sheet, const QStringList& columns)
        : path_(path), sheet_(sheet), result_{columns, {}}
    {
    }

    void beginRow() { row_.clear(); }
    void cell(int col, const QString& text)
    {
        // Empty cells are never stored, so a row of empty cells stays empty and endRow skips it.
        if (!text.isEmpty())
            row_[col] = text;
    }
    void endRow()
    {
        // Rows without any text are skipped, both before the header row and after it.
        if (row_.empty())
            return;
        if (!haveHeaders_) {
            haveHeaders_ = true;
            // For each asked column, positions_ holds the sheet column of its header, or -1 when
            // no header cell matches; since row_ is ordered by column, the leftmost matching
            // header wins.
            positions_.assign(static_cast<size_t>(result_.columns.size()), -1);
            for (int i = 0; i < result_.columns.size(); ++i)
                for (const auto& [col, text] : row_)
                    if (sameName(text, result_.columns[i])) {
                        positions_[static_cast<size_t>(i)] = col;
                        break;
                    }
            // A missing column is reported as soon as the header row is read, before any data row.
            checkColumns();
            return;
        }
        QStringList values;
        values.reserve(result_.columns.size());
        bool any = false;
        // Values come out in the asked order; e.g. asked columns Q, A with headers in sheet
        // columns 4 and 1 take row_[4] and then row_[1]. A row with text only in other columns
        // gives no values and is dropped.
        for (int pos : positions_) {
            const auto it = row_.find(pos);
            values.append(it == row_.end() ? QString() : it->second);
            any = any || it != row_.end();
        }
        if (any)
            result_.rows.push_back(std::move(values));
    }

    SheetRows finish()
    {
        // A sheet without any row of text reports every asked column as missing, because
        // haveHeaders_ is still false.
        if (!haveHeaders_)
            checkColumns();
        return std::move(result_);
    }

private:
    void checkColumns() const
    {
        QStringList missing;
        for (int i = 0; i < result_.columns.size(); ++i)
            if (!haveHeaders_ || positions_[static_cast<size_t>(i)] < 0)
                missing.append(result_.columns[i]);
        if (!missing.isEmpty())
            throw AppError(QStringLiteral("Excel文件%1的工作表“%2”缺少列：%3。")
                               .arg(quotedName(path_), sheet_, missing.join(QStringLiteral("、"))));
    }

    QString path_;
    QString sheet_;
    SheetRows result_;
    bool haveHeaders_ = false;
    std::vector<int> positions_;
    std::map<int, QString> row_;
};

// ------------------------------------------------------------------ .xls through FreeXL

struct FreeXlHandle {
    // The handle is closed when the holder leaves scope, including on the throws that follow
    // freexl_open.
    const void* handle = nullptr;
    ~FreeXlHandle()
    {
        if (handle)
            freexl_close(handle);
    }
};

QString freeXlCellText(const FreeXL_CellValue& v)
{
    // Integers and doubles are formatted here; text, date, datetime and time cells come from the
    // library as UTF-8 text. Any other cell type gives empty text.
    switch (v.type) {
    case FREEXL_CELL_INT:
        return QString::number(v.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return CellNumberText(v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return v.value.text_value ? QString::fromUtf8(v.value.text_value) : QString();
    default:
        return QString();
    }
}

SheetRows readXls(const QString& path, const QString& sheet, const QStringList& columns)
{
    FreeXlHandle xl;
    const int rc = freexl_open(QFile::encodeName(path).constData(), &xl.handle);
    // The library can report success and still hand back no workbook (it does so for a
    // text cell of length 0, among others).
    if (rc != FREEXL_OK || !xl.handle)
        damagedXls(path);
    unsigned int info = 0;
    // A password-protected workbook is refused instead of being read.
    if (freexl_get_info(xl.handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
        notAWorkbook(path, QStringLiteral("工作簿设有密码"));
    unsigned int sheets = 0;
    if (freexl_get_info(xl.handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        damagedXls(path);
    int found = -1;
    // An exact name match wins at once; otherwise the first name that differs only in outer spaces
    // or letter case is kept. The index stops where it still fits the unsigned short the library
    // takes.
    for (unsigned int i = 0; i < sheets && i <= 0xffff; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(xl.handle, static_cast<unsigned short>(i), &name) != FREEXL_OK || !name)
            continue;
        const QString text = QString::fromUtf8(name);
        if (text == sheet) {
            found = static_cast<int>(i);
            break;
        }
        if (found < 0 && sameName(text, sheet))
            found = static_cast<int>(i);
    }
    if (found < 0)
        noSheet(path, sheet);
    unsigned int rows = 0;
    unsigned short cols = 0;
    // The sheet is selected first, because the dimensions asked for next are those of the active
    // worksheet.
    if (freexl_select_active_worksheet(xl.handle, static_cast<unsigned short>(found)) != FREEXL_OK
        || freexl_worksheet_dimensions(xl.handle, &rows, &cols) != FREEXL_OK)
        damagedXls(path);

    SheetCollector collector(path, sheet, columns);
    for (unsigned int r = 0; r < rows; ++r) {
        collector.beginRow();
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue v;
            // A cell the library cannot read is passed over and leaves a gap in the row.
            if (freexl_get_cell_value(xl.handle, r, c, &v) == FREEXL_OK)
                collector.cell(c, freeXlCellText(v));
        }
        collector.endRow();
    }
    return collector.finish();
}

// ------------------------------------------------------------------ .xlsx through QuaZip

QByteArray zipEntry(QuaZip& zip, const QString& name, bool required, const QString& path)
{
    // Entry names are matched regardless of case. A missing optional entry gives empty data; a
    // missing required entry ends the read.
    if (!zip.setCurrentFile(name, QuaZip::csInsensitive)) {
        if (required)
            notAWorkbook(path, QStringLiteral("缺少 %1").arg(name));
        return QByteArray();
    }
    QuaZipFile file(&zip);
    if (!file.open(QIODevice::ReadOnly))
        notAWorkbook(path, QStringLiteral("无法解压 %1").arg(name));
    QByteArray data = file.readAll();
    file.close();
    // The archive's error is checked after close as well, which also covers problems found only
    // once the whole entry has been read.
    if (file.getZipError() != UNZ_OK)
        notAWorkbook(path, QStringLiteral("无法解压 %1").arg(name));
    return data;
}

// An attribute by its local name, whatever namespace prefix it carries ("r:id").
QString attribute(const QXmlStreamReader& xml, QStringView localName, bool prefixed)
{
    // With prefixed set, an attribute counts only when it carries a prefix or namespace, so the
    // relationship attribute r:id is taken and a plain id attribute is not.
    for (const QXmlStreamAttribute& a : xml.attributes())
        if (a.name() == localName && (!prefixed || !a.prefix().isEmpty() || !a.namespaceUri().isEmpty()))
            return a.value().toString();
    return QString();
}

// A part's target, relative to the folder of the part that names it unless absolute.
QString resolveTarget(const QString& base, const QString& target)
{
    // A leading '/' counts from the package root: "/xl/worksheets/sheet1.xml" gives
    // "xl/worksheets/sheet1.xml". Otherwise base "xl" and "worksheets/sheet1.xml" give the same
    // path, and ".." drops the last folder.
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    QStringList parts = base.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& piece : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String(".."))
            parts.removeLast();
        else if (piece != QLatin1String("."))
            parts.append(piece);
    }
    return parts.join(QLatin1Char('/'));
}

// The text of a string item (<si> or <is>): its <t> runs, without phonetic guides.
QString readStringItem(QXmlStreamReader& xml)
{
    // The element's own name marks where the item ends, so one reader serves both <si> and <is>.
    const QString end = xml.name().toString();
    QString text;
    int phonetic = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // phonetic counts the open <rPh> elements; a <t> inside them is left out, while the
            // <t> runs of rich text are joined in order.
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0)
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
            else if (xml.name() == end)
                break;
        }
    }
    return text;
}

void checkXml(const QXmlStreamReader& xml, const QString& path, const QString& part)
{
    if (xml.hasError())
        notAWorkbook(path, QStringLiteral("%1 无法解析（%2）").arg(part, xml.errorString()));
}

// "B12" gives column 1; -1 when there are no letters.
int columnOfReference(QStringView ref)
{
    int col = 0;
    int letters = 0;
    for (QChar ch : ref) {
        const char16_t u = ch.unicode();
        // Letters count in base 26 with A as 1: "AB12" gives 1*26+2 = 28, and one less is column
        // 27. The first non-letter ends the scan, and a fourth letter gives -1.
        if (u >= u'A' && u <= u'Z')
            col = col * 26 + (u - u'A' + 1);
        else if (u >= u'a' && u <= u'z')
            col = col * 26 + (u - u'a' + 1);
        else
            break;
        if (++letters > 3)
            return -1;
    }
    return letters == 0 ? -1 : col - 1;
}

SheetRows readXlsx(const QString& path, const QString& sheet, const QStringList& columns)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        notAWorkbook(path);

    // The workbook names its sheets and points at each through a relationship.
    QString relId;
    {
        const QString part = QStringLiteral("xl/workbook.xml");
        QXmlStreamReader xml(zipEntry(zip, part, true, path));
        QString loose;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || xml.name() != QLatin1String("sheet"))
                continue;
            const QString name = attribute(xml, u"name", false);
            const QString id = attribute(xml, u"id", true);
            if (name == sheet) {
                relId = id;
                break;
            }
            // The first loose match is kept in case no sheet has exactly the asked name.
            if (loose.isEmpty() && sameName(name, sheet))
                loose = id;
        }
        checkXml(xml, path, part);
        if (relId.isEmpty())
            relId = loose;
        if (relId.isEmpty())
            noSheet(path, sheet);
    }

    QString sheetPart;
    QString stringsPart = QStringLiteral("xl/sharedStrings.xml");
    {
        const QString part = QStringLiteral("xl/_rels/workbook.xml.rels");
        QXmlStreamReader xml(zipEntry(zip, part, true, path));
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || xml.name() != QLatin1String("Relationship"))
                continue;
            const QString id = attribute(xml, u"Id", false);
            // Targets in the workbook's relationships are relative to the xl folder.
            const QString target = resolveTarget(QStringLiteral("xl"), attribute(xml, u"Target", false));
            if (id == relId)
                sheetPart = target;
            // The shared-strings part is found by its relationship type; the default path stays
            // when there is no such relationship.
            if (attribute(xml, u"Type", false).endsWith(QLatin1String("/sharedStrings")))
                stringsPart = target;
        }
        checkXml(xml, path, part);
        if (sheetPart.isEmpty())
            noSheet(path, sheet);
    }

    // Shared strings: a workbook without any text has none.
    QStringList strings;
    {
        const QByteArray data = zipEntry(zip, stringsPart, false, path);
        QXmlStreamReader xml(data);
        // An absent shared-strings part leaves strings empty; a cell that still refers to one ends
        // the read further down.
        while (!data.isEmpty() && !xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("si"))
                strings.append(readStringItem(xml));
        }
        checkXml(xml, path, stringsPart);
    }

    SheetCollector collector(path, sheet, columns);
    QXmlStreamReader xml(zipEntry(zip, sheetPart, true, path));
    // nextCol places cells that have no r reference, continuing after the last cell seen in the
    // row.
    int nextCol = 0;
    bool inRow = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("row")) {
            collector.endRow();
            inRow = false;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("row")) {
            collector.beginRow();
            inRow = true;
            nextCol = 0;
            continue;
        }
        // Cells outside a row element are ignored.
        if (xml.name() != QLatin1String("c") || !inRow)
            continue;
        const QString ref = attribute(xml, u"r", false);
        // E.g. a cell with reference C5 sets nextCol to 3, so a cell after it without a reference
        // lands in column 3.
        int col = ref.isEmpty() ? nextCol : columnOfReference(ref);
        if (col < 0)
            col = nextCol;
        nextCol = col + 1;
        const QString type = attribute(xml, u"t", false);
        QString value;
        QString inlineText;
        bool haveInline = false;
        // Reads the cell's children up to its end tag: <v> holds the value or a shared-string
        // index, <is> holds an inline string.
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                break;
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("v"))
                value = xml.readElementText();
            else if (xml.name() == QLatin1String("is")) {
                inlineText = readStringItem(xml);
                haveInline = true;
            }
        }
        QString text;
        // For type s the value is an index into the shared strings; an index that is out of range
        // or not a number ends the read.
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int index = value.trimmed().toInt(&ok);
            if (!ok || index < 0 || index >= strings.size())
                notAWorkbook(path, QStringLiteral("单元格 %1 引用了不存在的共享字符串").arg(ref));
            text = strings[index];
        } else if (type == QLatin1String("inlineStr")) {
            text = haveInline ? inlineText : value;
        } else if (type == QLatin1String("str") || type == QLatin1String("e") || type == QLatin1String("d")
                   || type == QLatin1String("b")) {
            text = value;
        } else {
            // Cells with no type, or another type such as n, are parsed as numbers and normalized,
            // e.g. "1.0" becomes "1"; text that does not parse stays as written.
            bool ok = false;
            const double number = value.trimmed().toDouble(&ok);
            text = ok ? CellNumberText(number) : value;
        }
        collector.cell(col, text);
    }
    checkXml(xml, path, sheetPart);
    return collector.finish();
}

} // namespace

SheetRows ReadSheetColumns(const QString& path, const QString& sheet, const QStringList& columns)
{
    // A missing file gets its own message; a folder or an unreadable file is reported as not a
    // workbook.
    const QFileInfo info(path);
    if (!info.exists())
        throw AppError(QStringLiteral("找不到Excel文件%1。").arg(quotedName(path)));
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        notAWorkbook(path);
    const QByteArray head = file.read(8);
    file.close();
    // The first eight bytes tell the formats apart: the ole2 signature selects the .xls reader,
    // and the "PK\x03\x04" start of a zip archive selects the .xlsx reader.
    static const QByteArray ole2("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    if (head == ole2)
        return readXls(path, sheet, columns);
    if (head.startsWith(QByteArray("PK\x03\x04", 4)))
        return readXlsx(path, sheet, columns);
    notAWorkbook(path);
}
