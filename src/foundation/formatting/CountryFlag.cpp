#include "foundation/formatting/CountryFlag.h"

#include "kit/image/Image.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QString>

kit::Image countryFlag(const QString& countryCode) {
    if (countryCode.isEmpty()) return kit::Image();
    // One picture per code: a list of events shows the same few flags many times, and a picture keeps
    // its rasters per drawn size, so a flag is read and parsed once and drawn at each size once.
    static QMutex mutex;
    static QHash<QString, kit::Image> flags;
    const QString code = countryCode.toLower();
    QMutexLocker lock(&mutex);
    if (auto found = flags.constFind(code); found != flags.constEnd()) return *found;
    QFile file(QStringLiteral("/usr/share/iso-flags-svg/country-squared/%1.svg").arg(code));
    const kit::Image flag = file.open(QIODevice::ReadOnly) ? kit::Image::fromData(file.readAll()) : kit::Image();
    flags.insert(code, flag);
    return flag;
}
