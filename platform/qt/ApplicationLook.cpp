/*
 * Sets Fusion's style and palette when Qt can make that style, then the 8.25 pt sans-serif font.
 */
#include "ApplicationLook.h"

#include "Twips.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

void ApplyApplicationLook(QApplication& app)
{
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        app.setStyle(fusion);
        app.setPalette(fusion->standardPalette());
    }
    app.setFont(SansSerif(8.25));
}
