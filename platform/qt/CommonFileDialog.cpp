/*
 * Sets up a non-native, application-modal open dialog whose accept turns a typed wildcard into a
 * listing filter rather than a choice.
 */
#include "CommonFileDialog.h"

#include "FileFilter.h"

#include <QFileSystemModel>
#include <QLineEdit>

CommonFileDialog::CommonFileDialog(QWidget* owner) : QFileDialog(owner)
{
    setObjectName(QStringLiteral("CommonDialog"));
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::HideNameFilterDetails);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::AnyFile);
    setWindowModality(Qt::ApplicationModal);
    // Name filters then match regardless of case.
    setFilter(filter() & ~QDir::CaseSensitive);
}

void CommonFileDialog::ShowOnlyMatching(const QString& pattern)
{
    // The filter goes on the dialog's own file system model; without one nothing changes.
    if (auto* model = findChild<QFileSystemModel*>())
        model->setNameFilters(FilterPatterns(pattern));
}

void CommonFileDialog::accept()
{
    const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // "fileNameEdit" is the dialog's name field.
    if (edit && IsNamePattern(edit->text())) {
        ShowOnlyMatching(edit->text());
        return;
    }
    QFileDialog::accept();
}
