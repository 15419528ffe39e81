#include "GlobalHelper.h"

#include "AppError.h"
#include "BankSchema.h"
#include "DrvHelper.h"
#include "IniHelper.h"
#include "SqliteHelper.h"
#include "StringHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <set>

int CarType = 1;
QuestionBankNames QuestionBank;

const QuestionBankNames* BankNamesFor(int carType)
{
    static const QuestionBankNames banks[7] = {
        {QStringLiteral("tb_km1_pic"), QStringLiteral("vb_km1_1xiaoche"), QStringLiteral("vb_km1_1xiaoche_exam"),
         QStringLiteral("vb_km1_1xiaoche_chapter"), QStringLiteral("vb_km1_1xiaoche_special")},
        {QStringLiteral("tb_km1_pic"), QStringLiteral("vb_km1_2keche"), QStringLiteral("vb_km1_2keche_exam"),
         QStringLiteral("vb_km1_2keche_chapter"), QStringLiteral("vb_km1_2keche_special")},
        {QStringLiteral("tb_km1_pic"), QStringLiteral("vb_km1_3huoche"), QStringLiteral("vb_km1_3huoche_exam"),
         QStringLiteral("vb_km1_3huoche_chapter"), QStringLiteral("vb_km1_3huoche_special")},
        {QStringLiteral("tb_km1_pic"), QStringLiteral("vb_km1_4motuo"), QStringLiteral("vb_km1_4motuo_exam"),
         QStringLiteral("vb_km1_4motuo_chapter"), QStringLiteral("vb_km1_4motuo_special")},
        {QStringLiteral("tb_km1_pic"), QStringLiteral("vb_km1_5huifu"), QStringLiteral("vb_km1_5huifu_exam"),
         QStringLiteral("vb_km1_5huifu_chapter"), QStringLiteral("vb_km1_5huifu_special")},
        {QStringLiteral("tb_km4_pic"), QStringLiteral("vb_km4"), QStringLiteral("vb_km4_exam"),
         QStringLiteral("vb_km4_chapter"), QStringLiteral("vb_km4_special")},
        {QStringLiteral("tb_km1_pic"), QStringLiteral("vb_km4_4motuo"), QStringLiteral("vb_km4_4motuo_exam"),
         QStringLiteral("vb_km4_4motuo_chapter"), QStringLiteral("vb_km4_4motuo_special")},
    };
    if (carType < 1 || carType > 7)
        return nullptr;
    return &banks[carType - 1];
}

QStringList BankCaptions()
{
    return {QStringLiteral("小车（C1、C2、C3）"), QStringLiteral("客车（A1、A3、B1）"), QStringLiteral("货车（A2、B2）"),
            QStringLiteral("摩托车科目一专用试题"), QStringLiteral("恢复驾驶资格"), QStringLiteral("安全文明驾驶常识（科目四）"),
            QStringLiteral("摩托车科目四专用试题")};
}

void SelectQuestionBank(int kind)
{
    switch (kind) {
    case 0:
        break;
    case 1: // 科目一: 科目四 banks fall back to the matching 科目一 bank
        if (CarType == 6)
            CarType = 1;
        else if (CarType == 7)
            CarType = 4;
        break;
    case 4: // 科目四: motorcycles keep their kind, every other bank goes to the general one
        if (CarType == 1 || CarType == 2 || CarType == 3 || CarType == 5 || CarType == 6)
            CarType = 6;
        else if (CarType == 4 || CarType == 7)
            CarType = 7;
        break;
    default:
        return;
    }
    if (const QuestionBankNames* names = BankNamesFor(CarType))
        QuestionBank = *names;
}

QString BankTitleText()
{
    const SqlResultPtr result = OpenQuery(SqlText({QStringLiteral(" select * "), QStringLiteral(" from  vb_StatCar "),
                                                   QStringLiteral(" where id =") + QString::number(CarType)}));
    // Read in caption order, so a missing row is reported for Title.
    const QString title = result->FieldValue(QStringLiteral("Title"));
    const QString total = result->FieldValue(QStringLiteral("Total"));
    return title + QStringLiteral("共 ") + total + QStringLiteral(" 题");
}

QStringList RequiredBankObjects()
{
    QStringList names;
    for (const auto& t : QuestionTables())
        names.append(t.name);
    names.append(PictureTables());
    names.append(QStringLiteral("vb_StatCar"));
    names.append(QStringLiteral("vb_StatWrong"));
    for (int car = 1; car <= 7; ++car) {
        const QuestionBankNames* b = BankNamesFor(car);
        names.append({b->listView, b->chapterView, b->specialView, b->examView});
    }
    return names;
}

namespace {

QString replaceAdvice()
{
    return QStringLiteral("请换回完整的题库文件 Data.dll（有备份时用备份，错题记录在这个文件里；也可以重新安装程序，"
                          "或按 README 重新构建题库），然后再启动青禾驾考。");
}

QString damagedMessage(const QString& shown, const QString& detail)
{
    return QStringLiteral("题库文件已损坏：\n%1\n\n%2\n\n详细信息：%3").arg(shown, replaceAdvice(), detail.left(500));
}

// The settings key that remembers the bank file as it stood when it last passed the full
// check, or when this program last closed it after its own writes.
const QString kBankCheckedKey = QStringLiteral("BankChecked");

// The bank file as it stands: device, inode, size, and the times of its last change of
// content and of its last change of any kind, to the nanosecond. Any write to the file, a
// copy over it (even one that keeps the times, as `cp -p` does: that sets the change time)
// or a file put in its place changes it.
QString bankFileStamp(const QString& path)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    return QStringLiteral("%1:%2:%3:%4.%5:%6.%7")
        .arg(static_cast<qulonglong>(st.st_dev))
        .arg(static_cast<qulonglong>(st.st_ino))
        .arg(static_cast<qlonglong>(st.st_size))
        .arg(static_cast<qlonglong>(st.st_mtim.tv_sec))
        .arg(static_cast<qlonglong>(st.st_mtim.tv_nsec), 9, 10, QLatin1Char('0'))
        .arg(static_cast<qlonglong>(st.st_ctim.tv_sec))
        .arg(static_cast<qlonglong>(st.st_ctim.tv_nsec), 9, 10, QLatin1Char('0'));
}

std::atomic<quint64> g_pageChecks{0};

} // namespace

quint64 BankPageChecks()
{
    return g_pageChecks;
}

void RememberBankChecked()
{
    const QString stamp = bankFileStamp(AppFilePath(kDataFile));
    if (!stamp.isEmpty() && stamp != IniReadString(kSection, kBankCheckedKey, QString()))
        IniWriteString(kSection, kBankCheckedKey, stamp);
}

QString DatabaseProblem()
{
    const QString path = AppFilePath(kDataFile);
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("找不到题库文件：\n%1\n\n请把题库文件 Data.dll 放回程序所在文件夹下的 Data 文件夹，"
                              "或重新构建题库（见 README），然后再启动青禾驾考。")
            .arg(shown);
    if (info.isFile() && info.size() == 0)
        return QStringLiteral("题库文件是空的（0 字节）：\n%1\n\n%2").arg(shown, replaceAdvice());
    try {
        std::set<QString> present;
        const SqlResultPtr objects =
            OpenQuery(QStringLiteral(" select name from sqlite_master where type in ('table', 'view') "));
        for (; !objects->Eof(); objects->Next())
            present.insert(objects->FieldValue(QStringLiteral("name")).toLower());
        QStringList missing;
        for (const QString& name : RequiredBankObjects())
            if (!present.count(name.toLower()))
                missing.append(name);
        if (missing.isEmpty()) {
            for (const auto& t : QuestionTables()) {
                std::set<QString> columns;
                const SqlResultPtr cols = OpenQuery(QStringLiteral(" PRAGMA table_info(%1) ").arg(t.name));
                for (; !cols->Eof(); cols->Next())
                    columns.insert(cols->FieldValue(QStringLiteral("name")).toLower());
                for (const QString& c : QuestionColumns())
                    if (!columns.count(c.toLower()))
                        missing.append(t.name + QStringLiteral(" 的 ") + c + QStringLiteral(" 列"));
            }
        }
        if (!missing.isEmpty()) {
            QString listed = missing.mid(0, 5).join(QStringLiteral("、"));
            if (missing.size() > 5)
                listed += QStringLiteral(" 等 %1 项").arg(missing.size());
            return QStringLiteral("题库文件不是青禾驾考的题库，或者缺少程序需要的内容：\n%1\n\n缺少：%2\n\n%3")
                .arg(shown, listed, replaceAdvice());
        }

        // A file that passed the pages and views check and has not changed since is not
        // checked again: decrypting every page is most of what a start costs on a bank with
        // pictures. The key and the objects above are still checked at every start.
        const QString stamp = bankFileStamp(path);
        if (!stamp.isEmpty() && stamp == IniReadString(kSection, kBankCheckedKey, QString()))
            return QString();

        // Every page of every table and index, without the slower cross-checks of a full
        // integrity check.
        ++g_pageChecks;
        const SqlResultPtr check = OpenQuery(QStringLiteral(" PRAGMA quick_check "));
        const QString verdict = check->Eof() ? QString() : check->FieldText(0);
        if (verdict != QLatin1String("ok"))
            return damagedMessage(shown, verdict);

        // A view compiles only when the tables and columns it reads are there.
        QStringList broken;
        for (const QString& name : RequiredBankObjects()) {
            if (!name.startsWith(QLatin1String("vb_")))
                continue;
            try {
                OpenQuery(QStringLiteral(" select * from %1 limit 0 ").arg(name));
            } catch (const AppError& e) {
                if ((e.code() & 0xff) == SQLITE_CORRUPT)
                    throw;
                broken.append(name);
            }
        }
        if (!broken.isEmpty())
            return QStringLiteral("题库文件不是青禾驾考的题库，或者缺少程序需要的内容：\n%1\n\n无法使用的视图：%2\n\n%3")
                .arg(shown, broken.mid(0, 5).join(QStringLiteral("、")), replaceAdvice());
        // A folder that cannot be written keeps checking at every start, which is all.
        if (!stamp.isEmpty())
            IniWriteString(kSection, kBankCheckedKey, stamp);
        return QString();
    } catch (const AppError& e) {
        if ((e.code() & 0xff) == SQLITE_CORRUPT)
            return damagedMessage(shown, e.text());
        return QStringLiteral("无法读取题库文件：\n%1\n\n文件可能已损坏，或者与设置文件 Data/Config.ini 中 DbKey 的密钥不符。"
                              "请检查 DbKey，或换回完整的题库文件，然后再启动青禾驾考。\n\n详细信息：%2")
            .arg(shown, e.text());
    }
}

namespace {

// Why a file or folder cannot be written, in words for the learner; empty when it can
// (or when it is not there: the start check speaks of a missing file).
QString whyNotWritable(const QString& path)
{
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
        return QString();
    switch (errno) {
    case ENOENT:
        return QString();
    case EROFS:
        return QStringLiteral("它所在的磁盘是只读的");
    case EACCES:
    case EPERM:
        return QStringLiteral("当前用户没有写入权限");
    default:
        return QString::fromLocal8Bit(std::strerror(errno));
    }
}

} // namespace

bool BankFileWritable()
{
    const QString bank = AppFilePath(kDataFile);
    return ::access(QFile::encodeName(bank).constData(), W_OK) == 0
        && ::access(QFile::encodeName(QFileInfo(bank).absolutePath()).constData(), W_OK) == 0;
}

QString ReadOnlyProblem()
{
    const QString bank = AppFilePath(kDataFile);
    const QString folder = QFileInfo(bank).absolutePath();
    const QString config = IniFilePath(kConfigFile);
    QStringList lines;
    const QString whyBank = whyNotWritable(bank);
    const QString whyFolder = whyNotWritable(folder);
    if (!whyBank.isEmpty())
        lines.append(QStringLiteral("题库文件 %1 不能写入（%2），错题记录和做错次数不会保存。")
                         .arg(QDir::toNativeSeparators(bank), whyBank));
    if (!whyFolder.isEmpty() && whyFolder != whyBank)
        lines.append(QStringLiteral("文件夹 %1 不能写入（%2），题库和设置文件保存时都要在这里建临时文件，"
                                    "错题记录、练习进度和设置都不会保存。")
                         .arg(QDir::toNativeSeparators(folder), whyFolder));
    else if (!whyFolder.isEmpty())
        lines.append(QStringLiteral("练习进度和设置也不会保存（设置文件 %1 所在的文件夹同样不能写入）。")
                         .arg(QDir::toNativeSeparators(config)));
    if (whyFolder.isEmpty()) {
        const QString whyConfig = whyNotWritable(config);
        if (!whyConfig.isEmpty())
            lines.append(QStringLiteral("设置文件 %1 不能写入（%2），练习进度和设置不会保存。")
                             .arg(QDir::toNativeSeparators(config), whyConfig));
    }
    if (lines.isEmpty())
        return QString();
    return QStringLiteral("进度无法保存：") + lines.join(QLatin1Char('\n'))
        + QStringLiteral("\n\n程序照常可以练习和考试，只是不做记录。要保存进度，请让 Data 文件夹和其中的文件可以写入"
                         "（或把整个程序文件夹复制到可以写入的位置），然后重新启动青禾驾考。");
}
