#include "Controls.h"

#include "Twips.h"
#include "platform/Files.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::setBackColor(const QColor& color)
{
    back_ = color;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A back colour never set is invalid, so the palette's window colour is painted instead.
    painter.fillRect(rect(), back_.isValid() ? back_ : palette().color(QPalette::Window));
    if (!picture_.isNull())
        painter.drawPixmap(0, 0, picture_);
}

Label::Label(QWidget* parent) : QLabel(parent)
{
    // Transparent until setBackColor, which turns this off and auto-fill on so that the Window
    // colour is painted.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

void Label::setForeColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void Label::setBackColor(const QColor& color)
{
    setAttribute(Qt::WA_TranslucentBackground, false);
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
}

LineControl::LineControl(QWidget* parent, int x1, int y1, int x2, int y2)
    : QWidget(parent), color_(Qt::black)
{
    // The widget spans the bounding box of the two ends in pixels, grown by one pixel to the right
    // and below.
    const QRect box = QRect(QPoint(Px(std::min(x1, x2)), Px(std::min(y1, y2))),
                            QPoint(Px(std::max(x1, x2)), Px(std::max(y1, y2))));
    setGeometry(box.adjusted(0, 0, 1, 1));
    // The ends are kept relative to the widget's corner, so a line drawn right to left or bottom
    // to top keeps its direction.
    from_ = QPoint(Px(x1), Px(y1)) - box.topLeft();
    to_ = QPoint(Px(x2), Px(y2)) - box.topLeft();
    // Mouse events pass through the line to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::setLineColor(const QColor& color)
{
    color_ = color;
    update();
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(color_, 1));
    painter.drawLine(from_, to_);
}

namespace {
// A white field behind the control's text, as Windows draws text and list boxes.
void SetWhiteBase(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::white);
    w->setPalette(p);
}
}  // namespace

SSCommand::SSCommand(QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setFont(SansSerif(8.25));
    // Black captions while enabled; a disabled button keeps the style's grey so it looks disabled.
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::black);
    setPalette(p);
}

void SSCommand::keyPressEvent(QKeyEvent* event)
{
    // A push button that is no dialog's default leaves Return and Enter to its window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return and Enter click here instead of reaching the base class, which would leave them
        // to the window.
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    setFrame(true);
    SetWhiteBase(this);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    // Only a left release inside the box emits clicked, so a press dragged out of the box does not
    // count.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    SetWhiteBase(this);
}

QString ListBox::List(int index) const
{
    const QListWidgetItem* it = item(index);
    // An index out of range gives an empty string.
    return it ? it->text() : QString();
}

FileListBox::FileListBox(Files& files, QWidget* parent) : QListWidget(parent), files_(files)
{
    // Hidden from the start; only its names are used.
    hide();
}

void FileListBox::setPattern(const QString& pattern)
{
    pattern_ = pattern;
    Refresh();
}

void FileListBox::setPath(const QString& path)
{
    path_ = path;
    Refresh();
}

void FileListBox::Refresh()
{
    // Reads the folder afresh; names_ answers ListCount and List, and the widget items mirror it.
    names_ = files_.ListFiles(path_, pattern_, true);
    clear();
    addItems(names_);
}

bool CommonDialog::ShowOpen(QWidget* owner)
{
    OpenFileRequest request{Filter, FileName, DefaultExt, InitDir};
    const OpenFileResult result = ui_.ShowOpen(request, owner);
    // On a cancel FileName and FileTitle keep their earlier values.
    if (!result.chosen)
        return false;
    FileName = result.fileName;
    FileTitle = result.fileTitle;
    return true;
}
