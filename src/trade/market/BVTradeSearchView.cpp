/*
 * Draws a rounded box with a search icon and a prompt beside it, and passes a tap on it to the
 * host's callback. The constructor does the whole job: the colours and the icon's picture are
 * bound to the theme, while the font size and the constraint lengths are scaled to the screen
 * width once, at that moment. From then on the one link to the host is onHandle.
 */
#include "trade/market/BVTradeSearchView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "trade/palette/TradePalette.h"
#include "kit/text/Label.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

namespace {

// Design lengths of the search field, scaled to the screen width where used.
struct SearchPromptStyle {
    double iconInset = 10;     // the icon from the leading edge
    double iconSize = 12;
    double promptFont = Design::captionFont;
    double promptGap = 10;     // between the icon and the prompt
};
constexpr SearchPromptStyle kSearchPrompt{};

// Unscaled: the field's corner radius.
constexpr double kSearchPromptRadius = 10;

} // namespace

BVTradeSearchView::BVTradeSearchView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundSearch());
    setCornerRadius(kSearchPromptRadius);
    setClipsToBounds(true);
    auto* icon = new kit::ImageView;
    kit::themeImage(icon, kit::ImagePicker{QStringLiteral("country_search_lt"), QStringLiteral("country_search")});
    addSubview(icon);
    icon->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kSearchPrompt.iconInset));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kSearchPrompt.iconSize));
    });
    auto* label = new kit::Label(sys::localized(QStringLiteral("输入品种名称/代码搜索")));
    label->setFont(appFont(scaledToWidth(kSearchPrompt.promptFont)));
    kit::themeTextColor(label, GlobalPicker::themeTextSearchPrompt());
    addSubview(label);
    // The prompt hangs on the icon's trailing edge, so the icon has to be in the view already. At
    // a scale of 1 the text starts 10 + 12 + 10 = 32 points from the leading edge.
    label->makeConstraints([icon](kit::ConstraintMaker& make) {
        make.leading().equalTo(icon->anchors().trailing()).offset(scaledToWidth(kSearchPrompt.promptGap));
        make.centerY().equalToSuperview();
    });
    auto* tap = new kit::TapGestureRecognizer;
    // onHandle is looked up at the moment of the tap, so the host may set or replace it after
    // construction; while it is empty a tap does nothing.
    tap->addAction([this](kit::GestureRecognizer*) {
        if (onHandle) onHandle();
    });
    addGestureRecognizer(tap);
}

#include "moc_BVTradeSearchView.cpp"
