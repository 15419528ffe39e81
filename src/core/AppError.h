#pragma once
#include <QString>
#include <exception>

// The one exception type of the program. Handlers let it travel up to the
// application object, which shows its text and lets the program go on.
class AppError : public std::exception {
public:
    // code: the engine's result code when the error comes from the database, else 0.
    explicit AppError(QString text, int code = 0) : text_(std::move(text)), utf8_(text_.toUtf8()), code_(code) {}
    const QString& text() const noexcept { return text_; }
    int code() const noexcept { return code_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString text_;
    QByteArray utf8_;
    int code_ = 0;
};
