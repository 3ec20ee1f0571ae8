/*
 * Builds the sans serif font that stands in for MS Sans Serif, and centres a top-level window on
 * its screen by its outer frame.
 */
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QFont SansSerif(double points, bool bold, bool italic)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void CenterOnScreen(QWidget* window)
{
    // A window not yet on a screen uses the primary one; with no screen at all, the window is not
    // moved.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = window->frameGeometry().size();
    // Halves in double, then truncates: a 1920-wide area and a 301-wide frame give 809.5, so the
    // window moves to 809.
    const double left = area.x() + (area.width() - outer.width()) / 2.0;
    const double top = area.y() + (area.height() - outer.height()) / 2.0;
    window->move(static_cast<int>(left), static_cast<int>(top));
}
