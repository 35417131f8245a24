/*
 * Builds and runs the table rows of the indicator screens. A parameter row creates only the
 * controls its kind needs, and the later methods test those control pointers instead of the kind.
 * configure() loads a row with its tag; from then on steppers, typing and the end of editing pass
 * through m_field and leave through report(), while the line switch leaves through its own
 * callback. The owner keeps the data, and a row only tells it what changed. Frames are computed by
 * hand for left to right and mirrored at the end of each pass. The indicator switch row carries
 * just a key and its state, leaving placement to derived classes.
 */
#include "trade/indicators/BVIndicatorRowCells.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "chart/model/PixelCeil.h"
#include "trade/palette/TradePalette.h"
#include "kit/Color.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/control/Switch.h"
#include "kit/control/TextField.h"
#include "kit/image/ImageView.h"
#include "kit/image/Image.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/list/TableView.h"
#include "kit/theme/Theme.h"
#include "sys/Localization.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/TextColors.h"

namespace {

// Design lengths of an indicator parameter row, scaled to the screen width where used.
struct IndicatorRowStyle {
    double titleFontSize = 13;
    double switchSide = 14;
    double switchTitleGap = 6;   // between the switch and the title
    double swatchSide = 16;
    double swatchOffset = 142;   // the swatch's leading edge past the row's edge
    double stepperSide = 14;     // the minus and plus buttons
    double stepperGap = 2;       // between each button and the field
    double fieldWidth = 70;
    double fieldHeight = 30;
    double fieldFontSize = Design::bodyFont;
};
constexpr IndicatorRowStyle kIndicatorRow;

// Unscaled: the swatch's corners and the touch margins of the switch and of the steppers.
constexpr double kSwatchRadius = 2;
constexpr kit::Insets kSwitchHitInsets{10, 10, 10, 20};
constexpr kit::Insets kStepperHitInsets{10, 5, 10, 10};

// A template picture is drawn in the button's tint colour; otherwise it keeps its own colours, as
// the stepper pictures do.
kit::Button* rowImageButton(const char* image, bool asTemplate) {
    auto* b = new kit::Button;
    kit::Image picture = kit::Image::named(QString::fromLatin1(image));
    if (asTemplate) picture = picture.withRenderingMode(kit::Image::RenderingMode::Template);
    b->setBackgroundImage(picture);
    return b;
}

} // namespace

void detachTable(kit::TableView* table) {
    if (!table) return;
    table->setDataSource(nullptr);
    table->setTableDelegate(nullptr);
}

// In a box 375 wide, a view 14 wide at x 16 moves to 375 - 16 - 14 = 345. A second call would flip
// it back, so call this once on freshly placed frames. Deeper views move along with their parents,
// hence the direct children only.
void mirrorSubviews(kit::View* container, double width) {
    const kit::LeadingPlacer mirror{width, true};
    for (kit::View* v : container->findChildren<kit::View*>(QString(), Qt::FindDirectChildrenOnly)) mirror(v, v->frame());
}

BVIndicatorRowCell::BVIndicatorRowCell(const QString& reuseIdentifier, BVIndicatorRow::Kind kind, double edge)
    : kit::TableViewCell(reuseIdentifier), m_kind(kind), m_edge(edge) {
    setSelectionStyle(kit::CellSelectionStyle::None);
    setBackgroundColor(Qt::transparent);
    kit::View* content = contentView();
    // Each test excludes one kind, so a line row passes both and gets the switch as well as the
    // field.
    const bool hasSwitch = kind != BVIndicatorRow::Kind::number;
    const bool hasField = kind != BVIndicatorRow::Kind::lineSwitch;
    if (hasSwitch) {
        m_selectButton = new kit::Button;
        // Both state pictures are templates, so the single tint set by tintSwitch() colours
        // whichever is showing.
        m_selectButton->setBackgroundImage(kit::Image::named(QStringLiteral("mg_nol")).withRenderingMode(kit::Image::RenderingMode::Template));
        m_selectButton->setBackgroundImage(kit::Image::named(QStringLiteral("mg_sel")).withRenderingMode(kit::Image::RenderingMode::Template),
                                           kit::StateSelected);
        setHitAreaInsets(m_selectButton, kSwitchHitInsets);
        m_selectButton->addAction(kit::ControlEvent::TouchUpInside, [this] { toggleSelection(); });
        content->addSubview(m_selectButton);
    }
    m_titleLabel = new kit::Label;
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    content->addSubview(m_titleLabel);
    if (hasSwitch) {
        m_colorView = new kit::View;
        m_colorView->setCornerRadius(kSwatchRadius);
        m_colorView->setClipsToBounds(true);
        // A stand-by colour until configure() supplies the row's own.
        m_colorView->setBackgroundColor(GlobalPicker::indicatorLineDefault());
        content->addSubview(m_colorView);
    }
    if (hasField) {
        m_plusButton = rowImageButton("kline_plus", false);
        m_plusButton->addAction(kit::ControlEvent::TouchUpInside, [this] { plusButtonAction(); });
        m_valueTextField = new kit::TextField;
        m_valueTextField->setKeyboardType(kit::KeyboardType::NumberPad);
        m_valueTextField->setTextAlignment(kit::TextAlignment::Center);
        m_valueTextField->setTextColor(GlobalPicker::themeBlueColor());
        m_valueTextField->setPlaceholderColor(GlobalPicker::placeholderGrey());
        kit::themeKeyboardAppearance(m_valueTextField);
        // The answer decides whether the field applies the user's edit itself; see typed().
        m_valueTextField->shouldChangeCharacters = [this](int start, int length, const QString& r) { return typed(start, length, r); };
        // m_field may correct the text when editing ends, so the result is put into the field
        // before report() reads it. Deletions that typed() let through reach the owner here.
        m_valueTextField->didEndEditing = [this] {
            m_valueTextField->setText(m_field.endEditing(m_valueTextField->text()));
            report();
        };
        m_minusButton = rowImageButton("kline_minus", false);
        m_minusButton->addAction(kit::ControlEvent::TouchUpInside, [this] { minusButtonAction(); });
        for (kit::Button* b : {m_plusButton, m_minusButton}) setHitAreaInsets(b, kStepperHitInsets);
        content->addSubview(m_plusButton);
        content->addSubview(m_valueTextField);
        content->addSubview(m_minusButton);
    }
    m_lineView = new kit::View;
    kit::themeBackgroundColor(m_lineView, GlobalPicker::themeHairline());
    content->addSubview(m_lineView);
}

BVIndicatorRowCell::~BVIndicatorRowCell() = default;

// Cells are reused, so everything that differs between rows is written again. m_field is replaced
// before the placeholder is read from it, and from then on the steppers and typing follow the new
// row's limits. The callbacks are not called from here.
void BVIndicatorRowCell::configure(const BVIndicatorRow& row, int tag) {
    m_tag = tag;
    m_field = row.field;
    m_titleLabel->setText(row.localized ? sys::localized(row.title) : row.title);
    if (m_valueTextField) {
        m_valueTextField->setText(row.value);
        m_valueTextField->setPlaceholder(m_field.placeholder());
    }
    if (m_selectButton) {
        // The colour and the selected state both come before tintSwitch(), since switchTint()
        // reads them. The swatch shows the line's colour even when the line is off.
        m_colorHex = row.colorHex;
        m_selectButton->setSelected(row.isOpen);
        tintSwitch();
        m_colorView->setBackgroundColor(kit::hexColor(m_colorHex));
    }
    // A new title has a new width, which layoutSubviews measures.
    setNeedsLayout();
}

QColor BVIndicatorRowCell::switchTint() const {
    return m_selectButton && m_selectButton->isSelected() ? kit::hexColor(m_colorHex) : GlobalPicker::inactiveGrey();
}

void BVIndicatorRowCell::tintSwitch() { m_selectButton->setTintColor(switchTint()); }

// Flips the button first, so that the tint and the reported value both come from the new state.
// Number rows have no switch and ignore the call.
void BVIndicatorRowCell::toggleSelection() {
    if (!m_selectButton) return;
    m_selectButton->setSelected(!m_selectButton->isSelected());
    tintSwitch();
    if (lineSwitchDidChange) lineSwitchDidChange(m_tag, m_selectButton->isSelected());
}

// Steps from the text now on screen, not from a stored number, so digits just typed count. Rows
// without a field ignore the call.
void BVIndicatorRowCell::plusButtonAction() {
    if (!m_valueTextField) return;
    m_valueTextField->setText(m_field.plus(m_valueTextField->text()));
    report();
}

void BVIndicatorRowCell::minusButtonAction() {
    if (!m_valueTextField) return;
    m_valueTextField->setText(m_field.minus(m_valueTextField->text()));
    report();
}

// Let-through edits return true: the field makes the change itself and nothing is reported yet. A
// replaced edit is written and reported here, then refused. Say "3" is typed after "12" and
// m_field answers "123": the field is set to "123", and returning true would let it insert the "3"
// once more. Any other answer leaves the text as it was and reports nothing.
bool BVIndicatorRowCell::typed(int start, int length, const QString& replacement) {
    const BVWholeNumberField::Typing t = m_field.typed(m_valueTextField->text(), start, length, replacement);
    if (t.kind == BVWholeNumberField::Typing::Kind::letThrough) return true;
    if (t.kind == BVWholeNumberField::Typing::Kind::replaced) {
        m_valueTextField->setText(t.text);
        report();
    }
    return false;
}

// Sends what the field holds at this moment, so callers must set the new text first. An owner that
// installed no callback is skipped.
void BVIndicatorRowCell::report() {
    if (valueDidChange) valueDidChange(m_tag, m_valueTextField->text());
}

// Every pass rescales fonts and places the views anew, so a new screen width rescales the row.
void BVIndicatorRowCell::layoutSubviews() {
    kit::TableViewCell::layoutSubviews();
    const IndicatorRowStyle& st = kIndicatorRow;
    const QRectF b = bounds();
    const double midY = b.height() / 2;
    m_titleLabel->setFont(appFont(scaledToWidth(st.titleFontSize), kit::FontWeight::Medium));
    // x moves along from the leading edge. At scale 1 with an edge of 16, the switch spans 16 to
    // 30 and the title starts at 36; without a switch the title starts at 16.
    double x = scaledToWidth(m_edge);
    if (m_selectButton) {
        const double d = scaledToWidth(st.switchSide);
        m_selectButton->setFrame(QRectF(x, midY - d / 2, d, d));
        x += d + scaledToWidth(st.switchTitleGap);
    }
    // Measured after the font is set above, or the title would get the size of the previous font.
    const QSizeF title = m_titleLabel->intrinsicContentSize();
    m_titleLabel->setFrame(QRectF(x, midY - title.height() / 2, title.width(), title.height()));
    if (m_colorView) {
        const double d = scaledToWidth(st.swatchSide);
        // Placed from the row's edge and not from the end of the title, so swatches line up
        // whatever the titles' lengths: 16 + 142 = 158 at scale 1.
        m_colorView->setFrame(QRectF(scaledToWidth(m_edge + st.swatchOffset), midY - d / 2, d, d));
    }
    if (m_valueTextField) {
        const double d = scaledToWidth(st.stepperSide), gap = scaledToWidth(st.stepperGap), fieldWidth = scaledToWidth(st.fieldWidth);
        m_valueTextField->setFont(appFont(scaledToWidth(st.fieldFontSize)));
        m_valueTextField->setPlaceholderFont(appFont(scaledToWidth(st.fieldFontSize), kit::FontWeight::Medium));
        // The field group is laid out backwards from the trailing edge. At scale 1 in a row 375
        // wide with an edge of 16, right starts at 359: plus spans 345 to 359, the field 273 to
        // 343 and minus 257 to 271.
        double right = b.width() - scaledToWidth(m_edge);
        m_plusButton->setFrame(QRectF(right - d, midY - d / 2, d, d));
        right -= d + gap;
        const double fieldHeight = scaledToWidth(st.fieldHeight);
        m_valueTextField->setFrame(QRectF(right - fieldWidth, midY - fieldHeight / 2, fieldWidth, fieldHeight));
        right -= fieldWidth + gap;
        m_minusButton->setFrame(QRectF(right - d, midY - d / 2, d, d));
    }
    // One device pixel: a third of a unit at a scale of 3.
    const double hairline = 1.0 / ChartScreen::scale();
    const double inset = scaledToWidth(m_edge);
    m_lineView->setFrame(QRectF(inset, b.height() - hairline, b.width() - 2 * inset, hairline));
    // Must stay last. All frames above are set anew for left to right in each pass, so each is
    // flipped exactly once.
    if (isInterfaceRightToLeft()) mirrorSubviews(contentView(), b.width());
}

// ---- a row naming an indicator with its switch and grip --------------------------------------------

namespace {
constexpr double kIndicatorRowSwitchScale = 0.8;  // unscaled
} // namespace

// The caller must pass a real `line`, as it is added to the content view with the other parts. No
// frames are set here.
BVIndicatorSwitchRowCell::BVIndicatorSwitchRowCell(const QString& reuseIdentifier, kit::View* line)
    : kit::TableViewCell(reuseIdentifier), m_titleLabel(new kit::Label), m_compositorImageView(new kit::ImageView), m_stateSwitch(new kit::Switch),
      m_lineView(line) {
    setSelectionStyle(kit::CellSelectionStyle::None);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_compositorImageView->setImage(kit::Image::named(QStringLiteral("kline_type_compositor")));
    m_stateSwitch->setOnTintColor(GlobalPicker::themeBlueColor());
    m_stateSwitch->setScale(kIndicatorRowSwitchScale);
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (kit::View* v : {static_cast<kit::View*>(m_titleLabel), static_cast<kit::View*>(m_compositorImageView),
                         static_cast<kit::View*>(m_stateSwitch), m_lineView})
        contentView()->addSubview(v);
    // m_key is read when the switch is flipped, so a reused row reports the key it shows now.
    m_stateSwitch->addAction(kit::ControlEvent::ValueChanged, [this] {
        if (stateSwitchAction) stateSwitchAction(m_key, m_stateSwitch->isOn());
    });
}

// The key itself is the title, with no localization, unlike the titles in
// BVIndicatorRowCell::configure. It is stored before the switch is set, so the two never belong to
// different rows once the switch changes.
void BVIndicatorSwitchRowCell::setKey(const QString& key, bool isOn) {
    m_key = key;
    m_titleLabel->setText(key);
    m_stateSwitch->setOn(isOn);
    setNeedsLayout();
}

#include "moc_BVIndicatorRowCells.cpp"
