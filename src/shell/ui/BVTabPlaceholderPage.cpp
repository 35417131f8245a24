/*
 * Shows a themed, otherwise empty page with the tab's title centred in a bar across its top.
 */
#include "shell/ui/BVTabPlaceholderPage.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "kit/Font.h"
#include "kit/text/Label.h"

namespace {
// The title's inset from the bar's sides.
constexpr double kPlaceholderTitleInset = 16;
} // namespace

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
    // The title takes only the lowest barHeight of the bar and so stays clear of whatever the
    // total height adds above it. With a barHeight of 44 and a total of 91, it runs from 47 to 91.
    m_title->setFrame({kPlaceholderTitleInset, top - barHeight, bounds().width() - 2 * kPlaceholderTitleInset, barHeight});
}

#include "moc_BVTabPlaceholderPage.cpp"
