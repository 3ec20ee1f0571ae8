#pragma once

#include <QFont>
#include <QRect>

class QWidget;

// Places and sizes come in twips, 15 to a pixel.
constexpr int TwipsPerPixel = 15;
constexpr int Px(int twips) { return twips / TwipsPerPixel; }
inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

// "MS Sans Serif" at a point size, taken by a sans serif of close widths (Liberation Sans).
QFont SansSerif(double points, bool bold = false, bool italic = false);

// Moves a top-level window so that its outer frame is centred on the screen that shows it.
void CenterOnScreen(QWidget* window);
