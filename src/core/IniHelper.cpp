#include "IniHelper.h"

#include "DrvHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <limits>
#include <optional>

namespace {

struct IniFile {
    QStringList lines;
    QString eol = QStringLiteral("\n");
};

enum class Load { Ok, Missing, Failed };

Load loadIni(const QString& path, IniFile& ini)
{
    QFile file(path);
    if (!file.exists())
        return Load::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return Load::Failed;
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (text.contains(QStringLiteral("\r\n")))
        ini.eol = QStringLiteral("\r\n");
    text.remove(QLatin1Char('\r'));
    ini.lines = text.split(QLatin1Char('\n'));
    if (!ini.lines.isEmpty() && ini.lines.last().isEmpty())
        ini.lines.removeLast();
    return Load::Ok;
}

std::optional<QString> sectionName(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const int close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

bool isComment(const QString& line)
{
    const QString t = line.trimmed();
    return t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#'));
}

// Where a key lives: the index of its line, and the range of its section.
struct Where {
    int sectionHeader = -1; // -1: no such section
    int sectionEnd = -1;    // one past the section's last non-blank line
    int keyLine = -1;
};

Where locate(const IniFile& ini, const QString& section, const QString& key)
{
    Where w;
    bool inSection = false;
    for (int i = 0; i < ini.lines.size(); ++i) {
        const QString& line = ini.lines.at(i);
        if (auto name = sectionName(line)) {
            if (inSection)
                break;
            inSection = name->compare(section, Qt::CaseInsensitive) == 0;
            if (inSection) {
                w.sectionHeader = i;
                w.sectionEnd = i + 1;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (!line.trimmed().isEmpty())
            w.sectionEnd = i + 1;
        if (isComment(line) || w.keyLine >= 0)
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            w.keyLine = i;
    }
    return w;
}

QString valueOf(const QString& line)
{
    QString v = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\''))
        && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

// nullopt: the file could not be read; an empty optional inside: the key is absent.
std::optional<std::optional<QString>> readValue(const QString& section, const QString& key,
                                                const QString& fileName)
{
    IniFile ini;
    switch (loadIni(IniFilePath(fileName), ini)) {
    case Load::Failed:
        return std::nullopt;
    case Load::Missing:
        return std::optional<QString>();
    case Load::Ok:
        break;
    }
    const Where w = locate(ini, section, key);
    if (w.keyLine < 0)
        return std::optional<QString>();
    return std::optional<QString>(valueOf(ini.lines.at(w.keyLine)));
}

std::optional<int> toInteger(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    qlonglong v = 0;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toLongLong(&ok, 16);
    else
        v = t.toLongLong(&ok, 10);
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(v);
}

} // namespace

QString IniFilePath(const QString& fileName)
{
    if (fileName == kConfigFile)
        return AppFilePath(fileName);
    return fileName;
}

QString IniReadString(const QString& section, const QString& key, const QString& def,
                      const QString& fileName)
{
    try {
        const auto value = readValue(section, key, fileName);
        if (!value)
            return QString();
        return value->value_or(def);
    } catch (...) {
        return QString();
    }
}

int IniReadInteger(const QString& section, const QString& key, int def, const QString& fileName)
{
    try {
        const auto value = readValue(section, key, fileName);
        if (!value)
            return -1;
        if (!value->has_value())
            return def;
        return toInteger(**value).value_or(def);
    } catch (...) {
        return -1;
    }
}

bool IniWriteString(const QString& section, const QString& key, const QString& value,
                    const QString& fileName)
{
    try {
        const QString path = IniFilePath(fileName);
        IniFile ini;
        const Load load = loadIni(path, ini);
        if (load == Load::Failed)
            return false;
        if (load == Load::Ok && !QFileInfo(path).isWritable())
            return false;

        // A line break inside a value would split it into a second line of the file.
        QString clean = value;
        clean.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));

        const Where w = locate(ini, section, key);
        if (w.keyLine >= 0) {
            const QString& old = ini.lines.at(w.keyLine);
            const QString oldKey = old.left(old.indexOf(QLatin1Char('='))).trimmed();
            ini.lines[w.keyLine] = oldKey + QLatin1Char('=') + clean;
        } else if (w.sectionHeader >= 0) {
            ini.lines.insert(w.sectionEnd, key + QLatin1Char('=') + clean);
        } else {
            if (!ini.lines.isEmpty() && !ini.lines.last().trimmed().isEmpty())
                ini.lines.append(QString());
            ini.lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
            ini.lines.append(key + QLatin1Char('=') + clean);
        }

        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        const QByteArray bytes = (ini.lines.join(ini.eol) + ini.eol).toUtf8();
        if (out.write(bytes) != bytes.size()) {
            out.cancelWriting();
            return false;
        }
        return out.commit();
    } catch (...) {
        return false;
    }
}

bool IniWriteInteger(const QString& section, const QString& key, int value, const QString& fileName)
{
    return IniWriteString(section, key, QString::number(value), fileName);
}
