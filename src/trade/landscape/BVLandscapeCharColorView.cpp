#include "trade/landscape/BVLandscapeCharColorView.h"

#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/keys/BVFoundationUserDefaultsKeys.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/landscape/BVLandscapeChoiceParts.h"
#include "trade/palette/TradePalette.h"

namespace {

// Design lengths of the colour preference's plates, scaled to the screen width where used.
struct ColorChoiceStyle {
    double plateHeight = 44;
    double plateGap = 14;      // between two plates
    double leadingInset = 14;  // the first swatch from the plate's leading edge
    double swatchSide = 16;
    double swatchGap = 4;      // between the two swatches
    double titleGap = 12;      // between the second swatch and the title
};
constexpr ColorChoiceStyle kColorChoice;

// Unscaled: the plates' and the swatches' corners.
constexpr double kColorPlateRadius = 12;
constexpr double kColorSwatchRadius = 2;

} // namespace

BVLandscapeCharColorView::BVLandscapeCharColorView(QWidget* parent) : kit::View(parent) {
    setBackgroundColor(Qt::transparent);
    const char* names[] = {"经典色", "新版色", "活力色", "红蓝色", "色觉障碍"};
    kit::View* above = nullptr;
    for (int k = 0; k < 5; ++k) {
        auto* b = new kit::Button;
        b->setCornerRadius(kColorPlateRadius);
        b->setClipsToBounds(true);
        kit::themeBackgroundColor(b, GlobalPicker::themeFillLandscapeColor());
        auto* first = new kit::View;
        auto* second = new kit::View;
        first->setObjectName(QStringLiteral("first"));
        second->setObjectName(QStringLiteral("second"));
        auto* label = BVLandscapeChoice::makeLabel(sys::localized(QString::fromUtf8(names[k])));
        for (kit::View* v : std::initializer_list<kit::View*>{first, second, label}) b->addSubview(v);
        for (kit::View* swatch : {first, second}) {
            swatch->setCornerRadius(kColorSwatchRadius);
            swatch->setClipsToBounds(true);
        }
        first->makeConstraints([](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(kColorChoice.leadingInset));
            make.centerY().equalToSuperview();
            make.size().equalTo(QSizeF(scaledToWidth(kColorChoice.swatchSide), scaledToWidth(kColorChoice.swatchSide)));
        });
        second->makeConstraints([first](kit::ConstraintMaker& make) {
            make.leading().equalTo(first->anchors().trailing()).offset(scaledToWidth(kColorChoice.swatchGap));
            make.centerY().equalToSuperview();
            make.size().equalTo(QSizeF(scaledToWidth(kColorChoice.swatchSide), scaledToWidth(kColorChoice.swatchSide)));
        });
        label->makeConstraints([second](kit::ConstraintMaker& make) {
            make.leading().equalTo(second->anchors().trailing()).offset(scaledToWidth(kColorChoice.titleGap));
            make.centerY().equalToSuperview();
        });
        BVLandscapeChoice::addCheckMark(b);
        b->addAction(kit::ControlEvent::TouchUpInside, [this, k] { buttonAction(k); });
        addSubview(b);
        b->makeConstraints([above, k](kit::ConstraintMaker& make) {
            make.leading().trailing().equalToSuperview();
            make.height().equalTo(scaledToWidth(kColorChoice.plateHeight));
            if (!above) make.top().equalToSuperview();
            else if (k == 4) make.bottom().equalToSuperview();
            else make.top().equalTo(above->anchors().bottom()).offset(scaledToWidth(kColorChoice.plateGap));
        });
        m_buttons[size_t(k)] = b;
        above = b;
    }
    applyPalettes();
    refreshSelection();
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::switchTradeColor,
                                                         [this](const sys::Notification&) { applyPalettes(); }, objectDisposeBag(this));
}

// First swatch the rise colour, second the fall colour.
void BVLandscapeCharColorView::applyPalettes() {
    const auto palettes = BVTradeColorManager::palettes(kit::Theme::index());
    const bool firstRises = BVUserDefaults::integer(BVUserDefaultsKey::tradeTypeKey) == 0;
    for (int k = 0; k < 5; ++k) {
        const QList<QColor>& c = palettes[k];
        auto* first = m_buttons[size_t(k)]->findChild<kit::View*>(QStringLiteral("first"));
        auto* second = m_buttons[size_t(k)]->findChild<kit::View*>(QStringLiteral("second"));
        first->setBackgroundColor(firstRises ? c.front() : c.back());
        second->setBackgroundColor(firstRises ? c.back() : c.front());
    }
}

std::optional<int> BVLandscapeCharColorView::checkedIndex() const {
    const qint64 p = BVUserDefaults::integer(BVUserDefaultsKey::colorPreferenceKey);
    if (p < 0 || p > 4) return std::nullopt;
    return int(p);
}

void BVLandscapeCharColorView::refreshSelection() {
    for (int k = 0; k < 5; ++k) BVLandscapeChoice::setChecked(m_buttons[size_t(k)], checkedIndex() == k);
}

void BVLandscapeCharColorView::buttonAction(int palette) {
    BVLandscapeChoice::changeTradeColors(BVUserDefaultsKey::colorPreferenceKey, palette);
    refreshSelection();
    if (completeBlock) completeBlock();
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::switchTradeColor);
}

#include "moc_BVLandscapeCharColorView.cpp"
