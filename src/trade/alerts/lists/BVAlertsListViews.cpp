/*
 * Holds the pieces the alert lists share: the row frame, the table, the wiring of the removal
 * prompt, the caption header and the empty state. A row frame is made once by addAlertRowFrame(),
 * and the hairline it returns goes back into rescaleAlertRowFrame() when the scale changes.
 * Confirming a removal only sends a row index into the caller's subject; the deletion is up to
 * whoever listens there. Lengths are passed in unscaled and scaled on this side.
 */
#include "trade/alerts/lists/BVAlertsListViews.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/alert/BVAlertView.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/button/ButtonLayout.h"
#include "base/display/ScreenMetrics.h"
#include "trade/alerts/lists/BVAlertsListTipVie.h"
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
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace {

// Design lengths of the alert lists' rows and header, scaled to the screen width where used.
struct AlertListStyle {
    double rowVertical = 12;         // above a row's title and under its subtitle
    double sideInset = Design::sideInset; // a row's text and rule, and the header's first caption
    double headerTrailing = 30;      // the last caption from the trailing edge
    double frequencyLeading = 202;   // the frequency caption where it does not start at the centre
    double emptyFont = 13;
};
constexpr AlertListStyle kAlertList{};

// Unscaled: a footer too short to show, so that no gap stands under the last section.
constexpr double kAlertListFooterHeight = 0.01;

} // namespace

// One unit divided by the screen's pixel ratio: a ratio of 2 gives 0.5, a ratio of 3 about 0.33.
// With no primary screen, or a ratio below 1, the result is 1, so the division never meets a zero.
double alertHairline() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return 1.0 / std::max(1.0, screen ? screen->devicePixelRatio() : 1.0);
}

// The title hangs from the top and the subtitle from the bottom, with nothing tying them to each
// other, so the row's height decides the space between them: at a scale of 1, a row of 66 leaves
// 66 - 12 - 12 = 42 for both texts and their gap. The caller keeps the returned hairline for
// rescaling.
kit::View* addAlertRowFrame(kit::View* content, kit::Label* title, kit::Label* subTitle) {
    auto* line = new kit::View;
    kit::themeBackgroundColor(line, GlobalPicker::themeHairline());
    for (kit::View* v : std::initializer_list<kit::View*>{title, subTitle, line}) content->addSubview(v);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kAlertList.rowVertical));
        make.leading().equalToSuperview().offset(scaledToWidth(kAlertList.sideInset));
    });
    subTitle->makeConstraints([](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-scaledToWidth(kAlertList.rowVertical));
        make.leading().equalToSuperview().offset(scaledToWidth(kAlertList.sideInset));
    });
    line->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kAlertList.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kAlertList.sideInset));
        make.bottom().equalToSuperview();
        make.height().equalTo(alertHairline());
    });
    return line;
}

// Fits only views that addAlertRowFrame() has framed, since it updates relations and makes none.
// The hairline's bottom and height are left out because neither depends on the scale.
void rescaleAlertRowFrame(kit::Label* title, kit::Label* subTitle, kit::View* line) {
    title->updateConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kAlertList.rowVertical));
        make.leading().equalToSuperview().offset(scaledToWidth(kAlertList.sideInset));
    });
    subTitle->updateConstraints([](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview().offset(-scaledToWidth(kAlertList.rowVertical));
        make.leading().equalToSuperview().offset(scaledToWidth(kAlertList.sideInset));
    });
    line->updateConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kAlertList.sideInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kAlertList.sideInset));
    });
}

// The table comes back without a parent, for the caller to add to a view. Source, delegate and
// empty state are plain pointers, so the caller keeps those objects alive while the table uses
// them.
kit::TableView* makeAlertTable(kit::TableViewDataSource* source, kit::TableViewDelegate* delegate, kit::EmptyStateSource* empty,
                               double rowHeight) {
    auto* table = new kit::TableView;
    table->setBackgroundColor(kit::colors::clear());
    // At a scale of 1.2, a rowHeight of 66 becomes 79.2; the footer's height below is left as it
    // is.
    table->setRowHeight(scaledToWidth(rowHeight));
    table->setSectionFooterHeight(kAlertListFooterHeight);
    table->setDataSource(source);
    table->setTableDelegate(delegate);
    kit::EmptyState::of(table)->setSource(empty);
    return table;
}

void confirmAlertRemoval(QObject* owner, BVAlertsListTipVie* tip, rx::PublishSubject<int> removals, int index,
                         std::function<void()> cancelled) {
    // The prompt lies over the window and can outlast its owner, so both closures check a guarded
    // pointer. Once the owner is gone, a tap still hides the prompt but sends and calls nothing.
    QPointer<QObject> guard(owner);
    // Subject and index are captured by value, as this function has returned by the time the
    // button is tapped.
    tip->sureBlock = [guard, removals, index] {
        if (guard) removals.onNext(index);
    };
    // Calling an empty std::function throws, so the wrapper is set only when there is something to
    // call.
    if (cancelled)
        tip->cancelBlock = [guard, cancelled] {
            if (guard) cancelled();
        };
    // Shown last, when the closures are in place.
    BVAlertView::showAlert(tip);
}

void showDeleteSuccessToast() { BVProgressHUD::show(0, sys::localized(QStringLiteral("删除成功"))); }

// frequencyAtCentre decides two things, the background colour and where the frequency caption
// starts.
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
        make.leading().equalToSuperview().offset(scaledToWidth(kAlertList.sideInset));
        make.centerY().equalToSuperview();
    });
    sortLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kAlertList.headerTrailing));
        make.centerY().equalToSuperview();
    });
    frequencyLabel->makeConstraints([this, frequencyAtCentre](kit::ConstraintMaker& make) {
        // The caption's leading edge sits on the centre line, so the text begins there and is not
        // centred on it: at 195 in a header 390 wide. The other branch ignores the header's width.
        if (frequencyAtCentre) make.leading().equalTo(anchors().centerX());
        else make.leading().equalToSuperview().offset(scaledToWidth(kAlertList.frequencyLeading));
        make.centerY().equalToSuperview();
    });
}

// Font and colour are worked out on each call, so the title has the scale of the moment it is
// asked for.
kit::AttributedText BVAlertsEmptyState::emptyTitle(kit::ScrollView*) {
    kit::TextAttributes attributes;
    attributes.font = appFont(scaledToWidth(kAlertList.emptyFont), kit::FontWeight::Medium);
    attributes.color = GlobalPicker::emptyTextGrey();
    return kit::AttributedText(sys::localized(QStringLiteral("暂无提醒")), attributes);
}

kit::Image BVAlertsEmptyState::emptyImage(kit::ScrollView*) {
    // Theme index 0 takes the picture ending in _lt, any other index the plain one.
    return kit::Image::named(kit::Theme::index() == 0 ? QStringLiteral("bv_empty_lt") : QStringLiteral("bv_empty"));
}

#include "moc_BVAlertsListViews.cpp"
