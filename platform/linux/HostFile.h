#pragma once

#include "LinuxFiles.h"

#include <QByteArray>
#include <QString>

// Host file steps shared by the writers and the copy. Each raises AppError on failure and asks
// the fault hook first, under the name of the file the caller means (hookPath).
namespace HostFile {

// Opens an existing regular file for reading; never blocks on a pipe. 75 for anything else.
int OpenRegularForRead(const QString& hostPath);
// Raises 75 when hostPath exists and is not a regular file (a folder, device or pipe).
void RequireRegularOrMissing(const QString& hostPath);
// Creates or empties hostPath for writing (a regular file only); a new file gets mode less umask.
int OpenForWrite(const QString& hostPath, unsigned mode = 0666);
// The file a symbolic link at hostPath points to, so that writers replace that file; else hostPath.
QString FollowLink(const QString& hostPath);
// Creates a new, hidden temporary file in the folder of targetHostPath; returns its fd and path.
int CreateTempBeside(const QString& targetHostPath, QString& tempPath);

// Writes every byte; written counts the bytes of this file so far. With an onWrite hook the bytes
// go in pieces of at most an eighth of what is written so far, the last byte alone, so that a
// fault meant for byte N strikes between N and N + N/8 + 1.
void WriteAll(int fd, const char* data, qint64 size, qint64& written, const QString& hookPath,
              const LinuxFiles::FaultHook& hook);
// fsync and close; fd is -1 afterwards, also when it fails.
void SyncAndClose(int& fd, const QString& hookPath, const LinuxFiles::FaultHook& hook);
// Closes quietly (after a failure).
void CloseQuietly(int& fd);
// Makes a rename or new entry in the folder of hostPath durable; best effort.
void SyncFolderOf(const QString& hostPath);

}  // namespace HostFile
