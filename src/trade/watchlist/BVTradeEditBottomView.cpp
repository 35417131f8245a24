#include "trade/watchlist/BVTradeEditBottomView.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Observable.h"
#include "sys/Localization.h"

#include <QFontMetricsF>
#include <cmath>

BVTradeEditBottomView::BVTradeEditBottomView(QWidget* parent)
    : kit::View(parent), m_allButton(new kit::Button), m_deleteButton(new kit::Button) {
    const auto s = [](double v) { return scaledToWidth(v); };
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    m_allButton->setImage(kit::Image::named(QStringLiteral("trade_uncheck")));
    m_allButton->setImage(kit::Image::named(QStringLiteral("trade_check")), kit::StateSelected);
    m_allButton->setTitle(sys::localized(QStringLiteral("全选")));
    m_allButton->titleLabel()->setFont(appFont(s(13), kit::FontWeight::Medium));
    kit::themeTitleColor(m_allButton, GlobalPicker::themeTextPrimary());
    kit::themeTitleColor(m_allButton, GlobalPicker::themeTextPrimary(), kit::StateSelected);
    layoutImage(m_allButton, ButtonImagePosition::left, s(6));
    setHitAreaInsets(m_allButton, {0, s(16), 0, s(32)});
    addSubview(m_allButton);

    m_deleteButton->setCornerRadius(6);
    m_deleteButton->setClipsToBounds(true);
    m_deleteButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    m_deleteButton->setTitle(sys::localized(QStringLiteral("删除")));
    m_deleteButton->titleLabel()->setFont(appFont(s(14), kit::FontWeight::Medium));
    m_deleteButton->setTitleColor(GlobalPicker::textOnAccent());
    m_deleteButton->setAlpha(0.5);
    addSubview(m_deleteButton);

    rx::DisposeBag& bag = objectDisposeBag(this);
    m_allButton->tap().subscribe([this](const rx::Unit&) { allButtonClick(); }).disposed(bag);
    m_deleteButton->tap().subscribe([this](const rx::Unit&) { deleteButtonClick(); }).disposed(bag);
}

BVTradeEditBottomView::~BVTradeEditBottomView() = default;

void BVTradeEditBottomView::allButtonClick() {
    m_allButton->setSelected(!m_allButton->isSelected());
    m_deleteButton->setAlpha(m_allButton->isSelected() ? 1 : 0.5);
    allSelectedRelay.accept(m_allButton->isSelected());
}

void BVTradeEditBottomView::deleteButtonClick() {
    if (m_deleteButton->alpha() == 1) deleteRelay.accept(rx::Unit{});
}

void BVTradeEditBottomView::setAllSelected(bool selected) { m_allButton->setSelected(selected); }

void BVTradeEditBottomView::setDeleteActive(bool active) { m_deleteButton->setAlpha(active ? 1 : 0.5); }

void BVTradeEditBottomView::layoutSubviews() {
    const auto s = [](double v) { return scaledToWidth(v); };
    const QRectF b = bounds();
    const kit::LeadingPlacer place{b.width(), isInterfaceRightToLeft()};
    // The natural width and the gap between image and title.
    const double allWidth = m_allButton->intrinsicContentSize().width() + s(6);
    place(m_allButton, s(22), 0, allWidth, s(46));
    const double deleteWidth = std::ceil(QFontMetricsF(appFont(s(14), kit::FontWeight::Medium)).horizontalAdvance(m_deleteButton->title())) + s(52);
    place.trailing(m_deleteButton, s(16), s(7), deleteWidth, s(32));
}

#include "moc_BVTradeEditBottomView.cpp"
