#include "shell/ui/BVTabPlaceholderPage.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/Font.h"
#include "kit/text/Label.h"

BVTabPlaceholderPage::BVTabPlaceholderPage(const QString& title, QWidget* parent)
    : kit::View(parent), m_bar(new kit::View), m_title(new kit::Label(title)) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    kit::themeBackgroundColor(m_bar, GlobalPicker::themeBackgroundElevated());
    m_title->setFont(kit::systemFont(17, kit::FontWeight::Semibold));
    m_title->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_title, GlobalPicker::themeTextPrimary());
    addSubview(m_bar);
    m_bar->addSubview(m_title);
}

void BVTabPlaceholderPage::layoutSubviews() {
    const double barHeight = navigationBarHeight();
    const double top = navigationBarTotalHeight();
    m_bar->setFrame({0, 0, bounds().width(), top});
    m_title->setFrame({16, top - barHeight, bounds().width() - 32, barHeight});
}

#include "moc_BVTabPlaceholderPage.cpp"
