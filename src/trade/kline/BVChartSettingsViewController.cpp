/*
 * Builds the chart settings sheet and previews the chart height while its slider is dragged.
 * setupUI creates the views and their actions once, while placeViews holds what depends on the
 * screen width and runs again when that width changes. The settings buttons pass the request to
 * the delegate and close the sheet. A drag hides everything but the slider and its plate and
 * clears the backdrop, each movement is posted as an event, and the release stores the value and
 * brings the sheet back.
 */
#include "trade/kline/BVChartSettingsViewController.h"

#include "base/display/DesignValues.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVDimmedView.h"
#include "base/sheet/BVPanModal.h"
#include "base/sheet/BVPanModalPresentationController.h"
#include "base/button/BVSheetButton.h"
#include "chart/host/BVIndicatorButton.h"
#include "chart/host/BVQuotesButton.h"
#include "chart/host/BVTradeSetButton.h"
#include "foundation/screens/BVAccountScreenNames.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
#include "trade/palette/TradePalette.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/routing/BVRouteScreens.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/text/Label.h"
#include "kit/control/Slider.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "network/BVAPISession.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "trade/kline/BVChartSetPriceView.h"
#include "trade/kline/BVChartSetTypeView.h"
#include "trade/kline/BVChartSettingsParts.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "trade/keys/BVTradeNotificationNames.h"

#include <QDebug>

namespace {

struct ChartSettingsStyle {
    // The sheet, in design lengths scaled to the screen
    double sheetHeight = 466;
    double sideInset = Design::sideInset; // every row's leading and trailing inset
    double closeTop = 16;
    double closeSize = 24;
    // Half of closeSize, which makes the button round.
    double closeCornerRadius = 12;
    double titleTop = 20;
    double infoGap = 2;              // the info button after the price title
    double infoSize = 12;
    double infoTouch = 6;            // the info button's touch area beyond its icon
    double sectionGap = 20;          // a section's title below the row above, and the settings buttons below the styles
    double rowGap = 12;              // a row below its title or the row above
    double buttonRowHeight = 44;     // the price choice and each settings button
    double styleRowHeight = 54;
};
constexpr ChartSettingsStyle kSettings{};

// Unscaled: the close button's touch area, and the plate behind the
// slider while it is dragged (its corners and its reach beyond the slider).
constexpr double kSettingsCloseTouch = 10;
// The plate is laid out once in setupUI and not by placeViews, so these lengths do not follow the
// screen width.
constexpr double kSettingsPlateRadius = 12;
constexpr double kSettingsPlateVertical = 2;
constexpr double kSettingsPlateHorizontal = 8;

} // namespace

// ---- the sheet ----------------------------------------------------------------------------------

BVChartSettingsViewController::BVChartSettingsViewController(QObject* parent) : kit::ViewController(parent) {}

BVChartSettingsViewController::~BVChartSettingsViewController() = default;

// The delegate is a plain pointer, so the object its life depends on is kept beside it. The button
// actions go through delegate() and cope with a null result.
void BVChartSettingsViewController::setDelegate(BVChartSettingsDelegate* delegate, QObject* lifetime) {
    m_delegate = delegate;
    m_delegateLife = lifetime;
}

// Scaled when asked, so the height follows the current screen width as the rows do.
BVPanModalFormHeight BVChartSettingsViewController::longForm() const { return BVPanModalFormHeight::content(scaledToWidth(kSettings.sheetHeight)); }

void BVChartSettingsViewController::viewDidLoad() {
    // The sheet's colour comes from m_bgView instead, which can be taken away during a slider drag
    // to show the chart behind.
    view()->setBackgroundColor(Qt::transparent);
    setupUI();
}

void BVChartSettingsViewController::setupUI() {
    kit::View* root = view();
    m_bgView = new kit::View;
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeBackgroundSheet());
    m_closeButton = makeSheetCloseButton();
    m_closeButton->setClipsToBounds(true);
    m_closeButton->setCornerRadius(scaledToWidth(kSettings.closeCornerRadius));
    // Negative insets enlarge the touch area: at scale 1 the 24 button gains 10 on each side and
    // answers over 44.
    m_closeButton->setHitAreaInsets(kit::Insets::all(-kSettingsCloseTouch));
    m_closeButton->addAction(kit::ControlEvent::TouchUpInside, [this] { dismiss(true); });

    auto sectionLabel = [](const QString& source) {
        auto* label = new kit::Label(sys::localized(source));
        label->setFont(appFont(BVChartSettingsParts::kFontSize, kit::FontWeight::Medium));
        kit::themeTextColor(label, GlobalPicker::themeTextProminent());
        return label;
    };
    m_titleLabel = sectionLabel(QStringLiteral("价格显示"));
    m_typeLabel = sectionLabel(QStringLiteral("图表类型"));
    m_heightLabel = sectionLabel(QStringLiteral("图表高度"));
    m_infoButton = new kit::Button;
    m_infoButton->setBackgroundImage(kit::Image::named(QStringLiteral("secFloor_dialog")));
    m_infoButton->setHitAreaInsets(kit::Insets::all(-scaledToWidth(kSettings.infoTouch)));
    m_infoButton->addAction(kit::ControlEvent::TouchUpInside, [this] {
        // A screen that cannot be shown leaves only a log line; the sheet stays open either way.
        if (!BVRouteScreens::show(BVScreenName::marketPriceTips, {}, this, BVRoutePresentation::presentSheet))
            qDebug() << "open" << BVScreenName::marketPriceTips;
    });
    m_priceView = new BVChartSetPriceView;
    m_typeView = new BVChartSetTypeView;
    m_indicatorButton = new BVIndicatorButton;
    m_quotesButton = new BVQuotesButton;
    m_tradeSetButton = new BVTradeSetButton;
    m_indicatorButton->addAction(kit::ControlEvent::TouchUpInside, [this] {
        // The delegate is called while the sheet is still up, and the dismissal follows. Without a
        // delegate the tap just closes the sheet.
        if (auto* d = delegate()) d->openIndicatorSettings();
        dismiss(true);
    });
    m_quotesButton->addAction(kit::ControlEvent::TouchUpInside, [this] {
        if (auto* d = delegate()) d->openMarketSettings();
        dismiss(true);
    });
    m_tradeSetButton->addAction(kit::ControlEvent::TouchUpInside, [this] {
        // Without a login the tap opens the login page from this sheet and returns early, so the
        // sheet stays open and the delegate hears nothing.
        if (!isLoggedIn()) {
            appNavigator().open(QStringLiteral("bv://user/login"), this);
            return;
        }
        if (auto* d = delegate()) d->openTradingSetup();
        dismiss(true);
    });
    m_heightSlider = new kit::Slider;
    m_heightSlider->setOverrideUserInterfaceStyle(kit::Slider::InterfaceStyle::Light);
    m_heightSlider->setMinimumTrackTintColor(GlobalPicker::themeBlueColor());
    if (kit::Slider::supportsTrackConfiguration()) {
        // Five marks over the track; the value still moves freely between them.
        m_heightSlider->setTrackConfiguration(kit::SliderTrackConfiguration{5, 0, 0, 1, false});
        m_heightSlider->setTintColor(GlobalPicker::chartHeightSliderTint());
    }
    // Restored before the actions are attached, so setting the stored height cannot post a height
    // change.
    m_heightSlider->setValue(BVUserDefaults::floatValue(BVUserDefaultsKey::kLineSliderHeight));
    m_heightSlider->addAction(kit::ControlEvent::TouchDown, [this] { sliderDown(); });
    m_heightSlider->addAction(kit::ControlEvent::ValueChanged, [this] { sliderChanged(m_heightSlider->value()); });
    // A drag may end with the finger on the slider, off it, or by cancellation. All three must be
    // handled, or the rest of the sheet would stay hidden.
    m_heightSlider->addAction(kit::ControlEvent::TouchUpInside, [this] { sliderUp(); });
    m_heightSlider->addAction(kit::ControlEvent::TouchUpOutside, [this] { sliderUp(); });
    m_heightSlider->addAction(kit::ControlEvent::TouchCancel, [this] { sliderCancel(); });
    m_sliderBgView = new kit::View;
    m_sliderBgView->setCornerRadius(kSettingsPlateRadius);
    kit::themeBackgroundColor(m_sliderBgView, GlobalPicker::themeBackgroundSheetPage());

    // These are direct children of the root because setSliderTouching hides the root's subviews
    // one by one. They must also be in the tree before the constraints below tie them to each
    // other.
    for (kit::View* v : std::initializer_list<kit::View*>{m_bgView, m_closeButton, m_titleLabel, m_infoButton, m_priceView, m_typeLabel,
                                                          m_typeView, m_indicatorButton, m_quotesButton, m_tradeSetButton,
                                                          m_heightLabel, m_heightSlider, m_sliderBgView})
        root->addSubview(v);
    root->insertSubview(m_sliderBgView, 0); // behind the background: seen only while dragging

    m_bgView->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
    placeViews();
    // Tied to the slider's own edges, so the plate follows when placeViews moves the slider. It
    // reaches 8 beyond each side: a slider of 300 gets a plate of 316.
    m_sliderBgView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_heightSlider->anchors().top()).offset(-kSettingsPlateVertical);
        make.bottom().equalTo(m_heightSlider->anchors().bottom()).offset(kSettingsPlateVertical);
        make.leading().equalTo(m_heightSlider->anchors().leading()).offset(-kSettingsPlateHorizontal);
        make.trailing().equalTo(m_heightSlider->anchors().trailing()).offset(kSettingsPlateHorizontal);
    });
}

void BVChartSettingsViewController::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    // Layout can run before setupUI has made the labels, and it runs often at an unchanged width.
    // Both cases stop here, which also keeps placeViews from remaking constraints in every pass.
    if (!m_titleLabel || screenWidth() == m_placedForWidth) return;
    placeViews();
}

// The section fonts and every length of the sheet, scaled for the screen as it is now: made anew
// after a rotation, as the scale follows the orientation.
void BVChartSettingsViewController::placeViews() {
    // Noted first, so a layout pass caused by the changes below finds the width already handled.
    m_placedForWidth = screenWidth();
    for (kit::Label* label : {m_titleLabel, m_typeLabel, m_heightLabel}) label->setFont(appFont(BVChartSettingsParts::kFontSize, kit::FontWeight::Medium));
    // The corner radius and the touch area are scaled values outside the constraints, so they have
    // to be renewed here as well.
    m_closeButton->setCornerRadius(scaledToWidth(kSettings.closeCornerRadius));
    m_infoButton->setHitAreaInsets(kit::Insets::all(-scaledToWidth(kSettings.infoTouch)));
    m_closeButton->remakeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kSettings.sideInset));
        make.top().equalToSuperview().offset(scaledToWidth(kSettings.closeTop));
        make.size().equalTo(QSizeF(scaledToWidth(kSettings.closeSize), scaledToWidth(kSettings.closeSize)));
    });
    m_titleLabel->remakeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kSettings.titleTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kSettings.sideInset));
    });
    m_infoButton->remakeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_titleLabel->anchors().trailing()).offset(scaledToWidth(kSettings.infoGap));
        make.centerY().equalTo(m_titleLabel->anchors().centerY());
        make.size().equalTo(QSizeF(scaledToWidth(kSettings.infoSize), scaledToWidth(kSettings.infoSize)));
    });
    // Places a full-width row under another view. Rows hang from the bottom of the one above, so
    // moving one means changing the row that follows it too. The lengths are passed unscaled and
    // scaled here.
    const auto row = [](kit::View* v, kit::View* above, double gap, double height) {
        v->remakeConstraints([=](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(kSettings.sideInset));
            make.trailing().equalToSuperview().offset(-scaledToWidth(kSettings.sideInset));
            make.top().equalTo(above->anchors().bottom()).offset(scaledToWidth(gap));
            // A height of 0 sets no constraint, which leaves the slider its natural height.
            if (height > 0) make.height().equalTo(scaledToWidth(height));
        });
    };
    const auto label = [](kit::View* v, kit::View* above) {
        v->remakeConstraints([=](kit::ConstraintMaker& make) {
            make.top().equalTo(above->anchors().bottom()).offset(scaledToWidth(kSettings.sectionGap));
            make.leading().equalToSuperview().offset(scaledToWidth(kSettings.sideInset));
        });
    };
    // In design lengths the fixed gaps and heights from here down, with the title's top inset of
    // 20, add up to 370 of the sheet's 466. The three titles, the slider and the space under it
    // share the other 96, so a new row needs a taller sheetHeight.
    row(m_priceView, m_titleLabel, kSettings.rowGap, kSettings.buttonRowHeight);
    label(m_typeLabel, m_priceView);
    row(m_typeView, m_typeLabel, kSettings.rowGap, kSettings.styleRowHeight);
    row(m_indicatorButton, m_typeView, kSettings.sectionGap, kSettings.buttonRowHeight);
    row(m_quotesButton, m_indicatorButton, kSettings.rowGap, kSettings.buttonRowHeight);
    row(m_tradeSetButton, m_quotesButton, kSettings.rowGap, kSettings.buttonRowHeight);
    label(m_heightLabel, m_tradeSetButton);
    row(m_heightSlider, m_heightLabel, kSettings.rowGap, 0);
}

void BVChartSettingsViewController::setBackdropDim(double alpha) {
    // Does nothing when the sheet has no pan modal presentation or no dimmed view.
    if (auto* pc = panModalPresentationController(this); pc && pc->dimmedView()) {
        // The whole configuration is read, changed in one field and written back, so its other
        // settings survive.
        BVPanModalBackgroundConfig config = pc->dimmedView()->config();
        config.alpha = alpha;
        pc->dimmedView()->setConfig(config);
    }
}

void BVChartSettingsViewController::sliderDown() {
    qDebug() << "down";
    setSliderTouching(true);
    // With the dimming at 0 the chart behind shows in its true colours while its height changes.
    setBackdropDim(0);
}

void BVChartSettingsViewController::sliderChanged(double value) {
    // Posted for every movement but not stored, so listeners can follow the drag live while the
    // setting keeps its old value until the release.
    sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::kLineHeight, BVChartHeightChange{value});
}

void BVChartSettingsViewController::sliderUp() {
    // The one place where the height is stored, and so a single write per drag. A cancelled touch
    // passes here too and keeps the last value reached.
    BVUserDefaults::set(float(m_heightSlider->value()), BVUserDefaultsKey::kLineSliderHeight);
    setSliderTouching(false);
    setBackdropDim(0.7);
}

// A cancelled touch (the system took it) ends the drag like a lift-off, so the sheet never stays
// hidden behind a lone slider.
void BVChartSettingsViewController::sliderCancel() {
    qDebug() << "cancel";
    sliderUp();
}

void BVChartSettingsViewController::setSliderTouching(bool touching) {
    // A repeated start would put the views into m_hidden twice, and an end without a start has
    // nothing to restore.
    if (touching == m_sliderTouching) return;
    m_sliderTouching = touching;
    if (touching) {
        // Unbound first, so that a theme change during the drag cannot paint the background again.
        kit::Theme::unbind(m_bgView, QStringLiteral("backgroundColor"));
        m_bgView->setBackgroundColor(Qt::transparent);
        for (kit::View* v : view()->subviews()) {
            if (v == m_heightSlider || v == m_sliderBgView) continue;
            // Remembered so that the release shows the views hidden here. The walk includes
            // m_bgView, which would otherwise cover the plate lying behind it.
            m_hidden.push_back(v);
            v->setHidden(true);
        }
        // Done after the loop, so the list of subviews is not reordered while it is being walked.
        view()->bringSubviewToFront(m_heightSlider);
    } else {
        for (kit::View* v : m_hidden) v->setHidden(false);
        m_hidden.clear();
        // Binding again brings back the colour of the current theme and lets it follow later theme
        // changes.
        kit::themeBackgroundColor(m_bgView, GlobalPicker::themeBackgroundSheet());
    }
}

#include "moc_BVChartSettingsViewController.cpp"
