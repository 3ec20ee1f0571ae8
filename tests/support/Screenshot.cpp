/*
 * Grabs a widget as a PNG into a screenshots folder, making the folder when it is missing, and
 * gives the file's path, or an empty string when the widget is null or the folder or file cannot
 * be made.
 */
#include "Screenshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

QString SaveScreenshot(QWidget* w, const QString& name)
{
    QString base = qEnvironmentVariable("TOLVEX_BUILD_DIR");
    if (base.isEmpty())
        base = QDir::currentPath();
    const QString folder = base + QStringLiteral("/screenshots");
    if (!w || !QDir().mkpath(folder))
        return {};
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    return w->grab().save(path, "PNG") ? path : QString();
}
