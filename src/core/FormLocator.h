#pragma once
#include <typeindex>
#include <typeinfo>

class QString;
class QWidget;

// The program's windows are made once and kept until the process ends. The application
// layer owns them and knows how each class is made; code on any floor below it finds a
// window by its class (made on first use) without knowing what stands above it.
class FormOwner {
public:
    // The window of that class, made now if it was not yet; nullptr for a class that is not
    // one of the program's windows.
    virtual QWidget* formOf(std::type_index type) = 0;
    // The same by the class's name ("TfrmSearchTest"), for code that must open a window of a
    // subsystem beside its own and so cannot include that window's header.
    virtual QWidget* formNamed(const QString& className) = 0;

protected:
    ~FormOwner() = default;
};

// The owner of the running program's windows; nullptr while no program runs.
FormOwner* CurrentFormOwner();
void SetCurrentFormOwner(FormOwner* owner);

// The running program's window of class T, or nullptr while no program runs.
template <class T>
T* FindForm()
{
    FormOwner* owner = CurrentFormOwner();
    return owner ? static_cast<T*>(owner->formOf(typeid(T))) : nullptr;
}

// The running program's window of the named class, or nullptr.
QWidget* FindFormNamed(const QString& className);
