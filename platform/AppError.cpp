/*
 * Gives each error number its standard wording and builds the AppError exception around it. The
 * what() text is fixed when the error is made: "Run-time error N: text", followed by the detail in
 * parentheses when there is one. Because of this, text() and what() agree on the wording for every
 * number.
 */
#include "AppError.h"

QString StandardErrorText(int number)
{
    switch (number) {
    case Err::InvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case Err::Overflow: return QStringLiteral("Overflow");
    case Err::OutOfMemory: return QStringLiteral("Out of memory");
    case Err::SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case Err::BadFileNameOrNumber: return QStringLiteral("Bad file name or number");
    case Err::FileNotFound: return QStringLiteral("File not found");
    case Err::BadFileMode: return QStringLiteral("Bad file mode");
    case Err::FileAlreadyOpen: return QStringLiteral("File already open");
    case Err::DeviceIO: return QStringLiteral("Device I/O error");
    case Err::FileAlreadyExists: return QStringLiteral("File already exists");
    case Err::DiskFull: return QStringLiteral("Disk full");
    case Err::InputPastEnd: return QStringLiteral("Input past end of file");
    case Err::BadFileName: return QStringLiteral("Bad file name");
    case Err::DeviceUnavailable: return QStringLiteral("Device unavailable");
    case Err::PermissionDenied: return QStringLiteral("Permission denied");
    case Err::DiskNotReady: return QStringLiteral("Disk not ready");
    case Err::PathFileAccess: return QStringLiteral("Path/File access error");
    case Err::PathNotFound: return QStringLiteral("Path not found");
    // Every number without a case, including application-defined ones, shares this generic text.
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

// Delegates with an empty detail, so what() carries no parenthesised part.
AppError::AppError(int number) : AppError(number, QString()) {}

AppError::AppError(int number, QString detail)
    : number_(number), detail_(std::move(detail))
{
    // For AppError(53, "x.seq"), what() reads "Run-time error 53: File not found (x.seq)"; with no
    // detail, the parentheses are left out.
    what_ = QStringLiteral("Run-time error %1: %2").arg(number_).arg(text()).toStdString();
    if (!detail_.isEmpty())
        what_ += " (" + detail_.toStdString() + ")";
}

void RaiseError(int number, const QString& detail)
{
    // Throws by value, and handlers such as RunGuarded catch it as const AppError&.
    throw AppError(number, detail);
}
