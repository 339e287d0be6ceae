#include "app/appicon.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

QIcon appIcon()
{
    // Every size the resource holds (scripts/render-icons.sh makes them), read by Qt's own PNG
    // reader: asking the image plugins would load them all at start-up.
    const QDir folder(QStringLiteral(":/icons/png"));
    QIcon icon;
    for (const QString &name : folder.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        QImageReader reader(folder.filePath(name), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
