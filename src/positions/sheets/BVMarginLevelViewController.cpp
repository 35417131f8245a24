#include "positions/sheets/BVMarginLevelViewController.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/records/BVUserModel.h"
#include "foundation/formatting/FormatPercent.h"
#include "foundation/GlobalPicker.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/stores/BVAccountStore.h"
#include "foundation/stores/BVSessionStore.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/scroll/ScrollView.h"
#include "sys/LocalizedOr.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Design lengths of the sheet, scaled to the screen width where used.
struct MarginLevelStyle {
    double sheetHeight = 632;
    double buttonFont = 14;
    double buttonPadding = 60;   // a button's title from its sides
    double buttonHeight = 44;
    double titleFont = 18;
    double subtitleFont = 14;
    double bandFont = 14;
    double sectionFont = 16;
    double paragraphFont = 14;
    double paragraphLineSpacing = 10;
    double side = 22;            // the blocks from the sheet's sides
    double top = 24;
    double bandPaddingX = 6;     // a band's text from its fill's sides
    double bandPaddingY = 3;     // and from its top and bottom
    double titleGap = 12;        // under the title
    double headerGap = 8;        // under the definition and each band
    double sectionTitleGap = 14; // under a section's title
    double sectionGap = 16;      // under a section's paragraph
    double headerBottom = 10;    // between the header and the first section
};
constexpr MarginLevelStyle kMarginLevel;
// Not scaled.
constexpr double kMarginButtonCorner = 12;
constexpr double kMarginBandCorner = 4;
constexpr double kMarginScrollGap = 10;       // between the page and the buttons
constexpr double kMarginHeaderMinimum = 204;  // the header's least height

double ms(double v) { return scaledToWidth(v); }

QString percentText(double value) { return formatPercent(0, value); }

// A coloured band of the header: the text in the colour on a 10 % tint of it, inset 3 above and
// below and 6 at the sides.
kit::View* marginBand(const QString& text, const QColor& color, const QColor& fill) {
    auto* band = new kit::View;
    band->setBackgroundColor(fill);
    band->setCornerRadius(kMarginBandCorner);
    band->setClipsToBounds(true);
    auto* label = new kit::Label(text);
    label->setFont(appFont(ms(kMarginLevel.bandFont)));
    label->setNumberOfLines(0);
    label->setTextColor(color);
    band->addSubview(label);
    return band;
}

bool isMarginBand(size_t block) { return block >= 2 && block <= 4; }

QString argumentText(const QString& format, const QStringList& values) {
    QString out = format;
    for (const QString& value : values) out = out.arg(value);
    return out;
}

} // namespace

BVMarginLevelViewModel::BVMarginLevelViewModel(BVSessionStore* session, BVAccountStore* account)
    : m_session(session ? session : &BVSessionStore::shared()), m_account(account ? account : &BVAccountStore::shared()) {}

BVMarginLevelViewModel::LevelOutput BVMarginLevelViewModel::transform(const LevelInput& input) {
    BVSessionStore* session = m_session;
    BVAccountStore* account = m_account;
    auto decisions = input.pushTrigger
                         .map([session, account](const rx::Unit&) {
                             const std::optional<BVUserModel> user = session->userModel().value();
                             return std::pair<QString, QString>(account->demoAccount().value(), user ? user->isRealName : QString());
                         })
                         .share();
    LevelOutput output;
    output.pushAdjust = decisions.filter([](const std::pair<QString, QString>& d) { return d.first == QLatin1String("1"); }).mapToUnit();
    output.pushDeposit = decisions.filter([](const std::pair<QString, QString>& d) { return d.first != QLatin1String("1"); })
                             .map([](const std::pair<QString, QString>& d) { return d.second; });
    return output;
}

kit::AttributedText marginLevelParagraph(const QString& text, int themeIndex) {
    const QColor base = GlobalPicker::themePositionsHint().at(themeIndex);
    const QColor strong = GlobalPicker::themeTextPrimary().at(themeIndex);
    kit::ParagraphStyle paragraph;
    paragraph.lineSpacing = ms(kMarginLevel.paragraphLineSpacing);
    kit::TextAttributes plain;
    plain.font = appFont(ms(kMarginLevel.paragraphFont));
    plain.color = base;
    plain.paragraph = paragraph;
    kit::TextAttributes medium = plain;
    medium.font = appFont(ms(kMarginLevel.paragraphFont), kit::FontWeight::Medium);
    medium.color = strong;
    kit::TextAttributes red = medium;
    red.color = GlobalPicker::badgeRed();
    // Ranges by start; a later term that overlaps an earlier one is left plain.
    std::map<int, std::pair<int, kit::TextAttributes>> marks;
    const auto mark = [&](const QString& term, const kit::TextAttributes& look) {
        if (term.isEmpty()) return;
        const int at = int(text.indexOf(term, 0, Qt::CaseInsensitive));
        if (at >= 0) marks.emplace(at, std::pair<int, kit::TextAttributes>(int(term.size()), look));
    };
    mark(sys::localized(QStringLiteral("维持保证金")), medium);
    mark(sys::localized(QStringLiteral("保证金水平")), medium);
    mark(percentText(0.5), red);
    kit::AttributedText out;
    int position = 0;
    for (const auto& [start, run] : marks) {
        if (start < position) continue;
        if (start > position) out.append(text.mid(position, start - position), plain);
        out.append(text.mid(start, run.first), run.second);
        position = start + run.first;
    }
    if (position < text.size() || out.isEmpty()) out.append(text.mid(position), plain);
    return out;
}

BVMarginLevelViewController::BVMarginLevelViewController(QObject* parent)
    : BVMarginLevelViewController(nullptr, nullptr, parent) {}

BVMarginLevelViewController::BVMarginLevelViewController(BVSessionStore* session, BVAccountStore* account, QObject* parent)
    : kit::ViewController(parent), m_viewModel(session, account) {
    m_sectionData = {sys::localized(QStringLiteral("何时会强制平仓?")), sys::localized(QStringLiteral("强制平仓规则")),
                     sys::localized(QStringLiteral("如何降低强制平仓的风险?"))};
    // Without an entry the key comes back (compared as text, not as Latin-1 bytes): the rule itself.
    QString first = sys::localizedOr("何时会强制平仓描述", "当账户净值≤维持保证金，或保证金水平<50%时，系统会进行部分或全部强制平仓。");
    if (first.contains(QLatin1String("%1"))) first = first.arg(percentText(0.5));
    m_data = {first, sys::localized(QStringLiteral("强制平仓规则描述")), sys::localized(QStringLiteral("如何降低强制平仓的风险描述"))};
}

BVMarginLevelViewController::~BVMarginLevelViewController() = default;

BVPanModalFormHeight BVMarginLevelViewController::longForm() const { return BVPanModalFormHeight::content(ms(kMarginLevel.sheetHeight)); }

void BVMarginLevelViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    const QColor blue = GlobalPicker::themeBlueColor();
    m_dissButton = new kit::Button(sys::localized(QStringLiteral("知道了")));
    m_dissButton->setCornerRadius(kMarginButtonCorner);
    m_dissButton->setClipsToBounds(true);
    m_dissButton->setTitleColor(blue);
    m_dissButton->titleLabel()->setFont(appFont(ms(kMarginLevel.buttonFont)));
    m_adjustButton = new kit::Button(sys::localized(QStringLiteral("调整资产")));
    m_adjustButton->setBackgroundColor(blue);
    m_adjustButton->setCornerRadius(kMarginButtonCorner);
    m_adjustButton->setClipsToBounds(true);
    m_adjustButton->setTitleColor(GlobalPicker::textOnAccent());
    m_adjustButton->titleLabel()->setFont(appFont(ms(kMarginLevel.buttonFont), kit::FontWeight::Medium));
    // Each button is as wide as its title and 60 on either side, centred.
    for (kit::Button* button : {m_dissButton, m_adjustButton}) button->setContentEdgeInsets({0, ms(kMarginLevel.buttonPadding), 0, ms(kMarginLevel.buttonPadding)});
    m_scroll = new kit::ScrollView;
    m_scroll->setBackgroundColor(Qt::transparent);
    view()->addSubview(m_dissButton);
    view()->addSubview(m_adjustButton);
    view()->addSubview(m_scroll);

    const auto primary = [](kit::Label* label, const kit::ColorPicker& colour) { kit::themeTextColor(label, colour); };
    auto* title = new kit::Label(sys::localized(QStringLiteral("保证金水平")));
    title->setFont(appFont(ms(kMarginLevel.titleFont), kit::FontWeight::Medium));
    primary(title, GlobalPicker::themePositionsSoftTitle());
    auto* subtitle = new kit::Label(sys::localized(QStringLiteral("保证金水平(%)=账户净值/已用保证金")));
    subtitle->setFont(appFont(ms(kMarginLevel.subtitleFont)));
    subtitle->setNumberOfLines(0);
    primary(subtitle, GlobalPicker::themePositionsHint());
    m_blocks = {title, subtitle,
                marginBand(argumentText(sys::localized(QStringLiteral("<100% 强平风险较高")), {percentText(1)}), GlobalPicker::warningRed(),
                           GlobalPicker::marginBandRiskFill()),
                marginBand(argumentText(sys::localized(QStringLiteral("≥100%<200% 注意控制风险")), {percentText(1), percentText(2)}),
                           GlobalPicker::cautionYellow(), GlobalPicker::marginBandCautionFill()),
                marginBand(argumentText(sys::localized(QStringLiteral("≥200% 相对安全，持续关注")), {percentText(2)}), GlobalPicker::safeGreen(),
                           GlobalPicker::marginBandSafeFill())};
    for (int s = 0; s < m_sectionData.size(); ++s) {
        auto* section = new kit::Label(m_sectionData.at(s));
        section->setFont(appFont(ms(kMarginLevel.sectionFont)));
        section->setAdjustsFontSizeToFitWidth(true);
        primary(section, GlobalPicker::themeTextPrimary());
        auto* body = new kit::Label;
        body->setNumberOfLines(0);
        // The paragraph's text colours are the theme's: a switch sets it again.
        kit::Theme::bind(body, QStringLiteral("paragraph"), [body, text = m_data.at(s)](int theme) {
            body->setAttributedText(marginLevelParagraph(text, theme));
        });
        m_blocks.push_back(section);
        m_blocks.push_back(body);
    }
    for (kit::View* block : m_blocks) m_scroll->addSubview(block);

    BVMarginLevelViewModel::LevelInput input{m_adjustButton->tap()};
    const auto output = m_viewModel.transform(input);
    QPointer<BVMarginLevelViewController> weak(this);
    m_dissButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) dismissPanModal(weak, true);
    });
    output.pushAdjust.subscribe([weak](const rx::Unit&) {
        if (weak) weak->finish(weak->demoCompletion);
    }).disposed(m_viewModel.disposeBag());
    output.pushDeposit.subscribe([weak](const QString& state) {
        if (!weak) return;
        const auto completion = weak->completion;
        weak->finish([completion, state] {
            if (completion) completion(state);
        });
    }).disposed(m_viewModel.disposeBag());
}

void BVMarginLevelViewController::viewDidLayoutSubviews() {
    const MarginLevelStyle& s = kMarginLevel;
    const QRectF b = view()->bounds();
    const double bottom = b.height() - bottomSafeAreaInset();
    const auto place = [&b, &s](kit::Button* button, double top) {
        const double width = std::min(b.width(), std::ceil(button->intrinsicContentSize().width()));
        button->setFrame({(b.width() - width) / 2, top, width, ms(s.buttonHeight)});
    };
    place(m_dissButton, bottom - ms(s.buttonHeight));
    place(m_adjustButton, bottom - ms(2 * s.buttonHeight));
    m_scroll->setFrame({0, 0, b.width(), std::max(0.0, bottom - ms(2 * s.buttonHeight) - kMarginScrollGap)});
    // Header: title, definition and the three bands; then a title and a paragraph per section.
    const double inner = b.width() - ms(2 * s.side);
    double y = ms(s.top);
    for (size_t i = 0; i < m_blocks.size(); ++i) {
        kit::View* block = m_blocks[i];
        double height = 0;
        if (isMarginBand(i)) {
            kit::View* label = block->subviews().front();
            const double textHeight = std::ceil(label->sizeThatFits({inner - ms(2 * s.bandPaddingX), 10000}).height());
            label->setFrame({ms(s.bandPaddingX), ms(s.bandPaddingY), inner - ms(2 * s.bandPaddingX), textHeight});
            height = textHeight + ms(2 * s.bandPaddingY);
        } else {
            height = std::ceil(block->sizeThatFits({inner, 10000}).height());
        }
        block->setFrame({ms(s.side), y, inner, height});
        const bool header = i < 5;
        y += height + (header ? ms(i == 0 ? s.titleGap : s.headerGap) : (i % 2 == 1 ? ms(s.sectionTitleGap) : ms(s.sectionGap)));
        if (i == 4) y = std::max(y, kMarginHeaderMinimum) + ms(s.headerBottom);
    }
    m_scroll->setContentSize({b.width(), y});
}

// Closes the sheet, then runs `then`.
void BVMarginLevelViewController::finish(const std::function<void()>& then) {
    dismissPanModal(this, true, [then] {
        if (then) then();
    });
}

#include "moc_BVMarginLevelViewController.cpp"
