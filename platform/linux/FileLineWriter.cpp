/*
 * Encodes lines into a buffer and writes them to a host file, either in place or into a temporary
 * file that is renamed over the target at Close. WriteLine and Close run their work inside
 * Guarded. The first failure closes the fd, removes any temporary file, and is raised again on
 * every later call.
 */
#include "FileLineWriter.h"

#include "HostErrors.h"
#include "HostFile.h"
#include "platform/AppError.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

FileLineWriter::FileLineWriter(int fd, QString targetHostPath, QString tempHostPath,
                               std::shared_ptr<const CodePage> codePage, LinuxFiles::FaultHook hook)
    : fd_(fd), target_(std::move(targetHostPath)), temp_(std::move(tempHostPath)), codePage_(std::move(codePage)),
      hook_(std::move(hook))
{
    // The extra room holds the line that pushes the buffer past BufferSize before WriteLine
    // flushes it.
    buffer_.reserve(BufferSize + 1024);
}

FileLineWriter::~FileLineWriter()
{
    if (closed_)
        return;
    // An ordinary file keeps what was written; a replacement never takes effect without Close.
    if (temp_.isEmpty() && failedWith_ == 0 && fd_ >= 0) {
        try {
            Flush();
        } catch (const AppError&) {
        }
    }
    Abandon();
}

void FileLineWriter::Abandon()
{
    HostFile::CloseQuietly(fd_);
    if (!temp_.isEmpty())
        ::unlink(QFile::encodeName(temp_).constData());
    closed_ = true;
}

template <typename Step> void FileLineWriter::Guarded(Step step)
{
    // This check comes before the closed_ check because Abandon also sets closed_. A failed writer
    // therefore reports the earlier error rather than "closed".
    if (failedWith_ != 0)
        RaiseError(failedWith_, target_ + QStringLiteral(": an earlier write failed"));
    if (closed_)
        RaiseError(Err::BadFileNameOrNumber, target_ + QStringLiteral(": closed"));
    try {
        step();
    } catch (const AppError& e) {
        failedWith_ = e.number();
        Abandon();
        throw;
    }
}

void FileLineWriter::Flush()
{
    HostFile::WriteAll(fd_, buffer_.constData(), buffer_.size(), written_, target_, hook_);
    buffer_.clear();
}

void FileLineWriter::WriteLine(const QString& text)
{
    Guarded([&] {
        buffer_.append(codePage_->Encode(text));
        buffer_.append("\r\n", 2);
        if (buffer_.size() >= BufferSize)
            Flush();
    });
}

void FileLineWriter::Close()
{
    // A writer that closed normally ignores a second Close. A writer that failed goes on into
    // Guarded, which raises its earlier error again.
    if (closed_ && failedWith_ == 0)
        return;
    Guarded([&] {
        Flush();
        HostFile::SyncAndClose(fd_, target_, hook_);
        if (!temp_.isEmpty()) {
            // The rename happens only after the data is synced and the fd closed, so the target
            // changes in one step. Clearing temp_ keeps Abandon from unlinking the path
            // afterwards.
            if (::rename(QFile::encodeName(temp_).constData(), QFile::encodeName(target_).constData()) != 0)
                RaiseHostError(errno, target_);
            temp_.clear();
            HostFile::SyncFolderOf(target_);
        }
        closed_ = true;
    });
}
