/*
 * Lays out a fresh installation through the Files interface. Installer checks that the target
 * folder is a full path with a drive, makes its folders, and copies the engine, the documents, the
 * matrices and the samples. It then writes the first settings file into the Windows directory and,
 * last, an uninstall log. Each target's Windows path is appended to installed_ as soon as it is
 * made, so the log and the returned list keep the copy order. The first failure raises AppError
 * and stops the layout where it is, without undoing earlier copies.
 */
#include "install/InstallLayout.h"

#include "platform/AppError.h"
#include "platform/Files.h"
#include "settings/SettingsFile.h"

#include <QDir>

namespace {
const QString kUninstallLog = QStringLiteral("St4unst.log");

// Adds a trailing backslash only when none is there, so "C:\TOLVEX" and "C:\TOLVEX\" both become
// "C:\TOLVEX\".
QString WithBackslash(QString path)
{
    if (!path.endsWith(QLatin1Char('\\')))
        path.append(QLatin1Char('\\'));
    return path;
}

// Makes every missing folder of a full path ("C:\A\B\").
void MakeFolders(Files& files, const QString& folder)
{
    // For "C:\A\B\" the parts are C:, A and B; the loop makes "C:\A" and then "C:\A\B", never the
    // drive itself. A folder that already exists raises 75, which is ignored; any other error,
    // such as 76, passes on.
    const QStringList parts = folder.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QString path = parts.value(0);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        path += QLatin1Char('\\') + parts[i];
        try {
            files.MakeDirectory(path);
        } catch (const AppError& error) {
            if (error.number() != Err::PathFileAccess)
                throw;
        }
    }
}

class Installer {
public:
    Installer(Files& files, const InstallOptions& options)
        : files_(files), options_(options), folder_(WithBackslash(options.folder))
    {
    }

    QStringList Run()
    {
        // Accepts "C:\..." but rejects "TOLVEX\" or "\TOLVEX\", and this check runs before
        // anything on disk changes.
        if (folder_.size() < 3 || folder_[1] != QLatin1Char(':') || folder_[2] != QLatin1Char('\\'))
            RaiseError(Err::BadFileName, folder_ + QStringLiteral(": not a full path"));
        // The Windows directory is made before the installation folders, so it exists for the
        // settings file even when the installation is on another drive.
        const QString windows = WindowsDirectory();
        MakeFolders(files_, folder_);
        MakeFolders(files_, folder_ + QStringLiteral("SAMPLES\\"));

        Install(options_.engineFile, folder_ + QStringLiteral("Quorix.exe"));
        const QDir assets(options_.assetsDir);
        for (const char* name : {"inp.par", "Tolvex.doc", "Tolvex.txt"})
            Install(assets.filePath(QString::fromLatin1(name)), folder_ + QString::fromLatin1(name));
        InstallAll(assets.filePath(QStringLiteral("library")), {QStringLiteral("*.mat"), QStringLiteral("*.sel")}, folder_);
        InstallAll(assets.filePath(QStringLiteral("samples")), {QStringLiteral("*.seq")}, folder_ + QStringLiteral("SAMPLES\\"));

        // The settings file is written after all copies and holds a single line: the install path
        // key, a space, and the folder with its trailing backslash.
        WriteFirstSettings(windows + SettingsFile::FileName);
        installed_.append(windows + SettingsFile::FileName);
        WriteUninstallLog();
        return installed_;
    }

private:
    QString WindowsDirectory()
    {
        const QString windows = QStringLiteral("C:\\WINDOWS");
        MakeFolders(files_, windows + QLatin1Char('\\'));
        return windows + QLatin1Char('\\');
    }

    void Install(const QString& hostSource, const QString& target)
    {
        files_.CopyFile(files_.WindowsPath(hostSource), target);
        installed_.append(target);
    }

    void InstallAll(const QString& hostFolder, const QStringList& patterns, const QString& targetFolder)
    {
        const QStringList names = QDir(hostFolder).entryList(patterns, QDir::Files, QDir::Name);
        // An asset folder with no matching files raises an error rather than producing an
        // installation with no matrices or samples.
        if (names.isEmpty())
            RaiseError(Err::FileNotFound, hostFolder + QStringLiteral(": nothing to install"));
        for (const QString& name : names)
            Install(QDir(hostFolder).filePath(name), targetFolder + name);
    }

    void WriteFirstSettings(const QString& path)
    {
        const auto writer = files_.OpenReplace(path);
        writer->WriteLine(SettingsFile::InstallPathKey + QLatin1Char(' ') + folder_);
        writer->Close();
    }

    void WriteUninstallLog()
    {
        const auto writer = files_.OpenReplace(folder_ + kUninstallLog);
        writer->WriteLine(QStringLiteral("; Tolvex 2.2 uninstall log"));
        writer->WriteLine(QStringLiteral("[Folders]"));
        // Folders are listed inner first: SAMPLES before the installation folder, which is written
        // without its trailing backslash.
        writer->WriteLine(folder_ + QStringLiteral("SAMPLES"));
        writer->WriteLine(folder_.chopped(1));
        writer->WriteLine(QStringLiteral("[Files]"));
        for (const QString& file : installed_)
            writer->WriteLine(file);
        // The log names itself as its last file, but it is appended to installed_ only after being
        // written, so its own [Files] list names it exactly once.
        writer->WriteLine(folder_ + kUninstallLog);
        writer->Close();
        installed_.append(folder_ + kUninstallLog);
    }

    Files& files_;
    const InstallOptions& options_;
    QString folder_;
    QStringList installed_;
};
}  // namespace

QStringList LayOutInstallation(Files& files, const InstallOptions& options)
{
    return Installer(files, options).Run();
}
