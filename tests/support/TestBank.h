#pragma once
#include <QString>
#include <QTemporaryDir>

#include <QVariantList>
#include <QWidget>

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

// Makes the Data folder of a test program folder unwritable, as on a read-only install,
// until destroyed. As root (who writes through permission bits) a read-only tmpfs with a
// copy of the folder's files is mounted over it; otherwise the write permissions of the
// folder and its files are taken away. ok() is false when neither could be done.
class ReadOnlyData {
public:
    explicit ReadOnlyData(const TestBank& bank);
    ~ReadOnlyData();
    ReadOnlyData(const ReadOnlyData&) = delete;
    ReadOnlyData& operator=(const ReadOnlyData&) = delete;
    bool ok() const { return ok_; }
    bool mounted() const { return mounted_; }

private:
    QString data_;
    bool ok_ = false;
    bool mounted_ = false;
};

// Closes the program the test ran before, makes a fresh program folder with the given
// settings file text, queues the answers its start-up dialogs get, creates every window
// and shows the main window.
void StartTestProgram(std::unique_ptr<TestBank>& bank, std::unique_ptr<FormRegistry>& forms, const QString& config = QString(),
                      const QVariantList& dialogAnswers = {});

// The answer log as the program left it, one row per answer in order, as
// "carType table#id right inExam" (right and inExam 1 or 0); empty when the log's tables
// are not there yet.
QStringList AnswerLogRows();

// The named child of a window, of the given class; a missing one ends the test program
// at once, naming it, since every later step would fail for the same reason.
template <typename T>
T* child(QWidget* window, const QString& name)
{
    T* c = window->findChild<T*>(name);
    if (!c)
        qFatal("no child %s", qPrintable(name));
    return c;
}
