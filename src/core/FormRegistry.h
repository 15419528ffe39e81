#pragma once
#include <memory>

class TfrmMain;

// Every window of the program, created once at start in a fixed order and kept until
// the process ends.
struct FormRegistry {
    FormRegistry();
    ~FormRegistry();

    std::unique_ptr<TfrmMain> frmMain;
};
