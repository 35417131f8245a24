/*
 * Lays out a row of shortcut buttons with a close button in the trailing top corner, and carries
 * out their taps. The view model's list output drives reload, which keeps one cell per model.
 * tapRow either opens a route directly or fires a trigger into the view model, whose answers come
 * back to depositGate and switched. The constructor wires all of this once, and the callbacks hold
 * weak pointers to the view because they may run after it is gone.
 */
#include "home/home/BVHomeButtonView.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/popup/BVAlertsNotPassedViewController.h"
#include "base/screen/OwningViewController.h"
#include "base/sheet/BVPanModal.h"
#include "home/palette/HomePalette.h"
#include "foundation/routing/BVURLNavigator.h"
#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/Control.h"
#include "kit/controller/NavigationController.h"
#include "kit/controller/TabBarController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "network/BVAPISession.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "sys/Localization.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>
#include <chrono>

namespace {

// Design lengths of the button area, scaled to the screen width where used.
struct ButtonAreaStyle {
    double rowHeight = 84;
    double icon = 30;
    double iconTop = 16;
    double titleGap = 4;
    double titleSize = 12;
    double close = 20;
    double closeInset = 2;
};
constexpr ButtonAreaStyle kButtons;

// Unscaled: the area's and its close button's corner radius; the room under a button's title.
constexpr double kHomeButtonsCornerRadius = 16;
constexpr double kHomeButtonsCloseRadius = 16;
constexpr double kHomeButtonTitleBottom = 6;

// One shortcut: a centred icon with its title below, the whole cell being the touch target.
class BVHomeButtonCell : public kit::Control {
public:
    BVHomeButtonCell() {
        imageView = new kit::ImageView;
        titleLabel = new kit::Label;
        titleLabel->setFont(appFont(scaledToWidth(kButtons.titleSize)));
        titleLabel->setTextAlignment(kit::TextAlignment::Center);
        titleLabel->setNumberOfLines(2);
        // A long translation first wraps to two lines, then shrinks, down to half the font size.
        titleLabel->setAdjustsFontSizeToFitWidth(true);
        titleLabel->setMinimumScaleFactor(0.5);
        kit::themeTextColor(titleLabel, GlobalPicker::themeHomeButtonTitle());
        addSubview(imageView);
        addSubview(titleLabel);
    }
    void layoutSubviews() override {
        const QRectF b = bounds();
        const double icon = scaledToWidth(kButtons.icon);
        imageView->setFrame({(b.width() - icon) / 2, scaledToWidth(kButtons.iconTop), icon, icon});
        // At scale 1 the title starts at 16 + 30 + 4 = 50; in a cell 84 high that leaves 84 - 50 -
        // 6 = 28 for its two lines. The lower bound of 0 keeps the height from going negative in a
        // very short cell.
        const double top = scaledToWidth(kButtons.iconTop) + icon + scaledToWidth(kButtons.titleGap);
        titleLabel->setFrame({0, top, b.width(), std::max(0.0, b.height() - top - kHomeButtonTitleBottom)});
    }
    kit::ImageView* imageView;
    kit::Label* titleLabel;
};

} // namespace

struct BVHomeButtonView::Private {
    std::unique_ptr<BVHomeButtonViewModel> viewModel;
    // Taps go in here with onNext; the view model sees them as observables.
    rx::PublishSubject<rx::Unit> accountTrigger, depositTrigger;
    QList<BVHomeButtonModel> buttons;
    // Runs parallel to buttons: the cell at i shows the model at i.
    QList<BVHomeButtonCell*> cells;
    kit::Button* close = nullptr;
};

BVHomeButtonView::BVHomeButtonView(QWidget* parent, BVHomeButtonServices services) : kit::View(parent), d(std::make_unique<Private>()) {
    kit::themeBackgroundColor(this, GlobalPicker::themeHomeButtonArea());
    setCornerRadius(kHomeButtonsCornerRadius);
    setClipsToBounds(true);
    d->close = new kit::Button;
    d->close->setImage(kit::Image::named(QStringLiteral("country_close")).withTintColor(GlobalPicker::textOnAccent()));
    // At scale 1 the insets leave a picture of 16 by 16 inside the 20 by 20 button.
    d->close->setImageEdgeInsets({scaledToWidth(kButtons.closeInset), scaledToWidth(kButtons.closeInset), scaledToWidth(kButtons.closeInset), scaledToWidth(kButtons.closeInset)});
    d->close->setCornerRadius(kHomeButtonsCloseRadius);
    // The button sits in the area's top trailing corner, so the rounded corner is the one that
    // points into the area: bottom left, or bottom right when mirrored.
    d->close->setMaskedCorners(isInterfaceRightToLeft() ? kit::BottomRightCorner : kit::BottomLeftCorner);
    d->close->setClipsToBounds(true);
    QPointer<kit::Button> close(d->close);
    // The colour is picked by theme index each time the binding runs, and the pointer check covers
    // a button that has already been deleted.
    kit::Theme::bind(d->close, QStringLiteral("homeButtonsClose"), [close](int index) {
        if (close) close->setBackgroundColor(GlobalPicker::themeFillAdvertClose().at(index));
    });
    addSubview(d->close);
    QPointer<BVHomeButtonView> weak(this);
    d->close->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak && weak->onClose) weak->onClose();
    });

    d->viewModel = std::make_unique<BVHomeButtonViewModel>(std::move(services));
    // The triggers must be connected before a tap can have any effect; transform only builds the
    // streams, and the subscriptions below start them.
    const auto output = d->viewModel->transform({d->accountTrigger.asObservable(), d->depositTrigger.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    output.list.subscribe([weak](const QList<BVHomeButtonModel>& list) {
        if (weak) weak->reload(list);
    }).disposed(bag);
    output.toDoDeposit.subscribe([weak](const QString& status) {
        if (weak) weak->depositGate(status);
    }).disposed(bag);
    output.switchSuccess.subscribe([weak](const QString& flag) {
        if (weak) weak->switched(flag);
    }).disposed(bag);
    // Repeated states are dropped, and so is the first one: false, true, true, false reaches the
    // overlay as true, false.
    BVProgressHUD::loadingBinder(d->viewModel->switching().distinctUntilChanged().skip(1)).disposed(bag);
}

BVHomeButtonView::~BVHomeButtonView() = default;

const QList<BVHomeButtonModel>& BVHomeButtonView::buttons() const { return d->buttons; }
// Null for a row without a cell, such as row 3 while quick deposit is hidden.
kit::Control* BVHomeButtonView::button(int row) const { return row >= 0 && row < d->cells.size() ? d->cells.at(row) : nullptr; }
kit::Button* BVHomeButtonView::closeButton() const { return d->close; }

// Brings the number of cells in line with the list, reusing those that exist, then refreshes every
// picture and title, since an account switch changes the first title without changing the count.
void BVHomeButtonView::reload(const QList<BVHomeButtonModel>& buttons) {
    d->buttons = buttons;
    while (d->cells.size() > buttons.size()) delete d->cells.takeLast();
    while (d->cells.size() < buttons.size()) {
        auto* cell = new BVHomeButtonCell;
        // The row is fixed when the cell is made. It stays right because cells are added and
        // removed at the end of the list.
        const int row = int(d->cells.size());
        QPointer<BVHomeButtonView> weak(this);
        cell->addAction(kit::ControlEvent::TouchUpInside, [weak, row] {
            if (weak) weak->tapRow(row);
        });
        // Inserted at the bottom of the stack so that the close button stays above the cells and
        // keeps its touches.
        insertSubview(cell, 0);
        d->cells.append(cell);
    }
    for (int i = 0; i < buttons.size(); ++i) {
        d->cells[i]->imageView->setImage(kit::Image::named(buttons[i].image));
        d->cells[i]->titleLabel->setText(buttons[i].title);
    }
    setNeedsLayout();
}

void BVHomeButtonView::tapRow(int row) {
    kit::ViewController* owner = owningViewController(this);
    // Checked before the row, so a signed-out user gets the sign-in page whichever shortcut is
    // tapped.
    if (!isLoggedIn()) {
        appNavigator().open(QStringLiteral("bv://user/login"), owner);
        return;
    }
    QObject* navigation = owner ? owner->navigationController() : nullptr;
    // The cases follow the order in which homeButtons builds its list, so a change of order there
    // needs the same change here. Rows 0 and 3 open nothing themselves: their results arrive in
    // switched and depositGate.
    switch (row) {
    case 0: d->accountTrigger.onNext(rx::Unit()); break;
    case 1: appNavigator().open(QStringLiteral("bv://account/rewards"), navigation); break;
    case 2: appNavigator().open(QStringLiteral("bv://account/my/monitoring"), navigation); break;
    case 3: d->depositTrigger.onNext(rx::Unit()); break;
    default: break;
    }
}

// Decides on the verification status: "1" opens the deposit page at once. Any other value shows a
// sheet first, whose completion leads to the real-name form for "3" and to the verification status
// page for the rest.
void BVHomeButtonView::depositGate(const QString& status) {
    kit::ViewController* owner = owningViewController(this);
    // Held weakly because the sheet's completion runs later, when the navigation controller may be
    // gone.
    QPointer<QObject> navigation(owner ? owner->navigationController() : nullptr);
    if (status == QLatin1String("1")) {
        appNavigator().open(QStringLiteral("bv://account/deposit"), navigation);
        return;
    }
    if (!owner) return;
    auto* sheet = new BVAlertsNotPassedViewController;
    sheet->tipsStr = sys::localized(QStringLiteral("请先完成身份验证，才能入金交易"));
    sheet->completion = [navigation, status] {
        appNavigator().open(status == QLatin1String("3") ? QStringLiteral("bv://account/user/real/name/verifi")
                                                         : QStringLiteral("bv://account/verification/status"),
                            navigation);
    };
    presentPanModal(owner, sheet);
}

// Runs after a successful switch, with the flag now in use. The message is shown even if the key
// window's root is not a tab controller; then just the tab change is left out.
void BVHomeButtonView::switched(const QString& flag) {
    kit::Window* window = kit::Window::keyWindow();
    if (auto* tabs = window ? qobject_cast<kit::TabBarController*>(window->rootViewController()) : nullptr) tabs->selectTab(1);
    const QString text = sys::localized(flag == QLatin1String("0") ? QStringLiteral("已切换到真实账户") : QStringLiteral("已切换到模拟账户"));
    rx::DisposeBag& bag = objectDisposeBag(this);
    // The text is copied into the task, so it needs nothing from the view. The bag holds the
    // pending task, so disposing the bag before the 100 ms are over cancels the message.
    bag.insert(rx::SharingScheduler::current()->scheduleAfter(std::chrono::milliseconds(100), [text] { BVProgressHUD::show(1, text); }));
}

void BVHomeButtonView::layoutSubviews() {
    const QRectF b = bounds();
    const int n = int(d->cells.size());
    // A cell is a quarter of the width whatever the count, so three shortcuts leave the last
    // quarter empty. With a width of 360 a cell is 90 wide, and row 1 starts at 90, or at 360 - 2
    // * 90 = 180 when mirrored.
    const double width = n > 0 ? b.width() / 4 : 0;
    const bool rtl = isInterfaceRightToLeft();
    for (int i = 0; i < n; ++i) {
        const double x = rtl ? b.width() - (i + 1) * width : i * width;
        d->cells[i]->setFrame({x, 0, width, scaledToWidth(kButtons.rowHeight)});
    }
    const double c = scaledToWidth(kButtons.close);
    d->close->setFrame({rtl ? 0 : b.width() - c, 0, c, c});
}

#include "moc_BVHomeButtonView.cpp"
