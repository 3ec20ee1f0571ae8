#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>

// Every path below is a Windows path ("C:\TOLVEX\x.seq", "\x", "x", "D:x", ".", "..").
// Names match without regard to case; failures raise AppError with the numbers of AppError.h.

// Reads a text file in the system code page, one line at a time: a line ends at CR or at CR LF,
// LF alone is an ordinary character, and a file that ends with a line end gives no empty last line.
// The file is read as a stream; only the current line is held.
class LineReader {
public:
    virtual ~LineReader() = default;

    // True when no line is left (EOF).
    virtual bool AtEnd() = 0;
    // The next line, decoded, without its line end. Error 62 when no line is left (Line Input).
    virtual QString ReadLine() = 0;
    // The next line as the file's bytes, without its line end; valid until the next call.
    // False when no line is left. For scanners that need no decoded text.
    virtual bool ReadRawLine(QByteArrayView& line) = 0;
    // True when every byte below 0x80 stands for the ASCII character of that value and every
    // byte from 0x80 on for a character outside ASCII (windows-1252, latin-1, UTF-8 ...).
    virtual bool AsciiCompatible() const = 0;
    // Closes the file. A read error raises when it occurs, not here.
    virtual void Close() = 0;
};

// Writes a text file in the system code page, one line at a time; each line ends with CR LF.
class LineWriter {
public:
    virtual ~LineWriter() = default;

    virtual void WriteLine(const QString& text) = 0;
    // Flushes and closes; raises when anything written did not reach the disk. For a file opened
    // with Files::OpenReplace this is the moment the new file takes the old one's place.
    // A writer destroyed without Close closes quietly; a replacing one then leaves the old file.
    virtual void Close() = 0;
};

class Files {
public:
    virtual ~Files() = default;

    // Open a regular file for reading (Open For Input). 53 missing file, 76 missing folder,
    // 75 a folder, device or pipe, 70 no permission.
    virtual std::unique_ptr<LineReader> OpenInput(const QString& path) = 0;
    // Create or empty a regular file and open it for writing (Open For Output).
    virtual std::unique_ptr<LineWriter> OpenOutput(const QString& path) = 0;
    // Write a file that replaces the old one as a whole, atomically, when the writer closes.
    virtual std::unique_ptr<LineWriter> OpenReplace(const QString& path) = 0;

    // Dir(path) <> "": an ordinary file of that name exists (hidden, system and folders do not
    // count). Never raises: a malformed path or a missing drive gives false.
    virtual bool FileExists(const QString& path) = 0;
    // The names (without folder) of the files in folder that match pattern ("*", "?", "*.*"),
    // case ignored, sorted without regard to case. Hidden files only when asked; system files never.
    virtual QStringList ListFiles(const QString& folder, const QString& pattern, bool includeHidden) = 0;

    // FileCopy: replaces the target. Done only when every byte was written and the target was
    // flushed and closed; a failed copy removes its partial target.
    virtual void CopyFile(const QString& source, const QString& target) = 0;
    // Kill.
    virtual void DeleteFile(const QString& path) = 0;
    // Moves a file within its drive, replacing the target atomically.
    virtual void RenameFile(const QString& from, const QString& to) = 0;
    // MkDir: 75 when the entry exists, 76 when a folder on the way is missing.
    virtual void MakeDirectory(const QString& path) = 0;
    // ChDir: makes path the current directory of its drive; the current drive does not change.
    virtual void ChangeDirectory(const QString& path) = 0;
    // ChDrive: the first character names the drive; 68 when there is no such drive, 5 for "".
    virtual void ChangeDrive(const QString& drive) = 0;
    // CurDir of the current drive: "C:\TOLVEX", or "C:\" at the root.
    virtual QString CurrentDirectory() = 0;

    // GetWindowsDirectoryA: "C:\WINDOWS" without trailing "\"; "" when the folder is missing.
    virtual QString GetWindowsDirectory() = 0;
    // GetShortPathNameA: the path itself when it exists, "" when it does not.
    virtual QString GetShortPathName(const QString& path) = 0;

    // The absolute Windows path of path ("x" -> "C:\TOLVEX\x"), components matched to existing
    // entries without regard to case.
    virtual QString FullPath(const QString& path) = 0;
    // The host path a Windows path names (for handing to host programs).
    virtual QString HostPath(const QString& path) = 0;
    // The Windows path of a host path: inside a drive's folder that drive, elsewhere Z:.
    virtual QString WindowsPath(const QString& hostPath) = 0;
};
