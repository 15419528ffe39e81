#pragma once
#include <QString>

// The program's folder, with a trailing '/'.
QString AppDir();

// Tests and tools run the program's code against a program folder of their own.
// An empty text goes back to the folder of the running executable. The data folder
// follows: it becomes the Data folder inside the given one.
void SetAppDir(const QString& dir);

// The folder that holds the question bank and the settings (Data.dll, Config.ini), with a
// trailing '/'. The Data folder inside AppDir() unless SetDataDir or PrepareDataDir chose
// another.
QString DataDir();
void SetDataDir(const QString& dir);

// The program's folder followed by a relative path; '\' separators become '/'. A path in
// "Data/" lies in DataDir(), wherever that is.
QString AppFilePath(const QString& relative);

// Where the learner's data can live.
enum class DataFolderKind {
    Own,     // the Data folder beside the program (build folder, portable copy)
    PerUser, // $XDG_DATA_HOME/qinghe/Data, for a program installed where the learner cannot write
    Given,   // named on the command line (--data)
};

struct DataFolderChoice {
    QString dir; // with a trailing '/'
    DataFolderKind kind = DataFolderKind::Own;
};

// The learner's own data folder: $XDG_DATA_HOME/qinghe/Data/ (~/.local/share/qinghe/Data/).
QString PerUserDataDir();

// The question bank that came with the program: Data/Data.dll beside it, or, for an
// installed program, <prefix>/share/qinghe/Data/Data.dll. Empty text when there is none.
QString DeliveredBankFile();

// Which folder the program uses, without touching the disk: the given folder when there
// is one; else the Data folder beside the program when it can be written (or when there is
// no installed bank to fall back on, so a missing bank is reported where it belongs);
// else the per-user folder.
DataFolderChoice ChooseDataDir(const QString& given = QString());

// Chooses the folder as ChooseDataDir does and makes it the data folder. A per-user or
// given folder is created when missing; the delivered bank is copied in when it holds none,
// and Config.ini is created. A bank already there is never replaced, however old. The
// result is a problem for the learner, or empty text.
QString PrepareDataDir(const QString& given = QString());

// SHA-256 of a file, in hexadecimal; empty text when it cannot be read.
QString FileSha256(const QString& path);

// The settings key that records which delivered bank (its SHA-256) a per-user or given
// folder was first filled from.
inline const QString kBankSeedKey = QStringLiteral("BankSeed");
