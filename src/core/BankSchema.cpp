#include "BankSchema.h"

#include "AppError.h"
#include "StringHelper.h"

const std::vector<QuestionTableInfo>& QuestionTables()
{
    static const std::vector<QuestionTableInfo> tables = [] {
        std::vector<QuestionTableInfo> t;
        const QString km1Pic = QStringLiteral("tb_km1_pic");
        const QString km4Pic = QStringLiteral("tb_km4_pic");
        for (int i = 1; i <= 4; ++i)
            t.push_back({QStringLiteral("tb_km1_chapter%1").arg(i), i, km1Pic, false});
        t.push_back({QStringLiteral("tb_km1_chapter5_keche"), 5, km1Pic, false});
        t.push_back({QStringLiteral("tb_km1_chapter6_huoche"), 6, km1Pic, false});
        t.push_back({QStringLiteral("tb_km1_chapter7_motuo"), 1, km1Pic, false});
        for (int i = 1; i <= 7; ++i)
            t.push_back({QStringLiteral("tb_km4_chapter%1").arg(i), i, km4Pic, true});
        t.push_back({QStringLiteral("tb_km4_chapter8_motuo"), 1, km1Pic, true});
        return t;
    }();
    return tables;
}

const QuestionTableInfo* FindQuestionTable(const QString& name)
{
    for (const auto& t : QuestionTables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

namespace {
// A name from the file may be anything: shown shortened, on one line.
QString shownName(const QString& text)
{
    QString shown = text.left(40);
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return text.size() > 40 ? shown + QStringLiteral("…") : shown;
}
} // namespace

QString CheckedQuestionTable(const QString& name)
{
    if (const QuestionTableInfo* t = FindQuestionTable(name))
        return t->name;
    throw AppError(QStringLiteral("题库数据有误：“%1”不是题库中的试题表，本题的记录没有保存。\n"
                                  "请换回完整的题库文件 Data/Data.dll。")
                       .arg(shownName(name)));
}

qint64 CheckedQuestionId(const QString& id)
{
    bool ok = !id.isEmpty() && id.size() <= 18;
    for (QChar c : id)
        ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!ok)
        throw AppError(QStringLiteral("题库数据有误：试题编号“%1”不是整数，本题的记录没有保存。\n"
                                      "请换回完整的题库文件 Data/Data.dll。")
                           .arg(shownName(id)));
    return id.toLongLong();
}

QStringList QuestionTableNames(bool km4)
{
    QStringList names;
    for (const auto& t : QuestionTables())
        if (t.km4 == km4)
            names.append(t.name);
    return names;
}

QStringList QuestionColumns()
{
    return {QStringLiteral("id"),      QStringLiteral("ChapterID"), QStringLiteral("SpecialID"),
            QStringLiteral("Question"), QStringLiteral("OptionA"),  QStringLiteral("OptionB"),
            QStringLiteral("OptionC"), QStringLiteral("OptionD"),   QStringLiteral("Answer"),
            QStringLiteral("Analysis"), QStringLiteral("PicName"),  QStringLiteral("isWrong"),
            QStringLiteral("WrongTimes"), QStringLiteral("TableName")};
}

QStringList PictureTables()
{
    return {QStringLiteral("tb_km1_pic"), QStringLiteral("tb_km4_pic")};
}

QStringList GuideTables()
{
    return {QStringLiteral("tb_Guide_SignUp"), QStringLiteral("tb_Guide_Km1"), QStringLiteral("tb_Guide_Km2"),
            QStringLiteral("tb_Guide_Km3"),    QStringLiteral("tb_Guide_Km4"), QStringLiteral("tb_Guide_End"),
            QStringLiteral("tb_Guide_Law")};
}

QStringList StagingQuestionTables()
{
    return {QStringLiteral("Temp_Test_Km1"), QStringLiteral("Temp_Test_Km4")};
}

QStringList StagingPictureTables()
{
    return {QStringLiteral("tb_Pic_Km1"), QStringLiteral("tb_Pic_Km4")};
}

QStringList StagingQuestionColumns()
{
    return {QStringLiteral("ChapterID"), QStringLiteral("SpecialID"), QStringLiteral("Question"),
            QStringLiteral("PicName"),   QStringLiteral("OptionA"),   QStringLiteral("OptionB"),
            QStringLiteral("OptionC"),   QStringLiteral("OptionD"),   QStringLiteral("Answer"),
            QStringLiteral("Analysis"),  QStringLiteral("isWrong"),   QStringLiteral("WrongTimes")};
}

QString SpecialCodes()
{
    return QStringLiteral("ABCDEFGHIJKLMNOPQR");
}

QChar QuestionKind(const QString& specialId)
{
    const QString upper = AsciiUpper(specialId);
    for (QChar k : {QLatin1Char('E'), QLatin1Char('D'), QLatin1Char('C')})
        if (upper.contains(k))
            return k;
    return QChar();
}
