#include "FormRegistry.h"

#include "ufrmBigPic.h"
#include "ufrmMain.h"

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
}

FormRegistry::~FormRegistry()
{
    // Later windows go first: they may refer to earlier ones.
    frmBigPic.reset();
    frmMain.reset();
    current = nullptr;
}
