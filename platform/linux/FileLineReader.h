#pragma once

#include "CodePage.h"
#include "platform/Files.h"

#include <QByteArray>

#include <memory>

// The line reader over an open host file: reads through a fixed buffer, finds CR with memchr and
// hands out lines that lie inside the buffer without copying them.
class FileLineReader : public LineReader {
public:
    static constexpr qsizetype BufferSize = 64 * 1024;

    // Takes ownership of fd.
    FileLineReader(int fd, QString hostPath, std::shared_ptr<const CodePage> codePage, qsizetype bufferSize = BufferSize);
    ~FileLineReader() override;

    bool AtEnd() override;
    QString ReadLine() override;
    bool ReadRawLine(QByteArrayView& line) override;
    bool AsciiCompatible() const override;
    void Close() override;

private:
    // Reads the next block into the buffer; false at the end of the file.
    bool Fill();
    // Drops the LF of a CR LF whose CR ended the last line; true when bytes are waiting.
    bool HasBufferedBytes();

    int fd_;
    QString hostPath_;
    std::shared_ptr<const CodePage> codePage_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    qsizetype end_ = 0;
    bool eof_ = false;
    bool skipLf_ = false;
    QByteArray carried_;  // the start of a line that runs past the buffer
};
