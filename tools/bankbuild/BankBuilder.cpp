#include "BankBuilder.h"

#include "AppError.h"
#include "BankSchema.h"
#include "BankValidator.h"
#include "PictureRenderer.h"
#include "SqliteHelper.h"
#include "StringHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>

namespace {

QString quoted(const QString& s)
{
    return QuotedStr(s);
}

// SELECT arms joined by UNION ALL, one per row, each "SELECT <id> AS id, <title> AS Title, (<count>) AS Total".
QString rowsView(const QString& name, const std::vector<std::pair<QString, QString>>& titleAndCount, bool withOrder)
{
    QStringList arms;
    int id = 0;
    for (const auto& [title, countSql] : titleAndCount) {
        ++id;
        arms.append(QStringLiteral("SELECT %1 AS id, %2 AS Title, (%3) AS Total").arg(id).arg(quoted(title), countSql));
    }
    QString sql = QStringLiteral("CREATE VIEW %1 AS\n").arg(name) + arms.join(QStringLiteral("\nUNION ALL\n"));
    if (withOrder && arms.size() > 1)
        sql += QStringLiteral("\nORDER BY id");
    return sql;
}

QString specialView(const QString& name, const QString& source, const BankSources& s)
{
    std::vector<std::pair<QString, QString>> rows;
    for (const auto& [letter, caption] : s.specials)
        rows.emplace_back(caption, QStringLiteral("SELECT count(*) FROM %1 WHERE SpecialID LIKE '%%2%'").arg(source, QString(letter)));
    return rowsView(name, rows, true);
}

QString kindFilter(QChar kind)
{
    if (kind == QLatin1Char('E'))
        return QStringLiteral("SpecialID LIKE '%E%'");
    if (kind == QLatin1Char('D'))
        return QStringLiteral("SpecialID LIKE '%D%' AND SpecialID NOT LIKE '%E%'");
    return QStringLiteral("SpecialID LIKE '%C%' AND SpecialID NOT LIKE '%D%' AND SpecialID NOT LIKE '%E%'");
}

int kindGroup(QChar kind)
{
    return kind == QLatin1Char('E') ? 1 : kind == QLatin1Char('C') ? 2 : 3;
}

} // namespace

QString ExamViewName(const QString& listView)
{
    return listView + QStringLiteral("_exam");
}

QString ExamViewSql(const QString& viewName, const QString& listView, const std::vector<ProfileLine>& lines)
{
    // Each arm draws its own random sample; the outer ORDER BY is needed as well as
    // wanted: without it this engine returns only the first arm to "select *".
    QStringList arms;
    for (const ProfileLine& p : lines)
        arms.append(QStringLiteral("SELECT * FROM (SELECT id, TableName, ChapterID, %1 AS ExamGroup, random() AS ExamOrder "
                                   "FROM %2 WHERE ChapterID = %3 AND %4 ORDER BY random() LIMIT %5)")
                        .arg(kindGroup(p.kind))
                        .arg(listView)
                        .arg(p.chapter)
                        .arg(kindFilter(p.kind))
                        .arg(p.count));
    return QStringLiteral("CREATE VIEW %1 AS\n").arg(viewName) + arms.join(QStringLiteral("\nUNION ALL\n"))
        + QStringLiteral("\nORDER BY ExamGroup, ExamOrder");
}

QStringList SchemaStatements(const BankSources& s)
{
    QStringList sql;
    for (const auto& t : QuestionTables())
        sql.append(QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, ChapterID INTEGER NOT NULL DEFAULT 0, "
                                  "SpecialID TEXT NOT NULL DEFAULT '', Question TEXT NOT NULL DEFAULT '', "
                                  "OptionA TEXT NOT NULL DEFAULT '', OptionB TEXT NOT NULL DEFAULT '', "
                                  "OptionC TEXT NOT NULL DEFAULT '', OptionD TEXT NOT NULL DEFAULT '', "
                                  "Answer TEXT NOT NULL DEFAULT '', Analysis TEXT NOT NULL DEFAULT '', "
                                  "PicName TEXT NOT NULL DEFAULT '', isWrong INTEGER NOT NULL DEFAULT 0, "
                                  "WrongTimes INTEGER NOT NULL DEFAULT 0, TableName TEXT NOT NULL DEFAULT '')")
                       .arg(t.name));
    // The chapter views count a bank's questions per chapter whenever a question is shown.
    for (const auto& t : QuestionTables())
        sql.append(QStringLiteral("CREATE INDEX ix_%1_ChapterID ON %1 (ChapterID)").arg(t.name));
    for (const QString& p : PictureTables()) {
        sql.append(QStringLiteral("CREATE TABLE %1 (PicName TEXT NOT NULL, Pic BLOB)").arg(p));
        sql.append(QStringLiteral("CREATE INDEX ix_%1_PicName ON %1 (PicName)").arg(p));
    }
    for (const QString& g : GuideTables())
        sql.append(QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, Title TEXT NOT NULL DEFAULT '', "
                                  "Content TEXT NOT NULL DEFAULT '')")
                       .arg(g));
    for (const QString& t : StagingQuestionTables())
        sql.append(QStringLiteral("CREATE TABLE %1 (ChapterID INTEGER, SpecialID TEXT, Question TEXT, PicName TEXT, "
                                  "OptionA TEXT, OptionB TEXT, OptionC TEXT, OptionD TEXT, Answer TEXT, Analysis TEXT, "
                                  "isWrong INTEGER, WrongTimes INTEGER)")
                       .arg(t));
    for (const QString& t : StagingPictureTables())
        sql.append(QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, PicName TEXT, Pic BLOB)").arg(t));

    // Bank views.
    for (const BankSourceDef& b : s.banks) {
        QStringList arms;
        for (const auto& src : b.sources)
            arms.append(src.noPic ? QStringLiteral("SELECT * FROM %1 WHERE PicName = ''").arg(src.table)
                                  : QStringLiteral("SELECT * FROM %1").arg(src.table));
        sql.append(QStringLiteral("CREATE VIEW %1 AS\n").arg(b.listView) + arms.join(QStringLiteral("\nUNION ALL\n")));

        // Each question shown joins its chapter row, so the counts must stay cheap. They are
        // counted per source table through its ChapterID index, in the form that touches no
        // rows when the table holds only its own chapter (as the validator demands): a table
        // of this chapter as all its rows less those of other chapters, any other table by
        // its rows of this chapter. Either form is exact whatever the rows hold.
        QStringList chapterArms;
        for (const auto& c : b.chapters) {
            QStringList counts;
            for (const auto& src : b.sources) {
                const QuestionTableInfo* info = FindQuestionTable(src.table);
                if (src.noPic)
                    counts.append(QStringLiteral("(SELECT count(*) FROM %1 WHERE ChapterID = %2 AND PicName = '')").arg(src.table).arg(c.id));
                else if (info && info->chapterId == c.id)
                    counts.append(QStringLiteral("((SELECT count(*) FROM %1) - (SELECT count(*) FROM %1 WHERE ChapterID < %2)"
                                                 " - (SELECT count(*) FROM %1 WHERE ChapterID > %2))")
                                      .arg(src.table)
                                      .arg(c.id));
                else
                    counts.append(QStringLiteral("(SELECT count(*) FROM %1 WHERE ChapterID = %2)").arg(src.table).arg(c.id));
            }
            chapterArms.append(QStringLiteral("SELECT %1 AS id, %2 AS Title, %3 AS Total")
                                   .arg(c.id)
                                   .arg(quoted(c.title), counts.join(QStringLiteral(" + "))));
        }
        sql.append(QStringLiteral("CREATE VIEW %1_chapter AS\n").arg(b.listView) + chapterArms.join(QStringLiteral("\nUNION ALL\n"))
                   + (chapterArms.size() > 1 ? QStringLiteral("\nORDER BY id") : QString()));

        sql.append(specialView(b.listView + QStringLiteral("_special"), b.listView, s));

        std::vector<ProfileLine> lines;
        for (const auto& p : s.profile)
            if (p.carType == b.carType)
                lines.push_back(p);
        std::stable_sort(lines.begin(), lines.end(),
                         [](const ProfileLine& x, const ProfileLine& y) { return kindGroup(x.kind) < kindGroup(y.kind); });
        if (!lines.empty())
            sql.append(ExamViewSql(ExamViewName(b.listView), b.listView, lines));
    }

    // Statistics over the banks.
    std::vector<std::pair<QString, QString>> statCar, statWrong;
    for (const BankSourceDef& b : s.banks) {
        statCar.emplace_back(b.title, QStringLiteral("SELECT count(*) FROM %1").arg(b.listView));
        statWrong.emplace_back(b.title, QStringLiteral("SELECT count(*) FROM %1 WHERE isWrong = 1").arg(b.listView));
    }
    sql.append(rowsView(QStringLiteral("vb_StatCar"), statCar, true));
    sql.append(rowsView(QStringLiteral("vb_StatWrong"), statWrong, true));

    // All-chapters views and the special view of every question table.
    for (bool km4 : {false, true}) {
        std::vector<std::pair<QString, QString>> rows;
        for (const QString& table : QuestionTableNames(km4))
            rows.emplace_back(s.tableChapterTitles.value(table), QStringLiteral("SELECT count(*) FROM %1").arg(table));
        sql.append(rowsView(km4 ? QStringLiteral("vb_km4_chapter_all") : QStringLiteral("vb_km1_chapter_all"), rows, true));
    }
    for (const auto& t : QuestionTables())
        sql.append(specialView(QStringLiteral("vb_") + t.name.mid(3) + QStringLiteral("_special"), t.name, s));
    return sql;
}

QStringList BuildBankFile(const BankSources& s, const QString& outPath, const std::optional<QByteArray>& key)
{
    QStringList errors = s.errors;
    if (!errors.isEmpty())
        return errors;

    const QString plainPath = outPath + QStringLiteral(".plain.tmp");
    const QString encPath = outPath + QStringLiteral(".enc.tmp");
    QFile::remove(plainPath);
    QFile::remove(encPath);
    QDir().mkpath(QFileInfo(outPath).absolutePath());

    try {
        {
            SqlConnection db(plainPath, std::nullopt, SqlConnection::Create::Yes);
            db.Exec(QStringLiteral("PRAGMA page_size = 4096"));
            db.Exec(QStringLiteral("BEGIN"));
            for (const QString& stmt : SchemaStatements(s))
                db.Exec(stmt);

            for (const auto& t : QuestionTables()) {
                int id = 0;
                for (const QuestionSource& q : s.questions.value(t.name)) {
                    ++id;
                    db.ExecBound(QStringLiteral("INSERT INTO %1 (id, ChapterID, SpecialID, Question, OptionA, OptionB, OptionC, "
                                                "OptionD, Answer, Analysis, PicName, isWrong, WrongTimes, TableName) "
                                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?)")
                                     .arg(t.name),
                                 {id, t.chapterId, q.specialId, q.question, q.optionA, q.optionB, q.optionC, q.optionD,
                                  q.answer, q.analysis, q.picName, t.name});
                }
            }
            for (const QString& picTable : PictureTables()) {
                for (const PictureSource& p : s.pictures.value(picTable)) {
                    QString err;
                    const QByteArray bytes = p.name.endsWith(QLatin1String(".gif")) ? AnimationToGif(p.source, &err)
                                                                                       : SvgToJpeg(p.source, &err);
                    if (bytes.isEmpty()) {
                        errors.append(err);
                        continue;
                    }
                    db.ExecBound(QStringLiteral("INSERT INTO %1 (PicName, Pic) VALUES (?, ?)").arg(picTable), {p.name, bytes});
                }
            }
            for (const QString& g : GuideTables()) {
                int id = 0;
                for (const GuideArticleSource& a : s.guides.value(g))
                    db.ExecBound(QStringLiteral("INSERT INTO %1 (id, Title, Content) VALUES (?, ?, ?)").arg(g),
                                 {++id, a.title, a.content});
            }
            db.Exec(QStringLiteral("COMMIT"));
            db.Exec(QStringLiteral("VACUUM"));
            if (!errors.isEmpty()) {
                QFile::remove(plainPath);
                return errors;
            }
            errors += ValidateBank(db, s.stale, &s);
        }
        if (!errors.isEmpty()) {
            QFile::remove(plainPath);
            return errors;
        }

        QString finished = plainPath;
        if (key) {
            // ATTACH creates the file only on a connection that may create files.
            SqlConnection db(plainPath, std::nullopt, SqlConnection::Create::Yes);
            db.Exec(QStringLiteral("ATTACH DATABASE %1 AS enc KEY %2")
                        .arg(quoted(encPath), quoted(QString::fromLocal8Bit(*key))));
            db.Query(QStringLiteral("SELECT sqlcipher_export('enc')"));
            db.Exec(QStringLiteral("DETACH DATABASE enc"));
            QFile::remove(plainPath);
            finished = encPath;
            SqlConnection check(encPath, key);
            errors += ValidateBank(check, s.stale, &s);
        }
        if (!errors.isEmpty()) {
            QFile::remove(finished);
            return errors;
        }
        QFile::remove(outPath);
        if (!QFile::rename(finished, outPath))
            errors.append(QStringLiteral("cannot write %1").arg(outPath));
    } catch (const AppError& e) {
        errors.append(e.text());
        QFile::remove(plainPath);
        QFile::remove(encPath);
    }
    return errors;
}
