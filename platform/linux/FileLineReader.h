#pragma once

#include "CodePage.h"
#include "platform/Files.h"

#include <QByteArray>

#include <memory>

// The line reader over an open host file: reads through a fixed buffer and hands out lines that
// lie inside the buffer without copying them. The CR positions of the buffer are listed ahead, a
// few kilobytes at a time, so that finding where a line ends does not wait for the line before.
class FileLineReader : public LineReader {
public:
    static constexpr qsizetype BufferSize = 64 * 1024;
    // Bytes whose CRs are listed at a time.
    static constexpr qsizetype IndexSpan = 4 * 1024;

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
    // Lists the CRs of the next span (or spans, until one holds a CR); false when the buffer has
    // none left.
    bool IndexAhead();
    // Forgets the listed CRs; the list starts again at the current position.
    void ResetIndex();
    // ReadRawLine for what the listed CRs do not cover: a line that runs past the buffer or ends
    // at its last byte, a pending LF, an empty buffer, a carried line to drop.
    bool ReadRawLineSlowly(QByteArrayView& line);
    bool ReadLineAcrossBuffers(QByteArrayView& line);

    int fd_;
    QString hostPath_;
    std::shared_ptr<const CodePage> codePage_;
    qsizetype size_;     // bytes read at a time
    QByteArray buffer_;  // size_ bytes and a zeroed overhang that scans may read past the end
    char* data_;         // buffer_'s bytes
    qsizetype pos_ = 0;
    qsizetype end_ = 0;
    bool eof_ = false;
    bool skipLf_ = false;
    QByteArray carried_;  // the start of a line that runs past the buffer
    // The CRs in [pos_, indexed_), in order, as buffer offsets: crs_[crNext_] up to
    // crs_[crCount_ - 1].
    std::unique_ptr<quint32[]> crs_;
    qsizetype crNext_ = 0;
    qsizetype crCount_ = 0;
    qsizetype indexed_ = 0;
};
