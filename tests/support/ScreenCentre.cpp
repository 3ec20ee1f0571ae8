/*
 * Checks with gtest that a shown Qt window sits at its screen's centre, within a slack on each
 * axis of half the frame's added thickness plus one pixel.
 */
#include "ScreenCentre.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

void ExpectCentredOnScreen(const QWidget* window, QPoint designPlace)
{
    ASSERT_NE(window->screen(), nullptr);
    const QPoint screenCentre = window->screen()->geometry().center();
    const QRect outer = window->frameGeometry();
    // The frame that the window system adds on showing may shift the window by half its thickness.
    const QSize frame = outer.size() - window->size();
    // A frame 8 pixels wider than the window gives slackX = 5.
    const int slackX = frame.width() / 2 + 1;
    const int slackY = frame.height() / 2 + 1;

    const QPoint designCentre = QRect(designPlace, outer.size()).center();
    // This guards the test itself: a design place already at the centre would pass with no
    // centring done.
    EXPECT_TRUE(std::abs(designCentre.x() - screenCentre.x()) > slackX
                || std::abs(designCentre.y() - screenCentre.y()) > slackY)
        << "the design place is centred already";

    EXPECT_LE(std::abs(outer.center().x() - screenCentre.x()), slackX);
    EXPECT_LE(std::abs(outer.center().y() - screenCentre.y()), slackY);
}
