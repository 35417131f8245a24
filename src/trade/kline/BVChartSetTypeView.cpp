/*
 * Three icon buttons choose the candle style, and a button's index is also the value stored for
 * it. A tap moves the selection, stores the index, announces the change and then finishes, which
 * may close the screen. The buttons recolour themselves from their selected state, so the view
 * only sets that state. A subclass can pass its own icon size and a fixed button width through the
 * protected constructor.
 */
#include "trade/kline/BVChartSetTypeView.h"

#include "base/display/ScreenMetrics.h"
#include "base/keys/BVBaseUserDefaultsKeys.h"
#include "base/text/AppFont.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"
#include "kit/control/Button.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/text/Label.h"
#include "kit/theme/Theme.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"
#include "trade/keys/BVTradeNotificationNames.h"
#include "trade/keys/BVTradeUserDefaultsKeys.h"
#include "trade/kline/BVChartSettingsParts.h"
#include "trade/palette/TradePalette.h"

namespace {

// Design lengths of the candle style choice, scaled to the screen width where used.
struct ChartSetTypeStyle {
    double iconSide = 26;
    double buttonShrink = 9;  // a button is a third of the row less this
};
constexpr ChartSetTypeStyle kChartSetType;

// A candle style button: an icon on a rounded plate, accent-tinted when selected.
class ChartStyleButton : public kit::Button {
public:
    ChartStyleButton(const QString& icon, double iconSide) : m_icon(new kit::ImageView) {
        setClipsToBounds(true);
        setCornerRadius(BVChartSettingsParts::kChoiceRadius);
        // Template rendering makes the icon take its tint colour, which is how stateChanged shows
        // the selection.
        m_icon->setImage(kit::Image::named(icon).withRenderingMode(kit::Image::RenderingMode::Template));
        addSubview(m_icon);
        m_icon->makeConstraints([iconSide](kit::ConstraintMaker& make) {
            make.center().equalToSuperview();
            make.size().equalTo(QSizeF(iconSide, iconSide));
        });
        // Gives the new button its unselected colours before any state has changed. It has to
        // follow the creation of m_icon, which stateChanged tints.
        stateChanged();
    }

protected:
    void stateChanged() override {
        kit::Button::stateChanged();
        if (isSelected()) {
            // The plate's theme binding from the unselected state must go, or it could replace the
            // accent fill later.
            kit::Theme::unbind(this, QStringLiteral("backgroundColor"));
            setBackgroundColor(GlobalPicker::accentTintFill());
            m_icon->setTintColor(GlobalPicker::themeBlueColor());
        } else {
            kit::themeBackgroundColor(this, GlobalPicker::themeFillFaint());
            m_icon->setTintColor(GlobalPicker::inactiveGrey());
        }
    }

private:
    kit::ImageView* m_icon;
};

} // namespace

// With no button width given, placeButtons sizes the buttons from the row.
BVChartSetTypeView::BVChartSetTypeView(QWidget* parent) : BVChartSetTypeView(scaledToWidth(kChartSetType.iconSide), std::nullopt, parent) {}

BVChartSetTypeView::BVChartSetTypeView(double iconSide, std::optional<double> buttonWidth, QWidget* parent)
    : kit::View(parent), m_buttonWidth(buttonWidth) {
    setBackgroundColor(Qt::transparent);
    const QString icons[] = {QStringLiteral("kline_type_solid"), QStringLiteral("kline_type_hollow"), QStringLiteral("kline_type_bamboo")};
    // A stored value outside 0 to 2 matches no index, so no button starts selected.
    const qint64 stored = BVUserDefaults::integer(BVUserDefaultsKey::mainChattypeKey);
    for (int i = 0; i < 3; ++i) {
        auto* b = new ChartStyleButton(icons[i], iconSide);
        m_buttons[size_t(i)] = b;
        b->setSelected(stored == i);
        addSubview(b);
        b->addAction(kit::ControlEvent::TouchUpInside, [this, i] { choose(i); });
    }
    placeButtons();
}

void BVChartSetTypeView::choose(int style) {
    // The loop clears the old choice while setting the new one, so one button at most is selected.
    for (int i = 0; i < 3; ++i) m_buttons[size_t(i)]->setSelected(i == style);
    // Stored before the post, so an observer that reads the setting finds the new style.
    BVUserDefaults::set(style, BVUserDefaultsKey::mainChattypeKey);
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::chartTypeChange);
    BVChartSettingsParts::finishChoice(this, completeBlock);
}

void BVChartSetTypeView::placeButtons() {
    // A third of the row each, with two even gaps.
    const auto width = [this](kit::ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        // At scale 1 a row of 300 gives buttons of 100 - 9 = 91. Three take 273, and the 27 left
        // over form two gaps of 13.5. A fixed width leaves the gaps to whatever space remains.
        if (m_buttonWidth) make.width().equalTo(*m_buttonWidth);
        else make.width().equalTo(static_cast<kit::View*>(this)).multipliedBy(1.0 / 3).offset(-scaledToWidth(kChartSetType.buttonShrink));
    };
    // Pinning the outer buttons to the edges and the middle one to the centre makes the two gaps
    // equal without a gap constraint.
    m_buttons[0]->makeConstraints([&](kit::ConstraintMaker& make) {
        width(make);
        make.leading().equalToSuperview();
    });
    m_buttons[1]->makeConstraints([&](kit::ConstraintMaker& make) {
        width(make);
        make.centerX().equalToSuperview();
    });
    m_buttons[2]->makeConstraints([&](kit::ConstraintMaker& make) {
        width(make);
        make.trailing().equalToSuperview();
    });
}

#include "moc_BVChartSetTypeView.cpp"
