// tolvex-install: lays out a fresh Tolvex installation in a drive tree.
#include "install/InstallLayout.h"
#include "platform/AppError.h"
#include "platform/linux/LinuxFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tolvex-install"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lays out a fresh Tolvex installation in a drive tree."));
    parser.addHelpOption();
    const QCommandLineOption drives(QStringLiteral("drives"),
                                    QStringLiteral("Host folder of the drive tree (default TOLVEX_DRIVES or ~/.local/share/tolvex/drives)."),
                                    QStringLiteral("folder"));
    const QCommandLineOption folder(QStringLiteral("folder"), QStringLiteral("Installation folder (default C:\\TOLVEX\\)."),
                                    QStringLiteral("path"), QStringLiteral("C:\\TOLVEX\\"));
    const QCommandLineOption engine(QStringLiteral("engine"), QStringLiteral("Host path of Quorix.exe to install."),
                                    QStringLiteral("file"), QStringLiteral(TOLVEX_ENGINE_FILE));
    const QCommandLineOption assets(QStringLiteral("assets"), QStringLiteral("Host folder of the installed assets."),
                                    QStringLiteral("folder"), QStringLiteral(TOLVEX_ASSETS_DIR));
    parser.addOptions({drives, folder, engine, assets});
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    // An explicit --drives folder is made absolute; otherwise the root is taken from the
    // environment by LinuxFiles.
    const QString root = parser.isSet(drives) ? QDir(parser.value(drives)).absolutePath() : LinuxFiles::DrivesRootFromEnvironment();
    const QString installFolder = parser.value(folder);
    // The drive of the installation folder, and C: for the Windows directory.
    const QChar installDrive = installFolder.isEmpty() ? QLatin1Char('c') : installFolder.at(0).toLower();
    // Each drive folder is a lowercase letter under the root. Drive c is always made, and when the
    // installation is on c the second mkpath just finds it. A first character that is not a
    // letter, as in "\TOLVEX", is skipped here and left to the layout's full-path check.
    for (const QChar letter : {QChar(QLatin1Char('c')), installDrive}) {
        if (letter.isLetter() && !QDir().mkpath(root + QLatin1Char('/') + letter)) {
            err << "tolvex-install: cannot make the drive folder " << root << '/' << letter << Qt::endl;
            return 1;
        }
    }

    // Files are read and written in the code page named by the environment.
    LinuxFiles files(root, LinuxFiles::CodePageFromEnvironment());
    try {
        // The options follow the struct's field order: installation folder, engine file, assets
        // folder.
        const QStringList installed = LayOutInstallation(files, {installFolder, parser.value(engine), parser.value(assets)});
        out << "tolvex-install: installed in " << root << Qt::endl;
        for (const QString& file : installed)
            out << "  " << file << Qt::endl;
    } catch (const AppError& error) {
        err << "tolvex-install: error " << error.number() << ": " << error.text() << " (" << error.detail() << ")" << Qt::endl;
        return 1;
    }
    return 0;
}
