#include "trade/panels/BVDetailView.h"

#include "base/display/DesignValues.h"
#include "base/text/AppFont.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "trade/palette/TradePalette.h"
#include "foundation/formatting/DateText.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/Binder.h"
#include "kit/control/Button.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/text/AttributedText.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "trade/panels/BVPanelParts.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

// The instrument introduction, folded to three lines with an expand link, or whole with a
// collapse link.
class BVDetailMoreLabel : public kit::Label {
    Q_OBJECT
public:
    explicit BVDetailMoreLabel(QWidget* parent = nullptr);
    void setText(const QString& text, bool expanded);
    std::function<void()> touchShowMoreBtnBlock;
    std::function<void()> touchPackupBtnBlock;
};

// The band that closes the contract details table.
class BVDetailViewNoProfitFooterView : public kit::View {
    Q_OBJECT
public:
    explicit BVDetailViewNoProfitFooterView(QWidget* parent = nullptr);
};

namespace {

// Design lengths of the contract details tab, its rows and its dividend section, scaled to the
// screen width where used.
struct DetailTabStyle {
    double inset = 16;               // the leading and trailing inset of texts and hairlines
    double infoGap = 4;              // between a title and its info button
    double infoSize = 12;
    double rowTop = 10;              // a tall row's title and first line under its top
    double feeLineGap = 8;
    double rowHeight = 38;
    double feeRowHeight = 101;
    double sessionsRowTop = 20;      // the sessions row: top, one line each, gaps, bottom
    double sessionLineHeight = 16;
    double sessionLineGap = 8;
    double sessionsRowBottom = 16;
    double bandStrip = 6;            // the band colour under the cell colour at a band's foot
    double dividendHeaderHeight = 40;
    double dividendFooterHeight = 26;
    double dividendRowHeight = 72;
    double dividendSectionExtra = 66; // header and footer of the dividend section
    double emptyFooterHeight = 16;
    double titleTop = 12;
    double nameTop = 20;
    double introTop = 12;
    double rulesTop = 12;
    double tableTop = 6;
    double fixedHeight = 503;        // the tab's parts of a fixed height
    double rowFontSize = Design::captionFont; // a row's title and lines; a dividend's date, title and value
    double dividendHeaderFontSize = Design::bodyFont;
    double titleFontSize = Design::subtitleFont;
    double nameFontSize = Design::bodyFont;
    double introFontSize = Design::captionFont;
    double rulesFontSize = Design::bodyFont;
};
constexpr DetailTabStyle kDetailTab{};

// Unscaled: the tab's height before its first sum, and the room added under the folded introduction.
constexpr double kInitialDetailHeight = 516;
constexpr double kFoldedIntroExtra = 14;

const kit::ColorPicker& detailCellBackground() { return GlobalPicker::themeBackgroundPage(); }
kit::ColorPicker detailBand() { return GlobalPicker::themeBackgroundDetailBand(); }

// The common parts of the contract detail rows: background, title and info button.
class BVDetailRowCell : public kit::TableViewCell {
public:
    explicit BVDetailRowCell(const QString& identifier) : kit::TableViewCell(identifier) {
        kit::themeBackgroundColor(this, detailCellBackground());
        setSelectionStyle(kit::CellSelectionStyle::None);
        titleLabel = BVPanelParts::label(kDetailTab.rowFontSize, kit::FontWeight::Regular, GlobalPicker::themeTextCaption());
        warnButton = BVPanelParts::infoButton(QStringLiteral("secFloor_dialog"), false);
        contentView()->addSubview(titleLabel);
        contentView()->addSubview(warnButton);
        warnButton->makeConstraints([this](kit::ConstraintMaker& make) {
            make.leading().equalTo(titleLabel->anchors().trailing()).offset(scaledToWidth(kDetailTab.infoGap));
            make.centerY().equalTo(titleLabel);
            make.size().equalTo(QSizeF(scaledToWidth(kDetailTab.infoSize), scaledToWidth(kDetailTab.infoSize)));
        });
        QPointer<BVDetailRowCell> weak(this);
        warnButton->tap().subscribe([weak](const rx::Unit&) {
            if (weak && weak->onInfo) weak->onInfo();
        });
    }
    // A reused cell forgets the info action of its previous row.
    void prepareForReuse() override { onInfo = nullptr; }

    kit::Label* valueLine(const kit::ColorPicker& colour = GlobalPicker::themeTextPrimary()) {
        auto* label = BVPanelParts::label(kDetailTab.rowFontSize, kit::FontWeight::Regular, colour);
        contentView()->addSubview(label);
        return label;
    }
    void addSeparator() {
        kit::View* line = BVPanelParts::hairline();
        contentView()->addSubview(line);
        line->makeConstraints([](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(kDetailTab.inset));
            make.trailing().equalToSuperview().offset(-scaledToWidth(kDetailTab.inset));
            make.bottom().equalToSuperview();
            make.height().equalTo(BVPanelParts::hairlineThickness());
        });
    }

    kit::Label* titleLabel;
    kit::Button* warnButton;
    std::function<void()> onInfo;
};

class BVDetailTableViewCell : public BVDetailRowCell {
public:
    explicit BVDetailTableViewCell(const QString& identifier) : BVDetailRowCell(identifier) {
        valueLabel = valueLine();
        titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(kDetailTab.inset));
            make.centerY().equalToSuperview();
        });
        valueLabel->makeConstraints([](kit::ConstraintMaker& make) {
            make.trailing().equalToSuperview().offset(-scaledToWidth(kDetailTab.inset));
            make.centerY().equalToSuperview();
        });
        addSeparator();
    }
    kit::Label* valueLabel;
};

class BVDetailFeeCell : public BVDetailRowCell {
public:
    explicit BVDetailFeeCell(const QString& identifier) : BVDetailRowCell(identifier) {
        titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(kDetailTab.inset));
            make.top().equalToSuperview().offset(scaledToWidth(kDetailTab.rowTop));
        });
        kit::Label* above = nullptr;
        for (int i = 0; i < 4; ++i) {
            kit::Label* line = valueLine(i == 3 ? GlobalPicker::themeTextCaption() : GlobalPicker::themeTextPrimary());
            line->makeConstraints([&](kit::ConstraintMaker& make) {
                make.trailing().equalToSuperview().offset(-scaledToWidth(kDetailTab.inset));
                if (above) make.top().equalTo(above->anchors().bottom()).offset(scaledToWidth(kDetailTab.feeLineGap));
                else make.top().equalToSuperview().offset(scaledToWidth(kDetailTab.rowTop));
            });
            lines.append(line);
            above = line;
        }
        lines[3]->setText(sys::localized(QStringLiteral("从整个交易规模中收取")));
        addSeparator();
    }
    void configure(const QString& value) {
        const QStringList texts = overnightFeeLines(value);
        for (int i = 0; i < 3; ++i) lines[i]->setText(texts.value(i));
    }
    QList<kit::Label*> lines;
};

class BVDetailTimeCell : public BVDetailRowCell {
public:
    explicit BVDetailTimeCell(const QString& identifier) : BVDetailRowCell(identifier) {
        valueLabel = valueLine();
        valueLabel->setNumberOfLines(0);
        titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(kDetailTab.inset));
            make.top().equalToSuperview().offset(scaledToWidth(kDetailTab.rowTop));
        });
        valueLabel->makeConstraints([](kit::ConstraintMaker& make) {
            make.trailing().equalToSuperview().offset(-scaledToWidth(kDetailTab.inset));
            make.top().equalToSuperview().offset(scaledToWidth(kDetailTab.rowTop));
        });
    }
    void configure(const QString& value) {
        kit::TextAttributes attributes;
        attributes.paragraph = kit::ParagraphStyle{isInterfaceRightToLeft() ? kit::TextAlignment::Left : kit::TextAlignment::Right, 9};
        valueLabel->setAttributedText(kit::AttributedText(tradingSessionsText(value), attributes));
    }
    kit::Label* valueLabel;
};

// One dividend: time above, name with its info button and the amount per lot below.
class BVDetailViewProfitCell : public kit::TableViewCell {
public:
    explicit BVDetailViewProfitCell(const QString& identifier) : kit::TableViewCell(identifier) {
        setBackgroundColor(Qt::transparent);
        setSelectionStyle(kit::CellSelectionStyle::None);
        const kit::ColorPicker& text = GlobalPicker::themeTextPrimary();
        timeLabel = BVPanelParts::label(kDetailTab.rowFontSize, kit::FontWeight::Regular, text);
        titleLabel = BVPanelParts::label(kDetailTab.rowFontSize, kit::FontWeight::Regular, GlobalPicker::themeTextCaption());
        valueLabel = BVPanelParts::label(kDetailTab.rowFontSize, kit::FontWeight::Regular, text);
        warnButton = BVPanelParts::infoButton(QStringLiteral("secFloor_dialog"), false);
        for (kit::View* v : {static_cast<kit::View*>(timeLabel), static_cast<kit::View*>(titleLabel),
                             static_cast<kit::View*>(valueLabel), static_cast<kit::View*>(warnButton)})
            contentView()->addSubview(v);
        const double s16 = scaledToWidth(kDetailTab.inset), s10 = scaledToWidth(kDetailTab.rowTop);
        timeLabel->makeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(s16);
            make.top().equalToSuperview().offset(s10);
        });
        titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(s16);
            make.bottom().equalToSuperview().offset(-s10);
        });
        warnButton->makeConstraints([this](kit::ConstraintMaker& make) {
            make.leading().equalTo(titleLabel->anchors().trailing()).offset(scaledToWidth(kDetailTab.infoGap));
            make.centerY().equalTo(titleLabel);
            make.size().equalTo(QSizeF(scaledToWidth(kDetailTab.infoSize), scaledToWidth(kDetailTab.infoSize)));
        });
        valueLabel->makeConstraints([&](kit::ConstraintMaker& make) {
            make.trailing().equalToSuperview().offset(-s16);
            make.centerY().equalTo(titleLabel);
        });
        QPointer<BVDetailViewProfitCell> weak(this);
        warnButton->tap().subscribe([weak](const rx::Unit&) {
            if (weak && weak->delegate && weak->model)
                weak->delegate->profitCellDidTapInfo(weak->model->dividendName, dividendNoticeText(*weak->model));
        });
    }
    void updateContent() {
        if (!model) return;
        timeLabel->setText(timestampDateTimeText(model->dividendTime));
        titleLabel->setText(model->dividendName);
        valueLabel->setText(QStringLiteral("USD ") + model->pricePerLot + QLatin1Char('/') + sys::localized(QStringLiteral("手")));
    }

    QPointer<BVDetailViewFooterView> delegate;
    std::optional<BVTradeDetailDividenDetail> model;
    kit::Label* timeLabel;
    kit::Label* titleLabel;
    kit::Label* valueLabel;
    kit::Button* warnButton;
};

// A band of the band colour with a strip of the cell colour over all but its last 6 points.
kit::View* makeBand(kit::View* band) {
    kit::themeBackgroundColor(band, detailBand());
    auto* top = new kit::View;
    kit::themeBackgroundColor(top, detailCellBackground());
    band->addSubview(top);
    top->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.bottom().equalToSuperview().offset(-scaledToWidth(kDetailTab.bandStrip));
    });
    return band;
}

} // namespace

// ---- Texts

kit::Label* makeLocalizedLabel(kit::FontWeight weight, const QString& key, double size) {
    return BVPanelParts::label(size, weight, GlobalPicker::themeTextPrimary(), sys::localized(key));
}

QStringList overnightFeeLines(const QString& value) {
    const QStringList parts = value.split(QLatin1Char('&'));
    const auto part = [&](int i) { return parts.value(i); };
    return {sys::localized(QStringLiteral("买入")) + QStringLiteral(": ") + part(0) + QLatin1Char('%'),
            sys::localized(QStringLiteral("卖出")) + QStringLiteral(": ") + part(1) + QLatin1Char('%'),
            sys::localized(QStringLiteral("收取时间")) + QStringLiteral(": ") + timestampDateTimeText(part(2))};
}

QString tradingSessionsText(const QString& value) {
    const QStringList parts = value.split(QLatin1Char('&'));
    const QString first = sys::localized(parts.value(0) == QStringLiteral("1") ? QStringLiteral("周一至周五") : QStringLiteral("周一至周日"));
    QString sessions = parts.value(1);
    sessions.replace(QLatin1Char(','), QLatin1Char('\n'));
    return first + QLatin1Char('\n') + sessions;
}

int tradingSessionCount(const QString& value) {
    const QStringList parts = value.split(QLatin1Char('&'));
    const QString sessions = parts.size() > 1 ? parts.value(1) : parts.value(0);
    return int(sessions.split(QLatin1Char(','), Qt::SkipEmptyParts).size());
}

QString dividendNoticeText(const BVTradeDetailDividenDetail& dividend) {
    const QString format = sys::localized(QStringLiteral("%1 将于 %2 进行指数分红。调整后：USD %3/手。"));
    return format.arg(dividend.dividendName, timestampDateTimeText(dividend.dividendTime), dividend.pricePerLot);
}

// ---- Introduction label

BVDetailMoreLabel::BVDetailMoreLabel(QWidget* parent) : kit::Label(parent) {
    setLinkHandler([this](const QString& link) {
        if (link == QLatin1String("more") && touchShowMoreBtnBlock) touchShowMoreBtnBlock();
        if (link == QLatin1String("less") && touchPackupBtnBlock) touchPackupBtnBlock();
    });
}

void BVDetailMoreLabel::setText(const QString& text, bool expanded) {
    kit::TextAttributes body;
    body.paragraph = kit::ParagraphStyle{kit::TextAlignment::Natural, 4};
    kit::TextAttributes link;
    link.color = GlobalPicker::themeBlueColor();
    if (expanded) {
        link.link = QStringLiteral("less");
        setAttributedText(kit::AttributedText(text, body).append(QLatin1Char(' ') + sys::localized(QStringLiteral("收起")), link));
        return;
    }
    link.link = QStringLiteral("more");
    const double width = preferredMaxLayoutWidth() > 0 ? preferredMaxLayoutWidth() : screenWidth() - scaledToWidth(2 * kDetailTab.inset);
    const auto heightOf = [&](const kit::AttributedText& t) {
        setAttributedText(t);
        return sizeThatFits(QSizeF(width, 1e6)).height();
    };
    setNumberOfLines(0);
    const double whole = heightOf(kit::AttributedText(text, body));
    setAttributedText(kit::AttributedText(QStringLiteral("a\na\na"), body));
    const double threeLines = sizeThatFits(QSizeF(width, 1e6)).height();
    if (whole <= threeLines + 0.5) {
        setAttributedText(kit::AttributedText(text, body));
    } else {
        // The longest beginning that leaves room for the link "...expand" within three lines; the
        // dots belong to the link.
        const QString more = QStringLiteral("...") + sys::localized(QStringLiteral("展开"));
        int lo = 0, hi = int(text.size());
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            if (heightOf(kit::AttributedText(text.left(mid), body).append(more, link)) <= threeLines + 0.5) lo = mid;
            else hi = mid - 1;
        }
        setAttributedText(kit::AttributedText(text.left(lo), body).append(more, link));
    }
    setNumberOfLines(3);
}

// ---- Dividend section

BVDetailViewFooterView::BVDetailViewFooterView(QWidget* parent)
    : kit::View(parent), m_headerView(new kit::View), m_footerView(makeBand(new kit::View)), m_showTableView(new kit::TableView) {
    m_headerView->setFrame(QRectF(0, 0, screenWidth(), scaledToWidth(kDetailTab.dividendHeaderHeight)));
    kit::themeBackgroundColor(m_headerView, detailCellBackground());
    m_headerLabel = BVPanelParts::label(kDetailTab.dividendHeaderFontSize, kit::FontWeight::Medium, GlobalPicker::themeTextPrimary());
    m_headerView->addSubview(m_headerLabel);
    m_headerLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kDetailTab.inset));
        make.centerY().equalToSuperview();
    });
    m_footerView->setFrame(QRectF(0, 0, screenWidth(), scaledToWidth(kDetailTab.dividendFooterHeight)));
    m_showTableView->setScrollEnabled(false);
    m_showTableView->setSeparatorsVisible(false);
    kit::themeBackgroundColor(m_showTableView, detailCellBackground());
    m_showTableView->registerCell<BVDetailViewProfitCell>(QStringLiteral("ProfitCell"));
    m_showTableView->setDataSource(this);
    m_showTableView->setTableDelegate(this);
    m_showTableView->setTableHeaderView(m_headerView);
    m_showTableView->setTableFooterView(m_footerView);
    addSubview(m_showTableView);
    m_showTableView->makeConstraints([](kit::ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

double BVDetailViewFooterView::sectionHeight(qsizetype rows) { return scaledToWidth(kDetailTab.dividendSectionExtra + kDetailTab.dividendRowHeight * double(rows)); }

void BVDetailViewFooterView::setDataSource(const QList<BVTradeDetailDividenDetail>& rows) {
    m_dataSource = rows;
    m_showTableView->reloadData();
}

void BVDetailViewFooterView::updateTitle(const std::optional<QString>& title) { m_headerLabel->setText(title.value_or(QString())); }

void BVDetailViewFooterView::profitCellDidTapInfo(const QString& title, const QString& content) {
    BVPanelParts::openGlossary(this, title, content);
}

kit::TableViewCell* BVDetailViewFooterView::cellForRow(kit::TableView* table, kit::IndexPath path) {
    auto* cell = static_cast<BVDetailViewProfitCell*>(table->dequeueReusableCell(QStringLiteral("ProfitCell"), path));
    cell->delegate = this;
    cell->setTag(path.row);
    cell->model = m_dataSource.value(path.row);
    cell->updateContent();
    return cell;
}

std::optional<double> BVDetailViewFooterView::heightForRow(kit::TableView*, kit::IndexPath) { return scaledToWidth(kDetailTab.dividendRowHeight); }

BVDetailViewNoProfitFooterView::BVDetailViewNoProfitFooterView(QWidget* parent) : kit::View(parent) { makeBand(this); }

// ---- The tab

struct BVDetailView::Height {
    rx::BehaviorRelay<double> relay{kInitialDetailHeight};
    rx::DisposeBag bag;
};

BVDetailView::BVDetailView(QWidget* parent)
    : kit::View(parent), m_footer(new kit::View), m_noDateFootView(new BVDetailViewNoProfitFooterView),
      m_dataFootView(new BVDetailViewFooterView), m_height(std::make_unique<Height>()) {
    m_footer->addSubview(m_noDateFootView);
    m_footer->addSubview(m_dataFootView);
    m_dataFootView->setHidden(true);
    m_footer->setFrame(QRectF(0, 0, screenWidth(), scaledToWidth(kDetailTab.emptyFooterHeight)));
    m_noDateFootView->setFrame(m_footer->frame());
    for (const char* key : {"杠杆描述", "合约大小描述", "最小交易规模描述", "最大交易规模描述", "最大总持仓数量描述", "价格币种描述",
                            "浮动价差描述", "交易费描述", "隔夜费描述"})
        desList.append(sys::localized(QString::fromUtf8(key)));

    m_titleLabel = makeLocalizedLabel(kit::FontWeight::Medium, QStringLiteral("详情"), kDetailTab.titleFontSize);
    m_nameLabel = BVPanelParts::label(kDetailTab.nameFontSize, kit::FontWeight::Regular, GlobalPicker::themeTextPrimary(), QStringLiteral("--"));
    m_nameLabel->setNumberOfLines(0);
    m_disTitleLabel = new BVDetailMoreLabel;
    m_disTitleLabel->setFont(appFont(scaledToWidth(kDetailTab.introFontSize)));
    m_disTitleLabel->setNumberOfLines(3);
    m_disTitleLabel->setPreferredMaxLayoutWidth(screenWidth() - scaledToWidth(2 * kDetailTab.inset));
    kit::Theme::bind(m_disTitleLabel, QStringLiteral("introColor"), [this](int index) {
        m_disTitleLabel->setTextColor(GlobalPicker::themeTextSecondary().at(index));
    });
    m_tag2Label = makeLocalizedLabel(kit::FontWeight::Regular, QStringLiteral("交易规则"), kDetailTab.rulesFontSize);
    m_tableView = new kit::TableView;
    m_tableView->registerCell<BVDetailTableViewCell>(QStringLiteral("DetailCell"));
    m_tableView->registerCell<BVDetailFeeCell>(QStringLiteral("FeeCell"));
    m_tableView->registerCell<BVDetailTimeCell>(QStringLiteral("TimeCell"));
    m_tableView->setBackgroundColor(Qt::transparent);
    m_tableView->setSeparatorsVisible(false);
    m_tableView->setScrollEnabled(false);
    m_tableView->setDataSource(this);
    m_tableView->setTableDelegate(this);
    m_tableView->setTableFooterView(m_footer);
    for (kit::View* v : {static_cast<kit::View*>(m_titleLabel), static_cast<kit::View*>(m_nameLabel),
                         static_cast<kit::View*>(m_disTitleLabel), static_cast<kit::View*>(m_tag2Label),
                         static_cast<kit::View*>(m_tableView)})
        addSubview(v);

    const double s16 = scaledToWidth(kDetailTab.inset);
    m_titleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.top().equalToSuperview().offset(scaledToWidth(kDetailTab.titleTop));
    });
    m_nameLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.trailing().equalToSuperview().offset(-s16);
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(kDetailTab.nameTop));
    });
    m_disTitleLabel->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.trailing().equalToSuperview().offset(-s16);
        make.top().equalTo(m_nameLabel->anchors().bottom()).offset(scaledToWidth(kDetailTab.introTop));
    });
    m_tag2Label->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(s16);
        make.top().equalTo(m_disTitleLabel->anchors().bottom()).offset(scaledToWidth(kDetailTab.rulesTop));
    });
    m_tableView->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalTo(m_tag2Label->anchors().bottom()).offset(scaledToWidth(kDetailTab.tableTop));
    });

    QPointer<BVDetailView> weak(this);
    m_disTitleLabel->touchShowMoreBtnBlock = [weak] {
        if (weak) weak->setUnfold(true);
    };
    m_disTitleLabel->touchPackupBtnBlock = [weak] {
        if (weak) weak->setUnfold(false);
    };
}

BVDetailView::~BVDetailView() = default;

rx::Observable<double> BVDetailView::detailHeight() const { return m_height->relay.asObservable(); }
double BVDetailView::currentDetailHeight() const { return m_height->relay.value(); }

rx::Observer<std::optional<QStringList>> BVDetailView::weekTimeArrayBinder() {
    return kit::binder<std::optional<QStringList>, BVDetailView>(this, [](BVDetailView* v, const std::optional<QStringList>& w) { v->weekTimeArray = w; });
}
rx::Observer<QString> BVDetailView::tdateTypeBinder() {
    return kit::binder<QString, BVDetailView>(this, [](BVDetailView* v, const QString& t) { v->tdateType = t; });
}
rx::Observer<QList<BVTradeSuccessModel>> BVDetailView::valueListBinder() {
    return kit::binder<QList<BVTradeSuccessModel>, BVDetailView>(this, [](BVDetailView* v, const QList<BVTradeSuccessModel>& r) { v->setValueList(r); });
}
rx::Observer<QString> BVDetailView::titleBinder() {
    return kit::binder<QString, BVDetailView>(this, [](BVDetailView* v, const QString& t) { v->m_dataFootView->updateTitle(t); });
}
rx::Observer<QList<BVTradeDetailDividenDetail>> BVDetailView::dataSourceBinder() {
    return kit::binder<QList<BVTradeDetailDividenDetail>, BVDetailView>(
        this, [](BVDetailView* v, const QList<BVTradeDetailDividenDetail>& r) { v->setDividends(r); });
}
rx::Observer<QString> BVDetailView::describeStrBinder() {
    return kit::binder<QString, BVDetailView>(this, [](BVDetailView* v, const QString& t) { v->setDescribeStr(t); });
}
rx::Observer<QString> BVDetailView::nameBinder() {
    return kit::binder<QString, BVDetailView>(this, [](BVDetailView* v, const QString& t) { v->setName(t); });
}

void BVDetailView::setValueList(const QList<BVTradeSuccessModel>& rows) {
    valueList = rows;
    m_tableView->reloadData();
    updateDetailHeight();
}

void BVDetailView::setName(const QString& name) {
    m_nameLabel->setText(name);
    updateDetailHeight();
}

void BVDetailView::setDescribeStr(const QString& text) {
    describeStr = text.isEmpty() ? QStringLiteral(" ") : text;
    isUnfold = false;
    updateDetailHeight();
}

void BVDetailView::setUnfold(bool unfold) {
    isUnfold = unfold;
    updateDetailHeight();
}

void BVDetailView::setDividends(const QList<BVTradeDetailDividenDetail>& rows) {
    if (!rows.isEmpty()) {
        m_dataFootView->setDataSource(rows);
        profitHeight = BVDetailViewFooterView::sectionHeight(rows.size());
        m_dataFootView->setFrame(QRectF(0, 0, screenWidth(), profitHeight));
    } else {
        profitHeight = scaledToWidth(kDetailTab.emptyFooterHeight);
    }
    m_dataFootView->setHidden(rows.isEmpty());
    m_noDateFootView->setHidden(!rows.isEmpty());
    m_footer->setFrame(QRectF(0, 0, screenWidth(), profitHeight));
    m_tableView->setTableFooterView(m_footer);  // placed again at its new height
    updateDetailHeight();
}

// One sum for every change: name, introduction, the sessions row, the fixed parts and the footer.
void BVDetailView::updateDetailHeight() {
    const double width = screenWidth() - scaledToWidth(2 * kDetailTab.inset);
    const double nameHeight = wrappedTextHeight(m_nameLabel->text(), appFont(scaledToWidth(kDetailTab.nameFontSize)), width);
    const bool unfold = isUnfold.value_or(false);
    m_disTitleLabel->setNumberOfLines(unfold ? 0 : 3);
    if (isUnfold) m_disTitleLabel->setText(describeStr, unfold);
    double introHeight = isUnfold ? m_disTitleLabel->sizeThatFits(QSizeF(width, 1e6)).height() : 0;
    if (introHeight <= 0)
        introHeight = wrappedTextHeight(QStringLiteral("a,\na,\na,"), appFont(scaledToWidth(kDetailTab.introFontSize)), width) + kFoldedIntroExtra;
    const int sessions = valueList.isEmpty() ? 0 : tradingSessionCount(valueList.last().value);
    const double sessionsHeight = scaledToWidth(kDetailTab.sessionsRowBottom + kDetailTab.sessionsRowTop +
                                                kDetailTab.sessionLineHeight * (sessions + 1) + kDetailTab.sessionLineGap * sessions);
    m_height->relay.accept(nameHeight + introHeight + sessionsHeight + scaledToWidth(kDetailTab.fixedHeight) + profitHeight);
}

double BVDetailView::rowHeight(int row, const QList<BVTradeSuccessModel>& rows) {
    const int count = int(rows.size());
    if (row == count - 1) {
        const int n = tradingSessionCount(rows.at(row).value);
        return scaledToWidth(kDetailTab.sessionsRowTop + kDetailTab.sessionLineHeight * (n + 1) + kDetailTab.sessionLineGap * n +
                             kDetailTab.sessionsRowBottom);
    }
    return scaledToWidth(row == count - 2 ? kDetailTab.feeRowHeight : kDetailTab.rowHeight);
}

std::optional<double> BVDetailView::heightForRow(kit::TableView*, kit::IndexPath path) { return rowHeight(path.row, valueList); }

kit::TableViewCell* BVDetailView::cellForRow(kit::TableView* table, kit::IndexPath path) {
    const int row = path.row, count = int(valueList.size());
    const BVTradeSuccessModel& model = valueList.at(row);
    QPointer<BVDetailView> weak(this);
    const auto info = [weak, row] {
        if (weak) weak->showInfo(row);
    };
    if (row == count - 1) {
        auto* cell = static_cast<BVDetailTimeCell*>(table->dequeueReusableCell(QStringLiteral("TimeCell"), path));
        cell->titleLabel->setText(model.title);
        cell->configure(model.value);
        cell->onInfo = info;
        return cell;
    }
    if (row == count - 2) {
        auto* cell = static_cast<BVDetailFeeCell*>(table->dequeueReusableCell(QStringLiteral("FeeCell"), path));
        cell->titleLabel->setText(model.title);
        cell->configure(model.value);
        cell->onInfo = info;
        return cell;
    }
    auto* cell = static_cast<BVDetailTableViewCell*>(table->dequeueReusableCell(QStringLiteral("DetailCell"), path));
    cell->titleLabel->setText(model.title);
    cell->valueLabel->setText(model.value);
    cell->onInfo = info;
    return cell;
}

void BVDetailView::showInfo(int row) {
    const int count = int(valueList.size());
    if (row < 0 || row >= count) return;
    if (row == count - 1) {
        BVPanelParts::openTradingHours(this, weekTimeArray, tdateType);
        return;
    }
    const QString text = row == count - 2 ? sys::localized(QStringLiteral("隔夜费描述")) : desList.value(row);
    BVPanelParts::openGlossary(this, valueList.at(row).title, text);
}

#include "moc_BVDetailView.cpp"
#include "BVDetailView.moc"
