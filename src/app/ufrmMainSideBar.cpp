// The main window's side bar, administration tree and title-bar links.
#include "ufrmMain.h"

#include "DialogHelper.h"
#include "FormLocator.h"
#include "IniHelper.h"
#include "NavigationHelper.h"
#include "TFrameBar.h"
#include "WidgetHelper.h"
#include "uframEnd.h"
#include "uframKm1.h"
#include "uframKm2.h"
#include "uframKm3.h"
#include "uframKm4.h"
#include "uframLaw.h"
#include "uframSelectCar.h"
#include "uframSignUpGuide.h"
#include "uframSkin.h"
#include "uframTestManager.h"
#include "ufrmGuide.h"
#include "ufrmTestImport.h"
#include "ufrmTestUpgrade.h"

#include <QDesktopServices>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

void TfrmMain::BuildSideBar(QWidget* column)
{
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    sFrameBar1 = new TFrameBar(column);
    sFrameBar1->setObjectName(QStringLiteral("sFrameBar1"));
    layout->addWidget(sFrameBar1, 1);

    // Each page makes a fresh frame when it opens.
    const QList<TFrameBar::Factory> factories = {
        [] { return new TframSignUpGuide; }, [] { return new TframSelectCar; }, [] { return new TframKm1; },
        [] { return new TframKm2; },         [] { return new TframKm3; },       [] { return new TframKm4; },
        [] { return new TframEnd; },         [] { return new TframLaw; },       [] { return new TframSkin; },
        [] { return new TframTestManager; },
    };
    const QList<SideBarPage>& pages = SideBarPages();
    for (int i = 0; i < pages.size(); ++i)
        sFrameBar1->addPage(pages[i].title, QIcon(pages[i].icon), factories[i]);

    tvAdmin = new QTreeWidget(column);
    tvAdmin->setObjectName(QStringLiteral("tvAdmin"));
    tvAdmin->setHeaderHidden(true);
    tvAdmin->setRootIsDecorated(false);
    tvAdmin->setIndentation(27);
    tvAdmin->setIconSize(QSize(24, 24));
    tvAdmin->setFont(PixelFont(16, true));
    tvAdmin->setFixedHeight(76 + 20);
    tvAdmin->setStyleSheet(QStringLiteral("QTreeWidget { background: white; color: black; }"));
    const QStringList icons = {QStringLiteral(":/icons/admin_upgrade.svg"), QStringLiteral(":/icons/admin_import.svg"),
                               QStringLiteral(":/icons/admin_guide.svg")};
    const QStringList nodes = AdminNodes();
    for (int i = 0; i < nodes.size(); ++i)
        (new QTreeWidgetItem(tvAdmin, {nodes[i]}))->setIcon(0, QIcon(icons[i]));
    tvAdmin->setVisible(false);
    connect(tvAdmin, &QTreeWidget::itemClicked, this, &TfrmMain::tvAdminClick);
    layout->addWidget(tvAdmin);
}

namespace {
// The window each administration node opens; a node with no window here is not open yet.
QWidget* adminWindowFor(const QString& node)
{
    if (node == QStringLiteral("指导信息"))
        return FindForm<TfrmGuide>();
    return nullptr;
}
} // namespace

void TfrmMain::tvAdminClick()
{
    QTreeWidgetItem* item = tvAdmin->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString node = item->text(0);
    // The import windows prepare themselves as they open.
    if (node == QStringLiteral("增量升级")) {
        if (auto* w = FindForm<TfrmTestUpgrade>())
            w->Open();
        return;
    }
    if (node == QStringLiteral("导入试题")) {
        if (auto* w = FindForm<TfrmTestImport>())
            w->Open();
        return;
    }
    if (QWidget* window = adminWindowFor(node))
        ShowNonModal(window);
    else
        ShowMessage(QStringLiteral("该功能尚未开放。"));
}

void TfrmMain::BuildTitleBarItems()
{
    tlbr1 = new QToolBar(this);
    tlbr1->setObjectName(QStringLiteral("tlbr1"));
    tlbr1->setMovable(false);
    tlbr1->setFloatable(false);
    tlbr1->toggleViewAction()->setVisible(false);
    auto* spacer = new QWidget(tlbr1);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    tlbr1->addWidget(spacer);
    const QStringList captions = {QStringLiteral("官方网站"), QStringLiteral("下载新版")};
    const QStringList keys = {QStringLiteral("HomeUrl"), QStringLiteral("DownloadUrl")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* item = new QToolButton(tlbr1);
        item->setObjectName(QStringLiteral("tlbr1Item%1").arg(i));
        item->setText(captions[i]);
        item->setFont(PixelFont(12));
        item->setMinimumSize(58, 25);
        // Only a web address is handed to the browser; anything else leaves the item off.
        const bool usable = !SafeWebAddress(IniReadString(kSection, keys[i], QString())).isEmpty();
        item->setEnabled(usable);
        item->setToolTip(usable ? QString() : QStringLiteral("未设置网址"));
        connect(item, &QToolButton::clicked, this, [this, i] { tlbr1ItemsClick(i); });
        tlbr1->addWidget(item);
    }
    addToolBar(Qt::TopToolBarArea, tlbr1);
}

void TfrmMain::tlbr1ItemsClick(int index)
{
    const QString key = index == 0 ? QStringLiteral("HomeUrl") : QStringLiteral("DownloadUrl");
    const QString address = SafeWebAddress(IniReadString(kSection, key, QString()));
    if (!address.isEmpty())
        QDesktopServices::openUrl(QUrl(address));
}
