#include "account/security/BVDeviceDetailViewController.h"

#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "kit/layout/ConstraintMaker.h"
#include "sys/Localization.h"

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
    const double rowHeight = scaledToWidth(48);
    auto* card = new kit::View;
    kit::themeBackgroundColor(card, GlobalPicker::themeBackgroundElevated());
    card->setCornerRadius(14);
    card->setClipsToBounds(true);
    view()->addSubview(card);
    card->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight() + scaledToWidth(12));
        make.leading().equalToSuperview().offset(scaledToWidth(14));
        make.trailing().equalToSuperview().offset(-scaledToWidth(14));
        make.height().equalTo(4 * rowHeight);
    });
    int i = 0;
    for (const auto& [title, value] : rows) {
        auto* titleLabel = BVDeviceLabels::themedLabel(14, kit::FontWeight::Regular, 1);
        titleLabel->setText(sys::localized(title));
        auto* valueLabel = BVDeviceLabels::themedLabel(12, kit::FontWeight::Regular, 0.7);
        valueLabel->setText(value);
        valueLabel->setTextAlignment(kit::TextAlignment::Right);
        valueLabel->setNumberOfLines(0);
        card->addSubview(titleLabel);
        card->addSubview(valueLabel);
        const double top = rowHeight * i++;
        titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
            make.top().equalToSuperview().offset(top);
            make.height().equalTo(rowHeight);
            make.leading().equalToSuperview().offset(scaledToWidth(16));
        });
        valueLabel->makeConstraints([&](kit::ConstraintMaker& make) {
            make.top().equalToSuperview().offset(top);
            make.height().equalTo(rowHeight);
            make.trailing().equalToSuperview().offset(-scaledToWidth(16));
            make.leading().equalTo(titleLabel->anchors().trailing()).offset(scaledToWidth(16));
        });
        m_titles.append(titleLabel);
        m_values.append(valueLabel);
    }
}

#include "moc_BVDeviceDetailViewController.cpp"
