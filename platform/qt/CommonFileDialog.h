#pragma once

#include <QFileDialog>

// The non-native Qt file dialog as the Windows open dialog behaves: a typed "*" or "?" pattern
// is no choice but lists the folder's names that match it, until another file type is picked.
class CommonFileDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit CommonFileDialog(QWidget* owner);

    // Lists only the names that match pattern ("*.txt" or "*.txt;*.doc"), case ignored.
    void ShowOnlyMatching(const QString& pattern);

public slots:
    void accept() override;
};
