/*
 * Builds a disposable drive tree in a QTemporaryDir, with helpers that take paths relative to its
 * root. The constructor makes c/WINDOWS before the files member is built on the root; this relies
 * on dir_ being declared before files. write makes any missing parent folders, and read gives
 * empty bytes when the file cannot be opened.
 */
#include "TempDriveTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/xattr.h>
#include <unistd.h>

namespace {
QString MakeTempRoot(QTemporaryDir& dir)
{
    QDir(dir.path()).mkpath(QStringLiteral("c/WINDOWS"));
    return dir.path();
}
}  // namespace

// MakeTempRoot runs in the member initializer after dir_ exists, so files is built on a root that
// already holds c/WINDOWS.
TempDriveTree::TempDriveTree() : files(MakeTempRoot(dir_)) {}

QString TempDriveTree::host(const QString& relative) const
{
    return dir_.path() + QLatin1Char('/') + relative;
}

void TempDriveTree::mkdir(const QString& relative) const
{
    QDir(dir_.path()).mkpath(relative);
}

void TempDriveTree::write(const QString& relative, const QByteArray& bytes) const
{
    const QString path = host(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

QByteArray TempDriveTree::read(const QString& relative) const
{
    QFile f(host(relative));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool TempDriveTree::exists(const QString& relative) const
{
    return QFileInfo::exists(host(relative));
}

QStringList TempDriveTree::list(const QString& relative) const
{
    // Hidden and system entries are listed too, and sorting makes the order independent of the
    // file system.
    QStringList names = QDir(host(relative)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

bool TempDriveTree::setDosAttributes(const QString& relative, const QByteArray& value) const
{
    return ::setxattr(QFile::encodeName(host(relative)).constData(), "user.DOSATTRIB", value.constData(),
                      size_t(value.size()), 0) == 0;
}

bool TempDriveTree::handTo(uid_t uid) const
{
    const auto give = [uid](const QString& path) {
        // lchown changes a symbolic link itself rather than its target, and a gid of -1 leaves the
        // group as it is.
        return ::lchown(QFile::encodeName(path).constData(), uid, static_cast<gid_t>(-1)) == 0;
    };
    if (!give(dir_.path()))
        return false;
    QDirIterator it(dir_.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // Stops at the first entry that cannot be handed over, so the entries after it keep their
    // owner.
    while (it.hasNext())
        if (!give(it.next()))
            return false;
    return true;
}
