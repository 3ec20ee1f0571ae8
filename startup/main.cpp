// Tolvex: the program starts by loading its start-up window, which hands over to the main window.
#include "platform/qt/ApplicationLook.h"
#include "platform/qt/HeldKeys.h"
#include "platform/qt/HostPlatform.h"
#include "settings/ProgramSettings.h"
#include "startup/frmStartup.h"

#include <QApplication>

int main(int, char** argv)
{
    // The program reads no command line: Qt gets the program's name alone.
    int argc = 1;
    char* args[] = {argv[0], nullptr};
    QApplication app(argc, args);
    ApplyApplicationLook(app);
    IgnoreHeldKeyRepeats(app);

    HostPlatform host;
    ProgramSettings settings;
    frmStartup startup(host.platform(), settings);
    startup.Form_Load();
    return app.exec();
}
