#include "trade/landscape/BVLeftPopupViewController.h"

#include "base/AppFont.h"
#include "base/BVHasDisposeBag.h"
#include "base/ScreenMetrics.h"
#include "foundation/BVGlobalDataManager.h"
#include "foundation/BVNotificationName.h"
#include "foundation/GlobalPicker.h"
#include "kit/Label.h"
#include "kit/control/TextField.h"
#include "kit/gesture/Gestures.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewCell.h"
#include "kit/list/TableViewDataSource.h"
#include "kit/theme/Theme.h"
#include "network/BVAPI.h"
#include "network/BVApiManager.h"
#include "network/BVPageModel.h"
#include "rx/Rx.h"
#include "sys/Localization.h"
#include "sys/NotificationCenter.h"

namespace {

// One instrument: name over code, the current one in the accent colour.
class LeftMenuProductCell : public kit::TableViewCell {
public:
    explicit LeftMenuProductCell(const QString& identifier) : kit::TableViewCell(identifier), name(new kit::Label), code(new kit::Label) {
        setBackgroundColor(Qt::transparent);
        name->setFont(appFont(scaledToWidth(14), kit::FontWeight::Medium));
        code->setFont(appFont(scaledToWidth(11)));
        code->setAlpha(0.6);
        kit::themeTextColor(code, GlobalPicker::themeTextPrimary());
        contentView()->addSubview(name);
        contentView()->addSubview(code);
        name->makeConstraints([](kit::ConstraintMaker& make) {
            make.leading().equalToSuperview().offset(scaledToWidth(16));
            make.trailing().equalToSuperview().offset(-scaledToWidth(16));
            make.top().equalToSuperview().offset(scaledToWidth(12));
        });
        code->makeConstraints([this](kit::ConstraintMaker& make) {
            make.leading().equalTo(name->anchors().leading());
            make.top().equalTo(name->anchors().bottom()).offset(scaledToWidth(4));
        });
    }
    void configure(const BVProductModel& product, bool current) {
        name->setText(product.name);
        code->setText(product.prono);
        if (current) {
            kit::Theme::unbind(name, QStringLiteral("textColor"));
            name->setTextColor(GlobalPicker::themeBlueColor());
        } else {
            kit::themeTextColor(name, GlobalPicker::themeTextPrimary());
        }
    }
    kit::Label* name;
    kit::Label* code;
};

} // namespace

class BVLeftPopupViewController::Source : public kit::TableViewDataSource, public kit::TableViewDelegate {
public:
    explicit Source(BVLeftPopupViewController* owner) : m_owner(owner) {}
    int numberOfRows(kit::TableView*, int) override { return int(m_owner->m_products.size()); }
    kit::TableViewCell* cellForRow(kit::TableView* table, kit::IndexPath path) override {
        auto* cell = static_cast<LeftMenuProductCell*>(table->dequeueReusableCell(QStringLiteral("LeftMenuProductCell"), path));
        const BVProductModel& p = m_owner->m_products[path.row];
        cell->configure(p, p.prono == m_owner->m_currentProno);
        return cell;
    }
    std::optional<double> heightForRow(kit::TableView*, kit::IndexPath) override { return 62; }
    void didSelectRow(kit::TableView*, kit::IndexPath path) override { m_owner->choose(path.row); }

private:
    BVLeftPopupViewController* m_owner;
};

BVLeftPopupViewController::BVLeftPopupViewController(QObject* parent)
    : BVLeftPopupViewController([](const BVAPI& api) { return BVApiManager::shared().requestPage(api); }, parent) {}

BVLeftPopupViewController::BVLeftPopupViewController(Request request, QObject* parent)
    : kit::ViewController(parent), m_request(std::move(request)), m_source(std::make_unique<Source>(this)) {
    setModalPresentationStyle(kit::ModalPresentationStyle::OverFullScreen);
    sys::NotificationCenter::defaultCenter().addObserver(BVNotificationName::sideProductDetailSwitch,
                                                         [this](const sys::Notification&) { closeMenu(); }, objectDisposeBag(this));
}

BVLeftPopupViewController::~BVLeftPopupViewController() {
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setTableDelegate(nullptr);
    }
}

void BVLeftPopupViewController::viewDidLoad() {
    kit::View* root = view();
    root->setBackgroundColor(QColor::fromRgbF(0, 0, 0, 0.5));
    auto* dismissArea = new kit::View;
    dismissArea->setBackgroundColor(Qt::transparent);
    auto* tap = new kit::TapGestureRecognizer;
    tap->addAction([this](kit::GestureRecognizer*) { closeMenu(); });
    dismissArea->addGestureRecognizer(tap);
    m_panel = new kit::View;
    kit::themeBackgroundColor(m_panel, kit::ColorPicker::hex({"#151A20", "#FAFAFA"}));
    root->addSubview(dismissArea);
    root->addSubview(m_panel);
    m_panel->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().top().bottom().equalToSuperview();
        make.width().equalTo(320);
    });
    dismissArea->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().bottom().trailing().equalToSuperview();
        make.leading().equalToSuperview().offset(320);
    });

    m_searchField = new kit::TextField;
    m_searchField->setPlaceholder(sys::localized(QStringLiteral("搜索")));
    m_searchField->setFont(appFont(scaledToWidth(13)));
    m_searchField->setCornerRadius(scaledToWidth(16));
    kit::themeBackgroundColor(m_searchField, GlobalPicker::themeTextPrimary().withAlpha(0.08));
    m_tableView = new kit::TableView;
    m_tableView->setBackgroundColor(Qt::transparent);
    m_tableView->registerCell(QStringLiteral("LeftMenuProductCell"), [] { return new LeftMenuProductCell(QStringLiteral("LeftMenuProductCell")); });
    m_tableView->setDataSource(m_source.get());
    m_tableView->setTableDelegate(m_source.get());
    m_panel->addSubview(m_searchField);
    m_panel->addSubview(m_tableView);
    m_searchField->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(16));
        make.leading().equalToSuperview().offset(statusBarHeight() + scaledToWidth(12));
        make.trailing().equalToSuperview().offset(-scaledToWidth(12));
        make.height().equalTo(scaledToWidth(32));
    });
    m_tableView->makeConstraints([this](kit::ConstraintMaker& make) {
        make.top().equalTo(m_searchField->anchors().bottom()).offset(scaledToWidth(8));
        make.leading().equalToSuperview().offset(statusBarHeight());
        make.trailing().bottom().equalToSuperview();
    });
    m_searchField->textValues()
        .subscribe([this](const QString& text) {
            sys::NotificationCenter::defaultCenter().post(BVNotificationName::historySearchUpdate);
            search(text.trimmed());
        })
        .disposed(objectDisposeBag(this));
}

void BVLeftPopupViewController::viewWillAppear(bool) {
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::productDetailSelected, {},
                                                  {{QStringLiteral("prono"), m_currentProno}});
    search(m_keywords);
}

void BVLeftPopupViewController::search(const QString& keywords) {
    m_keywords = keywords;
    const int generation = ++m_generation;
    const QString moni = BVGlobalDataManager::shared().moniAccount.value();
    m_request(BVAPI::protocolList(QString(), QString(), QString(), QString(), keywords, moni.isEmpty() ? QStringLiteral("0") : moni, 1, 100))
        .asObservable()
        .subscribe(
            [this, generation](const BVPageModel& page) {
                if (generation != m_generation) return; // a newer search answers instead
                m_products.clear();
                for (const sys::JSON& row : page.data) m_products.append(BVProductModel(row));
                if (m_tableView) m_tableView->reloadData();
            },
            [](const rx::Error&) {})
        .disposed(objectDisposeBag(this));
}

void BVLeftPopupViewController::choose(int row) {
    if (row < 0 || row >= m_products.size()) return;
    const BVProductModel& p = m_products[row];
    sys::NotificationCenter::defaultCenter().post(BVNotificationName::sideProductDetailSwitch, {},
                                                  {{BVNotificationKey::id, p.id}, {QStringLiteral("prono"), p.prono}});
}

void BVLeftPopupViewController::closeMenu() {
    if (presentingViewController()) dismiss(false);
}
