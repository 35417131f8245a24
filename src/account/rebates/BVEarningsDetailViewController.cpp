#include "account/rebates/BVEarningsDetailViewController.h"

#include "account/endpoints/BVAccountEndpoints.h"
#include "account/rebates/BVEarningsDetailInfoCell.h"
#include "account/rebates/BVEarningsExplainViewController.h"
#include "base/display/DesignValues.h"
#include "base/palette/Opacities.h"
#include "kit/anim/Animate.h"
#include "base/model/SubscribeFor.h"
#include "base/model/ActivityIndicator.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/ErrorTracker.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/progress/BVProgressHUD.h"
#include "base/navbar/BaseNavigationBar.h"
#include "base/button/ButtonLayout.h"
#include "base/display/RightToLeft.h"
#include "base/display/ScreenMetrics.h"
#include "base/refresh/BVRefreshHeader.h"
#include "base/screen/BVDetailViews.h"
#include "foundation/formatting/DateText.h"
#include "account/palette/AccountPalette.h"
#include "foundation/formatting/NumberText.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/image/Image.h"
#include "kit/text/Label.h"
#include "kit/control/Button.h"
#include "kit/layout/LeadingPlacer.h"
#include "kit/scroll/ScrollView.h"
#include "kit/theme/Theme.h"
#include "network/BVRecordRequests.h"
#include "network/BVRequestService.h"
#include "rx/Rx.h"
#include "rx/SharingScheduler.h"
#include "sys/Localization.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace {
QString earningsDollars(const QString& amount) {
    const QString formatted = formattedDecimal(amount, 2);
    return QStringLiteral("$") + formatted;
}

// A row of the card: its title and value, or a text of its own.
struct EarningsRow {
    kit::Label* title = nullptr;
    kit::Label* value = nullptr;
    kit::Button* action = nullptr;
    kit::Label* remark = nullptr;    // the reason under the state of a voided rebate
    bool copy = false;               // the order ID's row: the copy picture after the value
    BVEarningsDetailInfoCell* info = nullptr;  // the friend's trade; kept from one answer to the next
    // A row of the rebate itself (the friend to the order ID, and the state): its title wraps
    // before its value gives way, and a hairline `separatorInset` from the card's sides closes it.
    kit::View* separator = nullptr;
    double separatorInset = 0;
};

// Design lengths of the earnings detail, scaled to the screen's width.
struct EarningsDetailStyle {
    double cardSide = 14;         // the section's inset from the screen's sides
    double cardCut = 32;          // the card is the screen's width less this, centred in the section
    double cardTop = 12;
    double cardBottom = 12;       // under the last row, inside the card
    double contentBottom = 36;    // the scrolled content under the last row
    double amountTop = 33;
    double amountGap = 33;        // between the amount and the first row
    double amountFont = 20;
    double rowFont = Design::captionFont;
    double remarkFont = 10;
    double rowInset = 16;         // a row's texts from the card's sides
    double rowHeight = 38;
    double rowTextTop = 10;       // a wrapped value from its row's top (and its bottom)
    double titleValueGap = 8;     // between a rebate row's title and its value
    double wideTitleGap = 10;     // after the title of the order ID and of a voided state
    double copyLineInset = 14;    // the order ID row's hairline from the card's sides
    double stateTop = 10;         // a voided rebate's state from its row's top
    double stateBottom = 10;      // under the reason
    double iconActionWidth = 28;  // a row's picture action, with its room
    double textActionWidth = 40;  // a row's titled action
    double iconActionInset = 8;   // the picture inside its room
    double iconActionTop = 13;
    double iconActionSide = 12;
    // The copy picture beside the order ID: its side, the gap before it and the value's trailing room.
    double copySide = 12;
    double copyGap = 4;
    double copyRoom = 32;
    // The copy picture's touch area beyond its frame, above and below and on either side.
    double copyReachY = 10;
    double copyReachX = 16;
};
constexpr EarningsDetailStyle kEarningsDetail;
constexpr double kEarningsCardRadius = 14;  // not scaled
constexpr double kEarningsLineLift = 0.2;   // not scaled: a hairline's bottom above its row's
} // namespace

BVEarningsDetailViewModel::BVEarningsDetailViewModel() : BVEarningsDetailViewModel(BVRequestService::app()) {}
BVEarningsDetailViewModel::BVEarningsDetailViewModel(std::shared_ptr<BVRequestService> requests) : m_requests(std::move(requests)) {}

BVEarningsDetailViewModel::DetailOutput BVEarningsDetailViewModel::transform(const DetailInput& input) {
    rx::DisposeBag& bag = disposeBag();
    rx::BehaviorRelay<QList<BVEarningsDetailItemModel>> rows{QList<BVEarningsDetailItemModel>()};
    const std::shared_ptr<BVRequestService> requests = m_requests;
    const QString id = input.id;
    auto request = [this, requests, id]() {
        return error.track(requestRecord<BVEarningsDetailModel>(*requests, BVEndpoint::inviteEarningsDetail(id)).asObservable())
            .map([](const BVEarningsDetailModel& model) { return BVEarningsDetailRows::build(model); })
            .catchError([](const rx::Error&) { return rx::empty<QList<BVEarningsDetailItemModel>>(); });
    };
    bag.insert(rx::merge(input.getData, reloadTrigger.asObservable())
                   .flatMapLatest([this, request](const rx::Unit&) { return loading.track(request()); })
                   .subscribe([rows](const QList<BVEarningsDetailItemModel>& list) { rows.accept(list); }));
    const rx::Observer<rx::Unit> endHeader = baseRefreshInputs.endHeaderRefresh;
    bag.insert(baserefreshOutputs.headerRefreshRespond.asObservable()
                   .flatMapLatest([request](const rx::Unit&) { return request(); })
                   .subscribe([rows, endHeader](const QList<BVEarningsDetailItemModel>& list) {
                       rows.accept(list);
                       endHeader.onNext(rx::Unit());
                   }));
    return {rows.asObservable().skip(1).observeOn(rx::SharingScheduler::current())};
}

struct BVEarningsDetailViewController::Private {
    QList<EarningsRow> rows;
    QPointer<BVEarningsDetailInfoCell> infoCell;
};

BVEarningsDetailViewController::BVEarningsDetailViewController(QObject* parent)
    : BVBaseViewController<BVEarningsDetailViewModel>(parent), d(std::make_unique<Private>()) {}

BVEarningsDetailViewController::~BVEarningsDetailViewController() = default;

void BVEarningsDetailViewController::viewDidLoad() {
    BVBaseViewController<BVEarningsDetailViewModel>::viewDidLoad();
    xNavBar()->setTitle(sys::localized(QStringLiteral("详情")));
    m_scrollView = makeDetailScrollView(&m_refreshHeader);
    view()->addSubview(m_scrollView);
    m_card = new kit::View;
    kit::themeBackgroundColor(m_card, GlobalPicker::themeBackgroundElevated());
    m_card->setCornerRadius(kEarningsCardRadius);
    m_card->setClipsToBounds(true);
    m_scrollView->addSubview(m_card);
    m_amountLabel = new kit::Label;
    m_amountLabel->setTextColor(GlobalPicker::highlightOrange());
    m_amountLabel->setTextAlignment(kit::TextAlignment::Center);
    m_card->addSubview(m_amountLabel);
    view()->bringSubviewToFront(xNavBar());

    rx::PublishSubject<rx::Unit> getData;
    BVEarningsDetailViewModel& vm = viewModel();
    const auto output = vm.transform({getData.asObservable(), id});
    subscribeFor(this, output.list, [](BVEarningsDetailViewController& screen, const QList<BVEarningsDetailItemModel>& rows) {
        screen.show(rows);
    });
    bindDetailLoading(this, vm, m_refreshHeader);
    getData.onNext(rx::Unit());
}

void BVEarningsDetailViewController::show(const QList<BVEarningsDetailItemModel>& rows) {
    m_list = rows;
    for (const EarningsRow& row : d->rows)
        for (kit::View* v : std::initializer_list<kit::View*>{row.title, row.value, row.action, row.remark, row.separator})
            if (v) v->deleteLater();
    d->rows.clear();
    if (rows.isEmpty()) return;
    const BVEarningsDetailModel& model = rows.first().model;
    m_amountLabel->setText(earningsDollars(model.price));
    const bool voided = model.status == QLatin1String("3");
    QFont amountFont = appFont(scaledToWidth(kEarningsDetail.amountFont), kit::FontWeight::Medium);
    amountFont.setStrikeOut(voided);
    m_amountLabel->setFont(amountFont);
    // A voided rebate's amount is struck through at half opacity in the text colour, not orange.
    if (voided) kit::themeTextColor(m_amountLabel, GlobalPicker::themeTextVoidedAmount());
    else kit::themeTextColor(m_amountLabel, kit::ColorPicker{GlobalPicker::highlightOrange(), GlobalPicker::highlightOrange()});
    const auto addRow = [this](const QString& title, const QString& value, const QColor& valueColor) {
        EarningsRow row;
        row.title = new kit::Label(title);
        kit::themeTextColor(row.title, GlobalPicker::themeTextTertiary());
        row.value = new kit::Label(value);
        row.value->setNumberOfLines(0);
        row.value->setTextAlignment(kit::TextAlignment::Right);
        if (valueColor.isValid()) row.value->setTextColor(valueColor);
        else kit::themeTextColor(row.value, GlobalPicker::themeTextPrimary());
        m_card->addSubview(row.title);
        m_card->addSubview(row.value);
        d->rows.append(row);
        return row;
    };
    // The copy picture after the last row's value: the value goes to the clipboard, even empty.
    const auto addCopy = [this](const QString& value) {
        auto* copy = new kit::Button;
        copy->setBackgroundImage(kit::Image::named(QStringLiteral("trade_copy")).withRenderingMode(kit::Image::RenderingMode::Template));
        kit::Theme::bind(copy, QStringLiteral("tint"), [copy](int theme) { copy->setTintColor(GlobalPicker::themeTextPrimary().at(theme)); });
        copy->setAlpha(Opacity::fadedIcon);
        setHitAreaInsets(copy, {scaledToWidth(kEarningsDetail.copyReachY), scaledToWidth(kEarningsDetail.copyReachX), scaledToWidth(kEarningsDetail.copyReachY), scaledToWidth(kEarningsDetail.copyReachX)});
        copy->tap().subscribe([value](const rx::Unit&) {
            if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(value);
            BVProgressHUD::show(0, sys::localized(QStringLiteral("复制成功")));
        }).disposed(objectDisposeBag(copy));
        m_card->addSubview(copy);
        d->rows.last().action = copy;
        d->rows.last().copy = true;
    };
    const auto addSeparator = [this](double inset) {
        auto* line = new kit::View;
        kit::themeBackgroundColor(line, GlobalPicker::themeFillSoft());
        m_card->addSubview(line);
        d->rows.last().separator = line;
        d->rows.last().separatorInset = inset;
    };
    const QString sep = QStringLiteral(": ");
    for (int i = 1; i < rows.size(); ++i) {
        const QString title = rows.at(i).title;
        // The rebate's own rows, each closed by its hairline.
        const auto detailRow = [&](const QString& value, const QColor& color) {
            addRow(title, value, color);
            addSeparator(kEarningsDetail.rowInset);
        };
        switch (i) {
        case 1: detailRow(model.fromuid, {}); break;
        case 2: detailRow(BVEarningsDetailRows::levelName(model.level), {}); break;
        case 3: detailRow(BVEarningsDetailRows::ratePercent(model.rate), {}); break;
        case 4: detailRow(earningsDollars(model.beforeAmount), {}); break;
        case 5: detailRow(earningsDollars(model.price), GlobalPicker::highlightOrange()); break;
        case 6: detailRow(earningsDollars(model.afterAmount), {}); break;
        case 7: detailRow(timestampDateTimeText(model.createtime), {}); break;
        case 8: {
            // The order ID's own title: the colon without a space.
            addRow(sys::localized(QStringLiteral("订单ID")) + QStringLiteral(":"), model.uniOrdersn, {});
            addCopy(model.uniOrdersn);
            addSeparator(kEarningsDetail.copyLineInset);
            break;
        }
        default:
            if (i == rows.size() - 2 && voided) {
                // The state: "无效" in red above the middle line, the reason under it.
                EarningsRow row = addRow(title, sys::localized(QStringLiteral("无效")), GlobalPicker::rebateVoidRed());
                row.value->setNumberOfLines(1);
                // At the trailing side: the left one in a language written right to left.
                row.value->setTextAlignment(isInterfaceRightToLeft() ? kit::TextAlignment::Left : kit::TextAlignment::Right);
                row.remark = new kit::Label(sys::localized(QStringLiteral("无效原因")) + sep + model.remark);
                row.remark->setNumberOfLines(0);
                row.remark->setTextAlignment(isInterfaceRightToLeft() ? kit::TextAlignment::Left : kit::TextAlignment::Right);
                kit::themeTextColor(row.remark, GlobalPicker::themeTextRebateRemark());
                m_card->addSubview(row.remark);
                d->rows.last().remark = row.remark;
                addSeparator(kEarningsDetail.rowInset);
            } else {
                // The friend's trade, in a card that folds out on a tap.
                if (!d->infoCell) {
                    d->infoCell = new BVEarningsDetailInfoCell;
                    QPointer<BVEarningsDetailViewController> weak(this);
                    d->infoCell->tapped = [weak] {
                        if (weak) weak->toggleTrade();
                    };
                    m_card->addSubview(d->infoCell);
                }
                d->infoCell->configure(model, m_isSelect);
                EarningsRow row;
                row.info = d->infoCell;
                d->rows.append(row);
                m_formulaButton = d->infoCell->infoButton();
            }
            break;
        }
    }
    view()->setNeedsLayout();
}

void BVEarningsDetailViewController::openFormula() {
    if (d->infoCell) d->infoCell->infoButtonAction();
}

void BVEarningsDetailViewController::toggleTrade() {
    m_isSelect = !m_isSelect;
    if (!d->infoCell || m_list.isEmpty()) return show(m_list);
    // The trade's card folds with its panel; the card round it follows over the same time.
    d->infoCell->configure(m_list.first().model, m_isSelect);
    view()->setNeedsLayout();
    kit::View* root = view();
    kit::animate(0.25, [root] { root->layoutIfNeeded(); });
}

kit::Button* BVEarningsDetailViewController::copyButton() const {
    for (const EarningsRow& row : d->rows)
        if (row.copy) return row.action;
    return nullptr;
}

kit::Label* BVEarningsDetailViewController::stateValueLabel() const {
    for (const EarningsRow& row : d->rows)
        if (row.remark) return row.value;
    return nullptr;
}

kit::Label* BVEarningsDetailViewController::remarkLabel() const {
    for (const EarningsRow& row : d->rows)
        if (row.remark) return row.remark;
    return nullptr;
}

QStringList BVEarningsDetailViewController::rowTexts() const {
    QStringList texts;
    for (const EarningsRow& row : d->rows) {
        if (!row.info) {
            texts << row.title->text() + row.value->text();
            continue;
        }
        texts << row.info->titleLabel()->text();
        if (!row.info->isSelect()) continue;
        texts << row.info->productName()->text();
        const QList<kit::Label*> labels = row.info->rowLabels(), values = row.info->rowValueLabels();
        for (qsizetype i = 0; i < labels.size(); ++i) {
            if (i == 3) texts << row.info->amountLabel()->text() + row.info->amountColonLabel()->text() + row.info->amountValueLabel()->text();
            texts << labels.at(i)->text() + values.at(i)->text();
        }
    }
    return texts;
}

void BVEarningsDetailViewController::viewDidLayoutSubviews() {
    BVBaseViewController<BVEarningsDetailViewModel>::viewDidLayoutSubviews();
    if (!m_scrollView) return;
    const QRectF b = view()->bounds();
    const double top = navigationController() ? navigationBarTotalHeight() : 0;
    m_scrollView->setFrame({0, top, b.width(), std::max(0.0, b.height() - top)});
    // The rows are the screen's width less 32, each alone on its line of the section, so centred in it.
    const double width = std::max(0.0, b.width() - scaledToWidth(kEarningsDetail.cardCut));
    const bool rtl = view()->isRightToLeft();
    const kit::LeadingPlacer place{width, rtl};
    double y = scaledToWidth(kEarningsDetail.amountTop);
    const double amountHeight = m_amountLabel->sizeThatFits({width, 1e6}).height();
    m_amountLabel->setFrame({0, y, width, amountHeight});
    y += amountHeight + scaledToWidth(kEarningsDetail.amountGap);
    const double titleWidth = width * 0.4;
    const double valueWidth = width - titleWidth - scaledToWidth(2 * kEarningsDetail.rowInset);
    // A rebate row's hairline: one pixel, its bottom 0.2 above the row's.
    const auto placeSeparator = [&](const EarningsRow& row, double bottom) {
        if (!row.separator) return;
        const double pixel = hairlineWidth();
        const double inset = scaledToWidth(row.separatorInset);
        place(row.separator, inset, bottom - kEarningsLineLift - pixel, std::max(0.0, width - 2 * inset), pixel);
    };
    for (const EarningsRow& row : d->rows) {
        if (row.info) {
            const double height = row.info->fittingHeight(width);
            row.info->setFrame({0, y, width, height});
            y += height;
            continue;
        }
        row.title->setFont(appFont(scaledToWidth(kEarningsDetail.rowFont)));
        row.value->setFont(appFont(scaledToWidth(kEarningsDetail.rowFont)));
        if (row.remark) {
            // The title keeps its width, centred on the left; "无效" ends on the middle line 16 from
            // the trailing side, and the reason starts there, wrapping in the room 10 after the title.
            row.value->setFont(appFont(scaledToWidth(kEarningsDetail.rowFont), kit::FontWeight::Medium));
            row.remark->setFont(appFont(scaledToWidth(kEarningsDetail.remarkFont)));
            const double inset = scaledToWidth(kEarningsDetail.rowInset);
            const double top = scaledToWidth(kEarningsDetail.stateTop);
            const QSizeF titleSize = row.title->intrinsicContentSize();
            const double titleShown = std::min(titleSize.width(), std::max(0.0, width - 2 * inset));
            const double room = std::max(0.0, width - 2 * inset - titleShown - scaledToWidth(kEarningsDetail.wideTitleGap));
            const double stateHeight = row.value->sizeThatFits({room, 1e6}).height();
            const double remarkHeight = row.remark->sizeThatFits({room, 1e6}).height();
            const double middle = y + top + stateHeight;
            const double height = top + stateHeight + remarkHeight + scaledToWidth(kEarningsDetail.stateBottom);
            place(row.title, inset, y + (height - titleSize.height()) / 2, titleShown, titleSize.height());
            place(row.value, width - inset - room, y + top, room, stateHeight);
            place(row.remark, width - inset - room, middle, room, remarkHeight);
            y += height;
            placeSeparator(row, y);
            continue;
        }
        if (row.separator) {
            // The value keeps its one line and the title wraps in the room left: 16 from the
            // card's leading side, then the title, 8 (10 before an order ID) and the value, which
            // ends 16 from the trailing side (32 for the order ID, whose copy picture follows 4
            // after it). The row is the title's height with 10 above and below.
            const double inset = scaledToWidth(kEarningsDetail.rowInset);
            const double gap = scaledToWidth(row.copy ? kEarningsDetail.wideTitleGap : kEarningsDetail.titleValueGap);
            const double trailing = row.copy ? scaledToWidth(kEarningsDetail.copyRoom) : inset;
            row.value->setNumberOfLines(1);
            row.title->setNumberOfLines(0);
            const QSizeF value = row.value->text().isEmpty() ? QSizeF() : row.value->intrinsicContentSize();
            const double shown = std::min(value.width(), std::max(0.0, width - inset - gap - trailing));
            const double titleRoom = std::max(0.0, width - inset - gap - trailing - shown);
            const double titleHeight = row.title->sizeThatFits({titleRoom, 1e6}).height();
            const double height = std::max(titleHeight, value.height()) + scaledToWidth(2 * kEarningsDetail.rowTextTop);
            place(row.title, inset, y + scaledToWidth(kEarningsDetail.rowTextTop), titleRoom, titleHeight);
            place(row.value, width - trailing - shown, y + (height - value.height()) / 2, shown, value.height());
            if (row.copy) {
                const double side = scaledToWidth(kEarningsDetail.copySide);
                place(row.action, width - trailing + scaledToWidth(kEarningsDetail.copyGap), y + (height - side) / 2, side, side);
            }
            y += height;
            placeSeparator(row, y);
            continue;
        }
        const bool icon = row.action && row.action->title().isEmpty();
        const double actionWidth = row.action ? scaledToWidth(icon ? kEarningsDetail.iconActionWidth : kEarningsDetail.textActionWidth) : 0;
        const double valueHeight = row.value->text().isEmpty() ? 0 : row.value->sizeThatFits({valueWidth - actionWidth, 1e6}).height();
        const double height = std::max(scaledToWidth(kEarningsDetail.rowHeight), valueHeight + scaledToWidth(2 * kEarningsDetail.rowTextTop));
        place(row.title, scaledToWidth(kEarningsDetail.rowInset), y, titleWidth, scaledToWidth(kEarningsDetail.rowHeight));
        place(row.value, scaledToWidth(kEarningsDetail.rowInset) + titleWidth, y + scaledToWidth(kEarningsDetail.rowTextTop), valueWidth - actionWidth, valueHeight);
        if (row.action && icon) place(row.action, width - scaledToWidth(kEarningsDetail.rowInset) - actionWidth + scaledToWidth(kEarningsDetail.iconActionInset), y + scaledToWidth(kEarningsDetail.iconActionTop), scaledToWidth(kEarningsDetail.iconActionSide), scaledToWidth(kEarningsDetail.iconActionSide));
        else if (row.action) place(row.action, width - scaledToWidth(kEarningsDetail.rowInset) - actionWidth, y, actionWidth, scaledToWidth(kEarningsDetail.rowHeight));
        y += height;
    }
    m_card->setFrame({(b.width() - width) / 2, scaledToWidth(kEarningsDetail.cardTop), width, y + scaledToWidth(kEarningsDetail.cardBottom)});
    m_scrollView->setContentSize({b.width(), y + scaledToWidth(kEarningsDetail.contentBottom)});
}

#include "moc_BVEarningsDetailViewController.cpp"
