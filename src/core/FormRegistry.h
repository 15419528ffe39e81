#pragma once
#include <memory>

class TfrmMain;
class TfrmBigPic;

// Every window of the program, created once at start in a fixed order and kept until
// the process ends.
struct FormRegistry {
    FormRegistry();
    ~FormRegistry();
    FormRegistry(const FormRegistry&) = delete;
    FormRegistry& operator=(const FormRegistry&) = delete;

    std::unique_ptr<TfrmMain> frmMain;
    std::unique_ptr<TfrmBigPic> frmBigPic;
};

// The windows of the running program; nullptr while none are created.
FormRegistry* Forms();
