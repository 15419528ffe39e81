#include "FormLocator.h"

namespace {
FormOwner* owner = nullptr;
}

FormOwner* CurrentFormOwner()
{
    return owner;
}

void SetCurrentFormOwner(FormOwner* value)
{
    owner = value;
}

QWidget* FindFormNamed(const QString& className)
{
    return owner ? owner->formNamed(className) : nullptr;
}
