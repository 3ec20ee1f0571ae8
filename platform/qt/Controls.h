#pragma once

#include "platform/UserInterface.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

class Files;

// Stand-ins for the Visual Basic controls. Places and sizes are set in twips (Twips.h).

// Gives a control its name as its Qt object name, by which a test or a person finds it.
template <class Control>
Control* Named(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A picture box: draws its picture at its own size from the top-left corner, cut off at the edges.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    void setBackColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QColor back_;
};

// A label; transparent over its container unless given a back colour.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    void setForeColor(const QColor& color);
    void setBackColor(const QColor& color);  // makes the label opaque
};

// A line control from (x1, y1) to (x2, y2), in twips of its container.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(QWidget* parent, int x1, int y1, int x2, int y2);
    void setLineColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_, to_;
    QColor color_;
};

// The 3D command button (Threed.SSCommand): caption, enabled state, Click; "MS Sans Serif"
// 8.25 pt in the button-text colour. Space, Return and the keypad's Enter click it when it has
// the focus (a held key clicks once: HeldKeys.h).
class SSCommand : public QPushButton {
    Q_OBJECT
public:
    explicit SSCommand(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A single-line text box on white. A locked box cannot be edited but takes the focus and clicks.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    void setLocked(bool locked) { setReadOnly(locked); }
    bool locked() const { return isReadOnly(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A list box.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
    void AddItem(const QString& text) { addItem(text); }
    int ListCount() const { return count(); }
    QString List(int index) const;
};

// A file list box, never shown: the names in Path that match Pattern, hidden files too (system
// files are never listed).
class FileListBox : public QListWidget {
    Q_OBJECT
public:
    FileListBox(Files& files, QWidget* parent = nullptr);
    // Each setter and Refresh read the folder again; the list does not follow later changes.
    void setPattern(const QString& pattern);
    void setPath(const QString& path);
    void Refresh();
    QString Pattern() const { return pattern_; }
    QString Path() const { return path_; }
    int ListCount() const { return names_.size(); }
    QString List(int index) const { return names_.value(index); }

private:
    Files& files_;
    QString pattern_ = QStringLiteral("*.*");
    QString path_;
    QStringList names_;
};

// The common dialog control (MSComDlg.CommonDialog) as its file-open dialog.
class CommonDialog {
public:
    explicit CommonDialog(UserInterface& ui) : ui_(ui) {}

    QString Filter, FileName, DefaultExt, InitDir, FileTitle;

    // Shows the dialog over owner. On a choice FileName and FileTitle hold the chosen file; on a
    // cancel they keep their values (no error is raised). Returns whether a file was chosen.
    bool ShowOpen(QWidget* owner);

private:
    UserInterface& ui_;
};
