#include "positions/detail/BVPLExplainViewController.h"

#include "base/AppFont.h"
#include "base/BVPLExplainItemWidth.h"
#include "base/ScreenMetrics.h"
#include "base/sheet/BVPanModal.h"
#include "base/sheet/BVPanModalPresentationController.h"
#include "base/widgets/BVSheetButton.h"
#include "foundation/GlobalPicker.h"
#include "foundation/formatting/NumberText.h"
#include "kit/Label.h"
#include "kit/collection/CollectionView.h"
#include "kit/control/Button.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "positions/detail/BVPositionDetailCells.h"

#include <QDebug>
#include <QMetaObject>
#include <QPointer>
#include <cmath>

// One item of the explanation: the value large, its caption under it; the last item (the result)
// coloured by its sign.
class BVPLExplainCell : public kit::CollectionViewCell {
    Q_OBJECT
public:
    explicit BVPLExplainCell(const QString& reuseIdentifier = QStringLiteral("Cell"), QWidget* parent = nullptr);
    void configure(const QString& value, const QString& title, bool isLast);
    kit::Label* valueLabel() const { return m_valueLabel; }

private:
    kit::Label* m_valueLabel = nullptr;
    kit::Label* m_titleLabel = nullptr;
};

namespace {
double es(double v) { return scaledToWidth(v); }
} // namespace

BVPLExplainCell::BVPLExplainCell(const QString& reuseIdentifier, QWidget* parent) : kit::CollectionViewCell(reuseIdentifier, parent) {
    m_valueLabel = new kit::Label;
    m_valueLabel->setFont(appFont(es(14), kit::FontWeight::Semibold));
    kit::themeTextColor(m_valueLabel, GlobalPicker::themeTextPrimary());
    m_titleLabel = new kit::Label;
    m_titleLabel->setFont(appFont(es(10)));
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary().withAlpha(0.5));
    contentView()->addSubview(m_valueLabel);
    contentView()->addSubview(m_titleLabel);
    m_valueLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.centerX().equalToSuperview();
    });
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.bottom().equalToSuperview();
        make.centerX().equalToSuperview();
    });
}

void BVPLExplainCell::configure(const QString& value, const QString& title, bool isLast) {
    m_valueLabel->setText(value);
    m_titleLabel->setText(title);
    if (!isLast) {
        kit::themeTextColor(m_valueLabel, GlobalPicker::themeTextPrimary());
        return;
    }
    kit::Theme::unbind(m_valueLabel, QStringLiteral("textColor"));
    QString number = value;
    number.remove(QLatin1Char('$'));
    m_valueLabel->setTextColor(detailProfitColor(parsedDouble(number).value_or(0)));
}

BVPLExplainViewController::BVPLExplainViewController(QObject* parent) : kit::ViewController(parent) {}

BVPLExplainViewController::~BVPLExplainViewController() {
    if (m_collectionView) m_collectionView->setDataSource(nullptr);
    qDebug().noquote() << "BVPLExplainViewController deinit";
}

BVPanModalFormHeight BVPLExplainViewController::longForm() const { return BVPanModalFormHeight::content(m_currentPanModalHeight); }

void BVPLExplainViewController::reloadValues(const QList<BVPLExplainModel>& values) {
    QPointer<BVPLExplainViewController> weak(this);
    QMetaObject::invokeMethod(
        this, [weak, values] {
            if (weak) weak->applyValues(values);
        },
        Qt::QueuedConnection);
}

void BVPLExplainViewController::applyValues(const QList<BVPLExplainModel>& values) {
    m_values = values;
    if (!m_collectionView) return;
    m_collectionView->reloadData();
    updateHeight();
}

int BVPLExplainViewController::numberOfItems(kit::CollectionView*, int) { return int(m_values.size()); }

kit::CollectionViewCell* BVPLExplainViewController::cellForItem(kit::CollectionView* view, kit::IndexPath path) {
    auto* cell = static_cast<BVPLExplainCell*>(view->dequeueReusableCell(QStringLiteral("Cell"), path));
    const int i = path.item();
    if (i < m_values.size()) cell->configure(m_values.at(i).value, m_values.at(i).title, i == m_values.size() - 1);
    return cell;
}

QSizeF BVPLExplainViewController::sizeForLimitedOfferItem(kit::IndexPath path) {
    if (path.item() >= m_values.size()) return {0, 0};
    return {std::ceil(explainItemWidth(m_values.at(path.item()))), es(36)};
}

void BVPLExplainViewController::viewDidLoad() {
    view()->setBackgroundColor(Qt::transparent);
    m_topView = new kit::View;
    kit::themeBackgroundColor(m_topView, GlobalPicker::themeBackgroundElevatedAlt());
    m_topView->setClipsToBounds(true);
    m_titleLabel = new kit::Label(titleStr.value_or(QString()));
    m_titleLabel->setFont(appFont(es(16), kit::FontWeight::Medium));
    m_titleLabel->setTextAlignment(kit::TextAlignment::Center);
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setAdjustsFontSizeToFitWidth(true);
    kit::themeTextColor(m_titleLabel, GlobalPicker::themeTextPrimary());
    m_closeButton = makeSheetCloseButton();
    m_closeButton->setCornerRadius(12);
    m_closeButton->setClipsToBounds(true);
    auto layout = std::make_unique<BVLimitedOfferFlowLayout>();
    layout->delegate = this;
    layout->setMinimumLineSpacing(es(8));
    layout->setMinimumInteritemSpacing(es(8));
    layout->setSectionInset({0, es(16), 0, es(16)});
    m_layout = layout.get();
    m_collectionView = new kit::CollectionView(std::move(layout));
    // The sheet places the list below its own title bar, clear of the window's bars.
    m_collectionView->setContentInsetAdjustmentBehavior(kit::ContentInsetAdjustment::Never);
    kit::themeBackgroundColor(m_collectionView, GlobalPicker::themeBackgroundElevatedAlt());
    m_collectionView->registerCell<BVPLExplainCell>(QStringLiteral("Cell"));
    m_collectionView->setDataSource(this);
    view()->addSubview(m_topView);
    view()->addSubview(m_collectionView);
    m_topView->addSubview(m_titleLabel);
    m_topView->addSubview(m_closeButton);
    m_titleLabel->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(es(20));
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().offset(-es(36));
    });
    m_closeButton->makeConstraints([](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-es(16));
        make.top().equalToSuperview().offset(es(14));
        make.width().equalTo(es(24));
        make.height().equalTo(es(24));
    });
    QPointer<BVPLExplainViewController> weak(this);
    m_closeButton->addAction(kit::ControlEvent::TouchUpInside, [weak] {
        if (weak) dismissPanModal(weak, true);
    });
}

void BVPLExplainViewController::viewDidLayoutSubviews() {
    const QRectF b = view()->bounds();
    m_topView->setFrame({0, 0, b.width(), es(56)});
    m_topView->setCornerRadius(16);
    m_topView->setMaskedCorners(kit::TopCorners);
    m_collectionView->setFrame({0, es(56), b.width(), std::max(0.0, b.height() - es(56))});
    m_collectionView->collectionViewLayout()->invalidateLayout();
    m_collectionView->layoutSubviews();
    updateHeight();
}

// The sheet follows its content: a new content height lays the sheet out again at its full height.
void BVPLExplainViewController::updateHeight() {
    if (!m_layout || !m_collectionView) return;
    if (m_collectionView->bounds().width() <= 0) return;
    m_collectionView->collectionViewLayout()->invalidateLayout();
    m_layout->prepare();
    const double height = m_layout->contentMaxHeight();
    if (height == m_contentHeight) return;
    m_contentHeight = height;
    m_currentPanModalHeight = height + es(56) + es(26);
    qDebug().noquote() << "更新高度";
    if (auto* presentation = panModalPresentationController(this)) {
        presentation->refreshLayout();
        presentation->moveToState(BVPanModalState::longForm, true);
    }
}

#include "moc_BVPLExplainViewController.cpp"
#include "BVPLExplainViewController.moc"
