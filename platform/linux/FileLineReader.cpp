#include "FileLineReader.h"

#include "HostErrors.h"
#include "platform/AppError.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

FileLineReader::FileLineReader(int fd, QString hostPath, std::shared_ptr<const CodePage> codePage, qsizetype bufferSize)
    : fd_(fd), hostPath_(std::move(hostPath)), codePage_(std::move(codePage)), buffer_(bufferSize, Qt::Uninitialized)
{
}

FileLineReader::~FileLineReader()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool FileLineReader::Fill()
{
    pos_ = end_ = 0;
    if (eof_ || fd_ < 0)
        return false;
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.data(), size_t(buffer_.size()));
        if (got > 0) {
            end_ = got;
            return true;
        }
        if (got == 0) {
            eof_ = true;
            return false;
        }
        if (errno != EINTR)
            RaiseHostError(errno, hostPath_);
    }
}

bool FileLineReader::HasBufferedBytes()
{
    for (;;) {
        if (pos_ < end_) {
            if (skipLf_) {
                skipLf_ = false;
                if (buffer_.constData()[pos_] == '\n' && ++pos_ == end_)
                    continue;
            }
            return true;
        }
        if (!Fill())
            return false;
    }
}

bool FileLineReader::AtEnd()
{
    return !HasBufferedBytes();
}

bool FileLineReader::ReadRawLine(QByteArrayView& line)
{
    if (carried_.capacity() > 4 * buffer_.size())
        carried_ = QByteArray();
    carried_.clear();
    if (!HasBufferedBytes())
        return false;
    for (;;) {
        const char* start = buffer_.constData() + pos_;
        const auto* cr = static_cast<const char*>(std::memchr(start, '\r', size_t(end_ - pos_)));
        if (cr) {
            const qsizetype length = cr - start;
            pos_ += length + 1;
            if (pos_ < end_) {
                if (buffer_.constData()[pos_] == '\n')
                    ++pos_;
            } else {
                skipLf_ = true;
            }
            if (carried_.isEmpty()) {
                line = QByteArrayView(start, length);
            } else {
                carried_.append(start, length);
                line = carried_;
            }
            return true;
        }
        carried_.append(start, end_ - pos_);
        pos_ = end_;
        if (!Fill()) {
            line = carried_;
            return true;
        }
    }
}

QString FileLineReader::ReadLine()
{
    QByteArrayView line;
    if (!ReadRawLine(line))
        RaiseError(Err::InputPastEnd, hostPath_);
    return codePage_->Decode(line);
}

bool FileLineReader::AsciiCompatible() const
{
    return codePage_->AsciiCompatible();
}

void FileLineReader::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    eof_ = true;
    pos_ = end_ = 0;
    carried_.clear();
}
