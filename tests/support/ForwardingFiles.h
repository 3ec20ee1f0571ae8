/*
 * Implements every Files call by passing it unchanged to another Files object. A test fake derives
 * from it and overrides only the calls whose behaviour it alters, so the real layer still handles
 * everything else. Results, return values and exceptions are those of the real layer.
 */
#pragma once

#include "platform/Files.h"

// Passes every call to another file layer; a test fake overrides the calls it changes.
class ForwardingFiles : public Files {
public:
    // Only a reference is kept, so the real file layer must outlive this object.
    explicit ForwardingFiles(Files& real) : real_(real) {}

    std::unique_ptr<LineReader> OpenInput(const QString& path) override { return real_.OpenInput(path); }
    std::unique_ptr<LineWriter> OpenOutput(const QString& path) override { return real_.OpenOutput(path); }
    std::unique_ptr<LineWriter> OpenReplace(const QString& path) override { return real_.OpenReplace(path); }
    bool FileExists(const QString& path) override { return real_.FileExists(path); }
    QStringList ListFiles(const QString& folder, const QString& pattern, bool includeHidden) override
    {
        return real_.ListFiles(folder, pattern, includeHidden);
    }
    void CopyFile(const QString& source, const QString& target) override { real_.CopyFile(source, target); }
    void DeleteFile(const QString& path) override { real_.DeleteFile(path); }
    void RenameFile(const QString& from, const QString& to) override { real_.RenameFile(from, to); }
    void MakeDirectory(const QString& path) override { real_.MakeDirectory(path); }
    void ChangeDirectory(const QString& path) override { real_.ChangeDirectory(path); }
    void ChangeDrive(const QString& drive) override { real_.ChangeDrive(drive); }
    QString CurrentDirectory() override { return real_.CurrentDirectory(); }
    QString GetWindowsDirectory() override { return real_.GetWindowsDirectory(); }
    QString GetShortPathName(const QString& path) override { return real_.GetShortPathName(path); }
    QString FullPath(const QString& path) override { return real_.FullPath(path); }
    QString HostPath(const QString& path) override { return real_.HostPath(path); }
    QString WindowsPath(const QString& hostPath) override { return real_.WindowsPath(hostPath); }

protected:
    // Protected so that derived fakes can call through to the real layer around the calls they
    // override.
    Files& real_;
};
