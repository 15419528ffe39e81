#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

// The settings file: one INI section, read and written one key at a time.
// None of these ever throws; failures give the documented failure results.
inline const QString kConfigFile = QStringLiteral("Data\\Config.ini");
inline const QString kSection = QStringLiteral("Roadwise");

// The stored text, or def when the key is absent or the file cannot be read (a folder
// in its place, no permission): an unreadable file must not turn every setting,
// the database key included, into an empty text.
QString IniReadString(const QString& section, const QString& key, const QString& def,
                      const QString& fileName = kConfigFile);
// The stored whole number (decimal, or hexadecimal after "0x"); def when absent, not a
// number, or the file cannot be read.
int IniReadInteger(const QString& section, const QString& key, int def,
                   const QString& fileName = kConfigFile);
// True when the value reached the disk. A failed write (full disk, read-only file or
// folder, unreadable file) returns false and leaves the file exactly as it was.
bool IniWriteString(const QString& section, const QString& key, const QString& value,
                    const QString& fileName = kConfigFile);
bool IniWriteInteger(const QString& section, const QString& key, int value,
                     const QString& fileName = kConfigFile);

// The path a file name stands for: "Data\Config.ini" lies in the program's folder,
// any other name is taken as it is.
QString IniFilePath(const QString& fileName);

// The settings layer keeps the last parsed copy of each file: a file whose size, times
// and inode are unchanged (and whose times lie a few seconds back) is not read again, and
// a file read again with the same bytes is not parsed again. These two exist for tests
// and benchmarks: how many times a file was parsed in this process, and forgetting
// everything kept (as at a fresh start, so leftover temporary files are looked for again).
quint64 IniFileParses();
void IniForgetCachedFiles();

// One settings file as its bytes plus an index of its lines. Changing a value rewrites
// only the bytes of that one line (or adds a line, or a section at the end), so lines in
// other encodings, a byte-order mark, comments and each line's own line ending stay
// byte for byte as they were.
//
// Lines end at CR LF, LF or a lone CR. Byte-order marks and blanks at the start of a line
// are ignored when recognising it. A section is "[name]"; the first section of a name
// counts, later ones of the same name are ignored. Keys and section names match without
// regard to letter case; the first line of a key in its section counts. Lines starting
// with ';' or '#' are comments. Values are trimmed and lose one pair of surrounding
// quotation marks.
class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(QByteArray bytes);

    const QByteArray& bytes() const { return bytes_; }

    // The value of key in section; nullopt when either is absent.
    std::optional<QString> value(const QString& section, const QString& key);
    // Stores value (which must hold no line break) under key, adding the key at the end
    // of its section or the section at the end of the file when absent. A key line keeps
    // its own spelling and everything up to its '='. False when the bytes did not change.
    bool setValue(const QString& section, const QString& key, const QString& value);

private:
    struct Line {
        qsizetype start;
        qsizetype length; // without the line ending
        int eolLength;
    };
    struct Section {
        int header;
        int end; // one past the section's last non-blank line
        bool indexed = false;
        QHash<QString, int> keys; // case-folded key -> its first line; built when first asked
    };

    void parse();
    QString lineText(int index) const;
    Section* findSection(const QString& section);
    void indexKeys(Section& s);
    void replaceLine(int index, const QByteArray& content);
    void insertLine(int index, const QByteArray& content);

    QByteArray bytes_;
    std::vector<Line> lines_;
    std::vector<Section> sections_;
    QHash<QString, int> sectionIndex_; // case-folded name -> index into sections_
    QByteArray eol_ = QByteArrayLiteral("\n");
};
