#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

// Every message box, Yes/No question, input box and file dialog of the program goes
// through these functions, so tests can answer them and read what was shown.

void ShowMessage(const QString& text);
bool AskYesNo(const QString& text);
// The entered text; ok is false when the user cancelled.
QString InputBox(const QString& caption, const QString& prompt, const QString& def, bool* ok = nullptr);
// The chosen file, or an empty text when cancelled.
QString OpenFileDialog(const QString& caption, const QString& filter);

// Test hook: while enabled, no dialog appears. Each call is recorded as
// "<kind>: <text>" (kinds message, yesno, input, openfile) and takes the next queued
// answer (a bool for yesno, a QString for input and openfile; an input answer that is
// a null QVariant means cancel). An empty queue answers No, cancel, and no file.
namespace DialogTestHook {
void Enable(bool on = true);
bool Enabled();
void Queue(const QVariant& answer);
QStringList& Shown();
void Reset();
} // namespace DialogTestHook
