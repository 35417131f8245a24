#include "trade/alerts/BVAlertsListViews.h"

#include "base/AppFont.h"
#include "base/BVAlertView.h"
#include "base/BVHasDisposeBag.h"
#include "base/BVProgressHUD.h"
#include "base/ButtonLayout.h"
#include "base/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/Color.h"
#include "kit/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "rx/Observable.h"
#include "sys/Localization.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

// One device pixel in layout units: a pixel ratio of 2 gives 0.5. Without a screen, or with a
// ratio below 1, the result is 1, so the line is never thicker than one unit and the division
// never meets zero.
double alertHairline() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return 1.0 / std::max(1.0, screen ? screen->devicePixelRatio() : 1.0);
}

// Pins title to the top and subTitle to the bottom, each 12 scaled units in, so the row's height
// decides the gap between them. Both labels have to exist already; the new hairline is returned
// for the caller to keep.
kit::View* addAlertRowFrame(kit::View* content, kit::Label* title, kit::Label* subTitle) {
    auto* line = new kit::View;
    kit::themeBackgroundColor(line, GlobalPicker::themeHairline());
    for (kit::View* v : std::initializer_list<kit::View*>{title, subTitle, line}) content->addSubview(v);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(12));
        make.leading().equalToSuperview().offset(scaledToWidth(16));
    });
    subTitle->makeConstraints([](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-scaledToWidth(12));
        make.leading().equalToSuperview().offset(scaledToWidth(16));
    });
    line->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(16));
        make.trailing().equalToSuperview().offset(-scaledToWidth(16));
        make.bottom().equalToSuperview();
        make.height().equalTo(alertHairline());
    });
    return line;
}

// rowHeight is scaled here, so callers pass the unscaled value. The source, delegate and
// empty-state pointers are handed on as they are, and this function takes no ownership of them.
kit::TableView* makeAlertTable(kit::TableViewDataSource* source, kit::TableViewDelegate* delegate, kit::EmptyStateSource* empty,
                               double rowHeight) {
    auto* table = new kit::TableView;
    table->setBackgroundColor(kit::colors::clear());
    table->setRowHeight(scaledToWidth(rowHeight));
    table->setSectionFooterHeight(0.01);
    table->setDataSource(source);
    table->setTableDelegate(delegate);
    kit::EmptyState::of(table)->setSource(empty);
    return table;
}

// Arms the tip first and shows it last, so the blocks are in place before the user can answer.
// index is copied now but emitted on confirmation, when the receiver matches it with its rows.
void confirmAlertRemoval(QObject* owner, BVAlertsListTipVie* tip, rx::PublishSubject<int> removals, int index,
                         std::function<void()> cancelled) {
    QPointer<QObject> guard(owner);
    // The tip may still be up when owner is gone; the guard then makes the answer do nothing.
    tip->sureBlock = [guard, removals, index] {
        if (guard) removals.onNext(index);
    };
    // An empty function is not wrapped, since calling it through the wrapper would throw. The
    // tip's cancelBlock then stays as it was.
    if (cancelled)
        tip->cancelBlock = [guard, cancelled] {
            if (guard) cancelled();
        };
    BVAlertView::showAlert(tip);
}

void showDeleteSuccessToast() { BVProgressHUD::show(0, sys::localized(QStringLiteral("删除成功"))); }

namespace {

// size is unscaled. The row labels share one theme colour, and alpha alone makes some of them
// fainter.
kit::Label* alertRowLabel(double size, kit::FontWeight weight, double alpha) {
    auto* label = new kit::Label;
    label->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    label->setAlpha(alpha);
    return label;
}

} // namespace

// Views, constraints and the tap subscription are made once here and configure fills in the data,
// so reusing a cell adds no second subscription.
BVAlertsListTableViewCell::BVAlertsListTableViewCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::TableViewCell(reuseIdentifier, parent) {
    setSelectionStyle(kit::CellSelectionStyle::None);
    setBackgroundColor(kit::colors::clear());
    titleLabel = alertRowLabel(13, kit::FontWeight::Medium, 1);
    subTitleLabel = alertRowLabel(13, kit::FontWeight::Regular, 0.5);
    pricrLabel = alertRowLabel(13, kit::FontWeight::Regular, 1);
    frequencyLabel = alertRowLabel(12, kit::FontWeight::Regular, 0.7);
    stateImageView = new kit::ImageView;
    stateImageView->setCornerRadius(scaledToWidth(8));
    stateImageView->setClipsToBounds(true);
    deleteButton = new kit::Button;
    deleteButton->setBackgroundImage(kit::Image::named(QStringLiteral("alert_delete")));
    setHitAreaInsets(deleteButton, {16, 16, 16, 16});
    kit::View* content = contentView();
    lineView = addAlertRowFrame(content, titleLabel, subTitleLabel);
    for (kit::View* v : std::initializer_list<kit::View*>{pricrLabel, stateImageView, frequencyLabel, deleteButton}) content->addSubview(v);
    // The lower line is a chain: the price starts 6 scaled units after subTitleLabel and the
    // direction icon 6 after the price, so a longer text pushes along what follows it.
    pricrLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(subTitleLabel->anchors().trailing()).offset(scaledToWidth(6));
        make.centerY().equalTo(subTitleLabel->anchors().centerY());
    });
    stateImageView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(pricrLabel->anchors().trailing()).offset(scaledToWidth(6));
        make.centerY().equalTo(pricrLabel->anchors().centerY());
        make.width().height().equalTo(scaledToWidth(16));
    });
    // Starts at the row's centre, where BVAlertsListHeaderView puts its frequency caption when
    // frequencyAtCentre is true.
    frequencyLabel->makeConstraints([content](kit::ConstraintMaker& make) {
        make.leading().equalTo(content->anchors().centerX());
        make.centerY().equalToSuperview().offset(-scaledToWidth(4));
    });
    // The 30 from the right edge matches sortLabel in the header.
    deleteButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(30));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(16));
    });
    deleteButton->tap()
        .subscribe([this](const rx::Unit&) {
            // The tag is read at the tap, so it has to be set to the current row each time the
            // cell is reused. Without a delegate the tap does nothing.
            if (delegate) delegate->deleteButtonTapped(tag());
        })
        .disposed(objectDisposeBag(this));
}

// Sets each text and the icon's image and colours on every call, so a reused cell keeps nothing of
// its earlier row. The model's codes are compared with "1" alone: any other value shows as daily,
// sell price or falling.
void BVAlertsListTableViewCell::configure(const BVAlertsListModel& model) {
    frequencyLabel->setText(sys::localized(model.frequency == QLatin1String("1") ? QStringLiteral("仅提醒一次") : QStringLiteral("每日一次")));
    titleLabel->setText(model.futuresName);
    subTitleLabel->setText(sys::localized(model.priceType == QLatin1String("1") ? QStringLiteral("买入价") : QStringLiteral("卖出价")));
    pricrLabel->setText(formattedDecimal(model.price, model.priceDigits, true));
    const bool rising = model.priceDirection == QLatin1String("1");
    // Rise and fall colours are read at each fill, so a change in the manager shows after the next
    // configure.
    const auto& colors = BVTradeColorManager::shared();
    const QColor color = rising ? colors.selfUpColor() : colors.selfDownColor();
    // As a template the picture gives only its shape and the tint gives the colour; the same
    // colour at a tenth of its opacity fills the background.
    stateImageView->setImage(kit::Image::named(rising ? QStringLiteral("trade_rise") : QStringLiteral("trade_drop"))
                                 .withRenderingMode(kit::Image::RenderingMode::Template));
    stateImageView->setTintColor(color);
    QColor back = color;
    back.setAlphaF(0.1);
    stateImageView->setBackgroundColor(back);
}

// frequencyAtCentre chooses both the background and the place of the frequency caption; fontSize
// is unscaled.
BVAlertsListHeaderView::BVAlertsListHeaderView(double fontSize, bool frequencyAtCentre, QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, frequencyAtCentre ? GlobalPicker::themeBackgroundBase()
                                                      : GlobalPicker::themeBackgroundElevatedAlt());
    const auto caption = [fontSize](const QString& source) {
        auto* label = new kit::Label(sys::localized(source));
        label->setFont(appFont(scaledToWidth(fontSize)));
        kit::themeTextColor(label, GlobalPicker::themeTextCaption());
        return label;
    };
    varietyLabel = caption(QStringLiteral("品种"));
    sortLabel = caption(QStringLiteral("操作"));
    frequencyLabel = caption(QStringLiteral("频率"));
    addSubview(varietyLabel);
    addSubview(sortLabel);
    addSubview(frequencyLabel);
    varietyLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(16));
        make.centerY().equalToSuperview();
    });
    sortLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(30));
        make.centerY().equalToSuperview();
    });
    // At a scale of 1, a header 375 wide starts this caption at 187.5 with the flag and at 202
    // without it. The first follows the header's own width, the second does not.
    frequencyLabel->makeConstraints([this, frequencyAtCentre](kit::ConstraintMaker& make) {
        if (frequencyAtCentre) make.leading().equalTo(anchors().centerX());
        else make.leading().equalToSuperview().offset(scaledToWidth(202));
        make.centerY().equalToSuperview();
    });
}

// Puts the labels and buttons into the card before setupUI, whose constraints refer to their
// superview. The title and button fonts are left to layoutSubviews, while the message gets its
// font in setupUI.
BVAlertsListTipVie::BVAlertsListTipVie(const QString& tipSource, QWidget* parent) : kit::View(parent) {
    setBackgroundColor(GlobalPicker::backdropAlertList());
    bgCoverView = new kit::View;
    kit::themeBackgroundColor(bgCoverView, GlobalPicker::themeBackgroundElevated());
    bgCoverView->setCornerRadius(20);
    bgCoverView->setClipsToBounds(true);
    addSubview(bgCoverView);
    titleLabel = new kit::Label(sys::localized(QStringLiteral("温馨提示")));
    kit::themeTextColor(titleLabel, GlobalPicker::themeTextPrimary());
    tipLabel = new kit::Label(sys::localized(tipSource));
    kit::themeTextColor(tipLabel, GlobalPicker::themeTextHint());
    tipLabel->setTextAlignment(kit::TextAlignment::Center);
    tipLabel->setNumberOfLines(0);
    sureButton = new kit::Button(sys::localized(QStringLiteral("确定")));
    sureButton->setBackgroundColor(GlobalPicker::themeBlueColor());
    sureButton->setTitleColor(GlobalPicker::textOnAccent());
    cancelButton = new kit::Button(sys::localized(QStringLiteral("取消")));
    cancelButton->setBackgroundColor(kit::colors::clear());
    cancelButton->setTitleColor(GlobalPicker::themeBlueColor());
    for (kit::Button* b : {sureButton, cancelButton}) {
        b->setCornerRadius(12);
        b->setClipsToBounds(true);
    }
    for (kit::View* v : std::initializer_list<kit::View*>{titleLabel, tipLabel, sureButton, cancelButton}) bgCoverView->addSubview(v);
    // sureBlock is looked up when the button is pressed, which is why confirmAlertRemoval can
    // assign it on a finished tip.
    sureButton->tap().subscribe([this](const rx::Unit&) { BVAlertView::hideAlertAndCallBlock(sureBlock); }).disposed(objectDisposeBag(this));
    cancelButton->tap().subscribe([this](const rx::Unit&) { BVAlertView::hideAlertAndCallBlock(cancelBlock); }).disposed(objectDisposeBag(this));
    setupUI();
}

// At a scale of 1, a view 375 wide gives a card of 315, and one narrower than 60 gives 0 instead
// of a negative width. On an iPad the view's own width plays no part.
void BVAlertsListTipVie::layoutSubviews() {
    // The card follows the scaling width: a rotation re-scales it while it is shown.
    const double width = isIPad() ? scaledToWidth(260) : std::max(0.0, bounds().width() - scaledToWidth(60));
    // m_cardWidth remembers the last width applied, so a pass that changes nothing causes no
    // further layout work.
    if (width != m_cardWidth) {
        m_cardWidth = width;
        titleLabel->setFont(appFont(scaledToWidth(16), kit::FontWeight::Medium));
        sureButton->titleLabel()->setFont(appFont(scaledToWidth(16), kit::FontWeight::Medium));
        cancelButton->titleLabel()->setFont(appFont(scaledToWidth(16)));
        // Comes before the base class's layout, so that it works with the new width; the
        // constraint itself was made in setupUI.
        bgCoverView->updateConstraints([width](kit::ConstraintMaker& make) { make.width().equalTo(width); });
    }
    kit::View::layoutSubviews();
}

// The card gets no height of its own: its contents are chained from its top edge to its bottom
// edge, so a message that wraps to one more line makes the card one line taller.
void BVAlertsListTipVie::setupUI() {
    tipLabel->setFont(appFont(scaledToWidth(14)));
    bgCoverView->makeConstraints([](kit::ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.width().equalTo(0.0);
    });
    titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(24));
        make.centerX().equalToSuperview();
    });
    // The margins of 30 leave the message the card's width less 60 scaled units: 255 in a card of
    // 315 at a scale of 1.
    tipLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(30));
        make.trailing().equalToSuperview().offset(-scaledToWidth(30));
        make.top().equalTo(titleLabel->anchors().bottom()).offset(scaledToWidth(20));
    });
    sureButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(22));
        make.trailing().equalToSuperview().offset(-scaledToWidth(22));
        make.top().equalTo(tipLabel->anchors().bottom()).offset(scaledToWidth(22));
        make.height().equalTo(scaledToWidth(45));
    });
    // Sits directly under the confirm button without a gap and ends on the card's bottom edge,
    // which closes the vertical chain.
    cancelButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(22));
        make.trailing().equalToSuperview().offset(-scaledToWidth(22));
        make.top().equalTo(sureButton->anchors().bottom());
        make.height().equalTo(scaledToWidth(47));
        make.bottom().equalToSuperview();
    });
}

// Text, font and colour are worked out on each call, so every request gets the current values.
kit::AttributedText BVAlertsEmptyState::emptyTitle(kit::ScrollView*) {
    kit::TextAttributes attributes;
    attributes.font = appFont(scaledToWidth(13), kit::FontWeight::Medium);
    attributes.color = GlobalPicker::emptyTextGrey();
    return kit::AttributedText(sys::localized(QStringLiteral("暂无提醒")), attributes);
}

// The theme index is read on each call, so after a theme switch the picture changes when the empty
// state asks again. Index 0 takes bv_empty_lt and any other index bv_empty.
kit::Image BVAlertsEmptyState::emptyImage(kit::ScrollView*) {
    return kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("bv_empty_lt") : QStringLiteral("bv_empty"));
}

#include "moc_BVAlertsListViews.cpp"
