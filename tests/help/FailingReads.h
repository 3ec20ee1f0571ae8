#pragma once

#include "platform/AppError.h"
#include "platform/Files.h"

#include <memory>
#include <new>

// The real file layer, but a file opened for reading fails with error 57 (device I/O) once it has
// handed out failAfterLines lines, as a disk that breaks part way through the file would; with
// outOfMemory set it runs out of memory there instead, as a line too long to hold would.
class FailingReads : public Files {
public:
    explicit FailingReads(Files& real) : real_(real) {}

    int failAfterLines = -1;  // never
    bool outOfMemory = false;

    std::unique_ptr<LineReader> OpenInput(const QString& path) override
    {
        auto reader = real_.OpenInput(path);
        if (failAfterLines < 0)
            return reader;
        return std::make_unique<Reader>(std::move(reader), failAfterLines, outOfMemory);
    }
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

private:
    class Reader : public LineReader {
    public:
        Reader(std::unique_ptr<LineReader> real, int lines, bool outOfMemory)
            : real_(std::move(real)), left_(lines), outOfMemory_(outOfMemory)
        {
        }
        bool AtEnd() override
        {
            Check();
            return real_->AtEnd();
        }
        QString ReadLine() override
        {
            Check();
            --left_;
            return real_->ReadLine();
        }
        bool ReadRawLine(QByteArrayView& line) override
        {
            Check();
            --left_;
            return real_->ReadRawLine(line);
        }
        bool AsciiCompatible() const override { return real_->AsciiCompatible(); }
        void Close() override { real_->Close(); }

    private:
        void Check() const
        {
            if (left_ > 0)
                return;
            if (outOfMemory_)
                throw std::bad_alloc();
            RaiseError(Err::DeviceIO, QStringLiteral("injected read error"));
        }
        std::unique_ptr<LineReader> real_;
        int left_;
        bool outOfMemory_;
    };

    Files& real_;
};
