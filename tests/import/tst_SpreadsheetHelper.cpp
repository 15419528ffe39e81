// The workbook reader behind the spreadsheet import: both file formats give the same
// text for the same sheet, columns are found by header, and whatever cannot be read is
// refused with a message that names the file and what is missing.
#include "AppError.h"
#include "SpreadsheetHelper.h"
#include "TestMain.h"
#include "WorkbookWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace {

const QStringList kColumns = {"ChapterID", "SpecialID", "Question", "PicName", "OptionA",
                              "OptionB",   "OptionC",   "OptionD",  "Answer",  "Analysis"};

// Repeats one sentence until the text reaches at least 2100 characters, then appends a closing
// marker. The result is a cell over 2000 characters that also holds a per cent sign, so reading it
// back whole shows that neither its length nor the '%' cuts it short, and the marker shows the end
// survived.
QString longAnalysis()
{
    QString text;
    while (text.size() < 2100)
        text += QStringLiteral("交警手势：左臂向前平伸，掌心向前，表示停止信号；100%须停车。");
    return text + QStringLiteral("（完）");
}

// The staging sheet in a shuffled column order, with a column the import does not know,
// one header in other letter case, an empty row and a row with text only in the unknown
// column; the other subject's sheet comes first.
QList<SheetData> sampleSheets()
{
    // A null QVariant is written as a cell with no value. The reader gives it back as an empty
    // string, as the second expected row shows.
    const QVariant none;
    // This sheet is listed first, so the Km1 sheet must be found by its name rather than by
    // position. It is later asked for in lower case, so the name match ignores letter case.
    SheetData km4{"Temp_Test_Km4", {{"ChapterID", "Question"}, {7, "科目四的题"}}};
    // Five data rows follow the header, and only three come back. The empty row and the row whose
    // only value sits under the unknown header are dropped because neither has a value in any
    // requested column.
    SheetData km1{"Temp_Test_Km1",
                  {{"Answer", "备注", "Question", "chapterid", "SpecialID", "PicName", "OptionA", "OptionB", "OptionC",
                    "OptionD", "Analysis"},
                   {"B", "不导入", "超速 50%以上的罚款是多少？", 1, "CJL", "speed.jpg", "200元", "1000元", "2000元", "5000元",
                    longAnalysis()},
                   {"对", none, "It's 'quoted'\n第二行", 2.5, "E", none, none, none, none, none, 0.1},
                   {},
                   {none, "只有备注"},
                   {"ABD", none, "多选题", 4, "D", none, "甲", "乙", "丙", "丁", -3}}};
    return {km4, km1};
}

} // namespace

// Each test writes its workbooks into dir_, a temporary folder that lives as long as the test
// object.
class tst_SpreadsheetHelper : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString path(const QString& name) const { return dir_.filePath(name); }

    // Runs the read and returns the AppError text, or an empty string when nothing is thrown. An
    // empty result cannot contain the expected non-empty message, so a file that is wrongly
    // accepted fails the check. Exceptions of other types are not caught here.
    static QString errorOf(const std::function<void()>& read)
    {
        try {
            read();
        } catch (const AppError& e) {
            return e.text();
        }
        return QString();
    }

private slots:
    // One .xls file and three .xlsx files, one for each way of storing strings. The file name
    // prefix picks the XlsxStrings mode when the file is written below.
    void readsTheNamedColumnsAsText_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("xls") << "sample.xls";
        QTest::newRow("xlsx shared strings") << "shared.xlsx";
        QTest::newRow("xlsx inline strings") << "inline.xlsx";
        QTest::newRow("xlsx shared and inline") << "mixed.xlsx";
    }
    void readsTheNamedColumnsAsText()
    {
        QFETCH(QString, file);
        const QString p = path(file);
        if (file.endsWith(".xls"))
            QVERIFY(WriteXls(p, sampleSheets()));
        else
            QVERIFY(WriteXlsx(p, sampleSheets(),
                              file.startsWith("shared") ? XlsxStrings::Shared
                                                        : file.startsWith("inline") ? XlsxStrings::Inline : XlsxStrings::Mixed));
        // The result follows the requested column order, not the sheet's. For example, "B" is in
        // the first column of the sheet, under Answer, but Answer is ninth in kColumns, so "B"
        // comes back at index 8.
        const SheetRows sheet = ReadSheetColumns(p, "Temp_Test_Km1", kColumns);
        QCOMPARE(sheet.columns, kColumns);
        QCOMPARE(int(sheet.rows.size()), 3);
        QCOMPARE(sheet.rows[0], (QStringList{"1", "CJL", "超速 50%以上的罚款是多少？", "speed.jpg", "200元", "1000元",
                                             "2000元", "5000元", "B", longAnalysis()}));
        QVERIFY(sheet.rows[0][9].size() > 2000);
        // The numbers 2.5 and 0.1 come back as their short decimal text, and each null cell comes
        // back as "".
        QCOMPARE(sheet.rows[1], (QStringList{"2.5", "E", "It's 'quoted'\n第二行", "", "", "", "", "", "对", "0.1"}));
        QCOMPARE(sheet.rows[2], (QStringList{"4", "D", "多选题", "", "甲", "乙", "丙", "丁", "ABD", "-3"}));

        // The sheet name is asked for in lower case and the columns in reverse order. The row
        // comes back in that order, with the whole number 7 as "7".
        const SheetRows km4 = ReadSheetColumns(p, "temp_test_km4", {"Question", "ChapterID"});
        QCOMPARE(int(km4.rows.size()), 1);
        QCOMPARE(km4.rows[0], (QStringList{"科目四的题", "7"}));
    }

    // Each row pairs a double with the text a General-format cell shows for it. Whole values have
    // no decimal point, and 0.1 comes back in its shortest form. 1e20 is above 2^53, where doubles
    // no longer hold every whole number, and it is expected in exponent form.
    void numbersAsAGeneralCellShowsThem_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 1.0 << "1";
        QTest::newRow("negative whole") << -12.0 << "-12";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("fraction") << 1.5 << "1.5";
        QTest::newRow("binary fraction") << 0.1 << "0.1";
        QTest::newRow("large whole") << 123456789012.0 << "123456789012";
        QTest::newRow("beyond exact wholes") << 1e20 << "1e+20";
    }
    void numbersAsAGeneralCellShowsThem()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(CellNumberText(value), text);
    }

    // Each expected text is checked with contains, so a row may give only part of the message. The
    // "empty sheet" row, for example, checks only the start of the missing-column list. Rows split
    // into "not a workbook", "damaged", a missing sheet and missing columns.
    void refusesWhatItCannotRead_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing file") << "nope.xls" << "Temp_Test_Km1" << "找不到Excel文件“nope.xls”";
        QTest::newRow("text file") << "plain.xls" << "Temp_Test_Km1" << "“plain.xls”：它不是Excel工作簿";
        QTest::newRow("compound file of garbage") << "garbled.xls" << "Temp_Test_Km1" << "“garbled.xls”：文件已损坏";
        QTest::newRow("truncated xls") << "truncated.xls" << "Temp_Test_Km1" << "“truncated.xls”：文件已损坏";
        // The library opens this one "successfully" without giving a workbook.
        QTest::newRow("xls with a text cell of length 0") << "emptytext.xls" << "Temp_Test_Km1" << "“emptytext.xls”：文件已损坏";
        QTest::newRow("zip without a workbook") << "empty.xlsx" << "Temp_Test_Km1" << "“empty.xlsx”：它不是Excel工作簿";
        QTest::newRow("broken sheet xml") << "broken.xlsx" << "Temp_Test_Km1" << "“broken.xlsx”：它不是Excel工作簿";
        QTest::newRow("xls without the sheet") << "sample.xls" << "Temp_Test_Km2" << "Excel文件“sample.xls”中没有工作表“Temp_Test_Km2”";
        QTest::newRow("xlsx without the sheet") << "shared.xlsx" << "Sheet1" << "Excel文件“shared.xlsx”中没有工作表“Sheet1”";
        // The Km4 sample sheet has only ChapterID and Question. The other eight names are listed
        // in kColumns order, joined with "、".
        QTest::newRow("xls missing columns") << "sample.xls" << "Temp_Test_Km4"
                                             << "Excel文件“sample.xls”的工作表“Temp_Test_Km4”缺少列：SpecialID、PicName、OptionA、"
                                                "OptionB、OptionC、OptionD、Answer、Analysis";
        QTest::newRow("xlsx missing columns") << "short.xlsx" << "Temp_Test_Km1"
                                              << "Excel文件“short.xlsx”的工作表“Temp_Test_Km1”缺少列：Answer、Analysis";
        QTest::newRow("empty sheet") << "blank.xlsx" << "Temp_Test_Km1"
                                     << "缺少列：ChapterID、SpecialID、Question";
    }
    // Builds the file each data row names, then reads it with every column in kColumns. "nope.xls"
    // matches no branch, so it is never created and stays missing.
    void refusesWhatItCannotRead()
    {
        QFETCH(QString, file);
        QFETCH(QString, sheet);
        QFETCH(QString, expected);
        const QString p = path(file);
        // CSV text under an .xls name: the extension alone does not make the reader accept the
        // file.
        if (file == "plain.xls") {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("ChapterID,Question\n1,这不是工作簿\n");
        } else if (file == "garbled.xls") {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Eight fixed leading bytes followed by 4096 filler bytes. The row expects this to be
            // reported as damaged, not as "not a workbook".
            f.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(4096, '\x5a'));
        } else if (file == "truncated.xls") {
            // Writes a complete .xls file and keeps only its first third. The integer division
            // rounds the length down.
            QVERIFY(WriteXls(path("whole.xls"), sampleSheets()));
            QFile whole(path("whole.xls"));
            QVERIFY(whole.open(QIODevice::ReadOnly));
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(whole.read(whole.size() / 3));
        } else if (file == "empty.xlsx" || file == "broken.xlsx") {
            QuaZip zip(p);
            QVERIFY(zip.open(QuaZip::mdCreate));
            const QList<std::pair<QString, QByteArray>> entries =
                file == "empty.xlsx"
                    ? QList<std::pair<QString, QByteArray>>{{"readme.txt", "不是工作簿"}}
                    : QList<std::pair<QString, QByteArray>>{
                          {"xl/workbook.xml", "<workbook><sheets><sheet name=\"Temp_Test_Km1\" r:id=\"rId1\" "
                                              "xmlns:r=\"urn:r\"/></sheets></workbook>"},
                          {"xl/_rels/workbook.xml.rels",
                           "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
                          {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\">"}};
            for (const auto& [name, data] : entries) {
                QuaZipFile entry(&zip);
                QVERIFY(entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
                entry.write(data);
            }
            // Closing finishes the archive before the reader opens it.
            zip.close();
        } else if (file == "emptytext.xls") {
            QVERIFY(WriteXls(p, {{"Temp_Test_Km1", {{"ChapterID", "Question"}, {1, ""}}}}));
        } else if (file == "sample.xls") {
            QVERIFY(WriteXls(p, sampleSheets()));
        } else if (file == "shared.xlsx") {
            QVERIFY(WriteXlsx(p, sampleSheets()));
        } else if (file == "short.xlsx") {
            // Only the first eight names, up to OptionD, become headers, so Answer and Analysis
            // are reported missing.
            QVariantList headers;
            for (const QString& c : kColumns.mid(0, 8))
                headers.append(c);
            QVERIFY(WriteXlsx(p, {{"Temp_Test_Km1", {headers, {1, "C"}}}}));
        } else if (file == "blank.xlsx") {
            // A sheet with no rows has no header row, so every requested column is reported
            // missing.
            QVERIFY(WriteXlsx(p, {{"Temp_Test_Km1", {}}}));
        }
        const QString error = errorOf([&] { ReadSheetColumns(p, sheet, kColumns); });
        // On failure, the actual message is printed next to the check.
        QVERIFY2(error.contains(expected), qPrintable(error));
    }
};

QH_TEST_MAIN(tst_SpreadsheetHelper)
#include "tst_SpreadsheetHelper.moc"
