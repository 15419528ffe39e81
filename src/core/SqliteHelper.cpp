#include "SqliteHelper.h"

#include "AppError.h"
#include "DialogHelper.h"
#include "DrvHelper.h"
#include "IniHelper.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <QFile>
#include <QIODevice>
#include <QLocale>

#include <map>

namespace {

SqlResult::Kind kindFromDeclType(const char* decl, int storage)
{
    if (decl) {
        const QByteArray t = QByteArray(decl).toUpper();
        if (t == "INTEGER" || t == "BOOLEAN")
            return SqlResult::Kind::Integer;
        if (t == "NUMERIC" || t == "FLOAT" || t == "DOUBLE" || t == "REAL")
            return SqlResult::Kind::Float;
        if (t == "BLOB")
            return SqlResult::Kind::Bytes;
        if (t == "DATE" || t == "DATETIME")
            return SqlResult::Kind::Date;
        return SqlResult::Kind::Text;
    }
    // An expression: the storage type of its value in the first row decides.
    switch (storage) {
    case SQLITE_INTEGER:
        return SqlResult::Kind::Integer;
    case SQLITE_FLOAT:
        return SqlResult::Kind::Float;
    case SQLITE_BLOB:
        return SqlResult::Kind::Bytes;
    default:
        return SqlResult::Kind::Text;
    }
}

QString qstr(const char* utf8)
{
    return QString::fromUtf8(utf8 ? utf8 : "");
}

} // namespace

// ---------------------------------------------------------------- SqlResult

int SqlResult::FieldIndex(const QString& name) const
{
    if (columns_.isEmpty())
        throw AppError(QStringLiteral("Field ") + name + QStringLiteral(" Not found. Empty dataset"));
    const int index = columns_.indexOf(name.toUpper());
    if (index < 0)
        throw AppError(QStringLiteral("Field not found in dataset: ") + name);
    return index;
}

QString SqlResult::FieldText(int index) const
{
    if (Eof())
        throw AppError(QStringLiteral("Table is at End of File"));
    const QVariant& v = rows_[static_cast<size_t>(cursor_)][static_cast<size_t>(index)];
    switch (kinds_[static_cast<size_t>(index)]) {
    case Kind::Integer:
        return v.isNull() ? QStringLiteral("0") : QString::number(v.toLongLong());
    case Kind::Float:
        return v.isNull() ? QStringLiteral("0") : QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case Kind::Text:
        return v.isNull() ? QString() : v.toString();
    case Kind::Bytes:
        return v.isNull() ? QString() : QString::fromUtf8(v.toByteArray());
    case Kind::Date:
        return QString();
    }
    return QString();
}

QString SqlResult::FieldValue(const QString& name) const
{
    return FieldText(FieldIndex(name));
}

std::optional<QByteArray> SqlResult::FieldBytes(int index) const
{
    if (Eof())
        throw AppError(QStringLiteral("Table is at End of File"));
    if (index < 0 || index >= columns_.size() || kinds_[static_cast<size_t>(index)] != Kind::Bytes)
        throw AppError(QStringLiteral("Not a Blob field"));
    const QVariant& v = rows_[static_cast<size_t>(cursor_)][static_cast<size_t>(index)];
    if (v.isNull())
        return std::nullopt;
    return v.toByteArray();
}

// ---------------------------------------------------------------- error rule

QString SqliteCodeDescription(int code)
{
    static const std::map<int, const char*> descriptions = {
        {0, "Successful result"},
        {1, "SQL error or missing database"},
        {2, "An internal logic error in SQLite"},
        {3, "Access permission denied"},
        {4, "Callback routine requested an abort"},
        {5, "The database file is locked"},
        {6, "A table in the database is locked"},
        {7, "A malloc() failed"},
        {8, "Attempt to write a readonly database"},
        {9, "Operation terminated by sqlite3_interrupt()"},
        {10, "Some kind of disk I/O error occurred"},
        {11, "The database disk image is malformed"},
        {12, "(Internal Only) Table or record not found"},
        {13, "Insertion failed because database is full"},
        {14, "Unable to open the database file"},
        {15, "Database lock protocol error"},
        {16, "Database is empty"},
        {17, "The database schema changed"},
        {18, "Too much data for one row of a table"},
        {19, "Abort due to contraint violation"},
        {20, "Data type mismatch"},
        {21, "Library used incorrectly"},
        {22, "Uses OS features not supported on host"},
        {23, "Authorization denied"},
        {24, "Auxiliary database format error"},
        {25, "2nd parameter to sqlite3_bind out of range"},
        {26, "File opened that is not a database file"},
        {100, "sqlite3_step() has another row ready"},
        {101, "sqlite3_step() has finished executing"},
    };
    const auto it = descriptions.find(code);
    if (it != descriptions.end())
        return QString::fromLatin1(it->second);
    return QStringLiteral("Unknown SQLite Error Code \"") + QString::number(code) + QLatin1Char('"');
}

QString SqliteErrorText(const QString& message, int code, const QString& sql, const QString& engineMessage)
{
    if (code == 0)
        return message;
    return message + QStringLiteral(".\rError [") + QString::number(code) + QStringLiteral("]: ")
        + SqliteCodeDescription(code) + QStringLiteral(".\r\"") + sql + QStringLiteral("\": ") + engineMessage;
}

// ---------------------------------------------------------------- SqlConnection

SqlConnection::SqlConnection(const QString& path, const std::optional<QByteArray>& key, Create create)
    : path_(path)
{
    int flags = SQLITE_OPEN_READWRITE;
    if (create == Create::Yes)
        flags |= SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr);
    if (!db_)
        throw AppError(QStringLiteral("Failed to open database \"%1\" : unknown error").arg(path));
    if (rc != SQLITE_OK) {
        const QString msg = qstr(sqlite3_errmsg(db_));
        sqlite3_close(db_);
        db_ = nullptr;
        throw AppError(QStringLiteral("Failed to open database \"%1\" : %2").arg(path, msg), rc);
    }
    // Another copy of the program (or a tool) may hold the file's lock for a moment while
    // it writes: wait for it rather than fail.
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    if (key) {
        if (sqlite3_key(db_, key->constData(), static_cast<int>(key->size())) != SQLITE_OK) {
            const int code = sqlite3_errcode(db_);
            const QString text = SqliteErrorText(QStringLiteral("Cannot encrypt database"), code, QString(),
                                                 qstr(sqlite3_errmsg(db_)));
            sqlite3_close(db_);
            db_ = nullptr;
            throw AppError(text, code);
        }
    }
}

SqlConnection::~SqlConnection()
{
    if (db_)
        sqlite3_close_v2(db_);
}

void SqlConnection::fail(const QString& message, const QString& sql) const
{
    throw AppError(SqliteErrorText(message, sqlite3_errcode(db_), sql, qstr(sqlite3_errmsg(db_))), sqlite3_errcode(db_));
}

AppError SqlConnection::error(const QString& message, const QString& sql) const
{
    return AppError(SqliteErrorText(message, sqlite3_errcode(db_), sql, qstr(sqlite3_errmsg(db_))), sqlite3_errcode(db_));
}

void SqlConnection::bind(sqlite3_stmt* stmt, const QString& sql, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values.at(i);
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt, i + 1);
        } else if (v.typeId() == QMetaType::QByteArray) {
            const QByteArray b = v.toByteArray();
            rc = sqlite3_bind_blob(stmt, i + 1, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::UInt
                   || v.typeId() == QMetaType::Bool) {
            rc = sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
        } else if (v.typeId() == QMetaType::Double) {
            rc = sqlite3_bind_double(stmt, i + 1, v.toDouble());
        } else {
            const QString s = v.toString();
            rc = sqlite3_bind_text16(stmt, i + 1, s.utf16(), static_cast<int>(s.size() * 2), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) {
            const AppError e = error(QStringLiteral("Error binding value to database"), sql);
            sqlite3_finalize(stmt);
            throw e;
        }
    }
}

sqlite3_stmt* SqlConnection::prepare(const QString& sql)
{
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare16_v2(db_, sql.utf16(), static_cast<int>(sql.size() * 2), &stmt, nullptr);
    if (rc != SQLITE_OK) {
        if (stmt)
            sqlite3_finalize(stmt);
        fail(QStringLiteral("Error executing SQL"), sql);
    }
    if (!stmt)
        throw AppError(QStringLiteral("Could not prepare SQL statement"));
    return stmt;
}

SqlResultPtr SqlConnection::Query(const QString& sql, const QVariantList& values)
{
    sqlite3_stmt* stmt = prepare(sql);
    bind(stmt, sql, values);
    auto result = std::make_unique<SqlResult>();
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc == SQLITE_BUSY) {
            const AppError e = error(QStringLiteral("Could not prepare SQL statement"), sql);
            sqlite3_finalize(stmt);
            throw e;
        }
        if (rc != SQLITE_ROW) {
            sqlite3_finalize(stmt);
            fail(QStringLiteral("Could not retrieve data"), sql);
        }
        const int n = sqlite3_column_count(stmt);
        if (result->rows_.empty()) {
            for (int i = 0; i < n; ++i) {
                result->columns_.append(QString::fromUtf8(sqlite3_column_name(stmt, i)).toUpper());
                result->kinds_.push_back(kindFromDeclType(sqlite3_column_decltype(stmt, i), sqlite3_column_type(stmt, i)));
            }
        }
        std::vector<QVariant> row(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            if (sqlite3_column_type(stmt, i) == SQLITE_NULL)
                continue;
            QVariant& cell = row[static_cast<size_t>(i)];
            switch (result->kinds_[static_cast<size_t>(i)]) {
            case SqlResult::Kind::Integer:
                cell = static_cast<qlonglong>(sqlite3_column_int64(stmt, i));
                break;
            case SqlResult::Kind::Float:
                cell = sqlite3_column_double(stmt, i);
                break;
            case SqlResult::Kind::Bytes: {
                const void* data = sqlite3_column_blob(stmt, i);
                const int size = sqlite3_column_bytes(stmt, i);
                if (size > 0)
                    cell = QByteArray(static_cast<const char*>(data), size);
                break;
            }
            case SqlResult::Kind::Text:
            case SqlResult::Kind::Date: {
                const void* text = sqlite3_column_text16(stmt, i);
                const int bytes = sqlite3_column_bytes16(stmt, i);
                cell = QString(reinterpret_cast<const QChar*>(text), bytes / 2);
                break;
            }
            }
        }
        result->rows_.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    return result;
}

void SqlConnection::Exec(const QString& sql, const QVariantList& values)
{
    sqlite3_stmt* stmt = prepare(sql);
    bind(stmt, sql, values);
    if (sqlite3_step(stmt) != SQLITE_DONE) {
        const AppError e = error(QStringLiteral("Error executing SQL statement"), sql);
        sqlite3_reset(stmt);
        sqlite3_finalize(stmt);
        throw e;
    }
    sqlite3_finalize(stmt);
}

void SqlConnection::WriteBlob(const QString& sql, QIODevice& stream)
{
    if (!sql.contains(QLatin1Char('?')))
        throw AppError(QStringLiteral("SQL must include a ? parameter"));
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare16_v2(db_, sql.utf16(), static_cast<int>(sql.size() * 2), &stmt, nullptr);
    if (rc != SQLITE_OK || !stmt) {
        if (stmt)
            sqlite3_finalize(stmt);
        fail(QStringLiteral("Could not prepare SQL statement"), sql);
    }
    QByteArray bytes;
    try {
        if (!stream.isSequential())
            stream.seek(0);
        bytes = stream.readAll();
    } catch (const std::bad_alloc&) {
        sqlite3_finalize(stmt);
        throw AppError(QStringLiteral("Error getting memory to save blob"));
    }
    if (sqlite3_bind_blob(stmt, 1, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
        const AppError e = error(QStringLiteral("Error binding blob to database"), sql);
        sqlite3_finalize(stmt);
        throw e;
    }
    if (sqlite3_step(stmt) != SQLITE_DONE) {
        const AppError e = error(QStringLiteral("Error executing SQL statement"), sql);
        sqlite3_finalize(stmt);
        throw e;
    }
    sqlite3_finalize(stmt);
}

void SqlConnection::ExecBound(const QString& sql, const QVariantList& values)
{
    Exec(sql, values);
}

// ---------------------------------------------------------------- program access

bool IsPlainSqliteFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(16) == QByteArray("SQLite format 3", 16);
}

QByteArray DatabaseKey()
{
    return IniReadString(kSection, QStringLiteral("DbKey"), QStringLiteral("rub&kem")).toLocal8Bit();
}

std::unique_ptr<SqlConnection> OpenDatabaseFile(const QString& path)
{
    std::optional<QByteArray> key;
    if (!IsPlainSqliteFile(path))
        key = DatabaseKey();
    return std::make_unique<SqlConnection>(path, key);
}

namespace {

// Deriving the key from the passphrase costs tens of milliseconds, so the program keeps
// one connection per file between statements instead of opening one per statement.
// Every statement still runs in its own transaction and sees the file as it is now;
// a file replaced on disk (another inode) is opened afresh.
struct CachedConnection {
    dev_t dev = 0;
    ino_t ino = 0;
    std::unique_ptr<SqlConnection> connection;
};

std::map<QString, CachedConnection>& connectionCache()
{
    static std::map<QString, CachedConnection> cache;
    return cache;
}

SqlConnection& connectionFor(const QString& path)
{
    auto& cache = connectionCache();
    struct stat st {};
    const bool exists = ::stat(QFile::encodeName(path).constData(), &st) == 0;
    auto it = cache.find(path);
    if (it != cache.end()) {
        if (exists && it->second.dev == st.st_dev && it->second.ino == st.st_ino)
            return *it->second.connection;
        cache.erase(it);
    }
    CachedConnection entry;
    entry.connection = OpenDatabaseFile(path);
    // Room for a whole bank's decrypted pages, so a search over every question does not
    // decrypt the file again each time; the engine still drops them when the file changes.
    entry.connection->Exec(QStringLiteral("PRAGMA cache_size = -16384"));
    entry.dev = st.st_dev;
    entry.ino = st.st_ino;
    return *cache.emplace(path, std::move(entry)).first->second.connection;
}

// A connection that failed because the file could not be read (wrong key, damaged
// file) is dropped, so the next statement opens the file again.
void forgetOnFileError(const QString& path)
{
    auto& cache = connectionCache();
    auto it = cache.find(path);
    if (it == cache.end())
        return;
    const int code = sqlite3_errcode(it->second.connection->handle()) & 0xff;
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_IOERR || code == SQLITE_CANTOPEN)
        cache.erase(it);
}

} // namespace

void CloseCachedConnections()
{
    connectionCache().clear();
}

SqlResultPtr OpenQuery(const QString& sql, const QString& file)
{
    return OpenQueryBound(sql, {}, file);
}

bool ExecSql(const QString& sql, const QString& file)
{
    return ExecSqlBound(sql, {}, file);
}

SqlResultPtr OpenQueryBound(const QString& sql, const QVariantList& values, const QString& file)
{
    const QString path = AppFilePath(file);
    SqlConnection& connection = connectionFor(path);
    try {
        return connection.Query(sql, values);
    } catch (const AppError&) {
        forgetOnFileError(path);
        throw;
    }
}

bool ExecSqlBound(const QString& sql, const QVariantList& values, const QString& file)
{
    const QString path = AppFilePath(file);
    SqlConnection& connection = connectionFor(path);
    try {
        connection.Exec(sql, values);
        return true;
    } catch (const AppError& e) {
        forgetOnFileError(path);
        ShowMessage(e.text());
        return false;
    }
}
