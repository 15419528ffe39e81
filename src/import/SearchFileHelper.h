#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

// The files of a folder, by name: what a folder import walks through, in name order,
// without "." and ".." and without sub-folders. Hidden files count as files.
QStringList FilesInFolder(const QString& folder);

// A folder path with a trailing '/', '\' separators turned into '/'.
QString FolderWithSlash(const QString& folder);

// Finds a file of a folder by the name a spreadsheet or question gives it. Names made
// on Windows often differ from the file's in letter case only, which that system
// ignores, so a name with no exact match is looked up without regard to case.
class FolderIndex {
public:
    explicit FolderIndex(const QString& folder);
    // The full path of the file, or an empty text when the folder has none of that name.
    QString Find(const QString& name) const;
    const QString& folder() const { return folder_; }

private:
    QString folder_;
    mutable QHash<QString, QString> byLowerName_;
    mutable bool loaded_ = false;
};
