#include "ufrmTestUpgrade.h"

#include "DialogHelper.h"
#include "DrvHelper.h"
#include "ImportHelper.h"
#include "RegExHelper.h"
#include "SqliteHelper.h"
#include "UpgradeHelper.h"
#include "WidgetHelper.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QStringList kHeaders = {QStringLiteral("0序号"),  QStringLiteral("1题号"),  QStringLiteral("2提问"),
                              QStringLiteral("3选项A"), QStringLiteral("4选项B"), QStringLiteral("5选项C"),
                              QStringLiteral("6选项D"), QStringLiteral("7答案"),  QStringLiteral("8分析"),
                              QStringLiteral("9图片名称")};
const int kWidths[] = {60, 60, 300, 140, 140, 140, 140, 60, 200, 120};

QLineEdit* numberBox(QWidget* parent, const QString& name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFixedWidth(80);
    e->setFont(PixelFont(16));
    return e;
}

QLabel* caption(QWidget* parent, const QString& text)
{
    return MakeLabel(parent, QString(), text, 16);
}
} // namespace

TfrmTestUpgrade::TfrmTestUpgrade(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmTestUpgrade"));
    // The caption keeps its old warning; the picture import works on an encrypted file too.
    setWindowTitle(QStringLiteral("增量升级试题（导入时数据库不能加密）"));
    setFont(PixelFont(16));
    resize(802, 510);

    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    pcMain->setFixedHeight(113);

    const auto chapterTab = [this](bool km4) {
        auto* page = new QWidget(pcMain);
        page->setObjectName(km4 ? QStringLiteral("tsKm4") : QStringLiteral("tsKm1"));
        auto* cb = new QComboBox(page);
        cb->setObjectName(km4 ? QStringLiteral("cbKm4") : QStringLiteral("cbKm1"));
        cb->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        cb->setFont(PixelFont(16));
        auto* begin = numberBox(page, km4 ? QStringLiteral("edtBeginKm4") : QStringLiteral("edtBeginKm1"));
        auto* end = numberBox(page, km4 ? QStringLiteral("edtEndKm4") : QStringLiteral("edtEndKm1"));
        auto* save = MakeButton(page, km4 ? QStringLiteral("btnSaveKm4") : QStringLiteral("btnSaveKm1"),
                                km4 ? QStringLiteral("保存科目四") : QStringLiteral("保存科目一"), 16, false);
        save->setMinimumSize(120, 32);
        auto* grid = new QGridLayout(page);
        grid->setContentsMargins(10, 8, 10, 8);
        grid->addWidget(caption(page, QStringLiteral("保存章节：")), 0, 0);
        grid->addWidget(cb, 0, 1, 1, 5);
        grid->addWidget(caption(page, QStringLiteral("序号范围：")), 1, 0);
        grid->addWidget(begin, 1, 1);
        grid->addWidget(caption(page, QStringLiteral("至")), 1, 2);
        grid->addWidget(end, 1, 3);
        grid->setColumnStretch(4, 1);
        grid->addWidget(save, 1, 5);
        pcMain->addTab(page, km4 ? QStringLiteral("科目四试题") : QStringLiteral("科目一试题"));
        if (km4) {
            cbKm4 = cb, edtBeginKm4 = begin, edtEndKm4 = end, btnSaveKm4 = save;
        } else {
            cbKm1 = cb, edtBeginKm1 = begin, edtEndKm1 = end, btnSaveKm1 = save;
        }
    };
    chapterTab(false);
    chapterTab(true);

    auto* picPage = new QWidget(pcMain);
    picPage->setObjectName(QStringLiteral("tsPic"));
    auto* picGrid = new QGridLayout(picPage);
    picGrid->setContentsMargins(10, 8, 10, 8);
    edtPicKm1 = new QLineEdit(QDir::toNativeSeparators(AppFilePath(QStringLiteral("Data/tb_km1_pic"))), picPage);
    edtPicKm1->setObjectName(QStringLiteral("edtPicKm1"));
    edtPicKm1->setFont(PixelFont(16));
    edtPicKm4 = new QLineEdit(QDir::toNativeSeparators(AppFilePath(QStringLiteral("Data/tb_km4_pic"))), picPage);
    edtPicKm4->setObjectName(QStringLiteral("edtPicKm4"));
    edtPicKm4->setFont(PixelFont(16));
    btnInportPicKm1 = MakeButton(picPage, QStringLiteral("btnInportPicKm1"), QStringLiteral("导入科目一图片"), 16, false);
    btnInportPicKm4 = MakeButton(picPage, QStringLiteral("btnInportPicKm4"), QStringLiteral("导入科目四图片"), 16, false);
    picGrid->addWidget(caption(picPage, QStringLiteral("科目一图片:")), 0, 0);
    picGrid->addWidget(edtPicKm1, 0, 1);
    picGrid->addWidget(btnInportPicKm1, 0, 2);
    picGrid->addWidget(caption(picPage, QStringLiteral("科目四图片:")), 1, 0);
    picGrid->addWidget(edtPicKm4, 1, 1);
    picGrid->addWidget(btnInportPicKm4, 1, 2);
    pcMain->addTab(picPage, QStringLiteral("增量导入图片"));

    // Over the tab row, at the right: the counter, clearing and the analysis.
    auto* corner = new QWidget(pcMain);
    auto* cornerRow = new QHBoxLayout(corner);
    cornerRow->setContentsMargins(0, 0, 2, 2);
    cornerRow->setSpacing(6);
    btnMsg = MakeButton(corner, QStringLiteral("btnMsg"), QStringLiteral("0"), 14, false);
    btnMsg->setMinimumWidth(60);
    sButton2 = MakeButton(corner, QStringLiteral("sButton2"), QStringLiteral("清空mem和sg"), 14, false);
    btnAnalysis = MakeButton(corner, QStringLiteral("btnAnalysis"), QString(), 14, true);
    cornerRow->addWidget(btnMsg);
    cornerRow->addWidget(sButton2);
    cornerRow->addWidget(btnAnalysis);
    pcMain->setCornerWidget(corner, Qt::TopRightCorner);

    memHtml = new QPlainTextEdit(this);
    memHtml->setObjectName(QStringLiteral("memHtml"));
    memHtml->setFixedHeight(78);
    memHtml->setFont(PixelFont(14));
    memHtml->setPlaceholderText(QStringLiteral("在此粘贴试题网页的源代码"));
    memView = new QPlainTextEdit(this);
    memView->setObjectName(QStringLiteral("memView"));
    memView->setReadOnly(true);
    memView->setFont(PixelFont(16));

    sg = new QTableView(this);
    sg->setObjectName(QStringLiteral("sg"));
    model_ = new SGridModel(grid_, this);
    sg->setModel(model_);
    sg->setMinimumHeight(222);
    sg->verticalHeader()->setVisible(false);
    sg->setFont(PixelFont(16));
    sg->verticalHeader()->setDefaultSectionSize(28);
    sg->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // On a wide screen the picture-name column takes the room left over.
    sg->horizontalHeader()->setStretchLastSection(true);
    sg->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                        | QAbstractItemView::AnyKeyPressed);
    sg->setSelectionMode(QAbstractItemView::SingleSelection);
    sg->setWordWrap(false);
    sg->setStyleSheet(QStringLiteral("QTableView#sg { background: #008080; color: white; gridline-color: #5fa8a8; }"));
    sg->setContextMenuPolicy(Qt::CustomContextMenu);

    popGo = new QMenu(this);
    popGo->setObjectName(QStringLiteral("popGo"));
    menuNLine = popGo->addAction(QStringLiteral("转到第 n 行"));
    menuNLine->setObjectName(QStringLiteral("menuNLine"));
    menuFirstLine = popGo->addAction(QStringLiteral("转到第一行"));
    menuFirstLine->setObjectName(QStringLiteral("menuFirstLine"));
    menuLastLine = popGo->addAction(QStringLiteral("转到最后一行"));
    menuLastLine->setObjectName(QStringLiteral("menuLastLine"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addWidget(pcMain);
    column->addWidget(memHtml);
    column->addWidget(memView, 1);
    column->addWidget(sg, 1);

    connect(btnAnalysis, &QPushButton::clicked, this, &TfrmTestUpgrade::btnAnalysisClick);
    connect(sButton2, &QPushButton::clicked, this, &TfrmTestUpgrade::sButton2Click);
    connect(btnSaveKm1, &QPushButton::clicked, this, &TfrmTestUpgrade::btnSaveKm1Click);
    connect(btnSaveKm4, &QPushButton::clicked, this, &TfrmTestUpgrade::btnSaveKm4Click);
    connect(btnInportPicKm1, &QPushButton::clicked, this, &TfrmTestUpgrade::btnInportPicKm1Click);
    connect(btnInportPicKm4, &QPushButton::clicked, this, &TfrmTestUpgrade::btnInportPicKm4Click);
    connect(menuNLine, &QAction::triggered, this, &TfrmTestUpgrade::menuNLineClick);
    connect(menuFirstLine, &QAction::triggered, this, &TfrmTestUpgrade::menuFirstLineClick);
    connect(menuLastLine, &QAction::triggered, this, &TfrmTestUpgrade::menuLastLineClick);
    connect(sg, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { popGo->popup(sg->viewport()->mapToGlobal(pos)); });
    // The row shown in the view memo follows the current cell, by mouse or by keys.
    connect(sg->selectionModel(), &QItemSelectionModel::currentChanged, this, &TfrmTestUpgrade::sgClick);

    FormCreate();
}

TfrmTestUpgrade::~TfrmTestUpgrade()
{
    // The grid's text is a member, gone before the base class deletes the children: the
    // view and its model go first, while the text they read is still there.
    delete sg;
    delete model_;
}

void TfrmTestUpgrade::FormCreate()
{
    statement_.clear();
    for (int c = 0; c < kHeaders.size(); ++c) {
        grid_.SetCell(c, 0, kHeaders[c]);
        sg->setColumnWidth(c, kWidths[c]);
    }
    model_->Refresh();
    btnAnalysis->setText(QStringLiteral("分析HTML（%1）").arg(UpgradeSiteSettings().name));
    for (auto [cb, km4] : {std::pair{cbKm1, false}, std::pair{cbKm4, true}}) {
        const SqlResultPtr titles = OpenQuery(ChapterTitlesSql(km4));
        for (; !titles->Eof(); titles->Next())
            cb->addItem(titles->FieldValue(QStringLiteral("Title")));
        cb->setCurrentIndex(cb->count() > 0 ? 0 : -1);
    }
}

void TfrmTestUpgrade::Open()
{
    CentreOnScreen(this);
    showMaximized();
    raise();
    activateWindow();
}

int TfrmTestUpgrade::currentRow() const
{
    const QModelIndex index = sg->currentIndex();
    return index.isValid() ? index.row() + 1 : 0;
}

void TfrmTestUpgrade::SetRunning(bool running)
{
    running_ = running;
    for (QPushButton* b : {btnAnalysis, sButton2, btnSaveKm1, btnSaveKm4, btnInportPicKm1, btnInportPicKm4})
        b->setEnabled(!running);
    // The grid stays readable but takes no edits while a run reads it.
    sg->setEditTriggers(running ? QAbstractItemView::NoEditTriggers
                                : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                      | QAbstractItemView::AnyKeyPressed);
    memHtml->setReadOnly(running);
}

template <class F>
void TfrmTestUpgrade::RunExclusive(F&& run)
{
    if (running_)
        return;
    struct Guard {
        TfrmTestUpgrade* w;
        ~Guard() { w->SetRunning(false); }
    } guard{this};
    SetRunning(true);
    run();
}

void TfrmTestUpgrade::btnAnalysisClick()
{
    RunExclusive([this] {
        const UpgradeSite site = UpgradeSiteSettings();
        btnAnalysis->setText(QStringLiteral("分析HTML（%1）").arg(site.name));
        CommitEdit();
        Pacer pacer;
        AnalysePage(memHtml->toPlainText(), grid_, site, [&](int count) {
            if (!pacer.due())
                return;
            if (count >= 0)
                btnMsg->setText(QString::number(count));
            model_->Refresh();
            QCoreApplication::processEvents();
        });
        model_->Refresh();
        btnMsg->setText(QString::number(grid_.RowCount() - 2));
    });
}

void TfrmTestUpgrade::CommitEdit()
{
    // A cell still being typed in belongs to the rows being read; the buttons never take
    // the focus, so the editor would not hand its text over by itself.
    if (QWidget* editor = sg->indexWidget(sg->currentIndex()))
        QMetaObject::invokeMethod(sg, "commitData", Q_ARG(QWidget*, editor));
}

void TfrmTestUpgrade::sgClick()
{
    memView->clear();
    const int row = currentRow();
    if (row < 1)
        return;
    memView->setPlainText(RowViewLines(grid_, row).join(QLatin1Char('\n')));
}

void TfrmTestUpgrade::SelectRow(int row)
{
    if (row < 1 || row >= grid_.RowCount())
        return;
    const int col = std::max(sg->currentIndex().column(), 0);
    const QModelIndex index = model_->index(row - 1, col);
    sg->setCurrentIndex(index);
    sg->scrollTo(index);
}

void TfrmTestUpgrade::menuFirstLineClick()
{
    SelectRow(1);
}

void TfrmTestUpgrade::menuLastLineClick()
{
    SelectRow(grid_.RowCount() - 1);
}

void TfrmTestUpgrade::menuNLineClick()
{
    bool ok = false;
    QString answer = InputBox(QStringLiteral("前往第 n 条记录"),
                              QStringLiteral("输入 1-") + QString::number(grid_.RowCount() - 1) + QStringLiteral(" 范围的数字："),
                              QStringLiteral("1"), &ok);
    // A cancelled box gives its default.
    if (!ok)
        answer = QStringLiteral("1");
    if (answer == QLatin1String("0"))
        return;
    bool number = false;
    const int row = answer.trimmed().toInt(&number);
    if (number)
        SelectRow(row);
}

void TfrmTestUpgrade::sButton2Click()
{
    memHtml->clear();
    memView->clear();
    grid_.ClearDataRows();
    model_->Refresh();
}

void TfrmTestUpgrade::btnSaveKm1Click()
{
    Save(false);
}

void TfrmTestUpgrade::btnSaveKm4Click()
{
    Save(true);
}

void TfrmTestUpgrade::Save(bool km4)
{
    QComboBox* cb = km4 ? cbKm4 : cbKm1;
    QLineEdit* begin = km4 ? edtBeginKm4 : edtBeginKm1;
    QLineEdit* end = km4 ? edtEndKm4 : edtEndKm1;
    RunExclusive([&] {
        CommitEdit();
        const int item = cb->currentIndex();
        targetTable_ = UpgradeTargetTable(km4, item, targetTable_);
        const SaveRange range = CheckSaveRange(begin->text(), end->text(), grid_.LastFilledRow());
        if (range.reversed) {
            btnMsg->setText(QStringLiteral("保存结束: -1"));
            return;
        }
        if (!range.ok) {
            ShowMessage(range.error);
            return;
        }
        if (targetTable_.isEmpty()) {
            ShowMessage(QStringLiteral("请选择保存章节！"));
            return;
        }
        const SaveCount count = SaveGridRows(grid_, targetTable_, UpgradeChapterNumber(km4, item), range.begin, range.end,
                                             statement_, [this](int row) {
                                                 btnMsg->setText(QStringLiteral("保存: ") + QString::number(row));
                                                 QCoreApplication::processEvents();
                                             });
        btnMsg->setText(QStringLiteral("保存结束: %1（成功 %2 条，失败 %3 条）").arg(range.end).arg(count.saved).arg(count.failed));
    });
}

void TfrmTestUpgrade::btnInportPicKm1Click()
{
    ImportPictures(edtPicKm1, QStringLiteral("tb_km1_pic"));
}

void TfrmTestUpgrade::btnInportPicKm4Click()
{
    ImportPictures(edtPicKm4, QStringLiteral("tb_km4_pic"));
}

void TfrmTestUpgrade::ImportPictures(QLineEdit* folder, const QString& table)
{
    RunExclusive([&] {
        btnMsg->setText(QStringLiteral("保存中..."));
        Pacer pacer;
        const int saved = ImportPictureFolder(folder->text().trimmed(), table, statement_, [&] {
            if (pacer.due())
                QCoreApplication::processEvents();
        });
        btnMsg->setText(QStringLiteral("保存结束！（%1 张）").arg(saved));
    });
}
