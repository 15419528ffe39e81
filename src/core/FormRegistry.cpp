#include "FormRegistry.h"

#include "ufrmBigPic.h"
#include "ufrmKm1Chapter.h"
#include "ufrmKm1Special.h"
#include "ufrmKm1Wrong.h"
#include "ufrmKm4Chapter.h"
#include "ufrmKm4Special.h"
#include "ufrmKm4Wrong.h"
#include "ufrmMain.h"
#include "ufrmMock0.h"
#include "ufrmMock1.h"
#include "ufrmMock2.h"
#include "ufrmScore.h"
#include "ufrmShowGuide.h"
#include "ufrmSubmit.h"

namespace {
FormRegistry* current = nullptr;
}

FormRegistry* Forms()
{
    return current;
}

FormRegistry::FormRegistry()
{
    current = this;
    frmMain = std::make_unique<TfrmMain>();
    frmBigPic = std::make_unique<TfrmBigPic>();
    frmKm1Chapter = std::make_unique<TfrmKm1Chapter>(frmMain.get());
    frmKm4Chapter = std::make_unique<TfrmKm4Chapter>(frmMain.get());
    frmKm1Special = std::make_unique<TfrmKm1Special>(frmMain.get());
    frmKm4Special = std::make_unique<TfrmKm4Special>(frmMain.get());
    frmKm1Wrong = std::make_unique<TfrmKm1Wrong>(frmMain.get());
    frmKm4Wrong = std::make_unique<TfrmKm4Wrong>(frmMain.get());
    frmMock1 = std::make_unique<TfrmMock1>();
    frmMock2 = std::make_unique<TfrmMock2>();
    frmMock0 = std::make_unique<TfrmMock0>(frmMain.get());
    frmSubmit = std::make_unique<TfrmSubmit>(frmMain.get());
    frmShowGuide = std::make_unique<TfrmShowGuide>();
    frmScore = std::make_unique<TfrmScore>();
}

FormRegistry::~FormRegistry()
{
    current = nullptr;
}
