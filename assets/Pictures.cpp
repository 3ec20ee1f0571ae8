#include "Pictures.h"

#include <QString>

// Resources in a static library are registered by hand; once is enough. Q_INIT_RESOURCE must
// stand outside any namespace.
static void RegisterResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(tolvex_assets);
        return true;
    }();
    (void)registered;
}

namespace {

QPixmap Resource(const char* path)
{
    RegisterResources();
    return QPixmap(QString::fromLatin1(path));
}

}  // namespace

QPixmap MainPicture()
{
    return Resource(":/pictures/main.png");
}

QPixmap StartupPicture()
{
    return Resource(":/pictures/startup.png");
}

QPixmap HelpPicture()
{
    return Resource(":/pictures/help.png");
}

QIcon ProgramIcon()
{
    return QIcon(Resource(":/icons/tolvex.png"));
}
