#pragma once
#include "FormLocator.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

class TfrmMain;
class TfrmBigPic;
class TfrmKm1Chapter;
class TfrmKm4Chapter;
class TfrmKm1Special;
class TfrmKm4Special;
class TfrmKm1Wrong;
class TfrmKm4Wrong;
class TfrmGuide;
class TfrmGuideModify;
class TfrmSearchTest;
class TfrmSearchTestView;
class TfrmMock1;
class TfrmMock2;
class TfrmMock0;
class TfrmSubmit;
class TfrmShowGuide;
class TfrmTestModifySelectChapter;
class TfrmTestModify;
class TfrmScore;
class TfrmTestImport;
class TfrmTestUpgrade;
class TfrmExamReview;
class TfrmExamHistory;
class TfrmStudyStats;

// Every window of the program, each made once and kept until the process ends, in the
// fixed order of the window table. The main window is made at once; the others when first
// asked for (by this registry or through FindForm), which keeps start-up to what the first
// question needs. Windows are destroyed in reverse table order, later windows first.
class FormRegistry : public FormOwner {
public:
    FormRegistry();
    ~FormRegistry();
    FormRegistry(const FormRegistry&) = delete;
    FormRegistry& operator=(const FormRegistry&) = delete;

    QWidget* formOf(std::type_index type) override;
    QWidget* formNamed(const QString& className) override;
    // How many windows exist so far.
    int madeCount() const;

    TfrmMain* frmMain();
    TfrmBigPic* frmBigPic();
    TfrmKm1Chapter* frmKm1Chapter();
    TfrmKm4Chapter* frmKm4Chapter();
    TfrmKm1Special* frmKm1Special();
    TfrmKm4Special* frmKm4Special();
    TfrmKm1Wrong* frmKm1Wrong();
    TfrmKm4Wrong* frmKm4Wrong();
    TfrmGuide* frmGuide();
    TfrmGuideModify* frmGuideModify();
    TfrmSearchTest* frmSearchTest();
    TfrmSearchTestView* frmSearchTestView();
    TfrmMock1* frmMock1();
    TfrmMock2* frmMock2();
    TfrmMock0* frmMock0();
    TfrmSubmit* frmSubmit();
    TfrmShowGuide* frmShowGuide();
    TfrmTestModifySelectChapter* frmTestModifySelectChapter();
    TfrmTestModify* frmTestModify();
    TfrmScore* frmScore();
    TfrmTestImport* frmTestImport();
    TfrmTestUpgrade* frmTestUpgrade();
    // The learner's record: the review of a stored paper, the exam history, the statistics.
    TfrmExamReview* frmExamReview();
    TfrmExamHistory* frmExamHistory();
    TfrmStudyStats* frmStudyStats();

    struct Entry {
        std::type_index type;
        const char* className;
        std::function<QWidget*()> make;
        std::unique_ptr<QWidget> window;
    };
private:
    template <class T>
    T* get()
    {
        return static_cast<T*>(formOf(typeid(T)));
    }
    std::vector<Entry> entries_;
};
