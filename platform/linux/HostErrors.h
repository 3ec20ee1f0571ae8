#pragma once

#include <QString>

// The error number for a host errno: 70 no permission, 61 disk full, 76 a folder on the way,
// 75 a folder where a file is needed, 64 an overlong name, 57 any other I/O failure.
// ENOENT gives 53; callers that know a folder on the way is missing raise 76 instead.
int ErrorNumberForErrno(int error);

// Raises the error for errno on hostPath. ENOENT becomes 76 when the folder that should hold
// hostPath is missing, 53 otherwise.
[[noreturn]] void RaiseHostError(int error, const QString& hostPath);

// True when the folder that holds hostPath exists.
bool ParentFolderExists(const QString& hostPath);
