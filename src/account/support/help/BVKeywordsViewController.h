#pragma once

#include "base/sheet/BVPanModalPresentable.h"
#include "kit/controller/ViewController.h"

#include <QString>

namespace kit {
class Button;
class Label;
class ScrollView;
} // namespace kit

// The glossary sheet: a term's title and its explanation, both localised by the caller (route
// "bv://page/keywords", a = title, b = text), with one button that closes it. It grows with its text
// up to the screen height less 200, then scrolls the text.
class BVKeywordsViewController : public kit::ViewController, public BVPanModalPresentable {
    Q_OBJECT
    Q_PROPERTY(QString keyTitle MEMBER keyTitle)
    Q_PROPERTY(QString content MEMBER content)
public:
    BVKeywordsViewController();
    ~BVKeywordsViewController() override;

    QString keyTitle;
    QString content;

    kit::Label* titleLabel() const { return m_titleLabel; }
    kit::Label* contentLabel() const { return m_contentLabel; }
    kit::Button* dismissButton() const { return m_dismissButton; }
    kit::ScrollView* scrollView() const { return m_scrollView; }

    // The height the sheet asks for: title and text wrapped within the screen width less 44, plus
    // the fixed spacing, at most the screen height less 200.
    double sheetHeight() const;

    BVPanModalFormHeight longForm() const override;
    double topCornerRadius() const override { return 20; }
    bool allowsDragToDismiss() const override { return false; }
    bool showsIndicator() const override { return false; }
    bool playsPresentationHaptic() const override { return false; }
    bool canHandlePan(kit::PanGestureRecognizer*) const override { return false; }

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void applyMetrics();

    kit::Button* m_dismissButton = nullptr;
    kit::Label* m_titleLabel = nullptr;
    kit::ScrollView* m_scrollView = nullptr;
    kit::Label* m_contentLabel = nullptr;
};
