#pragma once

#include "account/security/BVDeviceManagementViewController.h"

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
    QList<kit::Label*> m_titles;
    QList<kit::Label*> m_values;
};
