#include "trade/strategies/BVStrategyDetailHeaderView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "chart/model/PixelCeil.h"
#include "foundation/GlobalPicker.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "network/BVBaseURLManager.h"
#include "sys/Localization.h"
#include "trade/strategies/BVStrategyAnalysisSource.h"
#include "trade/strategies/BVStrategyViews.h"

BVStrategyDetailHeaderView::BVStrategyDetailHeaderView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    const double width = screenWidth();
    const QColor up = BVTradeColorManager::shared().selfUpColor();

    m_symbolNameLabel = BVStrategyViews::makePrimaryLabel(16, kit::FontWeight::Medium);
    m_symbolNameLabel->setText(sys::localized(QStringLiteral("美国原油")));
    m_greenStateView = new kit::View;
    QColor tint = up;
    tint.setAlphaF(0.2f);
    m_greenStateView->setBackgroundColor(tint);
    m_greenStateView->setCornerRadius(2);
    m_greenStateView->setClipsToBounds(true);
    auto* arrow = new kit::ImageView(kit::Image::named(QStringLiteral("direction_green")).withRenderingMode(kit::Image::RenderingMode::Template));
    arrow->setTintColor(up);
    auto* period = new kit::Label;
    period->setFont(appFont(scaledToWidth(10)));
    period->setTextColor(up);
    period->setText(sys::localized(QStringLiteral("日内")));
    m_greenStateView->addSubview(arrow);
    m_greenStateView->addSubview(period);
    m_titleLabel = BVStrategyViews::makePrimaryLabel(14);
    m_titleLabel->setText(sys::localized(QStringLiteral("日内: 存在压力。")));
    m_descriptionView = new kit::View;
    kit::themeBackgroundColor(m_descriptionView, GlobalPicker::themeFillSoft());
    m_descriptionView->setCornerRadius(9);
    m_descriptionView->setClipsToBounds(true);
    m_descriptionLabel = BVStrategyViews::makePrimaryLabel(14);
    m_descriptionLabel->setNumberOfLines(0);
    m_descriptionLabel->setText(sys::localized(QStringLiteral("在 77.50 之下，看跌，目标价位为 76.00 ，然后为 75.45 。")));
    m_descriptionView->addSubview(m_descriptionLabel);
    m_timeLabel = BVStrategyViews::makePrimaryLabel(12, kit::FontWeight::Regular, 0.5);
    m_timeLabel->setText(sys::localized(QStringLiteral("2024年7月1日 22:55:22")));
    m_formLabel = BVStrategyViews::makePrimaryLabel(12, kit::FontWeight::Regular, 0.5);
    m_formLabel->setText(sys::localized(QStringLiteral("来自:")) + BVStrategyAnalysisSource::providerName());
    m_imageView = new kit::ImageView;
    m_imageView->setContentMode(kit::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
    m_imageView->setUserInteractionEnabled(true);
    for (kit::View* v : std::initializer_list<kit::View*>{m_symbolNameLabel, m_greenStateView, m_titleLabel, m_descriptionView, m_timeLabel,
                                                          m_formLabel, m_imageView})
        addSubview(v);

    m_symbolNameLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(14));
        make.top().equalToSuperview().offset(scaledToWidth(10));
    });
    m_greenStateView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_symbolNameLabel->anchors().trailing()).offset(scaledToWidth(10));
        make.centerY().equalTo(m_symbolNameLabel->anchors().centerY());
        // 36 wide, or wider where the period's text needs more room.
        make.width().greaterThanOrEqualTo(scaledToWidth(36));
        make.height().equalTo(scaledToWidth(16));
    });
    arrow->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(2));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(12));
    });
    period->makeConstraints([arrow](kit::ConstraintMaker& make) {
        make.leading().greaterThanOrEqualTo(arrow->anchors().trailing());
        make.trailing().equalToSuperview().offset(-scaledToWidth(4));
        make.centerY().equalToSuperview();
    });
    m_titleLabel->makeConstraints([this, width](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(14));
        make.width().equalTo(width - scaledToWidth(28));
        make.top().equalTo(m_symbolNameLabel->anchors().bottom()).offset(scaledToWidth(6));
    });
    m_descriptionView->makeConstraints([this, width](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(14));
        make.width().equalTo(width - scaledToWidth(28));
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(8));
    });
    m_descriptionLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(16));
        make.trailing().equalToSuperview().offset(-scaledToWidth(16));
        make.top().equalToSuperview().offset(scaledToWidth(14));
        make.bottom().equalToSuperview().offset(-scaledToWidth(14));
    });
    m_timeLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(14));
        make.top().equalTo(m_descriptionView->anchors().bottom()).offset(scaledToWidth(8));
    });
    m_formLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(14));
        make.centerY().equalTo(m_timeLabel->anchors().centerY());
    });
    m_imageView->makeConstraints([this, width](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(14));
        make.width().equalTo(width - scaledToWidth(28));
        make.top().equalTo(m_timeLabel->anchors().bottom()).offset(scaledToWidth(8));
        make.height().equalTo(scaledToWidth(254));
    });

    // The picture's variant and placeholder keep the theme of the moment.
    const int theme = kit::Theme::index();
    m_imageView->setImageUrl(BVStrategyAnalysisSource::chartPictureUrl(theme),
                             kit::Image::named(theme == 0 ? QStringLiteral("default_circle_lt") : QStringLiteral("default_circle")));
    // A tap on the picture is taken and does nothing.
    m_imageView->addGestureRecognizer(new kit::TapGestureRecognizer(m_imageView));

    // The header's height follows its content: down to the picture and 16 under it.
    setFrame({0, 0, width, 2000});
    layoutIfNeeded();
    setFrame({0, 0, width, m_imageView->frame().bottom() + scaledToWidth(16)});
    layoutIfNeeded();
}

#include "moc_BVStrategyDetailHeaderView.cpp"
