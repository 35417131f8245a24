/*
 * Shows four pictures of list styles in a sheet and stores the index of the one tapped. The
 * constructor reads the stored style, viewDidLoad creates the buttons, and each layout pass places
 * them by hand from the view's current width. A tap goes through select, which saves, notifies and
 * then redraws the outline. The sheet's height is worked out separately in longForm from the
 * screen width, so the two calculations have to be kept in step when a margin or gap changes.
 */
#include "trade/market/BVTradeStyleSwitchViewController.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
#include "trade/palette/TradePalette.h"
#include "foundation/keys/BVUserDefaults.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/theme/Theme.h"
#include "rx/Observable.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/market/BVMarketListPresenter.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "trade/keys/BVTradeNotificationNames.h"

namespace {

// Design lengths of the list style sheet, scaled to the screen width where used.
struct StyleSwitchStyle {
    double titleFontSize = Design::subtitleFont;
    double titleTop = 22;
    double previewsTop = 58;
    double previewLeading = 20;      // the first preview from the sheet's leading edge
    double previewGap = 10;          // between previews, across and down
    double previewCornerRadius = 20;
    double tabletRowMargins = 71;    // a row's width not taken by its four previews
    double phoneRowMargins = 51;     // a row's width not taken by its two previews
    double phoneSheetRowMargins = 50; // the same, as the sheet's height reckons it
    double sheetChrome = 80;         // the sheet's height above and under the previews
};
constexpr StyleSwitchStyle kStyleSwitch{};

// Unscaled: a preview's design width and height, whose ratio it keeps.
constexpr double kPreviewDesignWidth = 158;
constexpr double kPreviewDesignHeight = 170;

// Two previews a row on phones, four on tablets, each 158 by 170 in design points.
QSizeF stylePreviewSize(double width) {
    const double w = isIPad() ? (width - scaledToWidth(kStyleSwitch.tabletRowMargins)) * 0.25
                              : (width - scaledToWidth(kStyleSwitch.phoneRowMargins)) * 0.5;
    return {w, w * kPreviewDesignHeight / kPreviewDesignWidth};
}

} // namespace

BVTradeStyleSwitchViewController::BVTradeStyleSwitchViewController(QObject* parent)
    : kit::ViewController(parent), m_selectIndex(storedListStyle()) {}

// A new controller is made for each showing, so its constructor reads the style stored at that
// time.
void BVTradeStyleSwitchViewController::present(kit::ViewController* from) {
    presentPanModal(from, new BVTradeStyleSwitchViewController);
}

// Despite its name, row covers both rows on a phone and the single row on a tablet. For 375 points
// at a scale of 1 it is 2 * 162.5 * 170 / 158, about 349.7, and the sheet comes to about 429.7.
// The previews end near 416.6, because the 80 points also cover the gap between the two rows.
BVPanModalFormHeight BVTradeStyleSwitchViewController::longForm() const {
    const double w = screenWidth();
    const double row = isIPad() ? (w - scaledToWidth(kStyleSwitch.tabletRowMargins)) * 0.25 * kPreviewDesignHeight / kPreviewDesignWidth
                                : 2 * ((w - scaledToWidth(kStyleSwitch.phoneSheetRowMargins)) * 0.5 * kPreviewDesignHeight / kPreviewDesignWidth);
    return BVPanModalFormHeight::content(scaledToWidth(kStyleSwitch.sheetChrome) + row);
}

void BVTradeStyleSwitchViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundPage());
    auto* title = new kit::Label(sys::localized(QStringLiteral("切换列表样式")));
    title->setFont(appFont(scaledToWidth(kStyleSwitch.titleFontSize), kit::FontWeight::Medium));
    kit::themeTextColor(title, GlobalPicker::themeTextPrimary());
    view()->addSubview(title);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kStyleSwitch.titleTop));
        make.centerX().equalToSuperview();
    });
    for (int i = 0; i < 4; ++i) {
        auto* preview = new kit::Button;
        const kit::ImagePicker picture({QStringLiteral("style_lt_%1").arg(i), QStringLiteral("style_%1").arg(i)});
        // Each button has its own pair of pictures, style_lt_0 and style_0 for the first. The
        // theme index picks the name, so the picture changes with the theme while the sheet is
        // open.
        kit::Theme::bind(preview, QStringLiteral("preview"), [preview, picture](int theme) {
            preview->setBackgroundImage(kit::Image::named(picture.nameAt(theme)));
        });
        preview->setCornerRadius(scaledToWidth(kStyleSwitch.previewCornerRadius));
        preview->setClipsToBounds(true);
        view()->addSubview(preview);
        // i is captured by value, so each button keeps its own index after the loop has moved on.
        // The handler holds a plain this, which is why the subscription is tied to the
        // controller's dispose bag.
        preview->tap().subscribe([this, i](const rx::Unit&) { select(i); }).disposed(objectDisposeBag(this));
        m_previews.push_back(preview);
    }
    // The chosen preview's outline is a theme colour.
    kit::Theme::bind(view(), QStringLiteral("chosenPreview"), [this](int) { restyle(); });
}

// The index is stored before the notification goes out, so a list that reads the setting in
// response finds the new style. Expected values are 0 to 3; with another one restyle outlines no
// preview.
void BVTradeStyleSwitchViewController::select(int index) {
    BVUserDefaults::set(index, BVUserDefaultsKey::tradeDisplayTypeKey);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::refreshMarketStyle);
    m_selectIndex = index;
    restyle();
}

// Goes over all the buttons, not just the new choice, so the previous outline is removed as well.
// It runs after a choice and from the theme binding, and does nothing before viewDidLoad has
// filled m_previews.
void BVTradeStyleSwitchViewController::restyle() {
    const QColor chosen = GlobalPicker::themeBorderStyleChosen().at(kit::Theme::index());
    for (int i = 0; i < int(m_previews.size()); ++i) {
        const bool on = i == m_selectIndex;
        m_previews[size_t(i)]->setBorderWidth(on ? 1 : 0);
        m_previews[size_t(i)]->setBorderColor(on ? chosen : QColor(Qt::transparent));
    }
}

void BVTradeStyleSwitchViewController::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    const double width = view()->bounds().width();
    const QSizeF size = stylePreviewSize(width);
    const int perRow = isIPad() ? 4 : 2;
    const kit::LeadingPlacer place{width, isInterfaceRightToLeft()};
    // The remainder gives the column and the division the row. The fourth preview, i = 3, is at
    // column 1, row 1 on a phone: x = 20 + 172 = 192 and y = 58 + 184.3 = 242.3 at 375 points and
    // a scale of 1. On a tablet it is at column 3, row 0. x counts from the leading edge, and the
    // placer is told the reading direction.
    for (int i = 0; i < int(m_previews.size()); ++i) {
        const double x = scaledToWidth(kStyleSwitch.previewLeading) + (i % perRow) * (size.width() + scaledToWidth(kStyleSwitch.previewGap));
        const double y = scaledToWidth(kStyleSwitch.previewsTop) + (i / perRow) * (size.height() + scaledToWidth(kStyleSwitch.previewGap));
        place(m_previews[size_t(i)], x, y, size.width(), size.height());
    }
}

#include "moc_BVTradeStyleSwitchViewController.cpp"
