#pragma once

#include "platform/Files.h"
#include "platform/linux/DrivePaths.h"

#include <QMap>

#include <functional>
#include <memory>

class CodePage;

// The file services over a drive tree: one host folder per drive letter (c/ for C:), Z: the host
// root unless z/ exists. Keeps a current drive and a current directory per drive, as DOS does.
//
// Error numbers beyond the Files contract: a drive without a folder 68 wherever it is used; an
// empty path 52; a NUL character, a malformed drive or a name too long for the host 64; a copy
// onto the source itself 70 (the file stays as it was); a rename to another drive 5.
// FileExists and ListFiles never raise; DeleteFile and FileExists take a pattern in the last name,
// as Kill and Dir do. Writers follow a symbolic link to the file it names.
class LinuxFiles : public Files {
public:
    // drivesRoot: the host folder that holds the drive folders. codePage: a name QStringDecoder
    // knows ("windows-1252").
    explicit LinuxFiles(QString drivesRoot, QString codePage = QStringLiteral("windows-1252"));
    ~LinuxFiles() override;

    // TOLVEX_DRIVES, or $XDG_DATA_HOME/tolvex/drives (~/.local/share/tolvex/drives).
    static QString DrivesRootFromEnvironment();
    // TOLVEX_CODEPAGE, or windows-1252.
    static QString CodePageFromEnvironment();

    const QString& DrivesRoot() const { return drivesRoot_; }

    // Fault injection for tests: asked before each host write and close with the host path and
    // the bytes written so far to that file; a non-zero errno fails that step as the host would.
    // Copies and replacing writers consult it as well, under the target's host path (a replacing
    // writer's temporary file is never named). A writer keeps the hook it was opened with.
    // With onWrite set, writes go in growing pieces (an eighth of the bytes so far, the last byte
    // alone), so a fault from byte N on strikes before byte N + N/8 + 2 is written.
    struct FaultHook {
        std::function<int(const QString& hostPath, qint64 bytesSoFar)> onWrite;
        std::function<int(const QString& hostPath)> onClose;
        // Asked before a file is deleted (Kill) and before a rename.
        std::function<int(const QString& hostPath)> onDelete;
    };
    void SetFaultHook(FaultHook hook) { faults_ = std::move(hook); }
    const FaultHook& Faults() const { return faults_; }

    std::unique_ptr<LineReader> OpenInput(const QString& path) override;
    std::unique_ptr<LineWriter> OpenOutput(const QString& path) override;
    std::unique_ptr<LineWriter> OpenReplace(const QString& path) override;
    bool FileExists(const QString& path) override;
    QStringList ListFiles(const QString& folder, const QString& pattern, bool includeHidden) override;
    void CopyFile(const QString& source, const QString& target) override;
    void DeleteFile(const QString& path) override;
    void RenameFile(const QString& from, const QString& to) override;
    void MakeDirectory(const QString& path) override;
    void ChangeDirectory(const QString& path) override;
    void ChangeDrive(const QString& drive) override;
    QString CurrentDirectory() override;
    QString GetWindowsDirectory() override;
    QString GetShortPathName(const QString& path) override;
    QString FullPath(const QString& path) override;
    QString HostPath(const QString& path) override;
    QString WindowsPath(const QString& hostPath) override;

    // The host folder of the current directory of the current drive (where started programs run).
    QString CurrentHostDirectory();

private:
    WindowsPathParts Parse(const QString& path) const;
    ResolvedPath Resolve(const QString& path) const;
    // The regular files of a resolved folder that match pattern and have none of the excluded
    // attribute bits, unsorted.
    QStringList MatchingFiles(const QString& hostFolder, const QString& pattern, unsigned excluded) const;
    void DeleteOne(const QString& hostPath);
    void CopyBytes(int sourceFd, int targetFd, const QString& targetHost);

    QString drivesRoot_;
    QString codePage_;
    QChar currentDrive_ = QLatin1Char('C');
    QMap<QChar, QString> currentDirs_;  // drive letter -> folder below its root, "\" separated, "" at root
    FaultHook faults_;
    DriveMap drives_;
    std::shared_ptr<const CodePage> text_;
};
