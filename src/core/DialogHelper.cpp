#include "DialogHelper.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QWidget>

#include <deque>
#include <optional>

namespace {
struct HookState {
    bool enabled = false;
    std::deque<QVariant> answers;
    QStringList shown;
};

HookState& hook()
{
    static HookState state;
    return state;
}

std::optional<QVariant> takeAnswer()
{
    auto& answers = hook().answers;
    if (answers.empty())
        return std::nullopt;
    QVariant v = answers.front();
    answers.pop_front();
    return v;
}

QWidget* dialogParent()
{
    return QApplication::activeWindow();
}

const QString kAppTitle = QStringLiteral("青禾驾考");
} // namespace

namespace DialogTestHook {
void Enable(bool on) { hook().enabled = on; }
bool Enabled() { return hook().enabled; }
void Queue(const QVariant& answer) { hook().answers.push_back(answer); }
QStringList& Shown() { return hook().shown; }
void Reset()
{
    hook().answers.clear();
    hook().shown.clear();
}
} // namespace DialogTestHook

void ShowMessage(const QString& text)
{
    if (hook().enabled) {
        hook().shown.append(QStringLiteral("message: ") + text);
        return;
    }
    QMessageBox::information(dialogParent(), kAppTitle, text);
}

bool AskYesNo(const QString& text)
{
    if (hook().enabled) {
        hook().shown.append(QStringLiteral("yesno: ") + text);
        const auto answer = takeAnswer();
        return answer && answer->toBool();
    }
    return QMessageBox::question(dialogParent(), kAppTitle, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes)
        == QMessageBox::Yes;
}

QString InputBox(const QString& caption, const QString& prompt, const QString& def, bool* ok)
{
    if (hook().enabled) {
        hook().shown.append(QStringLiteral("input: ") + prompt);
        const auto answer = takeAnswer();
        const bool accepted = answer && !answer->isNull();
        if (ok)
            *ok = accepted;
        return accepted ? answer->toString() : QString();
    }
    bool accepted = false;
    const QString text = QInputDialog::getText(dialogParent(), caption, prompt, QLineEdit::Normal, def, &accepted);
    if (ok)
        *ok = accepted;
    return accepted ? text : QString();
}

QString OpenFileDialog(const QString& caption, const QString& filter)
{
    if (hook().enabled) {
        hook().shown.append(QStringLiteral("openfile: ") + caption);
        const auto answer = takeAnswer();
        return answer ? answer->toString() : QString();
    }
    return QFileDialog::getOpenFileName(dialogParent(), caption, QString(), filter);
}
