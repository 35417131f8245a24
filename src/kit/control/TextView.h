#pragma once

#include "kit/View.h"

#include <QFont>
#include <functional>

class QPlainTextEdit;

namespace rx {
template <class T> class Observable;
}

namespace kit {

// Editable text of many lines over a QPlainTextEdit, with a placeholder and a length limit.
class TextView : public View {
    Q_OBJECT
public:
    explicit TextView(QWidget* parent = nullptr);
    ~TextView() override;

    QString text() const;
    void setText(const QString& text);
    void setPlaceholder(const QString& text);
    void setFont(const QFont& font);
    void setTextColor(const QColor& c);
    void setEditable(bool on);
    // The room between the view's edges and its text, the same on every side.
    void setTextInset(double inset);
    void setShowsVerticalScrollIndicator(bool shows);

    std::function<void()> didBeginEditing;
    std::function<void()> didEndEditing;

    // The text now and after every change the user makes.
    rx::Observable<QString> textValues() const;
    void layoutSubviews() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Private;
    Private* d_func() const;
};

} // namespace kit
