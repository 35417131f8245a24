/*
 * Builds the rows of an order's detail list. Each constructor creates its labels through the
 * shared helpers, which add them to the cell's content at once, then chains them with constraints
 * and closes with the hairline. configure() later swaps texts and colours without touching the
 * constraints, so a reused row keeps its layout. The profit colour follows one rule by sign,
 * reached either from a number or from finished money text. Taps leave the profit row through its
 * delegate, while the copying row handles its button itself.
 */
#include "positions/detail/BVPositionDetailCells.h"
#include "kit/Color.h"

#include "base/text/AppFont.h"
#include "base/progress/BVProgressHUD.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "positions/detail/BVPositionDetailFigures.h"
#include "sys/Localization.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

double rs(double v) { return scaledToWidth(v); }

} // namespace

// The label joins `parent` before it is returned, because callers constrain it against the
// superview and its siblings straight away. The alpha fades the whole label, whatever its colour:
// the rows use 0.6 for captions and 1 for values.
kit::Label* detailRowLabel(kit::View* parent, double alpha) {
    auto* label = new kit::Label;
    label->setFont(appFont(rs(12)));
    kit::themeTextColor(label, GlobalPicker::themeTextPrimary());
    label->setAlpha(alpha);
    parent->addSubview(label);
    return label;
}

void detailRowHairline(kit::View* parent) {
    auto* line = new kit::View;
    kit::themeBackgroundColor(line, GlobalPicker::themeTextPrimary());
    line->setAlpha(0.1);
    parent->addSubview(line);
    line->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(rs(16));
        make.trailing().equalToSuperview().offset(-rs(16));
        make.bottom().equalToSuperview();
        make.height().equalTo(hairlineWidth());
    });
}

// Pinning both top and bottom makes the row as tall as the wrapped title plus its margins. No
// trailing edge is set here, so the caller has to bound the title's width through its neighbours.
void detailRowTitleConstraints(kit::Label* title) {
    title->setNumberOfLines(0);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(rs(16));
        make.top().equalToSuperview().offset(rs(10));
        make.bottom().equalToSuperview().offset(-rs(10));
    });
}


// Zero takes the neutral grey, and so does NaN, since both comparisons are false for it.
QColor detailProfitColor(double value) {
    if (value > 0) return BVTradeColorManager::shared().selfUpColor();
    if (value < 0) return BVTradeColorManager::shared().selfDownColor();
    return GlobalPicker::unchangedGrey();
}

// Works back from display text: "$-1,234.50" becomes "-1234.50" and reads as falling. Text that is
// still not a number counts as 0 and gets the neutral colour.
QColor detailProfitTextColor(const QString& value) {
    QString text = value;
    text.remove(QLatin1Char('$'));
    text.remove(QLatin1Char(','));
    return detailProfitColor(strictDouble(text).value_or(0));
}

// The parts form a chain from the leading edge: title, button, colon, spacer, value. Each one must
// exist before the next is constrained, because the constraints read its anchors.
BVPositionDetailCell::BVPositionDetailCell(const QString& reuseIdentifier, QWidget* parent) : kit::TableViewCell(reuseIdentifier, parent) {
    setBackgroundColor(kit::colors::clear());
    kit::View* content = contentView();
    m_titleLabel = detailRowLabel(content, 0.6);
    detailRowTitleConstraints(m_titleLabel);
    m_infoButton = new kit::Button;
    // Template rendering leaves the picture's colour to the tint set on the next line.
    m_infoButton->setBackgroundImage(kit::Image::named(QStringLiteral("trade_info")).withRenderingMode(kit::Image::RenderingMode::Template));
    m_infoButton->setTintColor(GlobalPicker::inactiveGrey());
    // Negative insets push the touch area outwards, since the icon itself is just 12 design units
    // wide. These amounts are not scaled.
    m_infoButton->setHitAreaInsets({-8, -16, -8, -16});
    content->addSubview(m_infoButton);
    m_infoButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_titleLabel->anchors().trailing()).offset(rs(2));
        make.centerY().equalToSuperview();
        make.width().equalTo(rs(12));
        make.height().equalTo(rs(12));
    });
    m_colonLabel = detailRowLabel(content, 0.6);
    m_colonLabel->setText(QStringLiteral(":"));
    m_colonLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_infoButton->anchors().trailing()).offset(rs(2));
        make.centerY().equalToSuperview();
    });
    m_valueLabel = detailRowLabel(content, 1);
    m_valueLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-rs(16));
        make.centerY().equalToSuperview();
    });
    // A long title wraps first, then the gap before the value gives way; the value keeps its width.
    m_titleLabel->setContentHuggingPriority(250, kit::Axis::Horizontal);
    m_titleLabel->setCompressionResistancePriority(250, kit::Axis::Horizontal);
    m_valueLabel->setContentHuggingPriority(750, kit::Axis::Horizontal);
    m_valueLabel->setCompressionResistancePriority(750, kit::Axis::Horizontal);
    // The invisible spacer takes up the slack between the colon and the value, so the colon stays
    // next to the title instead of drifting towards the amount.
    auto* spacer = new kit::View;
    spacer->setBackgroundColor(kit::colors::clear());
    spacer->setContentHuggingPriority(250, kit::Axis::Horizontal);
    spacer->setCompressionResistancePriority(250, kit::Axis::Horizontal);
    content->addSubview(spacer);
    spacer->makeConstraints([this](kit::ConstraintMaker& make) {
        // Priority 500 lies between the title's 250 and the value's 750: the gap of 16 is kept at
        // the cost of the title's width, but is given up before the value is squeezed.
        make.leading().equalTo(m_colonLabel->anchors().trailing()).offset(rs(16)).priority(500);
        make.trailing().equalTo(m_valueLabel->anchors().leading());
        make.width().greaterThanOrEqualTo(0);
        make.centerY().equalToSuperview();
        make.height().equalTo(1);
    });
    detailRowHairline(content);
    // A tap runs the public method, so calling infoButtonAction() directly has the same effect as
    // a tap.
    m_infoButton->addAction(kit::ControlEvent::TouchUpInside, [this] { infoButtonAction(); });
}

// Takes a finished amount and derives the colour from that same text, so the caller passes no
// number.
void BVPositionDetailCell::configure(const QString& title, const QString& value) {
    m_titleLabel->setText(title);
    m_valueLabel->setText(value);
    m_valueLabel->setTextColor(detailProfitTextColor(value));
}

// The path for a changing profit: the title stays and the text is formatted here. The colour
// follows the unrounded number, so 0.001 counts as rising although the text has two decimals.
void BVPositionDetailCell::updateProfitLoss(double value) {
    m_valueLabel->setText(detailMoneyText(value));
    m_valueLabel->setTextColor(detailProfitColor(value));
}

void BVPositionDetailCell::infoButtonAction() {
    // The delegate is a plain pointer that the cell does not own. Whoever sets it must outlive the
    // cell or set it back to null; with null a tap does nothing.
    if (delegate) delegate->positionDetailCellDidTapInfo();
}

BVPositionDetailCouponCell::BVPositionDetailCouponCell(const QString& reuseIdentifier, QWidget* parent)
    : kit::TableViewCell(reuseIdentifier, parent) {
    setBackgroundColor(kit::colors::clear());
    kit::View* content = contentView();
    m_titleLabel = detailRowLabel(content, 0.6);
    detailRowTitleConstraints(m_titleLabel);
    m_valueLabel = detailRowLabel(content, 1);
    m_valueLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-rs(16));
        make.centerY().equalToSuperview();
        // The gap gives way at 500, before the value's 750, and outranks the title's 250, so the
        // title wraps first.
        make.leading().equalTo(m_titleLabel->anchors().trailing()).offset(rs(16)).priority(500);
    });
    // A long caption wraps; the amount keeps its width.
    m_titleLabel->setContentHuggingPriority(250, kit::Axis::Horizontal);
    m_titleLabel->setCompressionResistancePriority(250, kit::Axis::Horizontal);
    m_valueLabel->setContentHuggingPriority(750, kit::Axis::Horizontal);
    m_valueLabel->setCompressionResistancePriority(750, kit::Axis::Horizontal);
    detailRowHairline(content);
}

void BVPositionDetailCouponCell::configure(const QString& title, const QString& value) {
    m_titleLabel->setText(title);
    m_valueLabel->setText(value);
    // Every configuration sets the colour anew, so a reused row loses an earlier orange.
    if (value == QLatin1String("$0.00")) kit::themeTextColor(m_valueLabel, GlobalPicker::themeTextPrimary());
    else {
        // The label's colour is bound to the theme from its creation. Without unbinding, the next
        // theme change would replace the orange.
        kit::Theme::unbind(m_valueLabel, QStringLiteral("textColor"));
        m_valueLabel->setTextColor(GlobalPicker::highlightOrange());
    }
}

// `copies` is fixed for the cell's life, so rows with and without the button need different reuse
// identifiers.
BVPositionDetailTextCell::BVPositionDetailTextCell(const QString& reuseIdentifier, bool copies, QWidget* parent)
    : kit::TableViewCell(reuseIdentifier, parent) {
    setBackgroundColor(kit::colors::clear());
    kit::View* content = contentView();
    m_titleLabel = detailRowLabel(content, 0.6);
    detailRowTitleConstraints(m_titleLabel);
    m_valueLabel = detailRowLabel(content, 1);
    if (copies) {
        m_copyButton = new kit::Button;
        m_copyButton->setBackgroundImage(kit::Image::named(QStringLiteral("trade_copy")).withRenderingMode(kit::Image::RenderingMode::Template));
        // The binding picks the colour for the given theme index, so the tint follows a theme
        // change.
        kit::Theme::bind(m_copyButton, QStringLiteral("tintColor"), [copy = m_copyButton](int theme) {
            copy->setTintColor(GlobalPicker::themeTextPrimary().at(theme));
        });
        m_copyButton->setAlpha(0.5);
        m_copyButton->setHitAreaInsets({-rs(6), -rs(16), -rs(6), -rs(16)});
        content->addSubview(m_copyButton);
        m_copyButton->makeConstraints([](kit::ConstraintMaker& make) {
            make.trailing().equalToSuperview().offset(-rs(16));
            make.centerY().equalToSuperview();
            make.width().equalTo(rs(12));
            make.height().equalTo(rs(12));
        });
        m_copyButton->addAction(kit::ControlEvent::TouchUpInside, [this] {
            // The text is read at the moment of the tap, so a reused row copies the value it shows
            // now.
            QGuiApplication::clipboard()->setText(m_valueLabel->text());
            BVProgressHUD::show(3, sys::localized(QStringLiteral("复制成功")));
        });
    }
    // This has to follow the creation of the button, whose presence decides the anchor. With it
    // the value ends 16 + 12 + 4 = 32 design units from the edge, without it 16.
    m_valueLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        if (m_copyButton) make.trailing().equalTo(m_copyButton->anchors().leading()).offset(-rs(4));
        else make.trailing().equalToSuperview().offset(-rs(16));
        make.centerY().equalToSuperview();
        make.leading().greaterThanOrEqualTo(m_titleLabel->anchors().trailing()).offset(rs(16));
    });
    detailRowHairline(content);
}

void BVPositionDetailTextCell::configure(const QString& title, const QString& value) {
    m_titleLabel->setText(title);
    m_valueLabel->setText(value);
}

#include "moc_BVPositionDetailCells.cpp"
