#pragma once
#include <QString>

// The settings file: one INI section, read and written one key at a time.
// None of these ever throws; failures give the documented failure results.
inline const QString kConfigFile = QStringLiteral("Data\\Config.ini");
inline const QString kSection = QStringLiteral("Roadwise");

// The stored text, or def when the key is absent; empty text when the file cannot be read.
QString IniReadString(const QString& section, const QString& key, const QString& def,
                      const QString& fileName = kConfigFile);
// The stored whole number (decimal, or hexadecimal after "0x"); def when absent or not a
// number; -1 when the file cannot be read.
int IniReadInteger(const QString& section, const QString& key, int def,
                   const QString& fileName = kConfigFile);
// True when the value reached the disk.
bool IniWriteString(const QString& section, const QString& key, const QString& value,
                    const QString& fileName = kConfigFile);
bool IniWriteInteger(const QString& section, const QString& key, int value,
                     const QString& fileName = kConfigFile);

// The path a file name stands for: "Data\Config.ini" lies in the program's folder,
// any other name is taken as it is.
QString IniFilePath(const QString& fileName);
