#pragma once

#include "platform/AppError.h"
#include "tests/support/ForwardingFiles.h"

#include <memory>
#include <new>

// The real file layer, but a file opened for reading fails with error 57 (device I/O) once it has
// handed out failAfterLines lines, as a disk that breaks part way through the file would; with
// outOfMemory set it runs out of memory there instead, as a line too long to hold would.
class FailingReads : public ForwardingFiles {
public:
    explicit FailingReads(Files& real) : ForwardingFiles(real) {}

    int failAfterLines = -1;  // never
    bool outOfMemory = false;

    std::unique_ptr<LineReader> OpenInput(const QString& path) override
    {
        auto reader = real_.OpenInput(path);
        if (failAfterLines < 0)
            return reader;
        return std::make_unique<Reader>(std::move(reader), failAfterLines, outOfMemory);
    }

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
};
