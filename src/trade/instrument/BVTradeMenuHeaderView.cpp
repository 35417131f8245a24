#include "trade/instrument/BVTradeMenuHeaderView.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/model/SettledSearchText.h"
#include "foundation/GlobalPicker.h"
#include "trade/palette/TradePalette.h"
#include "kit/control/TextField.h"
#include "kit/image/ImageView.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

BVTradeMenuHeaderView::BVTradeMenuHeaderView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundSearch());
    setCornerRadius(10);
    setClipsToBounds(true);
    m_iconImageView = new kit::ImageView;
    kit::themeImage(m_iconImageView, {QStringLiteral("country_search_lt"), QStringLiteral("country_search")});
    m_textField = new kit::TextField;
    m_textField->setFont(appFont(scaledToWidth(12), kit::FontWeight::Medium));
    m_textField->setPlaceholder(sys::localized(QStringLiteral("输入品种名称/代码搜索")));
    m_textField->setPlaceholderFont(appFont(scaledToWidth(12)));
    m_textField->setClearButtonMode(kit::ViewMode::WhileEditing);
    kit::themeKeyboardAppearance(m_textField);
    kit::Theme::bind(m_textField, QStringLiteral("searchColours"), [field = m_textField](int index) {
        field->setTextColor(GlobalPicker::themeTextPrimary().at(index));
        field->setPlaceholderColor(GlobalPicker::themeTextPlaceholder().at(index));
    });
    addSubview(m_iconImageView);
    addSubview(m_textField);
    settledSearchText(m_textField->textValues()).bind(searchText).disposed(objectDisposeBag(this));
}

BVTradeMenuHeaderView::~BVTradeMenuHeaderView() = default;

// The icon 10 from the leading edge, the field 10 after it and 10 before the trailing edge.
void BVTradeMenuHeaderView::layoutSubviews() {
    const QRectF b = bounds();
    const kit::LeadingPlacer place{b.width(), isInterfaceRightToLeft()};
    const double icon = scaledToWidth(12);
    place(m_iconImageView, scaledToWidth(10), (b.height() - icon) / 2, icon, icon);
    const double leading = scaledToWidth(10) + icon + scaledToWidth(10);
    place(m_textField, leading, 0, std::max(0.0, b.width() - leading - scaledToWidth(10)), b.height());
}

#include "moc_BVTradeMenuHeaderView.cpp"
