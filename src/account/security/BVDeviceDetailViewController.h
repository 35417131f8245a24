#pragma once

#include "account/security/BVDeviceManagementViewController.h"
#include "base/model/BVBaseViewModel.h"

#include <utility>

// The rows of one login's detail: device, time, place and the address with its middle parts
// masked, each a (title, value) pair; every record that comes replaces them.
class BVDeviceDetailViewModel : public BVBaseViewModel {
public:
    using Row = std::pair<QString, QString>;
    struct DetailInput {
        rx::Observable<BVDeviceManagementModel> model;
    };
    struct DetailOutput {
        rx::Observable<QList<Row>> list;
    };
    DetailOutput transform(const DetailInput& input);
    // A dotted address of four parts with its second and third replaced by `mask`; any other text as it is.
    QString maskedIPAddress(const QString& address, const QString& mask) const;
};

// One login in four rows: device, time, place and the address with its middle parts masked.
class BVDeviceDetailViewController : public BaseViewController {
    Q_OBJECT
public:
    explicit BVDeviceDetailViewController(QObject* parent = nullptr);
    BVDeviceManagementModel model;
    // The four rows' values, in order.
    QStringList values() const;
    // The rows' title and value labels, in order.
    const QList<kit::Label*>& titleLabels() const { return m_titles; }
    const QList<kit::Label*>& valueLabels() const { return m_values; }

protected:
    void viewDidLoad() override;

private:
    void showRows(const QList<BVDeviceDetailViewModel::Row>& rows);
    BVDeviceDetailViewModel m_viewModel;
    kit::View* m_card = nullptr;
    QList<kit::Label*> m_titles;
    QList<kit::Label*> m_values;
};
