#pragma once

#include "kit/controller/ViewController.h"

#include <QSizeF>

namespace kit {

class TextField;

enum class AlertControllerStyle { Alert, ActionSheet };
enum class AlertActionStyle { Default, Cancel, Destructive };
enum class AlertInterfaceStyle { Unspecified, Light, Dark };

struct AlertAction {
    QString title;
    AlertActionStyle style = AlertActionStyle::Default;
    std::function<void()> handler; // runs once the alert is gone
    bool enabled = true;
};

// An alert (a box in the middle, with text fields if asked) or an action sheet (a list rising from
// the bottom, the cancel action apart below it), drawn with kit views over a dimmed backdrop.
// Texts go through the localisation lookup. A tap on an action dismisses the alert and then runs
// the action's handler, once, whatever else is tapped meanwhile; a tap on an action sheet's
// backdrop is its cancel action (nothing without one).
class AlertController : public ViewController {
    Q_OBJECT
public:
    AlertController(const QString& title, const QString& message,
                    AlertControllerStyle style = AlertControllerStyle::Alert, QObject* parent = nullptr);
    ~AlertController() override;

    AlertControllerStyle preferredStyle() const;
    QString message() const;
    void addAction(AlertAction action);
    const std::vector<AlertAction>& actions() const;
    // Alerts only; `configure` runs on the new field at once.
    TextField* addTextField(const std::function<void(TextField*)>& configure = {});
    std::vector<TextField*> textFields() const;

    // A tap on the action's button.
    void performAction(int index);
    View* buttonForAction(int index) const;
    // The size the box (or the sheet) takes in a container of `container` size.
    QSizeF preferredSize(QSizeF container) const;
    // Where an action sheet points on a tablet, as a popover does: `point` in `view`'s own
    // coordinates. The sheet stands beside that point (above it when there is room, else below)
    // instead of on the bottom edge; on a phone, or once the view is gone, it rises from the bottom.
    void setPopoverSource(View* view, QPointF point);
    View* popoverSourceView() const;
    QPointF popoverSourcePoint() const;
    // The look forced on the alert, as a screen forces one on what it presents: dark draws the box
    // dark with light text; unspecified and light draw it light. Set before it is shown.
    void setOverrideUserInterfaceStyle(AlertInterfaceStyle style);
    AlertInterfaceStyle overrideUserInterfaceStyle() const;

protected:
    void loadView() override;
    void viewDidAppear(bool animated) override;

private:
    struct Private;
    Private* d_func() const;
    friend class AlertView;
};

} // namespace kit
