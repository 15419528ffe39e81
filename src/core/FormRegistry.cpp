#include "FormRegistry.h"

#include "ufrmMain.h"

FormRegistry::FormRegistry()
{
    frmMain = std::make_unique<TfrmMain>();
}

FormRegistry::~FormRegistry() = default;
