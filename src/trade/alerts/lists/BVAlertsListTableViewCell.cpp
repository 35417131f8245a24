/*
 * Builds an alert row once in the constructor and refills it in configure whenever the table
 * reuses it. The cell does not know its alert afterwards: a tap on the delete button reports the
 * cell's tag, which BVAlertRows sets to the row index, and the delegate takes it from there. Sizes
 * are scaled to the screen width at construction, so a new width needs new cells.
 */
#include "trade/alerts/lists/BVAlertsListTableViewCell.h"

#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/button/ButtonLayout.h"
#include "base/display/ScreenMetrics.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "rx/Observable.h"
#include "sys/Localization.h"
#include "trade/alerts/lists/BVAlertsListViews.h"
#include "foundation/palette/TextColors.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace {

// Design lengths of an alert's row, scaled to the screen width where used.
struct AlertRowStyle {
    // Half of stateSide, which makes the clipped mark a circle; change the two together.
    double stateRadius = 8;
    double stateSide = 16;           // the rising or falling mark
    double priceGap = 6;             // before the price and before the mark
    double frequencyRaise = 4;       // the frequency above the row's centre
    double deleteTrailing = 30;
    double deleteSide = 16;
};
constexpr AlertRowStyle kAlertRow{};

// Unscaled: how far round the delete button a touch still takes it.
constexpr double kDeleteHitInset = 16;

// The label has no parent yet, so the caller has to add it to a view. Its colour follows the
// theme, and emphasis is set by alpha alone, so dimmed texts suit each theme without colours of
// their own.
kit::Label* alertRowLabel(double size, kit::FontWeight weight, double alpha) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    label->setAlpha(alpha);
    return label;
}

} // namespace

BVAlertsListTableViewCell::BVAlertsListTableViewCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::TableViewCell(reuseIdentifier, parent) {
    setSelectionStyle(kit::CellSelectionStyle::None);
    setBackgroundColor(kit::colors::clear());
    titleLabel = alertRowLabel(13, kit::FontWeight::Medium, 1);
    subTitleLabel = alertRowLabel(13, kit::FontWeight::Regular, 0.5);
    pricrLabel = alertRowLabel(13, kit::FontWeight::Regular, 1);
    frequencyLabel = alertRowLabel(12, kit::FontWeight::Regular, 0.7);
    stateImageView = new kit::ImageView;
    stateImageView->setCornerRadius(scaledToWidth(kAlertRow.stateRadius));
    // Without clipping the background would be rounded but the image could still reach into the
    // corners.
    stateImageView->setClipsToBounds(true);
    deleteButton = new kit::Button;
    deleteButton->setBackgroundImage(kit::Image::named(QStringLiteral("alert_delete")));
    // Widens the touch area without moving the picture: at scale 1 a button 16 wide takes touches
    // over 16 + 2 * 16 = 48.
    setHitAreaInsets(deleteButton, {kDeleteHitInset, kDeleteHitInset, kDeleteHitInset, kDeleteHitInset});
    kit::View* content = contentView();
    lineView = addAlertRowFrame(content, titleLabel, subTitleLabel);
    // The views must be in the content view before the constraints below tie them to it and to
    // each other.
    for (kit::View* v : std::initializer_list<kit::View*>{pricrLabel, stateImageView, frequencyLabel, deleteButton}) content->addSubview(v);
    // Price and mark are chained to the trailing edge of the view before them, so they shift with
    // the length of the side text and of the price.
    pricrLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(subTitleLabel->anchors().trailing()).offset(scaledToWidth(kAlertRow.priceGap));
        make.centerY().equalTo(subTitleLabel->anchors().centerY());
    });
    stateImageView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(pricrLabel->anchors().trailing()).offset(scaledToWidth(kAlertRow.priceGap));
        make.centerY().equalTo(pricrLabel->anchors().centerY());
        make.width().height().equalTo(scaledToWidth(kAlertRow.stateSide));
    });
    // Starts at the middle of the row whatever the length of the texts on the left, so the
    // frequencies line up from row to row.
    frequencyLabel->makeConstraints([content](kit::ConstraintMaker& make) {
        make.leading().equalTo(content->anchors().centerX());
        make.centerY().equalToSuperview().offset(-scaledToWidth(kAlertRow.frequencyRaise));
    });
    deleteButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kAlertRow.deleteTrailing));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kAlertRow.deleteSide));
    });
    // Subscribed once here and not in configure, where each reuse would add another subscription
    // and one tap would be reported several times.
    deleteButton->tap()
        .subscribe([this](const rx::Unit&) {
            // The tag is read at the tap, not captured, so a reused cell reports the row it shows
            // now. Without a delegate the tap does nothing.
            if (delegate) delegate->deleteButtonTapped(tag());
        })
        .disposed(objectDisposeBag(this));
}

// Sets every text, image and colour on each call, with no early return, so nothing of the previous
// row stays in a reused cell.
void BVAlertsListTableViewCell::configure(const BVAlertsListModel& model) {
    frequencyLabel->setText(sys::localized(model.frequency == QLatin1String("1") ? QStringLiteral("仅提醒一次") : QStringLiteral("每日一次")));
    titleLabel->setText(model.futuresName);
    subTitleLabel->setText(sys::localized(model.priceType == QLatin1String("1") ? QStringLiteral("买入价") : QStringLiteral("卖出价")));
    pricrLabel->setText(formattedDecimal(model.price, model.priceDigits, true));
    const bool rising = model.priceDirection == QLatin1String("1");
    const auto& colors = BVTradeColorManager::shared();
    // The colours are fetched on each fill, so a changed colour setting reaches a row when it is
    // next configured.
    const QColor color = rising ? colors.selfUpColor() : colors.selfDownColor();
    // Template rendering drops the picture's own colours and lets the tint below decide, so one
    // picture serves whichever colour stands for rising or falling.
    stateImageView->setImage(kit::Image::named(rising ? QStringLiteral("trade_rise") : QStringLiteral("trade_drop"))
                                 .withRenderingMode(kit::Image::RenderingMode::Template));
    stateImageView->setTintColor(color);
    // The fill is derived from the same colour as the tint, which keeps mark and background
    // matched.
    stateImageView->setBackgroundColor(GlobalPicker::alertDirectionFill(color));
}

#include "moc_BVAlertsListTableViewCell.cpp"
