#include "uframSelectCar.h"

#include "FormRegistry.h"
#include "GlobalHelper.h"
#include "NavigationHelper.h"
#include "ufrmMain.h"

#include <QTreeWidget>

TframSelectCar::TframSelectCar(QWidget* parent) : TframBase(parent)
{
    setObjectName(QStringLiteral("framSelectCar"));
    tv = addTree(QStringLiteral("tv"), LicenceClassNodes(), {QStringLiteral(":/icons/car_class.svg")}, true);
    connect(tv, &QTreeWidget::itemClicked, this, &TframSelectCar::tvClick);
}

void TframSelectCar::tvClick()
{
    const int row = selectedRow(tv);
    if (row < 0 || !Forms())
        return;
    CarType = row + 1;
    SelectQuestionBank(1);
    TfrmMain& main = *Forms()->frmMain;
    main.ShowBankTitle();
    main.StartPractice(QString());
}
