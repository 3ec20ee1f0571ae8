#pragma once

#include <QString>

class QWidget;

// Saves w->grab() as PNG into <TOLVEX_BUILD_DIR>/screenshots/<name>.png (the current folder when
// TOLVEX_BUILD_DIR is not set) and returns the file's path; an empty text when it cannot be saved.
QString SaveScreenshot(QWidget* w, const QString& name);
