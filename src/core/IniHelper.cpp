#include "IniHelper.h"

#include "DrvHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// ---------------------------------------------------------------- IniDocument

namespace {

bool isBlankByte(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

QString stripLeadingMarks(QString text)
{
    // A byte-order mark may stand at the start of the file, or after a stray line break
    // before it; either way it is not part of the line.
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == QChar(0xFEFF) || text.at(i).isSpace()))
        ++i;
    return text.mid(i);
}

std::optional<QString> sectionName(const QString& stripped)
{
    if (!stripped.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = stripped.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return stripped.mid(1, close - 1).trimmed();
}

bool isComment(const QString& stripped)
{
    return stripped.startsWith(QLatin1Char(';')) || stripped.startsWith(QLatin1Char('#'));
}

QString valueOf(const QString& line)
{
    QString v = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

} // namespace

IniDocument::IniDocument(QByteArray bytes) : bytes_(std::move(bytes))
{
    parse();
}

QString IniDocument::lineText(int index) const
{
    const Line& l = lines_[static_cast<size_t>(index)];
    return QString::fromUtf8(bytes_.constData() + l.start, l.length);
}

void IniDocument::parse()
{
    lines_.clear();
    sections_.clear();
    sectionIndex_.clear();
    const char* data = bytes_.constData();
    const qsizetype n = bytes_.size();
    bool sawCrLf = false;
    for (qsizetype i = 0; i < n;) {
        qsizetype j = i;
        while (j < n && data[j] != '\n' && data[j] != '\r')
            ++j;
        int eol = 0;
        if (j < n) {
            if (data[j] == '\r' && j + 1 < n && data[j + 1] == '\n') {
                eol = 2;
                sawCrLf = true;
            } else {
                eol = 1;
            }
        }
        lines_.push_back({i, j - i, eol});
        i = j + eol;
    }
    eol_ = sawCrLf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");

    int current = -1;
    for (int index = 0; index < static_cast<int>(lines_.size()); ++index) {
        const Line& l = lines_[static_cast<size_t>(index)];
        // Most lines are judged on their bytes: only one whose first visible byte is '['
        // or outside ASCII (a wide blank, a mark) needs decoding.
        qsizetype k = l.start;
        const qsizetype end = l.start + l.length;
        while (k < end && isBlankByte(data[k]))
            ++k;
        bool blank = k == end;
        if (!blank && (data[k] == '[' || static_cast<unsigned char>(data[k]) >= 0x80)) {
            const QString stripped = stripLeadingMarks(lineText(index));
            blank = stripped.isEmpty();
            if (const auto name = sectionName(stripped)) {
                const QString folded = name->toCaseFolded();
                if (sectionIndex_.contains(folded)) {
                    current = -1; // a later section of the same name is ignored
                } else {
                    current = static_cast<int>(sections_.size());
                    sections_.push_back(Section{index, index + 1, false, {}});
                    sectionIndex_.insert(folded, current);
                }
                continue;
            }
        }
        if (current >= 0 && !blank)
            sections_[static_cast<size_t>(current)].end = index + 1;
    }
}

IniDocument::Section* IniDocument::findSection(const QString& section)
{
    const auto it = sectionIndex_.constFind(section.toCaseFolded());
    if (it == sectionIndex_.constEnd())
        return nullptr;
    Section& s = sections_[static_cast<size_t>(*it)];
    if (!s.indexed)
        indexKeys(s);
    return &s;
}

void IniDocument::indexKeys(Section& s)
{
    s.keys.clear();
    for (int index = s.header + 1; index < s.end; ++index) {
        const QString text = stripLeadingMarks(lineText(index));
        if (text.isEmpty() || isComment(text))
            continue;
        const qsizetype eq = text.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = text.left(eq).trimmed().toCaseFolded();
        if (!key.isEmpty() && !s.keys.contains(key))
            s.keys.insert(key, index);
    }
    s.indexed = true;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key)
{
    Section* s = findSection(section);
    if (!s)
        return std::nullopt;
    const auto it = s->keys.constFind(key.toCaseFolded());
    if (it == s->keys.constEnd())
        return std::nullopt;
    return valueOf(stripLeadingMarks(lineText(*it)));
}

void IniDocument::replaceLine(int index, const QByteArray& content)
{
    Line& l = lines_[static_cast<size_t>(index)];
    const qsizetype delta = content.size() - l.length;
    bytes_.replace(l.start, l.length, content);
    l.length = content.size();
    if (delta != 0)
        for (size_t j = static_cast<size_t>(index) + 1; j < lines_.size(); ++j)
            lines_[j].start += delta;
}

void IniDocument::insertLine(int index, const QByteArray& content)
{
    // A last line without a line ending gets one before anything follows it.
    if (index == static_cast<int>(lines_.size()) && !lines_.empty() && lines_.back().eolLength == 0) {
        bytes_.append(eol_);
        lines_.back().eolLength = static_cast<int>(eol_.size());
    }
    const qsizetype at = index < static_cast<int>(lines_.size()) ? lines_[static_cast<size_t>(index)].start : bytes_.size();
    const QByteArray added = content + eol_;
    bytes_.insert(at, added);
    lines_.insert(lines_.begin() + index, Line{at, content.size(), static_cast<int>(eol_.size())});
    for (size_t j = static_cast<size_t>(index) + 1; j < lines_.size(); ++j)
        lines_[j].start += added.size();
    // Every line number at or after the new line moves down by one.
    for (Section& s : sections_) {
        if (s.header >= index)
            ++s.header;
        if (s.end > index)
            ++s.end;
        for (auto it = s.keys.begin(); it != s.keys.end(); ++it)
            if (*it >= index)
                ++*it;
    }
}

bool IniDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    const QByteArray valueBytes = value.toUtf8();
    Section* s = findSection(section);
    if (s) {
        const auto it = s->keys.constFind(key.toCaseFolded());
        if (it != s->keys.constEnd()) {
            // Keep the line's own spelling of the key and everything up to its '='; in UTF-8
            // and in GBK a '=' byte is always the character itself.
            const int index = *it;
            const Line& l = lines_[static_cast<size_t>(index)];
            const QByteArray old = bytes_.mid(l.start, l.length);
            const QByteArray updated = old.left(old.indexOf('=') + 1) + valueBytes;
            if (updated == old)
                return false;
            replaceLine(index, updated);
            return true;
        }
        const int at = s->end;
        const int sectionNo = static_cast<int>(s - sections_.data());
        insertLine(at, key.toUtf8() + '=' + valueBytes);
        Section& target = sections_[static_cast<size_t>(sectionNo)];
        target.keys.insert(key.toCaseFolded(), at);
        target.end = at + 1;
        return true;
    }
    // A new section at the end of the file, after a blank line.
    if (!lines_.empty()) {
        const int last = static_cast<int>(lines_.size()) - 1;
        if (!stripLeadingMarks(lineText(last)).isEmpty())
            insertLine(last + 1, QByteArray());
    }
    const int header = static_cast<int>(lines_.size());
    insertLine(header, '[' + section.toUtf8() + ']');
    insertLine(header + 1, key.toUtf8() + '=' + valueBytes);
    Section added{header, header + 2, true, {}};
    added.keys.insert(key.toCaseFolded(), header + 1);
    sectionIndex_.insert(section.toCaseFolded(), static_cast<int>(sections_.size()));
    sections_.push_back(std::move(added));
    return true;
}

// ---------------------------------------------------------------- the file on disk

namespace {

// What identifies one state of a file on disk. A writer that replaces the file gives it
// a new inode; one that rewrites it in place changes its size or its times.
struct Stamp {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    timespec ctime{};

    static Stamp of(const struct stat& st)
    {
        return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }
    bool operator==(const Stamp& o) const
    {
        return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec
            && mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

struct CachedFile {
    Stamp stamp;
    IniDocument doc;
    // A file changed within the last moments may change again without its times moving
    // (they tick coarsely, on some file systems by whole seconds, and a removed file's
    // inode number comes back), so until its times are settled the file is read again
    // at each access and only its parse is reused when the bytes are the same.
    bool trusted = false;
};

constexpr qint64 kTimeGranularityNs = 2'000'000'000;

std::map<QString, CachedFile>& cache()
{
    static std::map<QString, CachedFile> files;
    return files;
}

std::set<QString>& cleanedFiles()
{
    static std::set<QString> paths;
    return paths;
}

quint64 g_parses = 0;

qint64 nsOf(const timespec& t)
{
    return static_cast<qint64>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

qint64 nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return nsOf(t);
}

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    void reset(int fd)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    int get() const { return fd_; }
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// An advisory lock on a file beside the settings file, held around each
// read-modify-write so that two copies of the program do not overwrite each other's
// keys. Without a lock file (a read-only folder) the write goes on unlocked and fails
// on its own.
class WriteLock {
public:
    explicit WriteLock(const QString& settingsPath)
    {
        const QByteArray name = QFile::encodeName(settingsPath + QStringLiteral(".lock"));
        int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        fd_ = fd;
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~WriteLock()
    {
        if (fd_ >= 0)
            ::close(fd_); // closing releases the lock
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    int fd_ = -1;
};

// Temporary files a write leaves when the process is killed before it renames: ours are
// "<name>.tmp" plus six letters and digits; older versions of the program wrote through
// Qt, whose names are "<name>." plus six random letters of both cases (so a hand-made
// "Config.ini.backup" is not taken for one).
bool isLeftover(const QString& entry, const QString& base)
{
    if (!entry.startsWith(base + QLatin1Char('.')))
        return false;
    const QString rest = entry.mid(base.size() + 1);
    static const QRegularExpression ours(QStringLiteral("^tmp[A-Za-z0-9]{6}$"));
    static const QRegularExpression qts(QStringLiteral("^[A-Za-z0-9]{6}$"));
    if (ours.match(rest).hasMatch())
        return true;
    return qts.match(rest).hasMatch() && rest != rest.toLower() && rest != rest.toUpper();
}

QStringList leftovers(const QString& path)
{
    const QFileInfo info(path);
    const QString base = info.fileName();
    QStringList found;
    const QStringList entries =
        QDir(info.absolutePath()).entryList({base + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : entries)
        if (isLeftover(e, base))
            found.append(info.absolutePath() + QLatin1Char('/') + e);
    return found;
}

// Once per file and process (in effect, at start): removes temporaries of interrupted
// writes. Under the write lock, so a write in progress in another copy is not touched.
void cleanLeftoversOnce(const QString& path, bool lockHeld)
{
    if (!cleanedFiles().insert(path).second)
        return;
    if (leftovers(path).isEmpty())
        return;
    std::optional<WriteLock> lock;
    if (!lockHeld)
        lock.emplace(path);
    for (const QString& f : leftovers(path))
        QFile::remove(f);
}

// Whether a file's stamp can be trusted: its times lie far enough back that any later
// change must move them.
bool settled(const struct stat& st)
{
    const qint64 now = nowNs();
    return nsOf(st.st_mtim) + kTimeGranularityNs < now && nsOf(st.st_ctim) + kTimeGranularityNs < now;
}

enum class Load { Ok, Missing, Failed };

enum class Same { Yes, No, Failed };

// Whether the rest of an open file holds exactly these bytes.
Same sameBytes(int fd, const QByteArray& bytes)
{
    char buffer[65536];
    qsizetype at = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Same::Failed;
        }
        if (n == 0)
            return at == bytes.size() ? Same::Yes : Same::No;
        if (at + n > bytes.size() || std::memcmp(buffer, bytes.constData() + at, static_cast<size_t>(n)) != 0)
            return Same::No;
        at += n;
    }
}

// The parsed file, from the cache when the file on disk has not changed since. Only
// "no such file" counts as missing; any other failure to read is a failure, never an
// empty file that a write would then replace the real one with.
Load load(const QString& path, IniDocument*& doc)
{
    doc = nullptr;
    Fd fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) {
            cache().erase(path);
            return Load::Missing;
        }
        return Load::Failed;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return Load::Failed;
    const Stamp stamp = Stamp::of(st);
    auto it = cache().find(path);
    if (it != cache().end() && it->second.trusted && it->second.stamp == stamp) {
        doc = &it->second.doc;
        return Load::Ok;
    }
    // Unchanged bytes keep their parse, which costs far more than reading; they are
    // compared piece by piece, so a large unchanged file needs no second copy in memory.
    if (it != cache().end() && it->second.doc.bytes().size() == st.st_size) {
        switch (sameBytes(fd.get(), it->second.doc.bytes())) {
        case Same::Yes:
            it->second.stamp = stamp;
            it->second.trusted = settled(st);
            doc = &it->second.doc;
            return Load::Ok;
        case Same::Failed:
            cache().erase(it);
            return Load::Failed;
        case Same::No:
            if (::lseek(fd.get(), 0, SEEK_SET) != 0) {
                cache().erase(it);
                return Load::Failed;
            }
            break;
        }
    }
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            cache().erase(path);
            return Load::Failed;
        }
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    ++g_parses;
    CachedFile& entry = cache()[path];
    entry.doc = IniDocument(std::move(bytes));
    entry.stamp = stamp;
    entry.trusted = settled(st);
    doc = &entry.doc;
    return Load::Ok;
}

// Writes the whole text to a new file beside the target, forces it to disk and renames
// it over the target. Every step is checked before the rename, so a full disk or any
// other error leaves the target as it was (and removes the new file).
bool replaceFile(const QString& target, const QByteArray& bytes, std::optional<mode_t> mode)
{
    QString temp;
    Fd fd;
    for (int attempt = 0; attempt < 100 && fd.get() < 0; ++attempt) {
        static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        QString suffix;
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(62)]);
        temp = target + QStringLiteral(".tmp") + suffix;
        fd.reset(::open(QFile::encodeName(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.get() < 0 && errno != EEXIST)
            return false;
    }
    if (fd.get() < 0)
        return false;
    const QByteArray tempName = QFile::encodeName(temp);
    const auto fail = [&] {
        ::close(fd.release());
        ::unlink(tempName.constData());
        return false;
    };
    if (mode)
        ::fchmod(fd.get(), *mode);
    const char* p = bytes.constData();
    size_t left = static_cast<size_t>(bytes.size());
    while (left > 0) {
        const ssize_t n = ::write(fd.get(), p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail();
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd.get()) != 0)
        return fail();
    if (::close(fd.release()) != 0) {
        ::unlink(tempName.constData());
        return false;
    }
    if (::rename(tempName.constData(), QFile::encodeName(target).constData()) != 0) {
        ::unlink(tempName.constData());
        return false;
    }
    return true;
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

// The cache is shared by the whole process; start-up reads the database key on a worker
// thread while the main window reads its settings, so every access holds this.
std::recursive_mutex& settingsMutex()
{
    static std::recursive_mutex m;
    return m;
}

std::optional<QString> readValue(const QString& section, const QString& key, const QString& fileName)
{
    const std::lock_guard<std::recursive_mutex> guard(settingsMutex());
    const QString path = IniFilePath(fileName);
    cleanLeftoversOnce(path, false);
    IniDocument* doc = nullptr;
    if (load(path, doc) != Load::Ok)
        return std::nullopt;
    return doc->value(section, key);
}

} // namespace

QString IniFilePath(const QString& fileName)
{
    if (fileName == kConfigFile)
        return AppFilePath(fileName);
    return fileName;
}

quint64 IniFileParses()
{
    return g_parses;
}

void IniForgetCachedFiles()
{
    const std::lock_guard<std::recursive_mutex> guard(settingsMutex());
    cache().clear();
    cleanedFiles().clear();
}

QString IniReadString(const QString& section, const QString& key, const QString& def, const QString& fileName)
{
    try {
        return readValue(section, key, fileName).value_or(def);
    } catch (...) {
        return def;
    }
}

int IniReadInteger(const QString& section, const QString& key, int def, const QString& fileName)
{
    try {
        const auto value = readValue(section, key, fileName);
        return value ? toInteger(*value).value_or(def) : def;
    } catch (...) {
        return def;
    }
}

bool IniWriteString(const QString& section, const QString& key, const QString& value, const QString& fileName)
{
    const std::lock_guard<std::recursive_mutex> guard(settingsMutex());
    QString path;
    try {
        path = IniFilePath(fileName);
        // A line break inside a value would split it into a second line of the file, and
        // a NUL would end the line for other readers.
        QString clean = value;
        clean.replace(QLatin1Char('\r'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '))
            .replace(QChar(0), QLatin1Char(' '));

        QDir().mkpath(QFileInfo(path).absolutePath());
        const WriteLock lock(path);
        cleanLeftoversOnce(path, true);

        IniDocument* doc = nullptr;
        IniDocument fresh;
        std::optional<mode_t> mode;
        switch (load(path, doc)) {
        case Load::Failed:
            return false;
        case Load::Missing:
            doc = &fresh;
            break;
        case Load::Ok: {
            // A file made read-only stays as it is, though its folder would allow a replace.
            if (::access(QFile::encodeName(path).constData(), W_OK) != 0)
                return false;
            struct stat st {};
            if (::stat(QFile::encodeName(path).constData(), &st) == 0)
                mode = st.st_mode & 07777;
            break;
        }
        }
        if (!doc->setValue(section, key, clean))
            return true;

        // A link is followed, so the file it points to is replaced, not the link.
        QString target = path;
        const QFileInfo info(path);
        if (info.isSymLink() && !info.canonicalFilePath().isEmpty())
            target = info.canonicalFilePath();
        if (!replaceFile(target, doc->bytes(), mode)) {
            cache().erase(path);
            return false;
        }
        // Keep what was written, under the stamp of the new file.
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
            cache().erase(path);
            return true;
        }
        CachedFile& entry = cache()[path];
        if (doc == &fresh)
            entry.doc = std::move(fresh);
        entry.stamp = Stamp::of(st);
        entry.trusted = settled(st);
        return true;
    } catch (...) {
        if (!path.isEmpty())
            cache().erase(path);
        return false;
    }
}

bool IniWriteInteger(const QString& section, const QString& key, int value, const QString& fileName)
{
    return IniWriteString(section, key, QString::number(value), fileName);
}
