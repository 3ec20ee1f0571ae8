#include "frontend/frmMain.h"

void frmMain::CollectRunOutcome() {}
