/*
 * Adds a pinned hint header to the launch tab choices and passes each choice on to the settings
 * screen. The base screen gets its title, rows, storage key and measures through the constructor,
 * which also sets the default updateBlock. viewDidLoad registers the header under the identifier
 * with which it is later dequeued, and didChoose runs the block.
 */
#include "account/settings/BVInitialViewController.h"

#include "account/settings/BVAccountSetViewController.h"
#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "kit/text/Label.h"
#include "kit/collection/CollectionReusableView.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/controller/NavigationController.h"
#include "kit/theme/Theme.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "sys/Localization.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the launch tab screen's header, scaled to the screen's width.
struct LaunchTabStyle {
    double hintInset = 30;      // the hint from the header's leading side
    double hintFont = Design::captionFont;
};
constexpr LaunchTabStyle kLaunchTab;

// The header over the launch tab choices: a hint in the text colour.
class LaunchTabHeaderView : public kit::CollectionReusableView {
public:
    // The text is set once here; font and frame are worked out again at each layout pass.
    explicit LaunchTabHeaderView(const QString& identifier) : kit::CollectionReusableView(identifier), m_tipLabel(new kit::Label) {
        m_tipLabel->setText(sys::localized(QStringLiteral("默认启动页面设置")));
        kit::themeTextColor(m_tipLabel, GlobalPicker::themeTextPrimary());
        addSubview(m_tipLabel);
    }
    void layoutSubviews() override {
        // Set before measuring, since the label's size depends on the font.
        m_tipLabel->setFont(appFont(scaledToWidth(kLaunchTab.hintFont)));
        const QSizeF size = m_tipLabel->intrinsicContentSize();
        // At a scale of 1, with bounds 375 wide and a label of 120, x is 30 from left to right and
        // 375 - 30 - 120 = 225 from right to left.
        const double x = isInterfaceRightToLeft() ? bounds().width() - scaledToWidth(kLaunchTab.hintInset) - size.width() : scaledToWidth(kLaunchTab.hintInset);
        m_tipLabel->setFrame(QRectF(x, (bounds().height() - size.height()) / 2, size.width(), size.height()));
    }

private:
    kit::Label* m_tipLabel;
};

const QString kLaunchHeader = QStringLiteral("LaunchTabHeader");
constexpr double kLaunchHeaderHeight = 36;

} // namespace

BVInitialViewController::BVInitialViewController(QObject* parent)
    : BVSettingsChoiceScreen({QStringLiteral("启动APP默认页面"),
                              {QStringLiteral("首页"), QStringLiteral("交易"), QStringLiteral("仓位")},
                              {},
                              BVUserDefaultsKey::tabBarIndex,
                              44,
                              0,
                              {12, 0, 12, 12, 12, false, false}},
                             parent) {
    // The block is public and can be copied, so it may outlive the screen; the guarded pointer
    // then makes it do nothing.
    QPointer<BVInitialViewController> self(this);
    updateBlock = [self] {
        // Null when the screen is not in a navigation stack, and there is nothing to reload.
        kit::NavigationController* stack = self ? self->navigationController() : nullptr;
        if (!stack) return;
        for (kit::ViewController* screen : stack->viewControllers())
            if (auto* settings = dynamic_cast<BVAccountSetViewController*>(screen)) {
                // Only the first settings screen found is reloaded.
                settings->reloadSettings();
                return;
            }
    };
}

void BVInitialViewController::viewDidLoad() {
    // Has to run first, as the lines below use the collection view.
    BVSettingsChoiceScreen::viewDidLoad();
    // The header stays at the list's top while the rows scroll under it.
    if (auto* flow = dynamic_cast<kit::CollectionViewFlowLayout*>(m_collectionView->collectionViewLayout()))
        flow->setSectionHeadersPinToVisibleBounds(true);
    // Kind and identifier must match those used in viewForSupplementaryElement, or no header can
    // be dequeued.
    m_collectionView->registerSupplementaryView(kit::CollectionView::elementKindSectionHeader, kLaunchHeader,
                                                [] { return new LaunchTabHeaderView(kLaunchHeader); });
}

kit::CollectionReusableView* BVInitialViewController::viewForSupplementaryElement(kit::CollectionView* view, const QString& kind,
                                                                                  kit::IndexPath path) {
    return view->dequeueReusableSupplementaryView(kind, kLaunchHeader, path);
}

// Same height for each section: 36 scaled to the screen's width, across the full screen.
std::optional<QSizeF> BVInitialViewController::referenceSizeForHeader(kit::CollectionView*, kit::CollectionViewLayout*, int) {
    return QSizeF(screenWidth(), scaledToWidth(kLaunchHeaderHeight));
}

void BVInitialViewController::didChoose(int) {
    // The block can be replaced or emptied from outside, and calling an empty std::function
    // throws.
    if (updateBlock) updateBlock();
}

#include "moc_BVInitialViewController.cpp"
