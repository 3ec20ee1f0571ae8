#include "frontend/frmMain.h"

void frmMain::Command4_Click(int Index) {
    (void)Index;
}

void frmMain::RunEngine() {}
