#include "shell/ui/BVPrivacyCoverView.h"

#include "foundation/GlobalPicker.h"
#include "kit/Font.h"
#include "kit/text/Label.h"
#include "kit/image/ImageView.h"
#include "kit/controller/Window.h"
#include "shell/ui/ShellTheme.h"
#include "sys/Device.h"
#include "sys/Localization.h"

BVPrivacyCoverView::BVPrivacyCoverView(QWidget* parent)
    : kit::View(parent), m_logo(new kit::ImageView), m_shield(new kit::ImageView), m_line(new kit::Label) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundBase());
    m_logo->setContentMode(kit::ContentMode::ScaleAspectFit);
    kit::Theme::bind(m_logo, QStringLiteral("logo"), [this](int index) {
        m_logo->setImage(kit::Image::named(index == 0 ? QStringLiteral("logos_safety_lt") : QStringLiteral("logos_safety")));
    });
    m_shield->setImage(kit::Image::named(QStringLiteral("checkmark_shield")).withTintColor(GlobalPicker::themeBlueColor()));
    m_line->setText(sys::localized(QStringLiteral("Brisvale全方位保障您的信息安全")));
    m_line->setNumberOfLines(0);
    m_line->setTextAlignment(kit::TextAlignment::Center);
    m_line->setFont(kit::systemFont(12));
    kit::themeTextColor(m_line, GlobalPicker::themeTextPrimary());
    for (kit::View* v : std::initializer_list<kit::View*>{m_logo, m_shield, m_line}) addSubview(v);
}

void BVPrivacyCoverView::layoutSubviews() {
    const double w = bounds().width(), h = bounds().height();
    const auto s = [w](double length) { return ShellTheme::scaled(length, std::min(w, 375.0)); };
    if (w <= h) {
        const double logoWidth = w - s(100);
        m_logo->setFrame({(w - logoWidth) / 2, s(180), logoWidth, logoWidth * 366 / 572});
    } else {
        const double logoHeight = h - s(200);
        const double logoWidth = logoHeight * 572 / 366;
        m_logo->setFrame({(w - logoWidth) / 2, h / 2 - s(20) - logoHeight / 2, logoWidth, logoHeight});
    }
    const kit::Window* window = kit::Window::keyWindow();
    const double bottomInset = window ? window->safeAreaInsets().bottom : 0;
    const double rowMax = w - 60;
    const QSizeF text = m_line->sizeThatFits({rowMax - 16, 200});
    const double rowWidth = 12 + 4 + text.width();
    const double bottom = h - bottomInset - (sys::Device::isPad() ? 36 : 16);
    const double left = (w - rowWidth) / 2;
    m_shield->setFrame({left, bottom - text.height() / 2 - 6, 12, 12});
    m_line->setFrame({left + 16, bottom - text.height(), text.width(), text.height()});
}

#include "moc_BVPrivacyCoverView.cpp"
