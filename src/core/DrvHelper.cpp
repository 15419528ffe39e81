#include "DrvHelper.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& appDirOverride()
{
    static QString dir;
    return dir;
}
} // namespace

QString AppDir()
{
    QString dir = appDirOverride();
    if (dir.isEmpty() && QCoreApplication::instance())
        dir = QCoreApplication::applicationDirPath();
    if (dir.isEmpty())
        dir = QDir::currentPath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

void SetAppDir(const QString& dir)
{
    appDirOverride() = dir;
}

QString AppFilePath(const QString& relative)
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return AppDir() + rel;
}
