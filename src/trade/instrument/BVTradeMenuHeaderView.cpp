#include "trade/instrument/BVTradeMenuHeaderView.h"

#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/ScreenMetrics.h"
#include "base/SettledSearchText.h"
#include "foundation/GlobalPicker.h"
#include "kit/control/TextField.h"
#include "kit/image/ImageView.h"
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
    kit::Theme::bind(m_textField, QStringLiteral("searchColours"), [field = m_textField](int index) {
        field->setTextColor(GlobalPicker::themeTextPrimary().at(index));
        field->setPlaceholderColor(GlobalPicker::themeTextPlaceholder().at(index));
        field->setKeyboardAppearance(index == 0 ? kit::KeyboardAppearance::Dark : kit::KeyboardAppearance::Light);
    });
    addSubview(m_iconImageView);
    addSubview(m_textField);
    settledSearchText(m_textField->textValues()).bind(searchText).disposed(objectDisposeBag(this));
}

BVTradeMenuHeaderView::~BVTradeMenuHeaderView() = default;

void BVTradeMenuHeaderView::layoutSubviews() {
    const QRectF b = bounds();
    const double icon = scaledToWidth(12);
    m_iconImageView->setFrame(QRectF(scaledToWidth(10), (b.height() - icon) / 2, icon, icon));
    const double left = scaledToWidth(10) + icon + scaledToWidth(10);
    m_textField->setFrame(QRectF(left, 0, std::max(0.0, b.width() - left - scaledToWidth(12)), b.height()));
}

#include "moc_BVTradeMenuHeaderView.cpp"
