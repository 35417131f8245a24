#include "trade/market/BVTradeSearchView.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "trade/palette/TradePalette.h"
#include "kit/text/Label.h"
#include "kit/gesture/Gestures.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"

BVTradeSearchView::BVTradeSearchView(QWidget* parent) : kit::View(parent) {
    const auto s = [](double v) { return scaledToWidth(v); };
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundSearch());
    setCornerRadius(10);
    setClipsToBounds(true);
    auto* icon = new kit::ImageView;
    kit::themeImage(icon, kit::ImagePicker{QStringLiteral("country_search_lt"), QStringLiteral("country_search")});
    addSubview(icon);
    icon->makeConstraints([s](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s(10));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(s(12));
    });
    auto* label = new kit::Label(sys::localized(QStringLiteral("输入品种名称/代码搜索")));
    label->setFont(appFont(s(12)));
    kit::themeTextColor(label, GlobalPicker::themeTextSearchPrompt());
    addSubview(label);
    label->makeConstraints([icon, s](kit::ConstraintMaker& make) {
        make.leading().equalTo(icon->anchors().trailing()).offset(s(10));
        make.centerY().equalToSuperview();
    });
    auto* tap = new kit::TapGestureRecognizer;
    tap->addAction([this](kit::GestureRecognizer*) {
        if (onHandle) onHandle();
    });
    addGestureRecognizer(tap);
}

#include "moc_BVTradeSearchView.cpp"
