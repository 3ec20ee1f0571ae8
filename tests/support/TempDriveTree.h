#pragma once

#include "platform/linux/LinuxFiles.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <sys/types.h>

// A drive tree in a temporary folder: c/ for C: with c/WINDOWS, and the real file layer on it.
// Relative names below are host paths inside the tree ("c/TOLVEX/x.seq").
class TempDriveTree {
    QTemporaryDir dir_;  // first: the file layer below is made on it

public:
    TempDriveTree();

    QString root() const { return dir_.path(); }
    QString host(const QString& relative) const;
    void mkdir(const QString& relative) const;
    void write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;
    bool exists(const QString& relative) const;
    // The names in a folder of the tree, sorted.
    QStringList list(const QString& relative) const;
    // Sets the file's user.DOSATTRIB ("0x2" hidden, "0x4" system); false when the file system
    // refuses user attributes.
    bool setDosAttributes(const QString& relative, const QByteArray& value) const;
    // Makes uid the owner of the tree and everything in it (for root, before a test drops to uid);
    // false when the system refuses that user.
    bool handTo(uid_t uid) const;

    LinuxFiles files;
};
