#pragma once

#include <QString>

#include <exception>
#include <string>

// Numbered run-time errors, numbered and worded as Visual Basic numbers them.
namespace Err {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int SubscriptOutOfRange = 9;
constexpr int BadFileNameOrNumber = 52;
constexpr int FileNotFound = 53;
constexpr int BadFileMode = 54;
constexpr int FileAlreadyOpen = 55;
constexpr int DeviceIO = 57;
constexpr int FileAlreadyExists = 58;
constexpr int DiskFull = 61;
constexpr int InputPastEnd = 62;
constexpr int BadFileName = 64;
constexpr int DeviceUnavailable = 68;
constexpr int PermissionDenied = 70;
constexpr int DiskNotReady = 71;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
}  // namespace Err

// The standard text of an error number ("Application-defined or object-defined error" for others).
QString StandardErrorText(int number);

class AppError : public std::exception {
public:
    explicit AppError(int number);
    AppError(int number, QString detail);

    int number() const noexcept { return number_; }
    QString text() const { return StandardErrorText(number_); }
    // What the host said, for diagnostics only; never shown in place of the standard text.
    const QString& detail() const noexcept { return detail_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    int number_;
    QString detail_;
    std::string what_;
};

[[noreturn]] void RaiseError(int number, const QString& detail = QString());
