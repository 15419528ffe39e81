/*
 * Turns folder names into paths that end in a slash and lists a folder's regular files. It finds a
 * file by name, first by exact path and then through an index of lower-case names. The index is
 * built on the first lookup that has no exact match and is kept for later lookups.
 */
#include "SearchFileHelper.h"

#include <QDir>
#include <QFileInfo>

QString FolderWithSlash(const QString& folder)
{
    QString path = folder;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QStringList FilesInFolder(const QString& folder)
{
    const QDir dir(FolderWithSlash(folder));
    // Only regular files: a fifo or a device would block or never end when read whole.
    return dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

FolderIndex::FolderIndex(const QString& folder) : folder_(FolderWithSlash(folder)) {}

QString FolderIndex::Find(const QString& name) const
{
    // A name with a path separator is not a plain file name, so it finds nothing.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QString();
    const QString exact = folder_ + name;
    if (QFileInfo(exact).isFile())
        return exact;
    if (!loaded_) {
        for (const QString& file : FilesInFolder(folder_))
            byLowerName_.insert(file.toLower(), file);
        loaded_ = true;
    }
    const auto it = byLowerName_.constFind(name.toLower());
    return it == byLowerName_.constEnd() ? QString() : folder_ + *it;
}
