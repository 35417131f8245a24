#include "kit/text/Label.h"
#include "kit/View.h"
#include "kit/anim/Clock.h"
#include "kit/control/Button.h"
#include "kit/app/Application.h"
#include "kit/control/TextField.h"
#include "kit/alert/AlertController.h"
#include "kit/controller/NavigationController.h"
#include "kit/alert/ShareSheet.h"
#include "kit/scroll/ScrollView.h"
#include "kit/control/Keyboard.h"
#include "kit/KeyboardManager.h"
#include "kit/control/KeyboardToolbar.h"
#include "kit/controller/Screenshot.h"
#include "kit/controller/Window.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"
#include "support/TestSupport.h"
#include "sys/NotificationCenter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QMouseEvent>
#include <QPointer>
#include <QUrl>
#include <gtest/gtest.h>

using namespace kit;

namespace {

class AlertFixture : public ::testing::Test {
protected:
    std::shared_ptr<rx::TestScheduler> clock = rx::TestScheduler::make();
    Clock::Mock mock{clock};
    std::unique_ptr<Window> window = std::make_unique<Window>();
    ViewController* root = new ViewController;
    rx::DisposeBag bag;

    void SetUp() override { window->setRootViewController(root); }
    void TearDown() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void run(int ms = 1000) { clock->advanceBy(std::chrono::milliseconds(ms)); }
    void tap(QPointF p) { bvtest::tap(window.get(), p); }
    void tap(View* v) { tap(v->convertRect(v->bounds(), nullptr).center()); }
};

} // namespace

TEST_F(AlertFixture, ActionRunsOnceAfterTheAlertIsGone) {
    int deleted = 0, kept = 0;
    bool goneFirst = false;
    auto* alert = new AlertController("删除?", "此操作无法撤销", AlertControllerStyle::Alert);
    alert->addAction({"取消", AlertActionStyle::Cancel, [&] { ++kept; }});
    alert->addAction({"删除", AlertActionStyle::Destructive, [&] {
                          ++deleted;
                          goneFirst = root->presentedViewController() == nullptr;
                      }});
    root->present(alert, true);
    run();
    View* cancel = alert->buttonForAction(0);
    View* destroy = alert->buttonForAction(1);
    ASSERT_TRUE(cancel && destroy);
    EXPECT_LT(cancel->convertRect(cancel->bounds(), nullptr).left(), destroy->convertRect(destroy->bounds(), nullptr).left());
    tap(destroy);
    tap(destroy); // taps while it fades away change nothing
    tap(cancel);
    run();
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(kept, 0);
    EXPECT_TRUE(goneFirst);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(AlertFixture, ActionSheetTakesBackdropTapsAsItsCancelAction) {
    std::vector<std::string> chosen;
    auto* sheet = new AlertController("", "", AlertControllerStyle::ActionSheet);
    for (auto [title, style] : {std::pair{"拍照", AlertActionStyle::Default}, {"相册", AlertActionStyle::Default},
                                {"取消", AlertActionStyle::Cancel}})
        sheet->addAction({title, style, [&chosen, t = std::string(title)] { chosen.push_back(t); }});
    root->present(sheet, true);
    run();
    // The sheet sits on the bottom edge, its cancel button apart under the others.
    const QRectF frame = sheet->view()->frame();
    EXPECT_NEAR(frame.bottom(), window->frame().height() - window->safeAreaInsets().bottom, 0.5);
    View* cancel = sheet->buttonForAction(2);
    EXPECT_GT(cancel->convertRect(cancel->bounds(), nullptr).top(),
              sheet->buttonForAction(1)->convertRect(sheet->buttonForAction(1)->bounds(), nullptr).bottom() + 4);
    tap(QPointF(100, 100));
    run();
    EXPECT_EQ(chosen, std::vector<std::string>{"取消"});
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(AlertFixture, KeyboardRisesForTextFieldsAndTheAlertMakesRoom) {
    window->show();
    QApplication::setActiveWindow(window.get());
    std::vector<std::pair<QString, QVariantMap>> seen;
    for (const char* name : {Keyboard::willShowNotification, Keyboard::didShowNotification,
                             Keyboard::willHideNotification, Keyboard::didHideNotification})
        sys::NotificationCenter::defaultCenter().addObserver(
            name, [&](const sys::Notification& n) { seen.push_back({n.name, n.userInfo}); }, bag);

    auto* alert = new AlertController("修改名称", "");
    TextField* name = alert->addTextField([](TextField* f) { f->setPlaceholder("名称"); });
    TextField* code = alert->addTextField();
    alert->addAction({"确定"});
    root->present(alert, true);
    run();
    ASSERT_TRUE(name->isFirstResponder());
    ASSERT_EQ(seen.size(), 2u);
    const QRectF keyboard(0, 812 - 336, 375, 336);
    EXPECT_EQ(seen[0].first, Keyboard::willShowNotification);
    EXPECT_EQ(seen[0].second[Keyboard::frameEndKey].toRectF(), keyboard);
    EXPECT_EQ(seen[0].second[Keyboard::frameBeginKey].toRectF(), keyboard.translated(0, 336));
    EXPECT_DOUBLE_EQ(seen[0].second[Keyboard::durationKey].toDouble(), Keyboard::animationSeconds);
    EXPECT_EQ(seen[1].first, Keyboard::didShowNotification);
    window->layoutIfNeeded();
    EXPECT_LE(alert->view()->frame().bottom(), keyboard.top());

    // From one field to the next the keyboard stays; leaving both takes it down.
    code->becomeFirstResponder();
    run();
    EXPECT_EQ(seen.size(), 2u);
    alert->performAction(0);
    run();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[2].first, Keyboard::willHideNotification);
    EXPECT_EQ(seen[3].first, Keyboard::didHideNotification);
    EXPECT_FALSE(Keyboard::isVisible(window.get()));
}

TEST_F(AlertFixture, ShareSheetSavesWhatItSharesAndReportsIt) {
    std::vector<ShareRecord> records;
    bag.insert(ShareSheet::saved().subscribe([&](const ShareRecord& r) { records.push_back(r); }));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (bool share : {false, true}) {
        auto* sheet = new ShareSheet({QStringLiteral("分享的标题"), picture, QUrl("https://example.org/x")});
        std::optional<bool> completed;
        sheet->completion = [&](bool ok) { completed = ok; };
        root->present(sheet, true);
        run();
        sheet->performAction(share ? 0 : 1);
        run();
        EXPECT_EQ(completed, share);
    }
    ASSERT_EQ(records.size(), 1u); // the cancelled one wrote nothing
    const ShareRecord& r = records[0];
    EXPECT_TRUE(r.complete);
    EXPECT_TRUE(r.folder.startsWith(ShareSheet::folder()));
    EXPECT_EQ(r.files, (QStringList{"text-1.txt", "image-2.png", "link-3.txt"}));
    QFile text(r.folder + "/text-1.txt");
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(text.readAll()), "分享的标题");
    EXPECT_EQ(QImage(r.folder + "/image-2.png").size(), QSize(40, 30));
}

// A navigation stack with an alert over it, drawn as a picture to look at.
TEST_F(AlertFixture, PictureOfAnAlertOverANavigationStack) {
    auto* screen = new ViewController;
    screen->view()->setBackgroundColor(QColor(0x16, 0x1A, 0x1E));
    auto* heading = new Label("Markets");
    heading->setTextColor(Qt::white);
    screen->view()->addSubview(heading);
    heading->setFrame({16, 60, 300, 30});
    auto* nav = new NavigationController(new ViewController);
    window->setRootViewController(nav);
    nav->pushViewController(screen, false);
    auto* alert = new AlertController("提示", "确定要退出登录吗?");
    alert->addAction({"取消", AlertActionStyle::Cancel});
    alert->addAction({"确定"});
    nav->present(alert, true);
    run();
    const QImage image = renderView(window.get(), 2);
    const QString dir = bvtest::shotsFolder();
    EXPECT_TRUE(saveScreenshot(image, dir + "/kit-alert-over-navigation.png"));
    const QRectF box = alert->view()->frame();
    // The screen behind is dimmed; the box is light.
    EXPECT_LT(QColor(image.pixel(20, 300)).lightness(), QColor(0x16, 0x1A, 0x1E).lightness());
    EXPECT_GT(QColor(image.pixel(int(box.center().x() * 2), int(box.top() * 2 + 20))).lightness(), 200);
}

TEST_F(AlertFixture, KeyboardManagerEndsEditingOnAPressOutsideTheField) {
    window->show();
    QApplication::setActiveWindow(window.get());
    auto* field = new TextField;
    auto* other = new View;
    root->view()->addSubview(field);
    root->view()->addSubview(other);
    field->setFrame(QRectF(20, 100, 300, 40));
    other->setFrame(QRectF(20, 300, 300, 40));
    window->layoutIfNeeded();
    KeyboardManager& manager = KeyboardManager::shared();
    const bool before = manager.isEnabled();
    struct Case {
        bool enabled;
        QPointF press;
        bool stillEditing;
    };
    for (const Case& c : {Case{true, {100, 120}, true}, Case{true, {100, 320}, false}, Case{false, {100, 320}, true}}) {
        manager.setEnabled(c.enabled);
        field->becomeFirstResponder();
        run();
        ASSERT_TRUE(field->isFirstResponder());
        bvtest::tap(window.get(), c.press);
        run();
        EXPECT_EQ(field->isFirstResponder(), c.stillEditing) << c.enabled << " " << c.press.y();
    }
    // A press on the keyboard itself keeps the editing.
    manager.setEnabled(true);
    field->becomeFirstResponder();
    run();
    bvtest::tap(window.get(), {100, 812 - 100});
    run();
    EXPECT_TRUE(field->isFirstResponder());
    manager.setEnabled(before);
}

// A press on a field low in a list gives it the keys; the list scrolls it above the keyboard while
// the press is on its way, which moves another view under the finger: that press is still the field's.
// When the editing ends, the list gives back what it scrolled into the keyboard's room.
TEST_F(AlertFixture, KeyboardManagerKeepsTheFieldWhosePressScrolledItIntoSight) {
    window->show();
    QApplication::setActiveWindow(window.get());
    auto* list = new ScrollView;
    root->view()->addSubview(list);
    list->setFrame(QRectF(0, 0, 375, 812));
    list->setContentSize(QSizeF(375, 600));  // fits: only the keyboard's room lets it scroll
    auto* above = new View;
    auto* field = new TextField;
    list->addSubview(above);
    list->addSubview(field);
    above->setFrame(QRectF(0, 0, 375, 540));
    field->setFrame(QRectF(20, 540, 300, 40));
    window->layoutIfNeeded();
    KeyboardManager& manager = KeyboardManager::shared();
    const bool before = manager.isEnabled();
    manager.setEnabled(true);
    const double start = list->contentOffset().y();
    // As a real click reaches it: at the editor itself, as the system's own event.
    QLineEdit* edit = field->lineEdit();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    run();
    EXPECT_GT(list->contentOffset().y(), start) << "the list moved the field above the keyboard";
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_TRUE(Keyboard::isVisible(window.get()));
    // Editing ends: the room goes with the keyboard and the list rests at its start again.
    KeyboardManager::resignFirstResponder();
    run();
    EXPECT_FALSE(Keyboard::isVisible(window.get()));
    EXPECT_DOUBLE_EQ(list->contentOffset().y(), start);
    manager.setEnabled(before);
}

// A screen presented over another steps through its own fields only: the presenter's, still on
// screen underneath, are not the sheet's next or previous field.
TEST_F(AlertFixture, TheToolbarOfAPresentedScreenStaysWithItsOwnFields) {
    window->show();
    QApplication::setActiveWindow(window.get());
    auto* below = new TextField;
    root->view()->addSubview(below);
    below->setFrame({20, 500, 300, 40});
    auto* sheet = new ViewController;
    sheet->setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    auto* search = new TextField;
    sheet->view()->addSubview(search);
    search->setFrame({20, 100, 300, 40});
    root->present(sheet, false);
    run();
    window->layoutIfNeeded();
    EXPECT_EQ(KeyboardToolbar::fieldsAround(search), QList<TextField*>{search});
    EXPECT_EQ(KeyboardToolbar::fieldsAround(below), QList<TextField*>{below});
    KeyboardManager& manager = KeyboardManager::shared();
    const bool before = manager.isEnabled();
    manager.setEnabled(true);
    search->becomeFirstResponder();
    run();
    KeyboardToolbar::moveOnFrom(search);  // Return on the sheet's last field ends its editing
    run();
    EXPECT_FALSE(below->isFirstResponder());
    EXPECT_FALSE(search->isFirstResponder());
    manager.setEnabled(before);
}

TEST_F(AlertFixture, TheManagersToolbarStepsThroughTheFieldsInReadingOrderAndEndsEditing) {
    window->show();
    QApplication::setActiveWindow(window.get());
    // Three fields out of order in the view, a hidden and a read-only one skipped, one with its own bar.
    auto* second = new TextField;
    auto* first = new TextField;
    auto* third = new TextField;
    auto* hidden = new TextField;
    auto* readOnly = new TextField;
    auto* own = new TextField;
    auto* ownBar = new View;
    ownBar->setFrame({0, 0, 0, 30});
    own->setInputAccessoryView(ownBar);
    for (TextField* f : {second, first, third, hidden, readOnly, own}) root->view()->addSubview(f);
    first->setFrame({20, 100, 140, 40});
    second->setFrame({180, 100, 140, 40});
    third->setFrame({20, 160, 300, 40});
    hidden->setFrame({20, 220, 300, 40});
    hidden->setHidden(true);
    readOnly->setFrame({20, 280, 300, 40});
    readOnly->setEditable(false);
    own->setFrame({20, 340, 300, 40});
    window->layoutIfNeeded();
    EXPECT_EQ(KeyboardToolbar::fieldsAround(first), (QList<TextField*>{first, second, third, own}));

    KeyboardManager& manager = KeyboardManager::shared();
    const bool before = manager.isEnabled();
    manager.setEnabled(true);
    manager.setToolbarEnabled(true);
    first->becomeFirstResponder();
    run();
    auto* bar = qobject_cast<KeyboardToolbar*>(Keyboard::accessory(window.get()));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->frame().height(), KeyboardToolbar::height);
    EXPECT_FALSE(bar->previousButton()->isEnabled());
    bar->nextButton()->sendActions(ControlEvent::TouchUpInside);
    run();
    EXPECT_TRUE(second->isFirstResponder());
    EXPECT_TRUE(bar->previousButton()->isEnabled());
    bar->nextButton()->sendActions(ControlEvent::TouchUpInside);
    bar->nextButton()->sendActions(ControlEvent::TouchUpInside);
    run();
    // A field with a bar of its own shows that one, the manager's filling its room beneath it
    // (seen while the own bar hides); back on a plain field the manager's returns at full height.
    EXPECT_TRUE(own->isFirstResponder());
    EXPECT_EQ(Keyboard::accessory(window.get()), ownBar);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(bar->frame().height(), ownBar->frame().height());
    third->becomeFirstResponder();
    run();
    EXPECT_EQ(Keyboard::accessory(window.get()), bar);
    EXPECT_EQ(bar->frame().height(), KeyboardToolbar::height);
    EXPECT_TRUE(bar->nextButton()->isEnabled());
    bar->doneButton()->sendActions(ControlEvent::TouchUpInside);
    run();
    EXPECT_FALSE(third->isFirstResponder());
    EXPECT_FALSE(Keyboard::isVisible(window.get()));

    // Off with the manager, or with its toolbar: no bar.
    manager.setToolbarEnabled(false);
    first->becomeFirstResponder();
    run();
    EXPECT_EQ(Keyboard::accessory(window.get()), nullptr);
    manager.setEnabled(before);
}

TEST_F(AlertFixture, AListThatEndsEditingOnDragDoesSoWhenDraggedOnly) {
    window->show();
    QApplication::setActiveWindow(window.get());
    KeyboardManager& manager = KeyboardManager::shared();
    const bool before = manager.isEnabled();
    manager.setEnabled(false); // presses alone keep the editing
    auto* field = new TextField;
    auto* list = new ScrollView;
    root->view()->addSubview(field);
    root->view()->addSubview(list);
    field->setFrame(QRectF(20, 100, 300, 40));
    list->setFrame(QRectF(0, 150, 375, 300)); // above the keyboard
    list->setContentSize({375, 2000});
    window->layoutIfNeeded();
    for (KeyboardDismissMode mode : {KeyboardDismissMode::None, KeyboardDismissMode::OnDrag}) {
        list->setKeyboardDismissMode(mode);
        field->becomeFirstResponder();
        run();
        ASSERT_TRUE(field->isFirstResponder());
        tap({100, 400});
        run();
        EXPECT_TRUE(field->isFirstResponder()) << "a tap on the list is no drag";
        bvtest::mouse(window.get(), QEvent::MouseButtonPress, {100, 440});
        for (int y = 420; y >= 200; y -= 20) {
            run(16);
            bvtest::mouse(window.get(), QEvent::MouseMove, {100, double(y)});
        }
        run(200);
        bvtest::mouse(window.get(), QEvent::MouseButtonRelease, {100, 200});
        run();
        EXPECT_EQ(field->isFirstResponder(), mode == KeyboardDismissMode::None);
        EXPECT_GT(list->contentOffset().y(), 100);
        list->setContentOffset({0, 0});
    }
    manager.setEnabled(before);
}

// The keys are drawn in the look the edited field asks for; a field that leaves it open gets the
// app's chosen look, else the system's.
TEST_F(AlertFixture, TheKeyboardTakesTheLookOfTheFieldBeingEdited) {
    window->show();
    QApplication::setActiveWindow(window.get());
    auto* dark = new TextField;
    auto* light = new TextField;
    auto* plain = new TextField;
    dark->setKeyboardAppearance(KeyboardAppearance::Dark);
    light->setKeyboardAppearance(KeyboardAppearance::Light);
    for (TextField* f : {dark, light, plain}) root->view()->addSubview(f);
    window->layoutIfNeeded();
    Application::shared().setFallbackAppearance(Appearance::Dark);
    const struct {
        TextField* field;
        bool darkKeys;
    } cases[] = {{dark, true}, {light, false}, {plain, true}};
    for (const auto& c : cases) {
        c.field->becomeFirstResponder();
        run();
        EXPECT_EQ(Keyboard::hasDarkKeys(window.get()), c.darkKeys);
    }
    Application::shared().setFallbackAppearance(Appearance::Light);
    light->becomeFirstResponder();
    plain->becomeFirstResponder();
    run();
    EXPECT_FALSE(Keyboard::hasDarkKeys(window.get()));
    // The look the app chose for itself goes before the system's, and after the field's own.
    Keyboard::setAppAppearance(Appearance::Dark);
    dark->becomeFirstResponder();
    plain->becomeFirstResponder();
    run();
    EXPECT_TRUE(Keyboard::hasDarkKeys(window.get()));
    light->becomeFirstResponder();
    run();
    EXPECT_FALSE(Keyboard::hasDarkKeys(window.get()));
    Keyboard::setAppAppearance(Appearance::Unspecified);
    Application::shared().setFallbackAppearance(Appearance::Unspecified);
}

// With the manager on, the field being edited is kept above the keyboard: a screen without a
// scroll view goes up and comes back down with the keyboard; a list scrolls the field into sight
// and gets its inset back. Return moves on to the next field and ends the editing after the last.
// The manager's bar is drawn like the keys.
TEST_F(AlertFixture, TheFieldBeingEditedStaysAboveTheKeyboard) {
    window->show();
    QApplication::setActiveWindow(window.get());
    KeyboardManager& manager = KeyboardManager::shared();
    const bool before = manager.isEnabled();
    manager.setEnabled(true);
    manager.setToolbarEnabled(true);
    const auto keyboardTop = [&] { return Keyboard::frame(window.get()).top(); };
    const auto bottomOf = [&](View* v) { return v->convertRect(v->bounds(), nullptr).bottom(); };

    auto* upper = new TextField;
    auto* low = new TextField;
    root->view()->addSubview(upper);
    root->view()->addSubview(low);
    upper->setFrame({20, 600, 300, 40});
    low->setFrame({20, 700, 300, 40});
    window->layoutIfNeeded();
    low->becomeFirstResponder();
    run();
    window->layoutIfNeeded();
    ASSERT_TRUE(Keyboard::isVisible(window.get()));
    EXPECT_LE(bottomOf(low), keyboardTop());
    EXPECT_LT(root->view()->frame().top(), 0);
    // Return after the last field ends the editing; the screen comes back down.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
    run();
    window->layoutIfNeeded();
    EXPECT_FALSE(low->isFirstResponder());
    EXPECT_FALSE(Keyboard::isVisible(window.get()));
    EXPECT_EQ(root->view()->frame().top(), 0);
    // Return in the first of two moves on to the second.
    upper->becomeFirstResponder();
    run();
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(QApplication::focusWidget(), &again);
    run();
    EXPECT_TRUE(low->isFirstResponder());
    KeyboardManager::resignFirstResponder();
    run();

    auto* list = new ScrollView;
    root->view()->addSubview(list);
    list->setFrame({0, 100, 375, 700});
    list->setContentSize({375, 700});
    auto* inList = new TextField;
    list->addSubview(inList);
    inList->setFrame({20, 620, 300, 40});
    inList->setKeyboardAppearance(KeyboardAppearance::Dark);
    window->layoutIfNeeded();
    inList->becomeFirstResponder();
    run();
    window->layoutIfNeeded();
    EXPECT_LE(bottomOf(inList), keyboardTop());
    EXPECT_GT(list->contentInset().bottom, 0);
    EXPECT_EQ(root->view()->frame().top(), 0) << "the list scrolls, the screen stays";
    auto* bar = qobject_cast<KeyboardToolbar*>(Keyboard::accessory(window.get()));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isDark());
    bar->doneButton()->sendActions(ControlEvent::TouchUpInside);
    run();
    EXPECT_EQ(list->contentInset().bottom, 0);
    manager.setEnabled(before);
}
