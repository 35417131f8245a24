#pragma once

#include "home/home/BVHomeButtonViewModel.h"
#include "kit/View.h"

#include <QList>
#include <functional>
#include <memory>

namespace kit { class Button; class Control; }

// The home page's shortcuts: the real/demo switch, invitations, monitoring and quick deposit
// (gated by the identity check). Every shortcut asks a signed-out user to sign in first. A close
// button asks the owner to take the area away.
class BVHomeButtonView : public kit::View {
    Q_OBJECT
public:
    explicit BVHomeButtonView(QWidget* parent = nullptr, BVHomeButtonServices services = BVHomeButtonServices::live());
    ~BVHomeButtonView() override;

    std::function<void()> onClose;
    const QList<BVHomeButtonModel>& buttons() const;
    kit::Control* button(int row) const;
    kit::Button* closeButton() const;
    void tapRow(int row);

    void layoutSubviews() override;

private:
    void reload(const QList<BVHomeButtonModel>& buttons);
    void depositGate(const QString& status);
    void switched(const QString& flag);
    struct Private;
    std::unique_ptr<Private> d;
};
