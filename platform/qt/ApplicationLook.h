#pragma once

class QApplication;

// The look that does not depend on the host: the Fusion style with its own palette, and
// Liberation Sans in place of "MS Sans Serif" 8.25 pt as the application font.
void ApplyApplicationLook(QApplication& app);
