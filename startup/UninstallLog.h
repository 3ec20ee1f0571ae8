#pragma once

#include <QString>

// The uninstall log's line rewrite: a line in which ".mat" or ".sel" occurs (case ignored) gets
// "Library\" after its last "\"; a line without them, or without any "\", stays as it is.
QString RewriteUninstallLine(const QString& line);
