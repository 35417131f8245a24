/*
 * Builds a small direction tag and a table row for strategy texts. The tag keeps its direction as
 * a string, derives one colour from it and paints background, arrow and text with that colour,
 * both when the direction is set and when the notification of changed trade colours arrives. The
 * row lays its text out from the bottom up and relies on a height worked out beforehand by a
 * static method from the same design lengths, so the layout and that calculation have to change
 * together.
 */
#include "trade/strategies/analyst/BVTacticsViews.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "foundation/formatting/TextHelpers.h"
#include "foundation/keys/BVNotificationName.h"
#include "foundation/palette/FeatureColors.h"
#include "foundation/palette/TextColors.h"
#include "foundation/settings/BVTradeColorManager.h"
#include "kit/text/Label.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "sys/NotificationCenter.h"
#include "trade/strategies/BVStrategyViews.h"

#include <QPointer>

namespace {

// Design lengths of the tactics tag and rows, scaled to the screen width where used.
struct TacticsStyle {
    double arrowInset = 2;           // the tag's arrow from its leading edge
    double arrowSide = 12;
    double tagTrailing = 4;
    // The dot starts at sideInset and is 6 wide; this value has to stay beyond its right edge.
    double textLeading = 26;         // a row's texts, past the dot
    double titleTop = 12;
    double sideInset = Design::sideInset; // the dot from the leading edge, the text from the trailing one
    double dotSide = 6;
    // Covers the space above the title, the title's own line and the gap to the text. With
    // titleTop at 12, 20 remain for the title and the gap.
    double rowExtraHeight = 32;      // a row's height beyond its wrapped text
    double tagFont = 10;
    double textFont = Design::captionFont; // a row's title and text
};
constexpr TacticsStyle kTactics{};

// Unscaled: the tag's corner radius.
constexpr double kTacticsTagRadius = 2;

// Template rendering leaves the colour to the tint set in applyColor(), so the image supplies only
// the shape. That matters because the user's rise colour need not be the red in the image's name.
kit::Image tacticsArrow(bool rising) {
    return kit::Image::named(rising ? QStringLiteral("direction_red") : QStringLiteral("direction_green"))
        .withRenderingMode(kit::Image::RenderingMode::Template);
}
} // namespace

// The arrow starts out rising to match the initial "up" of m_direction.
BVTacticsStateView::BVTacticsStateView(QWidget* parent) : kit::View(parent) {
    setClipsToBounds(true);
    setCornerRadius(kTacticsTagRadius);
    m_iconImageView = new kit::ImageView(tacticsArrow(true));
    addSubview(m_iconImageView);
    m_iconImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kTactics.arrowInset));
        make.centerY().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kTactics.arrowSide));
    });
    m_tagLabel = new kit::Label;
    m_tagLabel->setFont(appFont(scaledToWidth(kTactics.tagFont)));
    m_tagLabel->setText(QStringLiteral("日内"));
    addSubview(m_tagLabel);
    // The arrow, the label and the trailing edge form one horizontal chain, so the tag's width
    // follows the length of its text.
    m_tagLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalTo(m_iconImageView->anchors().trailing());
        make.trailing().equalToSuperview().offset(-scaledToWidth(kTactics.tagTrailing));
        make.centerY().equalToSuperview();
    });
    // Writes to the arrow and the label, so it can run only once both exist.
    applyColor();
    // The handler holds a guarded pointer that turns null when the tag is destroyed, so a late
    // notification does nothing. The registration goes into the dispose bag attached to this view.
    QPointer<BVTacticsStateView> self(this);
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::switchTradeColor, [self](const sys::Notification&) {
        if (self) self->applyColor();
    }, objectDisposeBag(this));
}

BVTacticsStateView::~BVTacticsStateView() = default;

QColor BVTacticsStateView::directionColor() const {
    // Read from the colour manager on each call and not stored, so a changed setting shows at the
    // next applyColor(). The comparison is exact: "Up" or an empty string gets the fall colour.
    return m_direction == QLatin1String("up") ? BVTradeColorManager::shared().selfUpColor() : BVTradeColorManager::shared().selfDownColor();
}

void BVTacticsStateView::applyColor() {
    const QColor color = directionColor();
    setBackgroundColor(GlobalPicker::directionTint(color));
    m_iconImageView->setTintColor(color);
    m_tagLabel->setTextColor(color);
}

void BVTacticsStateView::setDirection(const QString& direction) {
    // Stored before applyColor(), which reads the member through directionColor(); the other way
    // round the tag would be painted in the previous direction's colour.
    m_direction = direction;
    m_iconImageView->setImage(tacticsArrow(direction == QLatin1String("up")));
    applyColor();
}

void BVTacticsStateView::setTagStr(const QString& text) {
    m_tagStr = text;
    m_tagLabel->setText(text);
}

BVTacticsTableViewCell::BVTacticsTableViewCell(const QString& reuseIdentifier, QWidget* parent) : kit::TableViewCell(reuseIdentifier, parent) {
    setBackgroundColor(Qt::transparent);
    setSelectionStyle(kit::CellSelectionStyle::None);
    m_titleLabel = BVStrategyViews::makeTextLabel(kTactics.textFont, kit::FontWeight::Regular, GlobalPicker::themeTextProminent());
    m_dotView = BVStrategyViews::makeAccentDot();
    m_subTitleLabel = BVStrategyViews::makeTextLabel(kTactics.textFont, kit::FontWeight::Regular, GlobalPicker::themeTextFaded());
    m_subTitleLabel->setNumberOfLines(0);
    for (kit::View* v : std::initializer_list<kit::View*>{m_titleLabel, m_dotView, m_subTitleLabel}) contentView()->addSubview(v);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kTactics.textLeading));
        make.top().equalToSuperview().offset(scaledToWidth(kTactics.titleTop));
    });
    m_dotView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kTactics.sideInset));
        make.centerY().equalTo(m_titleLabel->anchors().centerY());
        make.width().height().equalTo(scaledToWidth(kTactics.dotSide));
    });
    // No top edge is set: the text sits on the row's bottom, and the distance to the title comes
    // from the row height. A row lower than rowHeight() would push the text up into the title.
    m_subTitleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kTactics.textLeading));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kTactics.sideInset));
        make.bottom().equalToSuperview();
    });
}

double BVTacticsTableViewCell::rowHeight(const QString& value) {
    // The wrap width has to equal the width of m_subTitleLabel, and the font its font. At a scale
    // of 1 on a screen 375 wide the text wraps at 375 - 42 = 333, and a text 34 high gives a row
    // of 66.
    return scaledToWidth(kTactics.rowExtraHeight)
           + wrappedTextHeight(value, appFont(scaledToWidth(kTactics.textFont)), screenWidth() - scaledToWidth(kTactics.textLeading + kTactics.sideInset));
}

#include "moc_BVTacticsViews.cpp"
