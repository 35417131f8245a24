/*
 * Builds the three placeholders that stand where positions would be: the card of an empty list,
 * the page of an account still to be verified, and the signed-out page with its selling points.
 * Each constructor creates its subviews, adds them to their parent and only then constrains them,
 * because the constraints refer to the parent and to siblings. The empty card is static apart from
 * its tip, while the unverified page is rewritten by each user that arrives and keeps the
 * verification state for a later tap. The signed-out page feeds its table through a small adapter
 * that reads the page's own lists. Taps look up the screen that holds the view at that moment and
 * hand a route to the shared navigator.
 */
#include "positions/list/BVPositionStateViews.h"

#include "base/display/DesignValues.h"
#include "base/route/BVVerificationRoutes.h"
#include "base/text/AppFont.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "foundation/routing/BVURLNavigator.h"
#include "foundation/models/account/BVUserModel.h"
#include "positions/palette/PositionsPalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "kit/GradientView.h"
#include "kit/text/Label.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "network/BVAPISession.h"
#include "kit/control/Button.h"
#include "kit/controller/NavigationController.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/layout/Priority.h"
#include "kit/theme/Theme.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/LocalizedOr.h"
#include "foundation/palette/StateColors.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace {

// Design lengths of the empty, unverified and signed-out states, scaled to the screen width where used.
struct PositionStateStyle {
    // The accent button of the unverified and signed-out states
    double buttonFont = Design::bodyFont;
    double buttonPadding = 60;     // each side of the title
    double buttonHeight = Design::buttonHeight;
    // The empty pending list and the unverified state
    double pictureTop = 60;
    double pictureSide = 150;
    double emptyTipFont = Design::captionFont;
    double unverifiedTitleFont = Design::subtitleFont;
    double unverifiedTextFont = Design::bodyFont; // the explanation and the service link
    double unverifiedTitleTop = 30;  // under the picture
    double unverifiedTextInset = 40; // the texts from the sides
    double unverifiedTextGap = 8;    // between the title and the explanation
    double unverifiedButtonTop = 36; // under the explanation
    double serviceTop = 10;          // the service link under the button
    double serviceInset = 22;
    // A selling point of the signed-out state
    double pointTitleFont = Design::bodyFont;
    double pointTextFont = 10;
    double pointInset = 45;          // the picture and the texts from the sides
    double pointPictureSide = 48;
    double pointTextLeading = 16;    // the texts after the picture
    double pointTextGap = 4;         // between the title and the description
    // The labels really get the screen width less 186: the card's insets (2 x 16), the side insets
    // (2 x 45), the picture (48) and the gap after it (16). Cutting 196 measures the texts 10
    // narrower than they are laid out, so the measured height errs towards too tall rather than
    // clipped. Change it together with those lengths.
    double pointTextsWidthCut = 196; // the screen width less this is the texts' width
    // Covers the gap of 4 between the two texts and leaves 16 below them before the next row.
    double pointTextsExtra = 20;     // added to the texts' height
    // The picture's 48 plus the same 16 below it, so rows with short texts keep an even distance.
    double pointMinHeight = 64;
    // The signed-out state
    double topPictureHeight = 211;
    // Less than the top picture's height of 211, so the card covers the lowest 41 of the picture.
    double cardTop = 170;
    double cardInset = 16;           // from the sides and above the tab bar
    double logoTop = 26;
    double logoSide = 50;
    double brandTop = 16;            // the brand picture under the logo
    double brandWidth = 91.5;
    double brandHeight = 12.5;
    double fadingLineInset = 34;     // from the card's sides
    double fadingLineGap = 10;       // beside the brand picture
    double sloganFont = Design::captionFont;
    double sloganTop = 6;
    double loginInset = 14;          // the sign-in button from the card's sides and bottom
    double pointsGap = 23;           // the selling points under the slogan and above the button
};
// Holds plain design numbers because the screen width is known only at run time; each use has to
// pass them through scaledToWidth itself.
constexpr PositionStateStyle kPositionState{};

// Unscaled: the cards' and the button's corners, the fading lines' thickness.
constexpr double kPositionStateCorner = 12;
constexpr double kFadingLineHeight = 2;

// Opens a route on the navigation controller of the screen that shows `view`, when there is one.
void openFromView(kit::View* view, const QString& route) {
    // Looked up on each call and not kept, since a view can be built before a screen holds it.
    // Without an owner the navigator is given a null controller.
    kit::ViewController* owner = owningViewController(view);
    BVURLNavigator::shared().open(route, owner ? owner->navigationController() : nullptr);
}

// Returns the button without title, height or position; the caller sets these. The caller also has
// to add it to a view, as nothing here gives it a parent.
kit::Button* accentButton() {
    auto* button = new kit::Button;
    button->setBackgroundColor(GlobalPicker::themeBlueColor());
    button->setCornerRadius(kPositionStateCorner);
    button->setClipsToBounds(true);
    button->setTitleColor(GlobalPicker::textOnAccent());
    button->titleLabel()->setFont(appFont(scaledToWidth(kPositionState.buttonFont), kit::FontWeight::Medium));
    button->setContentEdgeInsets({0, scaledToWidth(kPositionState.buttonPadding), 0, scaledToWidth(kPositionState.buttonPadding)});
    // With both priorities required, a button that is only centred, as on the unverified page, is
    // exactly as wide as its title and padding: it neither stretches nor cuts the title short.
    button->setContentHuggingPriority(kit::Priority::required, kit::Axis::Horizontal);
    button->setCompressionResistancePriority(kit::Priority::required, kit::Axis::Horizontal);
    return button;
}

} // namespace

// Sets no height of its own, so whoever places the card has to size it.
BVPositionEmptyView::BVPositionEmptyView(QWidget* parent) : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundElevated());
    setCornerRadius(kPositionStateCorner);
    setClipsToBounds(true);
    m_iconImageView = new kit::ImageView;
    kit::themeImage(m_iconImageView, kit::ImagePicker{QStringLiteral("bv_empty_lt"), QStringLiteral("bv_empty")});
    m_tipLabel = new kit::Label(sys::localized(QStringLiteral("当前无挂单")));
    m_tipLabel->setFont(appFont(scaledToWidth(kPositionState.emptyTipFont)));
    m_tipLabel->setTextColor(GlobalPicker::inactiveGrey());
    addSubview(m_iconImageView);
    addSubview(m_tipLabel);
    m_iconImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kPositionState.pictureTop));
        make.centerX().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kPositionState.pictureSide));
    });
    m_tipLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        // No gap is added here: the tip starts right at the picture's lower edge, 60 + 150 = 210
        // scaled points below the card's top.
        make.top().equalTo(m_iconImageView->anchors().bottom());
        make.centerX().equalToSuperview();
    });
}

// Maps the verification state to localization keys, not to finished text; the caller passes each
// through sys::localized. Only "0" and "3" are told apart, and any other value gets the texts of a
// failed verification, so a new state needs its own branch here.
BVPositionUnverifiedView::Texts BVPositionUnverifiedView::textsFor(const QString& isRealName) {
    // The subtitle of this state is a key that names the message rather than spelling it out, so
    // its wording has to come from the localization.
    if (isRealName == QLatin1String("0"))
        return {QStringLiteral("审核中"), QStringLiteral("认证审核中提示语"), QStringLiteral("查看详情")};
    if (isRealName == QLatin1String("3"))
        return {QStringLiteral("身份验证未完成"), QStringLiteral("完成身份认证即可入金交易，投资全球"), QStringLiteral("立即认证")};
    return {QStringLiteral("身份认证未通过"), QStringLiteral("很遗憾，您的身份认证未通过，重新认证即可入金交易投资全球"),
            QStringLiteral("重新认证")};
}

// The mapping lives with the verification routes and is only forwarded. It has to tell the same
// states apart as textsFor, or the button's title and its target would disagree.
QString BVPositionUnverifiedView::routeFor(const QString& isRealName) {
    return BVVerificationRoutes::routeForRealName(isRealName);
}

// Takes a stream and not a single user, so the page changes in place when the verification state
// does. The stream is used only to subscribe here and is not stored.
BVPositionUnverifiedView::BVPositionUnverifiedView(const rx::Observable<std::optional<BVUserModel>>& user, QWidget* parent)
    : kit::View(parent) {
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundPage());
    m_imageView = new kit::ImageView;
    kit::themeImage(m_imageView, kit::ImagePicker{QStringLiteral("position_unverified_lt"), QStringLiteral("position_unverified")});
    m_titleLabel = new kit::Label;
    m_titleLabel->setFont(appFont(scaledToWidth(kPositionState.unverifiedTitleFont), kit::FontWeight::Medium));
    // Zero lifts the limit on lines, so a long translation wraps between the side insets instead
    // of being cut.
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_subTitleLabel = new kit::Label;
    m_subTitleLabel->setFont(appFont(scaledToWidth(kPositionState.unverifiedTextFont)));
    m_subTitleLabel->setNumberOfLines(0);
    m_subTitleLabel->setTextAlignment(kit::TextAlignment::Center);
    kit::themeTextColor(m_subTitleLabel, GlobalPicker::themePositionsHint());
    // Stays without a title until the first user arrives, as do the two labels above it.
    m_sureButton = accentButton();
    m_serviceButton = new kit::Button;
    m_serviceButton->setTitle(sys::localized(QStringLiteral("联系客服")));
    m_serviceButton->titleLabel()->setFont(appFont(scaledToWidth(kPositionState.unverifiedTextFont)));
    for (kit::View* view : std::initializer_list<kit::View*>{m_imageView, m_titleLabel, m_subTitleLabel, m_sureButton, m_serviceButton})
        addSubview(view);
    m_imageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kPositionState.pictureTop));
        make.centerX().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kPositionState.pictureSide));
    });
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_imageView->anchors().bottom()).offset(scaledToWidth(kPositionState.unverifiedTitleTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kPositionState.unverifiedTextInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPositionState.unverifiedTextInset));
    });
    // Each view hangs from the bottom of the one before it, so a title that wraps to a second line
    // pushes the explanation and both buttons down with it.
    m_subTitleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(kPositionState.unverifiedTextGap));
        make.leading().equalToSuperview().offset(scaledToWidth(kPositionState.unverifiedTextInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPositionState.unverifiedTextInset));
    });
    m_sureButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_subTitleLabel->anchors().bottom()).offset(scaledToWidth(kPositionState.unverifiedButtonTop));
        make.centerX().equalToSuperview();
        make.height().equalTo(scaledToWidth(kPositionState.buttonHeight));
    });
    // Pinned to both sides, unlike the button above, so the area that takes the tap is much wider
    // than the link's text.
    m_serviceButton->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_sureButton->anchors().bottom()).offset(scaledToWidth(kPositionState.serviceTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kPositionState.serviceInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPositionState.serviceInset));
        make.height().equalTo(scaledToWidth(kPositionState.buttonHeight));
    });
    // The callbacks below hold this guarded pointer, which turns null when the view is destroyed;
    // a theme change, user or tap that comes late then does nothing.
    QPointer<BVPositionUnverifiedView> weak(this);
    // The callback receives the index of the current theme and picks that entry of the colour
    // pair, so the title is coloured again when the theme changes.
    kit::Theme::bind(this, QStringLiteral("serviceTitle"), [weak](int index) {
        if (weak) weak->m_serviceButton->setTitleColor(GlobalPicker::themePositionsHint().at(index));
    });
    rx::DisposeBag& bag = objectDisposeBag(this);
    user.subscribe([weak](const std::optional<BVUserModel>& signedIn) {
        // An absent user is skipped, not cleared: after a sign-out the page keeps its last texts
        // and state. m_hasUser therefore means that a user has been seen, not that one is signed
        // in now.
        if (!weak || !signedIn) return;
        weak->m_hasUser = true;
        // Kept from the same value that picks the texts, so the route opened by a tap matches the
        // button's title.
        weak->m_isRealName = signedIn->isRealName;
        const Texts texts = textsFor(signedIn->isRealName);
        weak->m_titleLabel->setText(sys::localized(texts.title));
        weak->m_subTitleLabel->setText(sys::localized(texts.subtitle));
        weak->m_sureButton->setTitle(sys::localized(texts.button));
    }).disposed(bag);
    m_sureButton->tap().subscribe([weak](const rx::Unit&) {
        // The state is read at the time of the tap, so it is the latest one received. Before the
        // first user there is no state to route by, and the tap is ignored.
        if (weak && weak->m_hasUser) openFromView(weak, routeFor(weak->m_isRealName));
    }).disposed(bag);
    // Needs no user, so customer service can be reached even before the first one arrives.
    m_serviceButton->tap().subscribe([weak](const rx::Unit&) {
        if (weak) openFromView(weak, QStringLiteral("bv://account/customer/service"));
    }).disposed(bag);
}

namespace {

// One selling point: its picture beside a title and a description.
class BVPositionUnloggedCell : public kit::TableViewCell {
public:
    explicit BVPositionUnloggedCell(const QString& identifier) : kit::TableViewCell(identifier) {
        // The rows only inform and react to no tap, so they show no selection; the clear
        // background lets the card's colour through.
        setSelectionStyle(kit::CellSelectionStyle::None);
        setBackgroundColor(Qt::transparent);
        showImageView = new kit::ImageView;
        titleLabel = new kit::Label;
        titleLabel->setNumberOfLines(0);
        titleLabel->setFont(appFont(scaledToWidth(kPositionState.pointTitleFont), kit::FontWeight::Medium));
        kit::themeTextColor(titleLabel, GlobalPicker::themeTextPrimary());
        subTitleLabel = new kit::Label;
        subTitleLabel->setNumberOfLines(0);
        subTitleLabel->setFont(appFont(scaledToWidth(kPositionState.pointTextFont)));
        kit::themeTextColor(subTitleLabel, GlobalPicker::themeTextTertiary());
        kit::View* content = contentView();
        for (kit::View* view : std::initializer_list<kit::View*>{showImageView, titleLabel, subTitleLabel}) content->addSubview(view);
        // Nothing here ties the texts to the cell's bottom, so they can't set its height. That
        // comes from rowHeight, which repeats these fonts and insets; a change on one side has to
        // be made on the other.
        showImageView->makeConstraints([](kit::ConstraintMaker& make) {
            make.top().equalToSuperview();
            make.leading().equalToSuperview().offset(scaledToWidth(kPositionState.pointInset));
            make.width().height().equalTo(scaledToWidth(kPositionState.pointPictureSide));
        });
        titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
            make.leading().equalTo(showImageView->anchors().trailing()).offset(scaledToWidth(kPositionState.pointTextLeading));
            make.trailing().equalToSuperview().offset(-scaledToWidth(kPositionState.pointInset));
            make.top().equalTo(showImageView->anchors().top());
        });
        subTitleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
            make.leading().trailing().equalTo(titleLabel);
            make.top().equalTo(titleLabel->anchors().bottom()).offset(scaledToWidth(kPositionState.pointTextGap));
        });
    }
    // Replaces the picture and both texts, so a reused cell keeps nothing from its former row. The
    // picture's name is built from the zero-based row: row 2 shows ps_2_lt or ps_2 by theme.
    // Reordering the titles therefore means renumbering the pictures.
    void setRow(int row, const QString& title, const QString& subtitle) {
        kit::themeImage(showImageView, kit::ImagePicker{QStringLiteral("ps_%1_lt").arg(row), QStringLiteral("ps_%1").arg(row)});
        titleLabel->setText(title);
        subTitleLabel->setText(subtitle);
    }

    kit::ImageView* showImageView;
    kit::Label* titleLabel;
    kit::Label* subTitleLabel;
};

// Draws the full colour at `from` and fades to nothing at `to`. The points are fractions of the
// view's size, so {0, 0.5} to {1, 0.5} runs from left to right at mid-height.
kit::GradientView* fadingLine(QPointF from, QPointF to) {
    auto* line = new kit::GradientView;
    line->setStartPoint(from);
    line->setEndPoint(to);
    // The raw pointer is captured on the condition that the binding, made on the line itself, ends
    // with it.
    kit::Theme::bind(line, QStringLiteral("colors"), [line](int index) {
        const QColor colour = GlobalPicker::themeTextTertiary().at(index);
        // Copies the colour and drops only its alpha. Fading to Qt::transparent, which is a clear
        // black, could darken the middle of the line.
        QColor clear = colour;
        clear.setAlpha(0);
        line->setColors({colour, clear});
        line->setLocations({0, 1});
    });
    return line;
}

} // namespace

// Serves as both data source and delegate of the signed-out table. Being nested, it can read the
// view's private lists, so there is no second copy to keep in step.
class BVPositionUnloggedView::Rows final : public kit::TableViewDataSource, public kit::TableViewDelegate {
public:
    explicit Rows(BVPositionUnloggedView* view) : m_view(view) {}
    // The titles alone set the number of rows, and the section is ignored.
    int numberOfRows(kit::TableView*, int) override { return int(m_view->m_titleList.size()); }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override {
        // The cast relies on the constructor registering BVPositionUnloggedCell under this same
        // identifier.
        auto* cell = static_cast<BVPositionUnloggedCell*>(table->dequeueReusableCell(QStringLiteral("Cell"), path));
        // QList::value gives an empty string past the end, so a description list shorter than the
        // titles leaves a blank line instead of reading out of range.
        cell->setRow(path.row, m_view->m_titleList.value(path.row), m_view->m_subtitleList.value(path.row));
        return cell;
    }
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath path) override {
        return rowHeight(m_view->m_titleList.value(path.row), m_view->m_subtitleList.value(path.row));
    }

private:
    // Not owned. The view owns this object and so outlives it.
    BVPositionUnloggedView* m_view;
};

// Adds the wrapped heights of both texts and the extra 20, then applies the minimum. At a scale of
// 1, texts of 20 and 14 make 54 and the row gets 64; a description of 42 makes 20 + 42 + 20 = 82,
// which is used as it is.
double BVPositionUnloggedView::rowHeight(const QString& title, const QString& subtitle) {
    const double width = screenWidth() - scaledToWidth(kPositionState.pointTextsWidthCut);
    // The measuring fonts have to equal the cell's, the medium weight included, because a bolder
    // title wraps earlier.
    const double texts = wrappedTextHeight(title, appFont(scaledToWidth(kPositionState.pointTitleFont), kit::FontWeight::Medium), width) +
                         wrappedTextHeight(subtitle, appFont(scaledToWidth(kPositionState.pointTextFont)), width) + scaledToWidth(kPositionState.pointTextsExtra);
    return std::max(scaledToWidth(kPositionState.pointMinHeight), texts);
}

// Handing out `this` so early is fine because Rows only stores the pointer; it reads the lists
// later, when the table asks.
BVPositionUnloggedView::BVPositionUnloggedView(QWidget* parent) : kit::View(parent), m_rows(std::make_unique<Rows>(this)) {
    // Titles, descriptions and numbered pictures are matched by position alone, so an entry has to
    // be added, moved or removed in all three.
    m_titleList = {sys::localized(QStringLiteral("产品丰富")), sys::localized(QStringLiteral("双向交易")),
                   sys::localized(QStringLiteral("负数余额保护")), sys::localized(QStringLiteral("多重活动")),
                   sys::localized(QStringLiteral("安全交易"))};
    // The fourth description has a key that doesn't follow from its title, so the keys can't be
    // derived from the titles.
    m_subtitleList = {sys::localizedOr("产品丰富描述", "能源、贵金属、指数、股票等10000+品种"),
                      sys::localizedOr("双向交易描述", "全球热门期货、股票、指数等产品应有尽有"),
                      sys::localizedOr("负数余额保护描述", "负数余额及时清零，提升风险管理能力"),
                      sys::localizedOr("高额赠金描述", "多重优惠活动超级赠送"), sys::localizedOr("安全交易描述", "SSL技术加密")};
    // Read once. Nothing in this class follows a later sign-in or sign-out, so the host has to
    // show or hide the page then.
    setHidden(isLoggedIn());
    kit::themeBackgroundColor(this, GlobalPicker::themeBackgroundNoPositions());

    m_topImageView = new kit::ImageView;
    kit::themeImage(m_topImageView, kit::ImagePicker{QStringLiteral("position_top_lt"), QStringLiteral("position_top")});
    m_bgView = new kit::View;
    kit::themeBackgroundColor(m_bgView, GlobalPicker::themeBackgroundElevated());
    m_bgView->setCornerRadius(kPositionStateCorner);
    m_bgView->setClipsToBounds(true);
    m_logoImageView = new kit::ImageView(kit::Image::named(QStringLiteral("app_logo")));
    m_titleImageView = new kit::ImageView;
    kit::themeImage(m_titleImageView, kit::ImagePicker{QStringLiteral("ps_logo_title_lt"), QStringLiteral("ps_logo_title")});
    // The two lines run in opposite directions: the left one starts at its right end and the right
    // one at its left, so both are strongest beside the brand picture and fade towards the card's
    // edges.
    m_leftLineView = fadingLine({1, 0.5}, {0, 0.5});
    m_rightLineView = fadingLine({0, 0.5}, {1, 0.5});
    m_titleLabel = new kit::Label(sys::localized(QStringLiteral("让交易更简便")));
    m_titleLabel->setFont(appFont(scaledToWidth(kPositionState.sloganFont)));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextSecondary());
    m_loginButton = accentButton();
    m_loginButton->setTitle(sys::localized(QStringLiteral("登录")));
    m_showTableView = new kit::TableView(kit::TableStyle::Plain);
    m_showTableView->setShowsVerticalScrollIndicator(false);
    m_showTableView->setBounces(false);
    m_showTableView->setSeparatorsVisible(false);
    m_showTableView->setBackgroundColor(Qt::transparent);
    // Has to come before the table asks for a cell, as cellForRow dequeues by this identifier.
    m_showTableView->registerCell<BVPositionUnloggedCell>(QStringLiteral("Cell"));
    // The table gets plain pointers while m_rows keeps ownership. Both lists are already filled,
    // so the table may ask for its rows at once.
    m_showTableView->setDataSource(m_rows.get());
    m_showTableView->setTableDelegate(m_rows.get());

    // The picture is added before the card, so the card is drawn over it where the two overlap.
    addSubview(m_topImageView);
    addSubview(m_bgView);
    for (kit::View* view : std::initializer_list<kit::View*>{m_logoImageView, m_titleImageView, m_leftLineView, m_rightLineView,
                                                             m_titleLabel, m_showTableView, m_loginButton})
        m_bgView->addSubview(view);
    m_topImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().top().equalToSuperview();
        make.height().equalTo(scaledToWidth(kPositionState.topPictureHeight));
    });
    m_bgView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kPositionState.cardTop));
        make.leading().equalToSuperview().offset(scaledToWidth(kPositionState.cardInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPositionState.cardInset));
        // Leaves room for the tab bar as well, since this page reaches down behind it. The bar's
        // height is a real length already and is not scaled again.
        make.bottom().equalToSuperview().offset(-(scaledToWidth(kPositionState.cardInset) + tabBarTotalHeight()));
    });
    m_logoImageView->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kPositionState.logoTop));
        make.centerX().equalToSuperview();
        make.width().height().equalTo(scaledToWidth(kPositionState.logoSide));
    });
    m_titleImageView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_logoImageView->anchors().bottom()).offset(scaledToWidth(kPositionState.brandTop));
        make.centerX().equalToSuperview();
        make.width().equalTo(scaledToWidth(kPositionState.brandWidth));
        make.height().equalTo(scaledToWidth(kPositionState.brandHeight));
    });
    // No width is given: the line fills what is left between the card's inset and the picture. At
    // a scale of 1, a card 343 wide leaves (343 - 91.5) / 2 - 34 - 10 = 81.75 on each side.
    m_leftLineView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kPositionState.fadingLineInset));
        make.trailing().equalTo(m_titleImageView->anchors().leading()).offset(-scaledToWidth(kPositionState.fadingLineGap));
        make.centerY().equalTo(m_titleImageView);
        make.height().equalTo(kFadingLineHeight);
    });
    m_rightLineView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPositionState.fadingLineInset));
        make.leading().equalTo(m_titleImageView->anchors().trailing()).offset(scaledToWidth(kPositionState.fadingLineGap));
        make.centerY().equalTo(m_titleImageView);
        make.height().equalTo(kFadingLineHeight);
    });
    m_titleLabel->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_titleImageView->anchors().bottom()).offset(scaledToWidth(kPositionState.sloganTop));
        make.centerX().equalToSuperview();
    });
    m_loginButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(kPositionState.loginInset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(kPositionState.loginInset));
        make.bottom().equalToSuperview().offset(-scaledToWidth(kPositionState.loginInset));
        make.height().equalTo(scaledToWidth(kPositionState.buttonHeight));
    });
    // The table takes the height left between the slogan and the button. When the rows need more
    // than that, as on a short screen, they scroll while the button stays in view.
    m_showTableView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.leading().trailing().equalToSuperview();
        make.top().equalTo(m_titleLabel->anchors().bottom()).offset(scaledToWidth(kPositionState.pointsGap));
        make.bottom().equalTo(m_loginButton->anchors().top()).offset(-scaledToWidth(kPositionState.pointsGap));
    });
    QPointer<BVPositionUnloggedView> weak(this);
    // Passes the screen itself, where openFromView passes its navigation controller, so this tap
    // can't simply go through that helper.
    m_loginButton->tap().subscribe([weak](const rx::Unit&) {
        // The sign-in screen is presented from the screen that shows this view, or opened without one.
        if (weak) BVURLNavigator::shared().open(QStringLiteral("bv://user/login"), owningViewController(weak));
    }).disposed(objectDisposeBag(this));
}

// The members, m_rows among them, are destroyed before the base class deletes the child views, so
// the table would briefly hold dangling pointers; both are cleared first. The destructor also has
// to be defined in this file, because unique_ptr needs the complete Rows type to delete it.
BVPositionUnloggedView::~BVPositionUnloggedView() {
    m_showTableView->setDataSource(nullptr);
    m_showTableView->setTableDelegate(nullptr);
}

#include "moc_BVPositionStateViews.cpp"
