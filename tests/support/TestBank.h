#pragma once
#include <QString>
#include <QTemporaryDir>

#include <QVariantList>

#include <memory>

struct FormRegistry;

// A fresh program folder in a temporary directory: Data/Data.dll built by the bank
// builder from the fixture sources (tests/data/bank), and Data/Config.ini when asked
// for. While it lives, the program's code works on this folder.
class TestBank {
public:
    enum class Encryption { Encrypted, Plain };
    explicit TestBank(Encryption encryption = Encryption::Encrypted);
    ~TestBank();

    bool ok() const { return ok_; }
    QString dir() const;            // with trailing '/'
    QString dataFile() const;       // Data/Data.dll
    QString configFile() const;     // Data/Config.ini
    void writeConfig(const QString& text) const;
    QString readConfig() const;

    // Builds a fixture bank file (validated) at path; problems are returned.
    static QStringList BuildFixture(const QString& path, Encryption encryption);

private:
    QTemporaryDir tmp_;
    bool ok_ = false;
};

// Closes the program the test ran before, makes a fresh program folder with the given
// settings file text, queues the answers its start-up dialogs get, creates every window
// and shows the main window.
void StartTestProgram(std::unique_ptr<TestBank>& bank, std::unique_ptr<FormRegistry>& forms, const QString& config = QString(),
                      const QVariantList& dialogAnswers = {});
