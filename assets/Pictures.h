#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, from its resources. Each call makes sure the resources are registered.

// The main window's background, 640 by 480.
QPixmap MainPicture();
// The start-up window's background, 536 by 259.
QPixmap StartupPicture();
// The help window's background, 541 by 432.
QPixmap HelpPicture();
// The program icon, 32 by 32.
QIcon ProgramIcon();
