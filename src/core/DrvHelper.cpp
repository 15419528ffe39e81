#include "DrvHelper.h"

#include "IniHelper.h"
#include "qinghe_config.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
QString& appDirOverride()
{
    static QString dir;
    return dir;
}

QString& dataDirOverride()
{
    static QString dir;
    return dir;
}

QString withSlash(QString dir)
{
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

QString ownDataDir()
{
    return AppDir() + QStringLiteral("Data/");
}

// The program can keep its records in a folder when it may write the folder and the bank
// in it: the learner's answers go into the bank file itself.
bool canKeepDataIn(const QString& dir)
{
    const QFileInfo folder(dir);
    if (!folder.isDir() || !folder.isWritable())
        return false;
    const QFileInfo bank(dir + QStringLiteral("Data.dll"));
    return !bank.exists() || bank.isWritable();
}

// Copies through a temporary name, so an interrupted copy never leaves a half bank that
// would later be taken for the learner's own.
QString seedBank(const QString& dir)
{
    const QString target = dir + QStringLiteral("Data.dll");
    if (QFileInfo::exists(target))
        return QString();
    const QString delivered = DeliveredBankFile();
    if (delivered.isEmpty())
        return QStringLiteral("找不到随程序提供的题库文件 Data.dll，无法在数据文件夹\n%1\n中准备题库。请重新安装青禾驾考。")
            .arg(QDir::toNativeSeparators(dir));
    const QString part = target + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(delivered, part)) {
        QFile::remove(part);
        return QStringLiteral("无法把题库文件\n%1\n复制到数据文件夹\n%2").arg(QDir::toNativeSeparators(delivered),
                                                                         QDir::toNativeSeparators(dir));
    }
    // The installed bank is read-only for the learner; the copy is theirs to write.
    QFile copy(part);
    copy.setPermissions(copy.permissions() | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        return QStringLiteral("无法在数据文件夹\n%1\n中写入题库文件。").arg(QDir::toNativeSeparators(dir));
    }
    IniWriteString(kSection, kBankSeedKey, FileSha256(delivered));
    return QString();
}
} // namespace

QString AppDir()
{
    QString dir = appDirOverride();
    if (dir.isEmpty() && QCoreApplication::instance())
        dir = QCoreApplication::applicationDirPath();
    if (dir.isEmpty())
        dir = QDir::currentPath();
    return withSlash(dir);
}

void SetAppDir(const QString& dir)
{
    appDirOverride() = dir;
    dataDirOverride().clear();
}

QString DataDir()
{
    const QString dir = dataDirOverride();
    return dir.isEmpty() ? ownDataDir() : dir;
}

void SetDataDir(const QString& dir)
{
    dataDirOverride() = dir.isEmpty() ? QString() : withSlash(QDir::cleanPath(QDir(dir).absolutePath()));
}

QString AppFilePath(const QString& relative)
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QString data = QStringLiteral("Data/");
    if (rel.startsWith(data, Qt::CaseInsensitive))
        return DataDir() + rel.mid(data.size());
    return AppDir() + rel;
}

QString PerUserDataDir()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return withSlash(base) + QStringLiteral("qinghe/Data/");
}

QString DeliveredBankFile()
{
    const QString own = ownDataDir() + QStringLiteral("Data.dll");
    if (QFileInfo(own).isFile())
        return own;
    const QString installed =
        QDir::cleanPath(AppDir() + QStringLiteral(QH_BIN_TO_DATA_DIR) + QStringLiteral("/Data.dll"));
    if (QFileInfo(installed).isFile())
        return installed;
    return QString();
}

DataFolderChoice ChooseDataDir(const QString& given)
{
    if (!given.isEmpty())
        return {withSlash(QDir::cleanPath(QDir(given).absolutePath())), DataFolderKind::Given};
    const QString own = ownDataDir();
    // Without a Data folder beside the program and without an installed bank there is
    // nothing to copy from; the missing bank is then reported beside the program, as in a
    // build folder whose bank was not built.
    if (canKeepDataIn(own) || (!QFileInfo::exists(own) && DeliveredBankFile().isEmpty()))
        return {own, DataFolderKind::Own};
    return {PerUserDataDir(), DataFolderKind::PerUser};
}

QString PrepareDataDir(const QString& given)
{
    const DataFolderChoice choice = ChooseDataDir(given);
    SetDataDir(choice.dir);
    if (choice.kind == DataFolderKind::Own)
        return QString();
    if (!QDir().mkpath(choice.dir))
        return QStringLiteral("无法创建数据文件夹\n%1").arg(QDir::toNativeSeparators(choice.dir));
    const QString problem = seedBank(choice.dir);
    if (!problem.isEmpty())
        return problem;
    // Settings of their own from the first start, so the folder is complete to move or copy.
    const QString config = AppFilePath(kConfigFile);
    if (!QFileInfo::exists(config)) {
        QSaveFile out(config);
        const QByteArray text = QByteArray("[") + kSection.toUtf8() + QByteArray("]\n");
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit())
            return QStringLiteral("无法在数据文件夹\n%1\n中创建设置文件 Config.ini。").arg(QDir::toNativeSeparators(choice.dir));
    }
    return QString();
}

QString FileSha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}
