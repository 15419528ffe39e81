#include "ufrmSearchTest.h"

#include "FormLocator.h"
#include "GlobalHelper.h"
#include "MaintenanceHelper.h"
#include "SqliteHelper.h"
#include "TextTableModel.h"
#include "WidgetHelper.h"
#include "ufrmSearchTestView.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

TfrmSearchTest::TfrmSearchTest(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmSearchTest"));
    setWindowTitle(QStringLiteral("搜索试题"));
    setFont(PixelFont(16));
    resize(984, 662);
    CloseOnEscape(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 10);
    column->setSpacing(8);

    srdgrpCar = new TRadioGroup(QStringLiteral("选择题库"), BankCaptions(), 3, this);
    srdgrpCar->setObjectName(QStringLiteral("srdgrpCar"));
    srdgrpCar->setFixedHeight(130);
    srdgrpCar->setItemFont(PixelFont(16));
    column->addWidget(srdgrpCar);

    auto* line = new QHBoxLayout;
    line->setSpacing(6);
    line->addWidget(MakeLabel(this, QStringLiteral("lblCountCaption"), QStringLiteral("匹配总数:"), 16));
    lblCount = MakeLabel(this, QStringLiteral("lblCount"), QStringLiteral("0"), 16, true);
    lblCount->setMinimumWidth(48);
    line->addWidget(lblCount);
    line->addSpacing(12);
    line->addWidget(MakeLabel(this, QStringLiteral("lblFields"), QStringLiteral("搜索字段:"), 16));
    chkQuestion = new QCheckBox(QStringLiteral("提问"), this);
    chkQuestion->setObjectName(QStringLiteral("chkQuestion"));
    // The question text is always searched.
    chkQuestion->setChecked(true);
    chkQuestion->setEnabled(false);
    line->addWidget(chkQuestion);
    const QString letters = QStringLiteral("ABCD");
    for (int i = 0; i < 4; ++i) {
        chkOption[i] = new QCheckBox(QStringLiteral("选项") + letters[i], this);
        chkOption[i]->setObjectName(QStringLiteral("chkOption") + letters[i]);
        line->addWidget(chkOption[i]);
    }
    line->addSpacing(12);
    line->addWidget(MakeLabel(this, QStringLiteral("lblKeyword"), QStringLiteral("关键字:"), 16));
    edtKeyword = new QLineEdit(this);
    edtKeyword->setObjectName(QStringLiteral("edtKeyword"));
    edtKeyword->setMinimumWidth(158);
    line->addWidget(edtKeyword, 1);
    btnSearch = new QPushButton(QStringLiteral("模糊搜索"), this);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    btnSearch->setIcon(QIcon(QStringLiteral(":/icons/func_search.svg")));
    btnSearch->setIconSize(QSize(20, 20));
    btnSearch->setMinimumSize(102, 27);
    btnSearch->setDefault(true);
    line->addWidget(btnSearch);
    column->addLayout(line);

    model_ = new TextTableModel(SearchGridHeaders(), this);
    QList<Qt::Alignment> alignments;
    for (int c = 0; c < kSearchColumns; ++c)
        alignments.append(SearchColumnAlignment(c));
    model_->setAlignments(alignments);
    model_->setNumericColumns({kSearchNumber, kSearchId});

    sg = new QTableView(this);
    sg->setObjectName(QStringLiteral("sg"));
    sg->setModel(model_);
    sg->setToolTip(QStringLiteral("双击查看试题"));
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->setSelectionMode(QAbstractItemView::SingleSelection);
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->setWordWrap(false);
    sg->setMouseTracking(true);
    // The skin draws the header sections, so their face is given here too.
    sg->setStyleSheet(QStringLiteral("QTableView#sg::item:hover:!selected { background: rgba(80, 140, 220, 40); }"
                                     "QTableView#sg QHeaderView::section { font-size: 13px; font-weight: bold; }"));
    sg->verticalHeader()->hide();
    sg->verticalHeader()->setMinimumSectionSize(1);
    sg->verticalHeader()->setDefaultSectionSize(28);
    sg->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* header = sg->horizontalHeader();
    header->setFont(PixelFont(13, true));
    header->setFixedHeight(28);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setHighlightSections(false);
    const QList<int> widths = SearchGridWidths();
    for (int c = 0; c < kSearchColumns; ++c) {
        if (widths[c] < 0)
            sg->setColumnHidden(c, true);
        else
            sg->setColumnWidth(c, widths[c]);
    }
    // The rows arrive in the order of their number; a click on a header sorts by it.
    header->setSortIndicator(kSearchNumber, Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
    sg->setSortingEnabled(true);
    column->addWidget(sg, 1);

    sg->viewport()->installEventFilter(this);

    connect(srdgrpCar, &TRadioGroup::changing, this, &TfrmSearchTest::srdgrpCarChanging);
    connect(btnSearch, &QPushButton::clicked, this, &TfrmSearchTest::btnSearchClick);
    connect(sg, &QTableView::doubleClicked, this, &TfrmSearchTest::sgDblClick);

    SetUnsetFonts(this, 16);
    CentreOnScreen(this);
    setWindowState(Qt::WindowMaximized);
}

void TfrmSearchTest::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
        edtKeyword->setFocus();
    }
}

bool TfrmSearchTest::eventFilter(QObject* watched, QEvent* event)
{
    // A wider window gives its room to the question text, the column worth reading.
    if (watched == sg->viewport() && event->type() == QEvent::Resize) {
        int others = 0;
        for (int c = 0; c < kSearchColumns; ++c)
            if (c != kSearchQuestion && !sg->isColumnHidden(c))
                others += sg->columnWidth(c);
        sg->setColumnWidth(kSearchQuestion, std::max(SearchGridWidths().at(kSearchQuestion), sg->viewport()->width() - others));
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmSearchTest::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        btnSearch->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmSearchTest::FormShow()
{
    srdgrpCar->setItemIndex(CarType - 1);
}

void TfrmSearchTest::srdgrpCarChanging(int index)
{
    // The bank picked here is the bank of the whole program.
    CarType = index + 1;
    SelectQuestionBank(0);
}

void TfrmSearchTest::btnSearchClick()
{
    const QString keyword = edtKeyword->text().trimmed();
    if (keyword.isEmpty())
        return;
    if (srdgrpCar->itemIndex() >= 0) {
        CarType = srdgrpCar->itemIndex() + 1;
        SelectQuestionBank(0);
    }
    std::array<bool, 4> options{};
    for (int i = 0; i < 4; ++i)
        options[static_cast<size_t>(i)] = chkOption[i]->isChecked();
    const BoundSql search = SearchQuery(QuestionBank.listView, QuestionBank.chapterView, keyword, options);
    const SqlResultPtr hits = OpenQueryBound(search.sql, search.values);
    std::vector<QStringList> rows = SearchGridRows(*hits);
    const int count = static_cast<int>(rows.size());
    if (auto* detail = FindForm<TfrmSearchTestView>())
        detail->SetResultCount(count);
    // New hits come in the order of their number, whatever the grid was sorted by before;
    // the indicator says so without sorting the old rows once more.
    QHeaderView* header = sg->horizontalHeader();
    const bool blocked = header->blockSignals(true);
    header->setSortIndicator(kSearchNumber, Qt::AscendingOrder);
    header->blockSignals(blocked);
    model_->setRows(std::move(rows));
    lblCount->setText(QString::number(count));
}

void TfrmSearchTest::sgDblClick()
{
    const QModelIndex current = sg->currentIndex();
    if (!current.isValid())
        return;
    OpenRow(current.row() + 1);
}

void TfrmSearchTest::OpenRow(int row)
{
    if (row < 1 || row > model_->rowCount())
        return;
    sg->selectRow(row - 1);
    sg->scrollTo(model_->index(row - 1, kSearchNumber));
    auto* detail = FindForm<TfrmSearchTestView>();
    if (!detail)
        return;
    detail->SetCurrentRow(row);
    detail->ShowQuestionDetail(model_->text(row - 1, kSearchId), model_->text(row - 1, kSearchTable));
    ShowNonModal(detail);
}
