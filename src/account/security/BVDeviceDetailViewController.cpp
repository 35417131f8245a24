#include "account/security/BVDeviceDetailViewController.h"

#include "account/palette/AccountPalette.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"

namespace {

// Design lengths of a device's detail, scaled to the screen's width.
struct DeviceDetailStyle {
    double cardTop = 12;        // under the bar
    double cardSide = 14;       // the card from the screen's sides
    double rowHeight = 48;      // each of its four rows
    double rowInset = 16;       // a row's texts from the card's sides
    double valueGap = 16;       // at least this between a title and its value
    double titleFont = 14;
    double valueFont = 12;
};
constexpr DeviceDetailStyle kDeviceDetail;
constexpr double kDeviceDetailCardRadius = 14;  // not scaled

} // namespace

BVDeviceDetailViewController::BVDeviceDetailViewController(QObject* parent) : BaseViewController(parent) {}

QStringList BVDeviceDetailViewController::values() const {
    QStringList out;
    for (kit::Label* label : m_values) out.append(label->text());
    return out;
}

void BVDeviceDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("设备详情")));
    const std::pair<QString, QString> rows[] = {{QStringLiteral("设备名称"), model.deviceName},
                                                {QStringLiteral("登录时间"), model.timeText()},
                                                {QStringLiteral("设备地"), model.countryName},
                                                {QStringLiteral("IP地址"), maskedIPAddress(model.ip)}};
    // One card of four 48-high rows, 14 from the screen's sides; a long value wraps beside its title.
    const double rowHeight = scaledToWidth(kDeviceDetail.rowHeight);
    auto* card = new kit::View;
    kit::themeBackgroundColor(card, GlobalPicker::themeBackgroundElevated());
    card->setCornerRadius(kDeviceDetailCardRadius);
    card->setClipsToBounds(true);
    view()->addSubview(card);
    card->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight() + scaledToWidth(kDeviceDetail.cardTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kDeviceDetail.cardSide));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kDeviceDetail.cardSide));
        make.height().equalTo(4 * rowHeight);
    });
    int i = 0;
    for (const auto& [title, value] : rows) {
        auto* titleLabel = BVDeviceLabels::themedLabel(kDeviceDetail.titleFont, kit::FontWeight::Regular, GlobalPicker::themeTextPrimary());
        titleLabel->setText(sys::localized(title));
        auto* valueLabel = BVDeviceLabels::themedLabel(kDeviceDetail.valueFont, kit::FontWeight::Regular, GlobalPicker::themeTextDeviceValue());
        valueLabel->setText(value);
        valueLabel->setTextAlignment(kit::TextAlignment::Right);
        valueLabel->setNumberOfLines(0);
        card->addSubview(titleLabel);
        card->addSubview(valueLabel);
        const double top = rowHeight * i++;
        titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
            make.top().equalToSuperview().offset(top);
            make.height().equalTo(rowHeight);
            make.leading().equalToSuperview().offset(scaledToWidth(kDeviceDetail.rowInset));
        });
        valueLabel->makeConstraints([&](kit::ConstraintMaker& make) {
            make.top().equalToSuperview().offset(top);
            make.height().equalTo(rowHeight);
            make.trailing().equalToSuperview().offset(-scaledToWidth(kDeviceDetail.rowInset));
            make.leading().equalTo(titleLabel->anchors().trailing()).offset(scaledToWidth(kDeviceDetail.valueGap));
        });
        m_titles.append(titleLabel);
        m_values.append(valueLabel);
    }
}

#include "moc_BVDeviceDetailViewController.cpp"
