#pragma once
// The tests run under the program's own application object, so an error raised in a
// handler is caught and shown exactly as in the program. Dialogs go to the test hook.
#include "DialogHelper.h"
#include "TApplication.h"

#include <QTest>

#define QH_TEST_MAIN(TestClass)                                                                                        \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))                  \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                   \
        TApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        DialogTestHook::Enable();                                                                                      \
        TestClass tc;                                                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
