/*
 * Wires the panel's bar, list and pages to one view model and shows the page that model names.
 * viewDidLoad builds a settings view and an introduction for each indicator up front, all hidden,
 * and keeps them by name. A tap goes through a bar or list callback to a method here, which
 * changes the view model first and then refreshes visibility from it, so the views hold no page
 * state of their own. Saving and closing are decided by what the view model answers.
 */
#include "trade/indicators/BVIndicatorLandscapeScreenVC.h"

#include "base/alert/BVAlertView.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/text/AppFont.h"
#include "chart/model/PixelCeil.h"
#include "foundation/palette/SurfaceColors.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/list/TableView.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "trade/indicators/BVIndicatorLandscapeParts.h"
#include "trade/indicators/BVIndicatorRowCells.h"
#include "trade/indicators/BVLSIndicationConfirmView.h"
#include "trade/indicators/BVLScreenIndicatorDisplayView.h"
#include "trade/indicators/BVLScreenIndicatorListView.h"
#include "trade/indicators/BVLScreenIntroduceView.h"
#include "trade/indicators/BVLScreenSetView.h"
#include "trade/indicators/BVLandscapeScreenNavBar.h"
#include "trade/indicators/BVLandscapeScreenSwitchView.h"
#include "trade/palette/TradePalette.h"

#include <QFontMetricsF>
#include <QPointer>

namespace {

// Design lengths of the landscape indicator panel, scaled to the screen width where used.
struct IndicatorLandscapeStyle {
    double barHeight = 44;
    double listTitleFontSize = 10;  // the list's group titles, which its width is measured by
    double listExtraWidth = 74;     // see BVIndicatorLandscapeViewModel::listWidth
    double listTitleGap = 12;
};
constexpr IndicatorLandscapeStyle kIndicatorLandscape;

} // namespace

BVIndicatorLandscapeScreenVC::BVIndicatorLandscapeScreenVC(BVIndicatorLandscapeViewModel::Services services, QObject* parent)
    : kit::ViewController(parent), m_viewModel(services) {}

BVIndicatorLandscapeScreenVC::~BVIndicatorLandscapeScreenVC() = default;

void BVIndicatorLandscapeScreenVC::viewDidLoad() {
    kit::ViewController::viewDidLoad();
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundBase());
    m_navBar = new BVLandscapeScreenNavBar;
    // The callbacks hold a guarded pointer, which turns null when the controller is destroyed, so
    // a late tap does nothing instead of reaching a dead object.
    QPointer<BVIndicatorLandscapeScreenVC> self(this);
    m_navBar->selectPage = [self](int page) {
        if (self) self->selectPage(page);
    };
    m_navBar->saveButtonTapped = [self] {
        if (self) self->saveButtonTapped();
    };
    m_navBar->leftButtonTapped = [self] {
        if (self) self->leftButtonTapped();
    };
    m_navBar->recoverButtonTapped = [self] {
        if (self) self->recoverButtonTapped();
    };
    m_navBar->showRecoverButtonTapped = [self] {
        if (self) self->showRecoverButtonTapped();
    };
    view()->addSubview(m_navBar);
    m_switchView = new BVLandscapeScreenSwitchView;
    m_switchView->indicatorDidSelect = [self](const QString& key) {
        if (self) self->indicatorDidSelect(key);
    };
    view()->addSubview(m_switchView);
    for (const BVIndicatorInfo& info : BVIndicatorTable::all()) {
        // The settings view works on the view model's own editor, not on a second one, so what is
        // typed there is what save and the change check see.
        auto* set = new BVLScreenSetView(m_viewModel.editor(info.indicator));
        auto* intro = new BVLScreenIntroduceView(info);
        for (kit::View* v : {static_cast<kit::View*>(set), static_cast<kit::View*>(intro)}) {
            v->setHidden(true);
            view()->addSubview(v);
        }
        // The key must be the same name the list hands to indicatorDidSelect, as placeCurrentViews
        // looks the pair up by it.
        m_viewMap[QString::fromLatin1(info.name)] = {set, intro};
    }
    m_disPlayView = new BVLScreenIndicatorDisplayView(m_viewModel.display());
    view()->addSubview(m_disPlayView);
    // Has to come last: it reads the finished map and uses m_disPlayView without a null check.
    placeCurrentViews();
}

// Measures both group titles in the list's title font and lets the longer one count, so neither
// language nor scale can make the column narrower than its headings.
double BVIndicatorLandscapeScreenVC::switchViewWidth() const {
    const QFontMetricsF metrics(appFont(scaledToWidth(kIndicatorLandscape.listTitleFontSize)));
    const double title = std::max(metrics.horizontalAdvance(sys::localized(QStringLiteral("主图指标"))),
                                  metrics.horizontalAdvance(sys::localized(QStringLiteral("幅图指标"))));
    // The cast is there only because view() cannot be called on a const controller; nothing is
    // changed through it. The inset taken is the one on the side where reading starts.
    const kit::Insets insets = const_cast<BVIndicatorLandscapeScreenVC*>(this)->view()->safeAreaInsets();
    return BVIndicatorLandscapeViewModel::listWidth(isInterfaceRightToLeft() ? insets.right : insets.left, title, scaledToWidth(kIndicatorLandscape.listExtraWidth),
                                                    scaledToWidth(kIndicatorLandscape.listTitleGap));
}

void BVIndicatorLandscapeScreenVC::viewDidLayoutSubviews() {
    kit::ViewController::viewDidLayoutSubviews();
    // A layout pass may come before viewDidLoad has made the bar and the other views; there is
    // nothing to place then.
    if (!m_navBar) return;
    const QRectF b = view()->bounds();
    const double bar = scaledToWidth(kIndicatorLandscape.barHeight);
    m_navBar->setFrame(QRectF(0, 0, b.width(), bar));
    const double list = switchViewWidth();
    const bool rtl = isInterfaceRightToLeft();
    const kit::LeadingPlacer place{b.width(), rtl};
    place(m_switchView, 0, bar, list, b.height() - bar);
    // The list's rows start after the larger side inset.
    const double insetFrom = std::max(view()->safeAreaInsets().left, view()->safeAreaInsets().right);
    // Placed in the list's own coordinates, hence a second placer as wide as the list and a top of
    // 0 rather than the bar's height.
    kit::LeadingPlacer{list, rtl}(m_switchView->showTableView(), insetFrom, 0, list - insetFrom, b.height() - bar);
    // Hidden pairs get their frames too, so picking another indicator or page only has to change
    // visibility.
    for (const auto& [key, pair] : m_viewMap)
        for (kit::View* v : {pair.first, pair.second}) place(v, list, bar, b.width() - list, b.height() - bar);
    // Takes the full width below the bar. It was added after the list and the pairs, so it covers
    // them while it is shown.
    m_disPlayView->setFrame(QRectF(0, bar, b.width(), b.height() - bar));
}

void BVIndicatorLandscapeScreenVC::placeCurrentViews() {
    // A name without a pair leaves both pointers null. No view in the map equals null, so pages 0
    // and 1 then show neither settings nor introduction.
    const auto it = m_viewMap.find(m_viewModel.classKey());
    m_setView = it == m_viewMap.end() ? nullptr : it->second.first;
    m_introduceView = it == m_viewMap.end() ? nullptr : it->second.second;
    updatePageVisibility();
}

// Goes over the whole map rather than just the old and new pair, so the result does not depend on
// what was visible before.
void BVIndicatorLandscapeScreenVC::updatePageVisibility() {
    const int page = m_viewModel.page();
    for (const auto& [key, pair] : m_viewMap) {
        pair.first->setHidden(!(pair.first == m_setView && page == 0));
        pair.second->setHidden(!(pair.second == m_introduceView && page == 1));
    }
    m_disPlayView->setHidden(page != 2);
}

void BVIndicatorLandscapeScreenVC::selectPage(int index) {
    m_viewModel.selectPage(index);
    updatePageVisibility();
}

// The page is kept: picking another indicator on the introduction page shows that indicator's
// introduction.
void BVIndicatorLandscapeScreenVC::indicatorDidSelect(const QString& key) {
    m_viewModel.select(key);
    placeCurrentViews();
}

void BVIndicatorLandscapeScreenVC::endEditing() {
    if (QWidget* focused = view()->focusWidget()) focused->clearFocus();
}

void BVIndicatorLandscapeScreenVC::close() { dismiss(true); }

// A field still being edited has reported its last accepted keystroke or step; a deletion not yet
// ended is not part of what is saved or compared.
void BVIndicatorLandscapeScreenVC::saveButtonTapped() {
    // A refused save, for a name without an editor, leaves the panel open.
    if (m_viewModel.save()) close();
}

void BVIndicatorLandscapeScreenVC::leftButtonTapped() {
    if (!m_viewModel.currentEditor()) return;
    if (!m_viewModel.currentHasChanges()) {
        close();
        return;
    }
    QString tip = sys::localized(QStringLiteral("指标参数已修改"));
    // The name is filled in only when the text has a placeholder, since QString::arg without one
    // prints a warning.
    if (tip.contains(QLatin1String("%1"))) tip = tip.arg(m_viewModel.classKey());
    // The alert is not owned by this controller, so its two callbacks check that the panel still
    // exists. The first saves and closes, the second closes without writing.
    QPointer<BVIndicatorLandscapeScreenVC> self(this);
    auto* overlay = new BVLSIndicationConfirmView(
        tip,
        [self] {
            if (self) self->saveButtonTapped();
        },
        [self] {
            if (self) self->close();
        });
    BVAlertView::showAlert(overlay);
}

void BVIndicatorLandscapeScreenVC::recoverButtonTapped() {
    // Editing ends before the restore, so anything a field reports on losing focus comes first and
    // cannot overwrite the restored rows.
    endEditing();
    m_viewModel.restoreCurrent();
    // The restore changes only the editor's rows; the fields show them after this reload. The cast
    // gives null, and the step is skipped, when no settings view is current.
    if (auto* set = qobject_cast<BVLScreenSetView*>(m_setView)) set->reload();
}

void BVIndicatorLandscapeScreenVC::showRecoverButtonTapped() {
    m_viewModel.display().restoreDefaults();
    // Order and switches have changed in both groups, so both lists are read again.
    m_disPlayView->mainView()->reloadList();
    m_disPlayView->secondaryView()->reloadList();
}

#include "moc_BVIndicatorLandscapeScreenVC.cpp"
