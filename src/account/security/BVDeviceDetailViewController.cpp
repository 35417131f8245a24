#include "account/security/BVDeviceDetailViewController.h"

#include "account/palette/AccountPalette.h"
#include "base/display/DesignValues.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/text/Label.h"
#include "base/model/SubscribeFor.h"
#include "kit/layout/ConstraintMaker.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of a device's detail, scaled to the screen's width.
struct DeviceDetailStyle {
    double cardTop = 12;        // under the bar
    double cardSide = 14;       // the card from the screen's sides
    double rowHeight = 48;      // each of its four rows
    double rowInset = 16;       // a row's texts from the card's sides
    double valueGap = 16;       // at least this between a title and its value
    double titleFont = Design::bodyFont;
    double valueFont = Design::captionFont;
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

BVDeviceDetailViewModel::DetailOutput BVDeviceDetailViewModel::transform(const DetailInput& input) {
    rx::BehaviorRelay<QList<Row>> rows{{}};
    const BVDeviceDetailViewModel* self = this;
    disposeBag().insert(input.model.subscribe([rows, self](const BVDeviceManagementModel& model) {
        rows.accept({{sys::localized(QStringLiteral("设备名称")), model.deviceName},
                     {sys::localized(QStringLiteral("登录时间")), model.timeText()},
                     {sys::localized(QStringLiteral("设备地")), model.countryName},
                     {sys::localized(QStringLiteral("IP地址")), self->maskedIPAddress(model.ip, QStringLiteral("***"))}});
    }));
    return {rows.asObservable()};
}

QString BVDeviceDetailViewModel::maskedIPAddress(const QString& address, const QString& mask) const { return ::maskedIPAddress(address, mask); }

void BVDeviceDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitle(sys::localized(QStringLiteral("设备详情")));
    // One card of four 48-high rows, 14 from the screen's sides; a long value wraps beside its title.
    m_card = new kit::View;
    kit::themeBackgroundColor(m_card, GlobalPicker::themeBackgroundElevated());
    m_card->setCornerRadius(kDeviceDetailCardRadius);
    m_card->setClipsToBounds(true);
    view()->addSubview(m_card);
    m_card->makeConstraints([&](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight() + scaledToWidth(kDeviceDetail.cardTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kDeviceDetail.cardSide));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kDeviceDetail.cardSide));
        make.height().equalTo(0);
    });
    const auto output = m_viewModel.transform({rx::just(model)});
    subscribeFor(this, output.list, [](BVDeviceDetailViewController& screen, const QList<BVDeviceDetailViewModel::Row>& rows) { screen.showRows(rows); });
}

void BVDeviceDetailViewController::showRows(const QList<BVDeviceDetailViewModel::Row>& rows) {
    for (kit::Label* label : m_titles + m_values) label->deleteLater();
    m_titles.clear();
    m_values.clear();
    const double rowHeight = scaledToWidth(kDeviceDetail.rowHeight);
    m_card->updateConstraints([&](kit::ConstraintMaker& make) { make.height().equalTo(rows.size() * rowHeight); });
    int i = 0;
    for (const auto& [title, value] : rows) {
        auto* titleLabel = BVDeviceLabels::themedLabel(kDeviceDetail.titleFont, kit::FontWeight::Regular, GlobalPicker::themeTextPrimary());
        titleLabel->setText(title);
        auto* valueLabel = BVDeviceLabels::themedLabel(kDeviceDetail.valueFont, kit::FontWeight::Regular, GlobalPicker::themeTextDeviceValue());
        valueLabel->setText(value);
        valueLabel->setTextAlignment(kit::TextAlignment::Right);
        valueLabel->setNumberOfLines(0);
        m_card->addSubview(titleLabel);
        m_card->addSubview(valueLabel);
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
