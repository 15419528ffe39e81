#pragma once
#include <QString>
#include <exception>

// The one exception type of the program. Handlers let it travel up to the
// application object, which shows its text and lets the program go on.
class AppError : public std::exception {
public:
    explicit AppError(QString text) : text_(std::move(text)), utf8_(text_.toUtf8()) {}
    const QString& text() const noexcept { return text_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString text_;
    QByteArray utf8_;
};
