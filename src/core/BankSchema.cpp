#include "BankSchema.h"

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
