/*
 * Declares the e-mail form of the binding screen, which supplies the account row, the titles and
 * the view model.
 */
#pragma once

#include "account/bindings/BVBindContactViewController.h"

// "验证邮箱" / "验证新邮箱".
class BVBindEmailViewController : public BVBindContactViewController {
    Q_OBJECT
public:
    explicit BVBindEmailViewController(QObject* parent = nullptr);

protected:
    kit::View* makeAccountRow(rx::Observable<QString>& dialingCode) override;
    QString titleText(bool originalIsEmpty) const override;
};
