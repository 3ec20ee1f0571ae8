#pragma once

#include "CodePage.h"
#include "LinuxFiles.h"
#include "platform/Files.h"

#include <QByteArray>

#include <memory>

// The line writer: encodes each line, adds CR LF and writes through a buffer. With a temporary
// path it replaces the target as a whole at Close (rename over it); dropped without Close, or
// after any failure, it removes the temporary file and the target keeps its old contents.
// An ordinary writer dropped without Close writes out its buffer quietly.
class FileLineWriter : public LineWriter {
public:
    static constexpr qsizetype BufferSize = 64 * 1024;

    // Takes ownership of fd, which writes targetHostPath itself or, for a replacement, tempHostPath.
    FileLineWriter(int fd, QString targetHostPath, QString tempHostPath, std::shared_ptr<const CodePage> codePage,
                   LinuxFiles::FaultHook hook);
    ~FileLineWriter() override;

    void WriteLine(const QString& text) override;
    void Close() override;

private:
    void Flush();
    // Runs step; on failure closes, drops the temporary file, remembers and rethrows the error.
    template <typename Step> void Guarded(Step step);
    void Abandon();

    int fd_;
    QString target_;
    QString temp_;
    std::shared_ptr<const CodePage> codePage_;
    LinuxFiles::FaultHook hook_;
    QByteArray buffer_;
    qint64 written_ = 0;
    int failedWith_ = 0;  // the error number of an earlier failure
    bool closed_ = false;
};
