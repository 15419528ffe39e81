#include "Program.h"

#include "DialogHelper.h"
#include "FormRegistry.h"
#include "GlobalHelper.h"
#include "SkinHelper.h"
#include "TApplication.h"
#include "ufrmMain.h"

#include <future>

int RunProgram(int& argc, char** argv, const std::function<void(QApplication&)>& beforeWindows)
{
    TApplication app(argc, argv);
    if (beforeWindows)
        beforeWindows(app);

    // The skin first, so the windows are styled once as they are made rather than restyled
    // when the main window shows.
    ApplyStartSkin();

    // Opening the bank derives its key from the passphrase, which takes tens of milliseconds;
    // it runs beside the making of the main window. Nothing reads the bank until it is done.
    std::future<QString> check = std::async(std::launch::async, [] { return DatabaseProblem(); });
    FormRegistry forms;
    // Without a readable question bank nothing works; say so and stop before any window
    // shows, rather than fail on every click.
    const QString problem = check.get();
    if (!problem.isEmpty()) {
        ShowMessage(problem);
        return 1;
    }
    // A bank or folder that cannot be written is said once; the program still trains.
    if (const QString readOnly = ReadOnlyProblem(); !readOnly.isEmpty())
        ShowMessage(readOnly);
    forms.frmMain()->showMaximized();
    return app.exec();
}
