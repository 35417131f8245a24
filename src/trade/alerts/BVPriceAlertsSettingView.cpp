#include "trade/alerts/BVPriceAlertsSettingView.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/theme/Theme.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/Observable.h"
#include "sys/Localization.h"
#include "trade/palette/TradePalette.h"

namespace {

void styleOption(kit::View* option) {
    kit::themeBackgroundColor(option, GlobalPicker::themeFillSubtle());
    option->setCornerRadius(10);
    option->setClipsToBounds(true);
}

kit::Label* optionTitle(const QString& source) {
    auto* label = new kit::Label(sys::localized(source));
    label->setFont(appFont(scaledToWidth(14)));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    label->setUserInteractionEnabled(false);
    return label;
}

kit::ImageView* optionMark(kit::View* owner) {
    auto* mark = new kit::ImageView;
    mark->setUserInteractionEnabled(false);
    owner->addSubview(mark);
    mark->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(16));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(14));
    });
    return mark;
}

kit::Label* cardTitle(double size) {
    auto* label = new kit::Label(sys::localized(QStringLiteral("频率设置")));
    label->setFont(appFont(scaledToWidth(size)));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    label->setAlpha(0.9);
    return label;
}

void styleCard(kit::View* card) {
    kit::themeBackgroundColor(card, GlobalPicker::themeBackgroundElevated());
    card->setCornerRadius(14);
    card->setClipsToBounds(true);
}

// The card's title at the top, the first option `onceTop` down, the second `gap` below it and
// 16 above the card's bottom.
void layoutFrequencyCard(kit::View* card, kit::View* title, kit::View* once, kit::View* every, double onceTop, double gap) {
    for (kit::View* v : {title, once, every}) card->addSubview(v);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(16));
        make.leading().equalToSuperview().offset(scaledToWidth(16));
    });
    once->makeConstraints([onceTop](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(16));
        make.trailing().equalToSuperview().offset(-scaledToWidth(16));
        make.top().equalToSuperview().offset(scaledToWidth(onceTop));
    });
    every->makeConstraints([once, gap](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(16));
        make.trailing().equalToSuperview().offset(-scaledToWidth(16));
        make.top().equalTo(once->anchors().bottom()).offset(scaledToWidth(gap));
        make.bottom().equalToSuperview().offset(-scaledToWidth(16));
    });
}

} // namespace

void showFrequencyChoice(kit::ImageView* stateImage, bool selected) {
    if (selected) {
        stateImage->setImage(kit::Image::named(QStringLiteral("mg_sel")).withRenderingMode(kit::Image::RenderingMode::Template));
        stateImage->setTintColor(GlobalPicker::themeBlueColor());
    } else {
        stateImage->setImage(kit::Image::named(QStringLiteral("mg_nol")));
    }
}

SettingOnceButton::SettingOnceButton(QWidget* parent) : kit::Button(parent) {
    styleOption(this);
    tempTitleLabel = optionTitle(QStringLiteral("仅提醒一次"));
    tipsLabel = new kit::Label(sys::localized(QStringLiteral("仅第一次到价提醒")));
    tipsLabel->setFont(appFont(scaledToWidth(10)));
    kit::themeTextColor(tipsLabel, GlobalPicker::themeTextHint());
    tipsLabel->setNumberOfLines(0);
    tipsLabel->setUserInteractionEnabled(false);
    stateImageView = optionMark(this);
    addSubview(tempTitleLabel);
    addSubview(tipsLabel);
    tempTitleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(14));
        make.top().equalToSuperview().offset(scaledToWidth(10));
    });
    tipsLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(14));
        make.trailing().equalTo(stateImageView->anchors().leading()).offset(-scaledToWidth(8));
        make.top().equalTo(tempTitleLabel->anchors().bottom()).offset(scaledToWidth(3));
        make.bottom().equalToSuperview().offset(-scaledToWidth(10));
    });
}

SettingEveryButton::SettingEveryButton(QWidget* parent) : kit::Button(parent) {
    styleOption(this);
    tempTitleLabel = optionTitle(QStringLiteral("每日一次"));
    addSubview(tempTitleLabel);
    tempTitleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(14));
        make.centerY().equalToSuperview();
    });
    stateImageView = optionMark(this);
}

BVPriceAlertsSettingView::BVPriceAlertsSettingView(QWidget* parent) : kit::View(parent) {
    styleCard(this);
    m_titleLabel = cardTitle(13);
    m_onceButton = new SettingOnceButton;
    m_everyButton = new SettingEveryButton;
    layoutFrequencyCard(this, m_titleLabel, m_onceButton, m_everyButton, 42, 8);
    showFrequencyChoice(m_onceButton->stateImageView, true);
    showFrequencyChoice(m_everyButton->stateImageView, false);
    m_onceButton->tap().subscribe([this](const rx::Unit&) { buttonAction(m_onceButton); }).disposed(objectDisposeBag(this));
    m_everyButton->tap().subscribe([this](const rx::Unit&) { buttonAction(m_everyButton); }).disposed(objectDisposeBag(this));
}

void BVPriceAlertsSettingView::buttonAction(kit::Button* sender) {
    const bool once = sender == m_onceButton;
    frequencyRelay.accept(once ? 1 : 2);
    showFrequencyChoice(m_onceButton->stateImageView, once);
    showFrequencyChoice(m_everyButton->stateImageView, !once);
}

// One option of the market-watch frequency: a wrapping title and the mark.
class WatchSettingButton : public kit::Control {
public:
    explicit WatchSettingButton(const QString& source) {
        styleOption(this);
        titleLabel = optionTitle(source);
        titleLabel->setNumberOfLines(0);
        stateImageView = optionMark(this);
        addSubview(titleLabel);
        titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(14));
            make.trailing().equalTo(stateImageView->anchors().leading()).offset(-scaledToWidth(7));
            make.centerY().equalToSuperview();
            make.top().equalToSuperview().offset(scaledToWidth(10));
            make.bottom().equalToSuperview().offset(-scaledToWidth(10));
        });
        showFrequencyChoice(stateImageView, true);
    }
    kit::Label* titleLabel;
    kit::ImageView* stateImageView;
};

BVPriceAlertsWatchSettingView::BVPriceAlertsWatchSettingView(QWidget* parent) : kit::View(parent) {
    styleCard(this);
    m_titleLabel = cardTitle(12);
    m_onceButton = new WatchSettingButton(QStringLiteral("一天最多一次"));
    m_everyButton = new WatchSettingButton(QStringLiteral("不限制提醒频率"));
    layoutFrequencyCard(this, m_titleLabel, m_onceButton, m_everyButton, 46, 12);
    for (WatchSettingButton* option : {m_onceButton, m_everyButton})
        option->controlEvent(kit::ControlEvent::TouchUpInside)
            .subscribe([this, option](const rx::Unit&) { buttonAction(option); })
            .disposed(objectDisposeBag(this));
}

kit::Control* BVPriceAlertsWatchSettingView::onceButton() const { return m_onceButton; }
kit::Control* BVPriceAlertsWatchSettingView::everyButton() const { return m_everyButton; }

void BVPriceAlertsWatchSettingView::buttonAction(kit::Control* sender) {
    const bool once = sender == m_onceButton;
    frequencyRelay.accept(once ? QStringLiteral("1") : QStringLiteral("2"));
    showFrequency(once ? QStringLiteral("1") : QStringLiteral("2"));
}

void BVPriceAlertsWatchSettingView::showFrequency(const QString& frequency) {
    const bool once = frequency == QLatin1String("1");
    showFrequencyChoice(m_onceButton->stateImageView, once);
    showFrequencyChoice(m_everyButton->stateImageView, !once);
}

#include "moc_BVPriceAlertsSettingView.cpp"
