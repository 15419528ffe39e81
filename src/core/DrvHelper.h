#pragma once
#include <QString>

// The program's folder, with a trailing '/'. Everything the program keeps
// (Data/Data.dll, Data/Config.ini) lies relative to it.
QString AppDir();

// Tests and tools run the program's code against a program folder of their own.
// An empty text goes back to the folder of the running executable.
void SetAppDir(const QString& dir);

// The program's folder followed by a relative path; '\' separators become '/'.
QString AppFilePath(const QString& relative);
