#pragma once
#include <memory>

class TfrmMain;
class TfrmBigPic;
class TfrmKm1Chapter;
class TfrmKm4Chapter;
class TfrmKm1Special;
class TfrmKm4Special;
class TfrmKm1Wrong;
class TfrmKm4Wrong;
class TfrmMock1;
class TfrmMock2;
class TfrmMock0;
class TfrmSubmit;
class TfrmShowGuide;
class TfrmScore;

// Every window of the program, created once at start in a fixed order and kept until
// the process ends. Members are destroyed in reverse order, later windows first.
struct FormRegistry {
    FormRegistry();
    ~FormRegistry();
    FormRegistry(const FormRegistry&) = delete;
    FormRegistry& operator=(const FormRegistry&) = delete;

    std::unique_ptr<TfrmMain> frmMain;
    std::unique_ptr<TfrmBigPic> frmBigPic;
    std::unique_ptr<TfrmKm1Chapter> frmKm1Chapter;
    std::unique_ptr<TfrmKm4Chapter> frmKm4Chapter;
    std::unique_ptr<TfrmKm1Special> frmKm1Special;
    std::unique_ptr<TfrmKm4Special> frmKm4Special;
    std::unique_ptr<TfrmKm1Wrong> frmKm1Wrong;
    std::unique_ptr<TfrmKm4Wrong> frmKm4Wrong;
    std::unique_ptr<TfrmMock1> frmMock1;
    std::unique_ptr<TfrmMock2> frmMock2;
    std::unique_ptr<TfrmMock0> frmMock0;
    std::unique_ptr<TfrmSubmit> frmSubmit;
    std::unique_ptr<TfrmShowGuide> frmShowGuide;
    std::unique_ptr<TfrmScore> frmScore;
};

// The windows of the running program; nullptr while none are created.
FormRegistry* Forms();
