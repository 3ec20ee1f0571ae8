#include "QtUserInterface.h"

#include "CommonFileDialog.h"
#include "FileFilter.h"
#include "MessageBoxFlags.h"
#include "platform/AppError.h"
#include "platform/Files.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

namespace {
QMessageBox::Icon QtIcon(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Stop: return QMessageBox::Critical;
    case BoxIcon::Question: return QMessageBox::Question;
    case BoxIcon::Exclamation: return QMessageBox::Warning;
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The window a box is modal over: the active one, or none.
QWidget* BoxOwner()
{
    QWidget* window = QApplication::activeModalWidget();
    return window ? window : QApplication::activeWindow();
}

// A modal box or dialog shows the arrow, also while the program shows the hourglass.
class ArrowWhileModal {
public:
    ArrowWhileModal() : pushed_(QGuiApplication::overrideCursor() != nullptr)
    {
        if (pushed_)
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowWhileModal()
    {
        if (pushed_)
            QGuiApplication::restoreOverrideCursor();
    }
    ArrowWhileModal(const ArrowWhileModal&) = delete;
    ArrowWhileModal& operator=(const ArrowWhileModal&) = delete;

private:
    bool pushed_;
};

// The host folder a dialog opens in: initDir, else the current directory.
QString StartFolder(Files& files, const QString& initDir)
{
    for (const QString& candidate : {initDir, files.CurrentDirectory()}) {
        if (candidate.isEmpty())
            continue;
        try {
            const QString host = files.HostPath(candidate);
            if (QFileInfo(host).isDir())
                return host;
        } catch (const AppError&) {
        }
    }
    return QDir::currentPath();
}

// The chosen host file, with the default extension when a typed name has none and no file of
// exactly that name exists.
QString ChosenHostFile(const QString& selected, const QString& defaultExt)
{
    if (QFileInfo(selected).isFile())
        return selected;
    return WithDefaultExt(selected, defaultExt);
}

// The folder of a Windows path: "C:\DATA" for "C:\DATA\x.seq", "C:\" for "C:\x.seq".
QString WindowsFolder(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('\\'));
    return path.left(slash > 2 ? slash : slash + 1);
}
}  // namespace

QtUserInterface::QtUserInterface(Files& files) : files_(files) {}

int QtUserInterface::MsgBox(const QString& prompt, int flags, const QString& title)
{
    // On the heap: the owner may go while the box is open, and takes the box with it.
    QPointer<QMessageBox> box = new QMessageBox(BoxOwner());
    const auto release = qScopeGuard([&] { delete box; });
    box->setObjectName(QStringLiteral("MsgBox"));
    // "[*]" is Qt's placeholder for the modified mark; doubled it shows as written.
    box->setWindowTitle(BoxTitle(title).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
    box->setTextFormat(Qt::PlainText);
    box->setText(BoxText(prompt));
    box->setIcon(QtIcon(IconForFlags(flags)));
    box->setWindowModality(Qt::ApplicationModal);

    // One role for all, so that the button box keeps the Windows order on every desktop.
    QList<QPair<QPushButton*, int>> buttons;
    for (int answer : ButtonAnswers(flags)) {
        QPushButton* button = box->addButton(ButtonCaption(answer), QMessageBox::ActionRole);
        button->setObjectName(ButtonObjectName(answer));
        buttons.append({button, answer});
        if (answer == DefaultAnswer(flags))
            box->setDefaultButton(button);
        if (answer == EscapeAnswer(flags))
            box->setEscapeButton(button);
    }
    if (auto* row = box->findChild<QDialogButtonBox*>())
        row->setCenterButtons(true);

    ArrowWhileModal arrow;
    box->exec();
    const QAbstractButton* clicked = box ? box->clickedButton() : nullptr;
    for (const auto& [button, answer] : buttons)
        if (clicked == button)
            return answer;
    return EscapeAnswer(flags) ? EscapeAnswer(flags) : DefaultAnswer(flags);
}

void QtUserInterface::SetMousePointer(int pointer)
{
    if (pointer == Pointer::Hourglass) {
        const QCursor* current = QGuiApplication::overrideCursor();
        if (!current || current->shape() != Qt::WaitCursor)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (pointer == Pointer::Default) {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
}

OpenFileResult QtUserInterface::ShowOpen(const OpenFileRequest& request, QWidget* owner)
{
    QPointer<CommonFileDialog> dialog = new CommonFileDialog(owner);
    const auto release = qScopeGuard([&] { delete dialog; });
    dialog->setDirectory(StartFolder(files_, request.initDir));
    const QStringList filters = QtNameFilters(ParseFilter(request.filter));
    dialog->setNameFilters(filters);
    dialog->selectNameFilter(filters.first());
    if (IsNamePattern(request.fileName))
        dialog->ShowOnlyMatching(request.fileName);
    else if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);

    OpenFileResult result;
    ArrowWhileModal arrow;
    const int outcome = dialog->exec();
    if (!dialog || outcome != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return result;

    const QString host = ChosenHostFile(dialog->selectedFiles().first(), request.defaultExt);
    result.fileName = files_.WindowsPath(host);
    result.fileTitle = result.fileName.mid(result.fileName.lastIndexOf(QLatin1Char('\\')) + 1);
    result.chosen = true;

    const QString folder = WindowsFolder(result.fileName);
    files_.ChangeDrive(folder);
    files_.ChangeDirectory(folder);
    return result;
}
