#pragma once

#include "kit/controller/ViewController.h"

#include <QPointer>
#include <functional>

class BVTradeDetailMenuViewController;

// The instrument menu's presentation: a transparent full-screen screen holding the menu as a
// panel that slides in from the leading edge over a dimmed page. A tap beside the panel, the
// menu's switch button or a picked instrument slides it out; the picked instrument goes to
// `onSwitchToDetail`.
class TranslucentPopupViewController : public kit::ViewController {
    Q_OBJECT
public:
    explicit TranslucentPopupViewController(QObject* parent = nullptr);
    ~TranslucentPopupViewController() override;

    QString currentProductCode;
    std::function<void(const QString& id, const QString& productCode)> onSwitchToDetail;

    BVTradeDetailMenuViewController* detailVC();
    // The menu to show, made and kept by the page so that it outlives each popup (its tabs, pages
    // and scroll places stay from one opening to the next); `keeper` takes it back when the popup
    // goes. Without one the popup makes its own.
    void setMenu(BVTradeDetailMenuViewController* menu, QObject* keeper);
    kit::View* dismissView();
    // 360 on tablets, else the screen width less 90 (scaled).
    static double panelWidth();

    void dismissPopup();
    void slideOutAndDismiss();
    // A touch sequence that ends beside the panel without a tap: closed at once, no slide.
    void dismissAtOnce();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void slideIn();
    QRectF panelFrame(bool shown, double beyond = 0) const;

    BVTradeDetailMenuViewController* m_detailVC = nullptr;
    QPointer<QObject> m_menuKeeper;
    bool m_menuKept = false;
    kit::View* m_dismissView = nullptr;
    bool m_shown = false;
    bool m_slidOut = false;  // the panel's slide out took it past its resting place
};
