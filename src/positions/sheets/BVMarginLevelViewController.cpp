#include "positions/sheets/BVMarginLevelViewController.h"

#include "base/text/AppFont.h"
#include "base/display/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/records/BVUserModel.h"
#include "foundation/formatting/FormatPercent.h"
#include "foundation/GlobalPicker.h"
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

double ms(double v) { return scaledToWidth(v); }

QString percentText(double value) { return formatPercent(0, value); }

// A coloured band of the header: the text in the colour on a 10 % tint of it, inset 3 above and
// below and 6 at the sides.
kit::View* marginBand(const QString& text, const QColor& color) {
    auto* band = new kit::View;
    QColor tint = color;
    tint.setAlphaF(0.1f);
    band->setBackgroundColor(tint);
    band->setCornerRadius(4);
    band->setClipsToBounds(true);
    auto* label = new kit::Label(text);
    label->setFont(appFont(ms(14)));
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
    QColor base = GlobalPicker::themeTextPrimary().at(themeIndex);
    base.setAlphaF(0.5f);
    QColor strong = base;
    strong.setAlphaF(1);
    kit::ParagraphStyle paragraph;
    paragraph.lineSpacing = ms(10);
    kit::TextAttributes plain;
    plain.font = appFont(ms(14));
    plain.color = base;
    plain.paragraph = paragraph;
    kit::TextAttributes medium = plain;
    medium.font = appFont(ms(14), kit::FontWeight::Medium);
    medium.color = strong;
    kit::TextAttributes red = medium;
    red.color = GlobalPicker::badgeRed();
    // Ranges by start; a later term that overlaps an earlier one is left plain.
    std::map<int, std::pair<int, kit::TextAttributes>> marks;
    const auto mark = [&](const QString& term, const kit::TextAttributes& look) {
        if (term.isEmpty()) return;
        const int at = int(text.indexOf(term));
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

BVPanModalFormHeight BVMarginLevelViewController::longForm() const { return BVPanModalFormHeight::content(ms(632)); }

void BVMarginLevelViewController::viewDidLoad() {
    kit::themeBackgroundColor(view(), GlobalPicker::themeBackgroundElevatedAlt());
    const QColor blue = GlobalPicker::themeBlueColor();
    m_dissButton = new kit::Button(sys::localized(QStringLiteral("知道了")));
    m_dissButton->setCornerRadius(12);
    m_dissButton->setClipsToBounds(true);
    m_dissButton->setTitleColor(blue);
    m_dissButton->titleLabel()->setFont(appFont(ms(14)));
    m_adjustButton = new kit::Button(sys::localized(QStringLiteral("调整资产")));
    m_adjustButton->setBackgroundColor(blue);
    m_adjustButton->setCornerRadius(12);
    m_adjustButton->setClipsToBounds(true);
    m_adjustButton->setTitleColor(GlobalPicker::textOnAccent());
    m_adjustButton->titleLabel()->setFont(appFont(ms(14), kit::FontWeight::Medium));
    // Each button is as wide as its title and 60 on either side, centred.
    for (kit::Button* button : {m_dissButton, m_adjustButton}) button->setContentEdgeInsets({0, ms(60), 0, ms(60)});
    m_scroll = new kit::ScrollView;
    m_scroll->setBackgroundColor(Qt::transparent);
    view()->addSubview(m_dissButton);
    view()->addSubview(m_adjustButton);
    view()->addSubview(m_scroll);

    const auto primary = [](kit::Label* label, double alpha) {
        kit::themeTextColor(label, GlobalPicker::themeTextPrimary().withAlpha(alpha));
    };
    auto* title = new kit::Label(sys::localized(QStringLiteral("保证金水平")));
    title->setFont(appFont(ms(18), kit::FontWeight::Medium));
    primary(title, 0.9);
    auto* subtitle = new kit::Label(sys::localized(QStringLiteral("保证金水平(%)=账户净值/已用保证金")));
    subtitle->setFont(appFont(ms(14)));
    subtitle->setNumberOfLines(0);
    primary(subtitle, 0.5);
    m_blocks = {title, subtitle,
                marginBand(argumentText(sys::localized(QStringLiteral("<100% 强平风险较高")), {percentText(1)}), GlobalPicker::warningRed()),
                marginBand(argumentText(sys::localized(QStringLiteral("≥100%<200% 注意控制风险")), {percentText(1), percentText(2)}),
                           GlobalPicker::cautionYellow()),
                marginBand(argumentText(sys::localized(QStringLiteral("≥200% 相对安全，持续关注")), {percentText(2)}), GlobalPicker::safeGreen())};
    for (int s = 0; s < m_sectionData.size(); ++s) {
        auto* section = new kit::Label(m_sectionData.at(s));
        section->setFont(appFont(ms(16)));
        section->setAdjustsFontSizeToFitWidth(true);
        primary(section, 1);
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
    const QRectF b = view()->bounds();
    const double bottom = b.height() - bottomSafeAreaInset();
    const auto place = [&b](kit::Button* button, double top) {
        const double width = std::min(b.width(), std::ceil(button->intrinsicContentSize().width()));
        button->setFrame({(b.width() - width) / 2, top, width, ms(44)});
    };
    place(m_dissButton, bottom - ms(44));
    place(m_adjustButton, bottom - ms(88));
    m_scroll->setFrame({0, 0, b.width(), std::max(0.0, bottom - ms(88) - 10)});
    // Header: title, definition and the three bands; then a title and a paragraph per section.
    const double inner = b.width() - ms(44);
    double y = ms(24);
    for (size_t i = 0; i < m_blocks.size(); ++i) {
        kit::View* block = m_blocks[i];
        double height = 0;
        if (isMarginBand(i)) {
            kit::View* label = block->subviews().front();
            const double textHeight = std::ceil(label->sizeThatFits({inner - ms(12), 10000}).height());
            label->setFrame({ms(6), ms(3), inner - ms(12), textHeight});
            height = textHeight + ms(6);
        } else {
            height = std::ceil(block->sizeThatFits({inner, 10000}).height());
        }
        block->setFrame({ms(22), y, inner, height});
        const bool header = i < 5;
        y += height + (header ? ms(i == 0 ? 12 : 8) : (i % 2 == 1 ? ms(14) : ms(16)));
        if (i == 4) y = std::max(y, 204.0) + ms(10);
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
