/*
 * Drops a two-row account sheet from the view's top edge and hands row taps to a view model.
 * Opening and closing by message run through the positionUser notification: the area below the
 * sheet, a finished switch and the view model's close signal all post it, and the view's own
 * observer then calls show or hide. These set m_sheetTop in design units, which layoutSubviews
 * scales and turns into frames. The last list received is kept in m_taps, so that the rows can be
 * configured again when secret mode changes.
 */
#include "positions/switching/BVPositionUserChangeView.h"

#include "shared/panels/BVPositionSelectCell.h"
#include "shared/panels/BVPositionUserChangeViewModel.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/BVSecureLabel.h"
#include "kit/anim/Animate.h"
#include "kit/gesture/Gestures.h"
#include "kit/theme/Theme.h"
#include "positions/services/BVPositionsServices.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/EventPosting.h"
#include "base/model/ActivityIndicator.h"
#include "foundation/palette/BackdropColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "base/keys/BVBaseNotificationNames.h"
#include "positions/keys/BVPositionsNotificationNames.h"
#include "shared/keys/BVSharedNotificationNames.h"

#include <QPointer>
#include <chrono>

struct BVPositionUserChangeView::Taps {
    rx::PublishSubject<int> selectTrigger;
    QList<BVPositionSelectModel> list;
};

namespace {

// Design lengths of the account switch's sheet, scaled to the screen width where used; the sheet's
// top is one too.
struct UserChangeSheetStyle {
    double sheetHeight = 136;
    double hiddenAtOnceTop = -156;   // where a hide without animation leaves the sheet
    double rowTop = 10;              // above each row
    double rowHeight = 50;
};
constexpr UserChangeSheetStyle kUserChangeSheet{};

// Unscaled: the sheet's corner radius and the rows' inset from its sides.
constexpr double kUserChangeSheetRadius = 20;
constexpr double kUserChangeRowInset = 16;

// Leaves `animated` unset, which the observer reads as true, so these closes are animated. A null
// sender posts an empty QVariant.
void postClose(QObject* sender) {
    sys::post(sys::NotificationCenter::defaultCenter(), BVNotificationName::positionUser, BVPanelToggle{.open = false},
              sender ? QVariant::fromValue<QObject*>(sender) : QVariant());
}

kit::View* tappable(std::function<void()> action) {
    auto* area = new kit::View;
    area->setBackgroundColor(Qt::transparent);
    auto* tap = new kit::TapGestureRecognizer(area);
    tap->addAction([action](kit::GestureRecognizer*) { action(); });
    area->addGestureRecognizer(tap);
    return area;
}

} // namespace

BVPositionUserChangeView::BVPositionUserChangeView(QWidget* parent) : BVPositionUserChangeView(BVPositionsServices::live(), parent) {}

BVPositionUserChangeView::BVPositionUserChangeView(const BVPositionsServices& services, QWidget* parent)
    : kit::View(parent), m_taps(std::make_unique<Taps>()) {
    m_viewModel = std::make_unique<BVPositionUserChangeViewModel>(BVPositionUserChangeViewModel::Services{
        services.requests, services.session, services.account, services.positions, services.funds, services.closeCompleted});
    // Only the starting value; the switchSecretMode observer below keeps it current.
    m_isSecureMode = secretModeOn();
    setBackgroundColor(Qt::transparent);
    // The closed sheet lies at a negative top, so without clipping it would show above the view
    // while it slides.
    setClipsToBounds(true);
    setHidden(true);
    m_bgView = new kit::View;
    m_bgView->setBackgroundColor(Qt::transparent);
    m_bgView->setClipsToBounds(true);
    addSubview(m_bgView);
    m_sheet = new kit::View;
    kit::themeBackgroundColor(m_sheet, GlobalPicker::themeBackgroundPage());
    m_sheet->setCornerRadius(kUserChangeSheetRadius);
    m_sheet->setMaskedCorners(kit::BottomCorners);
    m_bgView->addSubview(m_sheet);
    QPointer<BVPositionUserChangeView> weak(this);
    for (int i = 0; i < 2; ++i) {
        auto* row = new BVPositionSelectCell;
        m_sheet->addSubview(row);
        auto* tap = new kit::TapGestureRecognizer(row);
        tap->addAction([weak, i](kit::GestureRecognizer*) {
            if (weak) weak->selectRow(i);
        });
        row->addGestureRecognizer(tap);
        m_rows.push_back(row);
    }
    // The action captures nothing of the view, so it needs no weak pointer.
    m_dismissView = tappable([] { postClose(nullptr); });
    m_bgView->addSubview(m_dismissView);

    rx::DisposeBag& bag = objectDisposeBag(this);
    sys::NotificationCenter& center = sys::NotificationCenter::defaultCenter();
    sys::observe(center, BVNotificationName::positionUser).subscribe([weak](const BVPanelToggle& toggle) {
        // A message that doesn't say whether to open or close is ignored.
        if (!weak || !toggle.open) return;
        if (*toggle.open) {
            weak->show();
            return;
        }
        weak->hide(toggle.animated.value_or(true));
    }).disposed(bag);
    // Before the first list arrives the loop has nothing to configure; the stored flag is then
    // used when the list comes.
    sys::observe(center, BVNotificationName::switchSecretMode).subscribe([weak](const BVSecretModeSwitch& change) {
        if (!weak) return;
        weak->m_isSecureMode = change.on;
        for (int i = 0; i < int(weak->m_rows.size()) && i < weak->m_taps->list.size(); ++i)
            weak->m_rows[size_t(i)]->configure(weak->m_taps->list.at(i), weak->m_isSecureMode);
    }).disposed(bag);
    // Comes last because the list's subscriber fills m_rows, which have to exist if a list is
    // delivered on subscribing.
    bindViewModel();
}

// Defined here, where Taps and the view model are complete types, as their unique_ptrs need to
// delete them.
BVPositionUserChangeView::~BVPositionUserChangeView() = default;

// Null for an index outside the rows, such as -1 or 2.
BVPositionSelectCell* BVPositionUserChangeView::row(int index) const {
    return index >= 0 && index < int(m_rows.size()) ? m_rows[size_t(index)] : nullptr;
}

void BVPositionUserChangeView::bindViewModel() {
    const auto output = m_viewModel->transform({m_taps->selectTrigger.asObservable()});
    rx::DisposeBag& bag = objectDisposeBag(this);
    QPointer<BVPositionUserChangeView> weak(this);
    output.list.subscribe([weak](const QList<BVPositionSelectModel>& list) {
        if (!weak) return;
        weak->m_taps->list = list;
        // Stops at the shorter of the two: with one account in the list, row 1 keeps what it
        // showed.
        for (int i = 0; i < int(weak->m_rows.size()) && i < list.size(); ++i)
            weak->m_rows[size_t(i)]->configure(list.at(i), weak->m_isSecureMode);
    }).disposed(bag);
    output.switchSuccess.subscribe([weak](int index) {
        if (!weak) return;
        postClose(weak);
        const QString text = sys::localized(index != 0 ? QStringLiteral("已切换到模拟账户") : QStringLiteral("已切换到真实账户"));
        // The delayed call holds just the text, so the toast doesn't depend on the view still
        // being there.
        rx::SharingScheduler::current()->scheduleAfter(std::chrono::milliseconds(100), [text] { BVProgressHUD::show(1, text); });
    }).disposed(bag);
    // Close signals in quick succession are thinned out, so they don't each post a close.
    output.toDoClose.throttle(std::chrono::milliseconds(500), rx::SharingScheduler::current())
        .subscribe([](const rx::Unit&) { postClose(nullptr); })
        .disposed(bag);
    BVProgressHUD::loadingBinder(m_viewModel->hudLoading.asObservable()).disposed(bag);
}

void BVPositionUserChangeView::selectRow(int index) { m_taps->selectTrigger.onNext(index); }

void BVPositionUserChangeView::show() {
    // Unhidden before the animation starts, or the drop would not be seen.
    setHidden(false);
    m_open = true;
    QPointer<BVPositionUserChangeView> weak(this);
    kit::animate(0.3, [weak] {
        if (!weak) return;
        weak->m_sheetTop = 0;
        weak->m_bgView->setBackgroundColor(GlobalPicker::backdropDim());
        weak->layoutSubviews();
    });
}

void BVPositionUserChangeView::hide(bool animated) {
    // Posted before anything moves, for both kinds of hide, and also when the sheet is already
    // closed.
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::positionUserTransform);
    m_open = false;
    if (!animated) {
        // In design units the sheet's bottom ends at -156 + 136 = -20, above the view's top edge.
        m_sheetTop = kUserChangeSheet.hiddenAtOnceTop;
        m_bgView->setBackgroundColor(Qt::transparent);
        setHidden(true);
        layoutSubviews();
        return;
    }
    QPointer<BVPositionUserChangeView> weak(this);
    kit::animate(0.3, [weak] {
        if (!weak) return;
        weak->m_sheetTop = -kUserChangeSheet.sheetHeight;
        weak->m_bgView->setBackgroundColor(Qt::transparent);
        weak->layoutSubviews();
    }, [weak](bool) {
        // If show ran during the closing animation, m_open is true again and the view has to stay
        // visible.
        if (weak && !weak->m_open) weak->setHidden(true);
    });
}

void BVPositionUserChangeView::layoutSubviews() {
    const QRectF b = bounds();
    m_bgView->setFrame(b);
    const double height = scaledToWidth(kUserChangeSheet.sheetHeight);
    const double top = scaledToWidth(m_sheetTop);
    m_sheet->setFrame({0, top, b.width(), height});
    const double rowWidth = b.width() - 2 * kUserChangeRowInset;
    const double rowTop = scaledToWidth(kUserChangeSheet.rowTop), rowHeight = scaledToWidth(kUserChangeSheet.rowHeight);
    // Unscaled, row 0 spans 10 to 60 and row 1 spans 70 to 120, which leaves 16 of the sheet's 136
    // below them.
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i]->setFrame({kUserChangeRowInset, rowTop + double(i) * (rowHeight + rowTop), rowWidth, rowHeight});
    // Takes all that the sheet leaves free: unscaled, in a view 600 high, it starts at 136 and is
    // 464 high when open. The floor of 0 covers a view shorter than the sheet.
    m_dismissView->setFrame({0, top + height, b.width(), std::max(0.0, b.height() - top - height)});
}

#include "moc_BVPositionUserChangeView.cpp"
