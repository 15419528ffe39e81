#include "Program.h"

#include "DialogHelper.h"
#include "DrvHelper.h"
#include "FormRegistry.h"
#include "GlobalHelper.h"
#include "IniHelper.h"
#include "SkinHelper.h"
#include "TApplication.h"
#include "qinghe_config.h"
#include "ufrmMain.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <future>
#include <unistd.h>

namespace {

void print(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
    std::fflush(stream);
}

struct CommandLine {
    bool help = false;
    bool version = false;
    QString dataDir;
    QString error; // an option the program does not know, or one that lacks its value
};

// Qt's own options (-platform, -style, …) are taken out by the application object; what
// is left here is ours.
CommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption data(QStringLiteral("data"), QString(), QStringLiteral("DIR"));
    parser.addOptions({help, version, data});
    CommandLine result;
    if (!parser.parse(arguments))
        result.error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        result.error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    result.help = parser.isSet(help);
    result.version = parser.isSet(version);
    result.dataDir = parser.value(data);
    return result;
}

QString describeChoice(const DataFolderChoice& choice)
{
    switch (choice.kind) {
    case DataFolderKind::Own:
        return QStringLiteral("程序旁的 Data 文件夹 (the Data folder beside the program)");
    case DataFolderKind::PerUser:
        return QStringLiteral("你的个人数据文件夹 (your per-user data folder)");
    case DataFolderKind::Given:
        return QStringLiteral("--data 指定的文件夹 (the folder given with --data)");
    }
    return QString();
}

QString helpText(const DataFolderChoice& choice)
{
    return QStringLiteral(
               "用法 (usage): qinghe [选项]\n"
               "青禾驾考：机动车驾驶人科目一、科目四理论考试的练习与模拟考试。\n"
               "Practice and mock exams for the Chinese driving-licence theory tests (科目一, 科目四).\n"
               "\n"
               "选项 (options):\n"
               "  -h, --help        显示本说明 (show this help)\n"
               "  -v, --version     显示程序版本和题库的日期与校验值 (program version, question bank date and SHA-256)\n"
               "  --data <文件夹>    使用这个数据文件夹：题库 Data.dll 与设置 Config.ini 都在其中。文件夹不存在时\n"
               "                    创建它；其中没有题库时复制随程序提供的题库。\n"
               "                    (use this data folder; created when missing, and given a copy of the\n"
               "                    delivered question bank when it holds none)\n"
               "  Qt 的选项，例如 -platform offscreen，也可以使用。\n"
               "\n"
               "数据文件夹 (data folder): 练习进度、错题、考试记录与设置都保存在这里。\n"
               "  程序旁的 Data 文件夹可写时（构建文件夹、便携副本）就用它；否则（安装在 /usr 下）用\n"
               "  $XDG_DATA_HOME/qinghe/Data（通常是 ~/.local/share/qinghe/Data），首次启动时复制题库并创建\n"
               "  Config.ini。已有的题库文件不会被新版题库覆盖。\n"
               "  本次将使用 (in use now): %1\n"
               "    %2\n")
        .arg(QDir::toNativeSeparators(choice.dir), describeChoice(choice));
}

QString bankLine(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return QStringLiteral("%1 (不存在 / missing)").arg(QDir::toNativeSeparators(path));
    return QStringLiteral("%1\n    日期 (date) %2, SHA-256 %3")
        .arg(QDir::toNativeSeparators(info.absoluteFilePath()),
             info.lastModified().toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm 'UTC'")), FileSha256(path));
}

QString versionText(const DataFolderChoice& choice)
{
    QString text = QStringLiteral("青禾驾考 (qinghe) %1\n").arg(QStringLiteral(QH_VERSION));
    const QString delivered = DeliveredBankFile();
    const QString inUse = choice.dir + QStringLiteral("Data.dll");
    if (!delivered.isEmpty() && QFileInfo(delivered) == QFileInfo(inUse)) {
        text += QStringLiteral("题库 (question bank): %1\n").arg(bankLine(inUse));
        return text;
    }
    text += QStringLiteral("随程序提供的题库 (delivered bank): %1\n")
                .arg(delivered.isEmpty() ? QStringLiteral("无 (none)") : bankLine(delivered));
    text += QStringLiteral("正在使用的题库 (bank in use): %1\n")
                .arg(QFileInfo::exists(inUse) ? bankLine(inUse)
                                              : QStringLiteral("%1\n    首次启动时从随程序提供的题库复制 (copied from the delivered bank at the first start)")
                                                    .arg(QDir::toNativeSeparators(inUse)));
    // A per-user copy records which delivered bank it was made from; a different one now
    // means a newer bank came with an update and waits for the learner's say.
    const QString config = choice.dir + QStringLiteral("Config.ini");
    const QString seed = IniReadString(kSection, kBankSeedKey, QString(), config);
    if (!delivered.isEmpty() && !seed.isEmpty() && QFileInfo::exists(inUse)) {
        if (seed == FileSha256(delivered))
            text += QStringLiteral("  复制自上面这份随程序提供的题库 (copied from the delivered bank above)\n");
        else
            text += QStringLiteral("  随程序提供的题库已更新；你的题库和进度保持不变，换用新题库的方法见 README。\n"
                                   "  (the delivered bank has changed since your copy was made; yours is kept, see the README to take the new one)\n");
    }
    return text;
}

// A request to end the program (logout, Ctrl+C, kill) closes the main window as the learner
// would, so what it saves on closing is saved. The handler only writes the signal's number
// to a pipe; the event loop acts on it, so a request while the windows are being made waits
// for them.
int signalPipe[2] = {-1, -1};

void onTerminateSignal(int sig)
{
    const int saved = errno;
    const char byte = static_cast<char>(sig);
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

QPointer<QWidget>& windowToClose()
{
    static QPointer<QWidget> window;
    return window;
}

void catchTerminateSignals(QCoreApplication& app)
{
    if (::pipe(signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char byte = SIGTERM;
        [[maybe_unused]] const ssize_t n = ::read(signalPipe[0], &byte, 1);
        QWidget* window = windowToClose();
        if (window && window->isVisible() && !QApplication::activeModalWidget()) {
            window->close();
            return;
        }
        // Before the main window shows, or while a question waits for the learner, ending
        // the question's loop would answer it for them, and an answer can change what they
        // keep (declining to go on from the saved question forgets it). Their answers are
        // saved as they give them: end as the signal would have ended the program.
        const int sig = static_cast<unsigned char>(byte);
        std::signal(sig, SIG_DFL);
        std::raise(sig);
    });
    struct sigaction action = {};
    action.sa_handler = onTerminateSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaction(sig, &action, nullptr);
}

QStringList argumentsOf(int argc, char** argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list.append(QString::fromLocal8Bit(argv[i]));
    return list;
}

bool asksForInformation(const QStringList& arguments)
{
    const CommandLine line = parseCommandLine(arguments);
    return line.help || line.version;
}

} // namespace

int RunProgram(int& argc, char** argv, const std::function<void(QApplication&)>& beforeWindows)
{
    // Help and version need no window system: they are answered before the application
    // object, which would want a display, is made.
    if (asksForInformation(argumentsOf(argc, argv))) {
        QCoreApplication info(argc, argv);
        const CommandLine line = parseCommandLine(QCoreApplication::arguments());
        const DataFolderChoice choice = ChooseDataDir(line.dataDir);
        print(stdout, line.help ? helpText(choice) : versionText(choice));
        return 0;
    }

    TApplication app(argc, argv);
    const CommandLine line = parseCommandLine(QCoreApplication::arguments());
    if (!line.error.isEmpty()) {
        print(stderr, QStringLiteral("qinghe: %1\n用 qinghe --help 查看可用的选项 (see qinghe --help).\n").arg(line.error));
        return 2;
    }
    catchTerminateSignals(app);
    QGuiApplication::setDesktopFileName(QStringLiteral(QH_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/qinghe.svg")));
    if (beforeWindows)
        beforeWindows(app);

    // The learner's folder is settled before anything reads a setting or the bank.
    const QString dataProblem = PrepareDataDir(line.dataDir);
    if (!dataProblem.isEmpty()) {
        print(stderr, dataProblem + QLatin1Char('\n'));
        ShowMessage(dataProblem);
        return 1;
    }

    // The skin first, so the windows are styled once as they are made rather than restyled
    // when the main window shows.
    ApplyStartSkin();

    // Opening the bank derives its key from the passphrase, which takes tens of milliseconds;
    // it runs beside the making of the main window. Nothing reads the bank until it is done.
    std::future<QString> check = std::async(std::launch::async, [] { return DatabaseProblem(); });
    int exitCode = 0;
    {
        FormRegistry forms;
        // Without a readable question bank nothing works; say so and stop before any window
        // shows, rather than fail on every click.
        const QString problem = check.get();
        if (!problem.isEmpty()) {
            print(stderr, problem + QLatin1Char('\n'));
            ShowMessage(problem);
            return 1;
        }
        // A bank or folder that cannot be written is said once; the program still trains.
        if (const QString readOnly = ReadOnlyProblem(); !readOnly.isEmpty())
            ShowMessage(readOnly);
        forms.frmMain()->showMaximized();
        windowToClose() = forms.frmMain();
        exitCode = app.exec();
    }
    // Every window is gone and the answers kept for the log are written: the file stands
    // as this program left it, so the next start need not check its pages again.
    RememberBankChecked();
    return exitCode;
}
