#include "kit/controller/Screenshot.h"

#include "kit/View.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "sys/Localization.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace kit {

QImage renderView(View* view, double scale) {
    view->layoutIfNeeded();
    const QSizeF size = view->frame().size();
    QImage image((size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    view->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

QImage renderScreen(const std::function<View*()>& makeScreen, const ScreenshotOptions& options) {
    const int oldTheme = Theme::index();
    const QString oldLanguage = sys::Localization::language();
    if (options.theme >= 0 && options.theme != oldTheme) Theme::setIndex(options.theme);
    QImage image;
    {
        Window window(options.profile, options.orientation);
        if (!options.language.isEmpty()) window.setLanguage(options.language);
        window.setContentView(makeScreen());
        window.layoutIfNeeded();
        image = renderView(&window, options.scale);
    }
    if (!options.language.isEmpty()) sys::Localization::setLanguage(oldLanguage);
    if (Theme::index() != oldTheme) Theme::setIndex(oldTheme);
    return image;
}

bool saveScreenshot(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    return image.save(path, "PNG");
}

} // namespace kit
