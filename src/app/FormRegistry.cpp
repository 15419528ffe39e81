#include "FormRegistry.h"

#include "ufrmBigPic.h"
#include "ufrmGuide.h"
#include "ufrmGuideModify.h"
#include "ufrmExamHistory.h"
#include "ufrmExamReview.h"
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
#include "ufrmSearchTest.h"
#include "ufrmSearchTestView.h"
#include "ufrmShowGuide.h"
#include "ufrmStudyStats.h"
#include "ufrmSubmit.h"
#include "ufrmTestImport.h"
#include "ufrmTestModify.h"
#include "ufrmTestModifySelectChapter.h"
#include "ufrmTestUpgrade.h"

namespace {
enum class Parent { None, MainWindow, ExamWindow, SearchWindow, GuideList, QuestionEditor };
}

template <class T>
static void AddForm(std::vector<FormRegistry::Entry>& entries, FormRegistry* registry, Parent parent)
{
    entries.push_back(FormRegistry::Entry{typeid(T), T::staticMetaObject.className(), [registry, parent]() -> QWidget* {
        // Dialogs that belong to the main window are its children, so they stay above it.
        // The hand-in question and the result belong to the exam window, above it; the
        // detail view to the search, the article editor to the list of articles and the
        // chapter chooser to the question editor, each above the window it serves.
        QWidget* owner = nullptr;
        switch (parent) {
        case Parent::None:
            break;
        case Parent::MainWindow:
            owner = registry->frmMain();
            break;
        case Parent::ExamWindow:
            owner = registry->frmMock2();
            break;
        case Parent::SearchWindow:
            owner = registry->frmSearchTest();
            break;
        case Parent::GuideList:
            owner = registry->frmGuide();
            break;
        case Parent::QuestionEditor:
            owner = registry->frmTestModify();
            break;
        }
        return new T(owner);
    }, nullptr});
}

FormRegistry::FormRegistry()
{
    AddForm<TfrmMain>(entries_, this, Parent::None);
    AddForm<TfrmBigPic>(entries_, this, Parent::None);
    AddForm<TfrmKm1Chapter>(entries_, this, Parent::MainWindow);
    AddForm<TfrmKm4Chapter>(entries_, this, Parent::MainWindow);
    AddForm<TfrmKm1Special>(entries_, this, Parent::MainWindow);
    AddForm<TfrmKm4Special>(entries_, this, Parent::MainWindow);
    AddForm<TfrmKm1Wrong>(entries_, this, Parent::MainWindow);
    AddForm<TfrmKm4Wrong>(entries_, this, Parent::MainWindow);
    AddForm<TfrmTestImport>(entries_, this, Parent::None);
    AddForm<TfrmGuide>(entries_, this, Parent::MainWindow);
    AddForm<TfrmGuideModify>(entries_, this, Parent::GuideList);
    AddForm<TfrmSearchTest>(entries_, this, Parent::MainWindow);
    AddForm<TfrmSearchTestView>(entries_, this, Parent::SearchWindow);
    AddForm<TfrmMock1>(entries_, this, Parent::None);
    AddForm<TfrmMock2>(entries_, this, Parent::None);
    AddForm<TfrmMock0>(entries_, this, Parent::MainWindow);
    AddForm<TfrmSubmit>(entries_, this, Parent::ExamWindow);
    AddForm<TfrmShowGuide>(entries_, this, Parent::None);
    AddForm<TfrmTestModifySelectChapter>(entries_, this, Parent::QuestionEditor);
    AddForm<TfrmTestModify>(entries_, this, Parent::MainWindow);
    AddForm<TfrmTestUpgrade>(entries_, this, Parent::None);
    AddForm<TfrmScore>(entries_, this, Parent::ExamWindow);
    // The windows of the learner's record come after those of the window table.
    AddForm<TfrmExamReview>(entries_, this, Parent::MainWindow);
    AddForm<TfrmExamHistory>(entries_, this, Parent::MainWindow);
    AddForm<TfrmStudyStats>(entries_, this, Parent::MainWindow);
    SetCurrentFormOwner(this);
    frmMain();
}

FormRegistry::~FormRegistry()
{
    if (CurrentFormOwner() == this)
        SetCurrentFormOwner(nullptr);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        it->window.reset();
}

QWidget* FormRegistry::formOf(std::type_index type)
{
    for (Entry& e : entries_) {
        if (e.type != type)
            continue;
        if (!e.window) {
            e.window.reset(e.make());
            // A window that belongs to another goes with it, whichever of the two the table
            // destroys first; the entry then no longer owns it.
            QObject::connect(e.window.get(), &QObject::destroyed, [&e] { (void)e.window.release(); });
        }
        return e.window.get();
    }
    return nullptr;
}

QWidget* FormRegistry::formNamed(const QString& className)
{
    for (const Entry& e : entries_)
        if (className == QLatin1String(e.className))
            return formOf(e.type);
    return nullptr;
}

int FormRegistry::madeCount() const
{
    int n = 0;
    for (const Entry& e : entries_)
        n += e.window ? 1 : 0;
    return n;
}

TfrmMain* FormRegistry::frmMain() { return get<TfrmMain>(); }
TfrmBigPic* FormRegistry::frmBigPic() { return get<TfrmBigPic>(); }
TfrmKm1Chapter* FormRegistry::frmKm1Chapter() { return get<TfrmKm1Chapter>(); }
TfrmKm4Chapter* FormRegistry::frmKm4Chapter() { return get<TfrmKm4Chapter>(); }
TfrmKm1Special* FormRegistry::frmKm1Special() { return get<TfrmKm1Special>(); }
TfrmKm4Special* FormRegistry::frmKm4Special() { return get<TfrmKm4Special>(); }
TfrmKm1Wrong* FormRegistry::frmKm1Wrong() { return get<TfrmKm1Wrong>(); }
TfrmKm4Wrong* FormRegistry::frmKm4Wrong() { return get<TfrmKm4Wrong>(); }
TfrmGuide* FormRegistry::frmGuide() { return get<TfrmGuide>(); }
TfrmGuideModify* FormRegistry::frmGuideModify() { return get<TfrmGuideModify>(); }
TfrmSearchTest* FormRegistry::frmSearchTest() { return get<TfrmSearchTest>(); }
TfrmSearchTestView* FormRegistry::frmSearchTestView() { return get<TfrmSearchTestView>(); }
TfrmMock1* FormRegistry::frmMock1() { return get<TfrmMock1>(); }
TfrmMock2* FormRegistry::frmMock2() { return get<TfrmMock2>(); }
TfrmMock0* FormRegistry::frmMock0() { return get<TfrmMock0>(); }
TfrmSubmit* FormRegistry::frmSubmit() { return get<TfrmSubmit>(); }
TfrmShowGuide* FormRegistry::frmShowGuide() { return get<TfrmShowGuide>(); }
TfrmTestModifySelectChapter* FormRegistry::frmTestModifySelectChapter() { return get<TfrmTestModifySelectChapter>(); }
TfrmTestModify* FormRegistry::frmTestModify() { return get<TfrmTestModify>(); }
TfrmScore* FormRegistry::frmScore() { return get<TfrmScore>(); }
TfrmTestImport* FormRegistry::frmTestImport() { return get<TfrmTestImport>(); }
TfrmTestUpgrade* FormRegistry::frmTestUpgrade() { return get<TfrmTestUpgrade>(); }
TfrmExamReview* FormRegistry::frmExamReview() { return get<TfrmExamReview>(); }
TfrmExamHistory* FormRegistry::frmExamHistory() { return get<TfrmExamHistory>(); }
TfrmStudyStats* FormRegistry::frmStudyStats() { return get<TfrmStudyStats>(); }
