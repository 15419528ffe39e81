#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

class AppError;
class QIODevice;
struct sqlite3;
struct sqlite3_stmt;

inline const QString kDataFile = QStringLiteral("Data\\Data.dll");

// How long a statement waits for another connection's lock (another copy of the
// program on the same Data folder) before it fails as busy.
inline constexpr int kBusyTimeoutMs = 5000;

// An in-memory copy of every row a query returned. It needs no connection.
class SqlResult {
public:
    enum class Kind { Integer, Float, Text, Bytes, Date };

    int Count() const { return static_cast<int>(rows_.size()); }
    bool Eof() const { return cursor_ >= Count(); }
    void Next()
    {
        if (!Eof())
            ++cursor_;
    }
    void First() { cursor_ = 0; }
    int RecNo() const { return cursor_; }

    // The current row's value of the named column as text; the name matches in any case.
    QString FieldValue(const QString& name) const;
    // Position of the named column.
    int FieldIndex(const QString& name) const;
    // The current row's bytes of a bytes column; nullopt for no value.
    std::optional<QByteArray> FieldBytes(int index) const;
    // Same, by name.
    std::optional<QByteArray> FieldBytes(const QString& name) const { return FieldBytes(FieldIndex(name)); }

    const QStringList& Columns() const { return columns_; }
    Kind ColumnKind(int index) const { return kinds_.at(static_cast<size_t>(index)); }
    QString FieldText(int index) const;

private:
    friend class SqlConnection;
    QStringList columns_; // upper-cased, in result order
    std::vector<Kind> kinds_;
    std::vector<std::vector<QVariant>> rows_; // a null QVariant is "no value"
    int cursor_ = 0;
};

using SqlResultPtr = std::unique_ptr<SqlResult>;

// One open database file. Errors are thrown as AppError with the texts of the error rule.
class SqlConnection {
public:
    enum class Create { No, Yes };
    // key: nullopt opens without a key.
    SqlConnection(const QString& path, const std::optional<QByteArray>& key, Create create = Create::No);
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    // values are bound to the "?" parameters in order: integers (int, qlonglong, bool),
    // doubles, byte arrays as blobs, null variants as NULL, anything else as text.
    SqlResultPtr Query(const QString& sql, const QVariantList& values = {});
    void Exec(const QString& sql, const QVariantList& values = {});
    // An UPDATE or INSERT with exactly one "?", bound to the whole content of the stream.
    void WriteBlob(const QString& sql, QIODevice& stream);
    // Same as Exec with values (kept for the tools).
    void ExecBound(const QString& sql, const QVariantList& values);

    const QString& path() const { return path_; }
    sqlite3* handle() const { return db_; }

private:
    [[noreturn]] void fail(const QString& message, const QString& sql) const;
    AppError error(const QString& message, const QString& sql) const;
    void bind(sqlite3_stmt* stmt, const QString& sql, const QVariantList& values);
    struct sqlite3_stmt* prepare(const QString& sql);

    QString path_;
    sqlite3* db_ = nullptr;
};

// True when the file begins with the plain (unencrypted) SQLite header.
bool IsPlainSqliteFile(const QString& path);

// The database key: the setting DbKey, default "rub&kem".
QByteArray DatabaseKey();

// Opens a file for the program: with the key, unless it is a plain SQLite file.
std::unique_ptr<SqlConnection> OpenDatabaseFile(const QString& path);

// One query against a database file beside the program; errors reach the caller.
SqlResultPtr OpenQuery(const QString& sql, const QString& file = kDataFile);
// One statement; its error is shown to the user and false returned. An error in
// opening the file reaches the caller.
bool ExecSql(const QString& sql, const QString& file = kDataFile);

// The same with values bound to the statement's "?" parameters (see SqlConnection::Query):
// for statements the program builds itself, text values are bound, never pasted.
SqlResultPtr OpenQueryBound(const QString& sql, const QVariantList& values, const QString& file = kDataFile);
bool ExecSqlBound(const QString& sql, const QVariantList& values, const QString& file = kDataFile);

// Closes the connections OpenQuery and ExecSql keep between statements.
void CloseCachedConnections();

// The text of the error rule: message alone for code 0, else message with code,
// its description, the statement and the engine's message.
QString SqliteErrorText(const QString& message, int code, const QString& sql, const QString& engineMessage);
QString SqliteCodeDescription(int code);
