#pragma once

#include <QChar>
#include <QMap>
#include <QString>
#include <QStringList>

// A Windows path taken apart: the drive letter (capital) and the folders and name below its root,
// with ".", ".." and doubled "\" already applied.
struct WindowsPathParts {
    QChar drive;
    QStringList parts;
};

// Takes path apart against the current drive and the current folders ("\" separated, "" at the
// root, per drive). "/" counts as "\". Raises 52 for an empty path, 64 for a NUL character, a
// malformed drive or a name longer than the host allows.
WindowsPathParts ParseWindowsPath(const QString& path, QChar currentDrive, const QMap<QChar, QString>& currentDirs);

// "C:\" or "C:\TOLVEX\x".
QString JoinWindowsPath(const WindowsPathParts& path);

// A path matched against the host.
struct ResolvedPath {
    WindowsPathParts windows;  // names as found on disk; missing ones as written
    QString host;              // the host path
    int existing = 0;          // how many leading names exist on disk
    bool Exists() const { return existing == windows.parts.size(); }
};

// The drive tree on the host: <root>/c for C:, Z: the host root unless <root>/z exists.
class DriveMap {
public:
    explicit DriveMap(QString root);

    const QString& Root() const { return root_; }
    bool DriveExists(QChar drive) const;
    // The host folder of a drive; raises 68 when there is no such drive.
    QString DriveFolder(QChar drive) const;
    // Matches every name to an existing entry without regard to case (an exact match first).
    ResolvedPath Resolve(const WindowsPathParts& path) const;
    // The Windows path of an absolute host path: inside a drive's folder that drive, else Z:
    // ("" when Z: has a folder of its own and the path lies outside every drive).
    QString WindowsPathOf(const QString& hostPath) const;

private:
    QString root_;
    QString canonicalRoot_;
};

// The entry of folder whose name matches name without regard to case; "" when there is none.
QString FindEntryIgnoringCase(const QString& hostFolder, const QString& name);
