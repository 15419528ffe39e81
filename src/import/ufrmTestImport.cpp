#include "ufrmTestImport.h"

#include "DialogHelper.h"
#include "ImportHelper.h"
#include "SpreadsheetHelper.h"
#include "WidgetHelper.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kKm1Questions = QStringLiteral("Temp_Test_Km1");
const QString kKm4Questions = QStringLiteral("Temp_Test_Km4");
const QString kKm1Pictures = QStringLiteral("tb_Pic_Km1");
const QString kKm4Pictures = QStringLiteral("tb_Pic_Km4");
const QString kKm1Folder = QStringLiteral("Picture_Km1");
const QString kKm4Folder = QStringLiteral("Picture_Km4");
} // namespace

TfrmTestImport::TfrmTestImport(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmTestImport"));
    setWindowTitle(QStringLiteral("导入试题（关于动画题，用Total Video Converter转换成XVID Avi格式文件是最小的）"));
    setFont(PixelFont(16));
    resize(662, 394);

    // The notes keep their wording; the reader behind this window keeps "%" and long
    // explanations whole.
    lbl1 = MakeLabel(this, QStringLiteral("lbl1"),
                     QStringList{QStringLiteral("——由于数据表已升级，目前此功能已不能使用了——"), QString(),
                                 QStringLiteral("1、先导入临时表，再用 “insert select from” 请问分裂表格"), QString(),
                                 QStringLiteral("2、注意：导入的数据中若有%百分号，会变成无数据，注意检查。"),
                                 QStringLiteral("     eg：货车（tb_km1_chapter6_huoche） 第 9 题。 "), QString(),
                                 QStringLiteral("3、注意：很长的解释内容会被截断。"),
                                 QStringLiteral("     eg：科目一（tb_km1_chapter2）第 261 题的交警手势题。")}
                         .join(QLatin1Char('\n')),
                     16);
    lbl1->setTextFormat(Qt::PlainText);
    lbl1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl1->setMinimumHeight(171);

    const auto counter = [this](const QString& name) {
        QLabel* l = MakeLabel(this, name, QStringLiteral("0"), 16, true);
        l->setMinimumWidth(70);
        return l;
    };
    lblTotal = counter(QStringLiteral("lblTotal"));
    lblSuccess = counter(QStringLiteral("lblSuccess"));
    lblLess = counter(QStringLiteral("lblLess"));
    btnStop = MakeButton(this, QStringLiteral("btnStop"), QStringLiteral("停止"), 16, false);
    btnStop->setMinimumSize(90, 30);

    edtExcel = new QLineEdit(DefaultExcelPath(), this);
    edtExcel->setObjectName(QStringLiteral("edtExcel"));
    edtExcel->setFont(PixelFont(16));
    edtExcel->setFixedWidth(480);
    btnView = MakeButton(this, QStringLiteral("btnView"), QStringLiteral("选择Excel"), 16, false);
    btnView->setMinimumSize(110, 30);

    btnImport1 = MakeButton(this, QStringLiteral("btnImport1"), QStringLiteral("【科目一】导入试题"), 16, false);
    btnImport4 = MakeButton(this, QStringLiteral("btnImport4"), QStringLiteral("【科目四】导入试题"), 16, false);
    btnImportPic1 = MakeButton(this, QStringLiteral("btnImportPic1"), QStringLiteral("【科目一】导入图片"), 16, false);
    btnImportPic4 = MakeButton(this, QStringLiteral("btnImportPic4"), QStringLiteral("【科目四】导入图片"), 16, false);
    btnImportAll = MakeButton(this, QStringLiteral("btnImportAll"), QStringLiteral("导入全部内容"), 16, true);
    for (QPushButton* b : {btnImport1, btnImport4, btnImportPic1, btnImportPic4})
        b->setMinimumSize(200, 40);
    btnImportAll->setMinimumSize(180, 86);
    btnImportAll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    // The controls keep their design sizes in a column of the design width; a maximised
    // window centres that column instead of stretching every control across the screen.
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlImport"));
    panel->setMaximumWidth(760);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(12);
    lbl1->setParent(panel);
    column->addWidget(lbl1);

    auto* counters = new QHBoxLayout;
    counters->setSpacing(6);
    for (auto [caption, value] : {std::pair{QStringLiteral("总数:"), lblTotal}, std::pair{QStringLiteral("成功:"), lblSuccess},
                                  std::pair{QStringLiteral("剩余:"), lblLess}}) {
        counters->addWidget(MakeLabel(panel, QString(), caption, 16));
        value->setParent(panel);
        counters->addWidget(value);
    }
    counters->addStretch(1);
    btnStop->setParent(panel);
    counters->addWidget(btnStop);
    column->addLayout(counters);

    auto* pathRow = new QHBoxLayout;
    edtExcel->setParent(panel);
    btnView->setParent(panel);
    pathRow->addWidget(edtExcel);
    pathRow->addWidget(btnView);
    pathRow->addStretch(1);
    column->addLayout(pathRow);

    auto* buttons = new QGridLayout;
    buttons->setSpacing(8);
    for (QPushButton* b : {btnImport1, btnImport4, btnImportPic1, btnImportPic4, btnImportAll})
        b->setParent(panel);
    buttons->addWidget(btnImport1, 0, 0);
    buttons->addWidget(btnImport4, 0, 1);
    buttons->addWidget(btnImportPic1, 1, 0);
    buttons->addWidget(btnImportPic4, 1, 1);
    buttons->addWidget(btnImportAll, 0, 2, 2, 1);
    column->addLayout(buttons);
    column->addStretch(1);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addStretch(1);
    outer->addWidget(panel, 100);
    outer->addStretch(1);

    connect(btnView, &QPushButton::clicked, this, &TfrmTestImport::btnViewClick);
    connect(btnStop, &QPushButton::clicked, this, &TfrmTestImport::btnStopClick);
    connect(btnImport1, &QPushButton::clicked, this, &TfrmTestImport::btnImport1Click);
    connect(btnImport4, &QPushButton::clicked, this, &TfrmTestImport::btnImport4Click);
    connect(btnImportPic1, &QPushButton::clicked, this, &TfrmTestImport::btnImportPic1Click);
    connect(btnImportPic4, &QPushButton::clicked, this, &TfrmTestImport::btnImportPic4Click);
    connect(btnImportAll, &QPushButton::clicked, this, &TfrmTestImport::btnImportAllClick);
}

void TfrmTestImport::Open()
{
    CentreOnScreen(this);
    showMaximized();
    raise();
    activateWindow();
}

void TfrmTestImport::btnViewClick()
{
    const QString file = OpenFileDialog(QStringLiteral("选择Excel"), QStringLiteral("Excel文件 (*.xls *.xlsx)"));
    // The box shows the last confirmed choice: cancelling before any choice empties it.
    if (!file.isEmpty())
        lastChosen_ = file;
    edtExcel->setText(lastChosen_);
}

void TfrmTestImport::btnStopClick()
{
    ImportStopFlag() = true;
}

void TfrmTestImport::SetRunning(bool running)
{
    running_ = running;
    for (QPushButton* b : {btnImport1, btnImport4, btnImportPic1, btnImportPic4, btnImportAll, btnView})
        b->setEnabled(!running);
}

template <class F>
void TfrmTestImport::RunExclusive(F&& run)
{
    if (running_)
        return;
    struct Guard {
        TfrmTestImport* w;
        ~Guard() { w->SetRunning(false); }
    } guard{this};
    SetRunning(true);
    run();
}

void TfrmTestImport::btnImport1Click()
{
    RunExclusive([this] { RunSheetStep(kKm1Questions); });
}

void TfrmTestImport::btnImport4Click()
{
    RunExclusive([this] { RunSheetStep(kKm4Questions); });
}

void TfrmTestImport::btnImportPic1Click()
{
    RunExclusive([this] { RunPictureStep(kKm1Questions, kKm1Pictures, kKm1Folder); });
}

void TfrmTestImport::btnImportPic4Click()
{
    RunExclusive([this] { RunPictureStep(kKm4Questions, kKm4Pictures, kKm4Folder); });
}

void TfrmTestImport::btnImportAllClick()
{
    RunExclusive([this] {
        RunSheetStep(kKm1Questions);
        RunPictureStep(kKm1Questions, kKm1Pictures, kKm1Folder);
        RunSheetStep(kKm4Questions);
        RunPictureStep(kKm4Questions, kKm4Pictures, kKm4Folder);
    });
}

ImportProgress TfrmTestImport::Progress()
{
    return {[this](int total) { lblTotal->setText(QString::number(total)); },
            [this](int done, int less) {
                lblSuccess->setText(QString::number(done));
                lblLess->setText(QString::number(less));
            },
            [] { QCoreApplication::processEvents(); }};
}

void TfrmTestImport::RunSheetStep(const QString& table)
{
    ImportStopFlag() = false;
    const QString path = edtExcel->text().trimmed();
    if (path.isEmpty()) {
        ShowMessage(QStringLiteral("请正确选择Excel路径！"));
        return;
    }
    const SheetRows rows = ReadSheetColumns(path, table, StagingColumns());
    const ImportCount count = ImportSheetRows(rows, table, Progress());
    QString text = QStringLiteral("成功导入记录：") + QString::number(count.saved);
    if (count.failed > 0)
        text += QStringLiteral("，失败：") + QString::number(count.failed);
    ShowMessage(text);
}

void TfrmTestImport::RunPictureStep(const QString& questionTable, const QString& pictureTable, const QString& subFolder)
{
    ImportStopFlag() = false;
    const ImportCount count = ImportStagedPictures(questionTable, pictureTable, ImportPictureFolder(subFolder), Progress());
    ShowMessage(QStringLiteral("成功导入图片数量:") + QString::number(count.saved));
}
