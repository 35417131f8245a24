#include "base/money/BVMoneyPageViews.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "kit/text/Label.h"
#include "kit/control/TextField.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"

namespace BVMoneyPageViews {

namespace {
constexpr double kCardCornerRadius = 14;
constexpr double kBoxCornerRadius = 12;
// Design lengths of the amount box, scaled where used.
constexpr double kBoxInset = 12;
constexpr double kUnitGap = 10;
constexpr double kAmountFontSize = 14;
} // namespace

kit::Label* label(double size, kit::FontWeight weight, double alpha) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    label->setAlpha(alpha);
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    return label;
}

kit::View* card() {
    auto* card = new kit::View;
    card->setCornerRadius(kCardCornerRadius);
    card->setClipsToBounds(true);
    kit::themeBackgroundColor(card, GlobalPicker::themeBackgroundElevated());
    return card;
}

kit::View* amountBox(const QString& placeholder, kit::TextField** field) {
    auto* box = new kit::View;
    box->setCornerRadius(kBoxCornerRadius);
    kit::themeBackgroundColor(box, GlobalPicker::themeBackgroundMuted());
    auto* entry = new kit::TextField;
    entry->setFont(appFont(scaledToWidth(kAmountFontSize), kit::FontWeight::Medium));
    entry->setPlaceholder(placeholder);
    entry->setKeyboardType(kit::KeyboardType::DecimalPad);
    entry->setTextColor(GlobalPicker::themeTextPrimary().current());
    entry->setPlaceholderColor(GlobalPicker::placeholderGrey());
    entry->setClearButtonMode(kit::ViewMode::WhileEditing);
    kit::Label* unit = label(kAmountFontSize, kit::FontWeight::Medium);
    unit->setText(QStringLiteral("USD"));
    box->addSubview(entry);
    box->addSubview(unit);
    unit->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kBoxInset));
        make.centerY().equalToSuperview();
    });
    entry->makeConstraints([unit](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kBoxInset));
        make.trailing().equalTo(unit->anchors().leading()).offset(-scaledToWidth(kUnitGap));
        make.top().bottom().equalToSuperview();
    });
    if (field) *field = entry;
    return box;
}

} // namespace BVMoneyPageViews
