#include "kit/Binder.h"
#include "kit/text/Label.h"
#include "kit/anim/Clock.h"
#include "kit/control/Button.h"
#include "kit/control/SegmentedControl.h"
#include "kit/control/Slider.h"
#include "kit/control/Switch.h"
#include "kit/control/TextField.h"
#include "kit/control/TextView.h"
#include "kit/gesture/Gestures.h"
#include "rx/Rx.h"
#include "rx/TestScheduler.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QWheelEvent>
#include <QImage>
#include <gtest/gtest.h>
#include <optional>

using namespace kit;
using State = GestureRecognizer::State;

namespace {

// A screen and a finger: mouse events go to the root view the way Qt delivers them, and time is
// virtual so long presses and double taps need no waiting.
struct Finger {
    View root;
    std::shared_ptr<rx::TestScheduler> scheduler = rx::TestScheduler::make();
    Clock::Mock mock{scheduler};
    rx::DisposeBag bag;

    Finger() { root.setFrame({0, 0, 375, 812}); }
    void mouse(QEvent::Type type, QPointF p, Qt::MouseButtons buttons) {
        QMouseEvent e(type, p, root.mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(&root, &e);
    }
    void down(QPointF p) { mouse(QEvent::MouseButtonPress, p, Qt::LeftButton); }
    void move(QPointF p) { mouse(QEvent::MouseMove, p, Qt::LeftButton); }
    void up(QPointF p) { mouse(QEvent::MouseButtonRelease, p, Qt::NoButton); }
    void tap(QPointF p) { down(p), up(p); }
    void wait(int ms) { scheduler->advanceBy(rx::Duration(ms)); }
    void ctrlWheel(QPointF p, int notches) {
        QWheelEvent e(p, root.mapToGlobal(p), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&root, &e);
    }
};

template <class V>
V* place(View& parent, V* v, QRectF frame) {
    parent.addSubview(v);
    v->setFrame(frame);
    return v;
}

} // namespace

TEST(Controls, ATitleOnlyButtonFitsItsTitleInItsContentInsets) {
    Button button("Sell price");
    button.setContentEdgeInsets({0, 4, 0, 4});
    const double text = button.titleLabel()->intrinsicContentSize().width();
    EXPECT_DOUBLE_EQ(button.intrinsicContentSize().width(), text + 8);
    button.setFrame({0, 0, button.intrinsicContentSize().width(), 30});
    button.layoutIfNeeded();
    EXPECT_EQ(button.titleLabel()->frame(), QRectF(4, button.titleLabel()->frame().y(), text, button.titleLabel()->frame().height()));
    EXPECT_FALSE(button.titleLabel()->isTruncated());
}

TEST(Controls, APlainBackgroundComesBackWhenTheButtonLeavesAStateWithItsOwnColour) {
    Button button("Submit");
    button.setBackgroundColor(QColor(Qt::blue));
    button.setBackgroundColor(QColor(0, 0, 255, 128), StateDisabled);
    button.setEnabled(false);
    EXPECT_EQ(button.backgroundColor(), QColor(0, 0, 255, 128));
    button.setEnabled(true);
    EXPECT_EQ(button.backgroundColor(), QColor(Qt::blue));
}

TEST(Controls, ButtonTapsFollowTheFingerTheStateAndTheHitArea) {
    Finger f;
    auto* button = place(f.root, new Button("Buy"), {100, 100, 80, 40});
    int taps = 0;
    button->tap().subscribe([&] { ++taps; }).disposed(f.bag);
    f.tap({120, 120});
    EXPECT_EQ(taps, 1);
    // Dragged far away before release: no tap.
    f.down({120, 120});
    EXPECT_TRUE(button->isHighlighted());
    f.move({120, 400});
    EXPECT_FALSE(button->isHighlighted());
    f.up({120, 400});
    EXPECT_EQ(taps, 1);
    // Slightly outside on release still counts, like a finger's slack.
    f.down({120, 120});
    f.up({120, 150});
    EXPECT_EQ(taps, 2);
    button->setEnabled(false);
    f.tap({120, 120});
    EXPECT_EQ(taps, 2);
    button->setEnabled(true);
    // The enlarged hit area takes touches outside the bounds.
    f.tap({95, 120});
    EXPECT_EQ(taps, 2);
    button->setHitAreaInsets({-8, -16, -8, -16});
    f.tap({95, 120});
    EXPECT_EQ(taps, 3);
    // Insets that shrink the area past nothing take no touch, neither inside nor beside it.
    button->setHitAreaInsets({-8, 0, -8, -100});
    f.tap({120, 120});
    EXPECT_EQ(taps, 4) << "grown to the trailing side only";
    f.tap({95, 120});
    EXPECT_EQ(taps, 4);
    button->setHitAreaInsets({30, 50, 30, 50});
    f.tap({140, 120});
    f.tap({60, 120});
    EXPECT_EQ(taps, 4);
    button->setHitAreaInsets({});
    // Titles per state fall back to the normal one.
    button->setTitle("Selected", StateSelected);
    button->setSelected(true);
    EXPECT_EQ(button->currentTitle(), "Selected");
    button->setEnabled(false);
    EXPECT_EQ(button->currentTitle(), "Selected");
    button->setSelected(false);
    EXPECT_EQ(button->currentTitle(), "Buy");
}

TEST(Controls, ValueControlsReportUserChangesOnly) {
    Finger f;
    auto* sw = place(f.root, new Switch, {10, 10, 51, 31});
    auto* segments = place(f.root, new SegmentedControl({"Market", "Pending"}), {10, 60, 200, 32});
    auto* slider = place(f.root, new Slider, {10, 110, 228, 31});
    std::vector<bool> on;
    std::vector<int> selected;
    std::vector<double> values;
    sw->value().subscribe([&](bool v) { on.push_back(v); }).disposed(f.bag);
    segments->selectedIndex().subscribe([&](int i) { selected.push_back(i); }).disposed(f.bag);
    slider->values().subscribe([&](double v) { values.push_back(v); }).disposed(f.bag);
    sw->setOn(true); // from code: no event
    f.tap({30, 25});
    EXPECT_EQ(on, (std::vector<bool>{false, false}));
    EXPECT_FALSE(sw->isOn());
    f.tap({160, 76});
    f.tap({160, 76}); // the same segment again: no change
    EXPECT_EQ(selected, (std::vector<int>{-1, 1}));
    f.down({10 + 14, 125});
    f.move({10 + 14 + 100, 125});
    f.up({10 + 14 + 200, 125});
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[1], 0.5, 1e-9);
    EXPECT_EQ(values[2], 1.0);
}

// A swipe under the segments puts the fill between two of them and blends the titles by how near
// it is; a selection, by code or a tap, puts it back on the selected segment.
TEST(Controls, SegmentsFollowASwipeUntilASelection) {
    Finger f;
    auto* segments = place(f.root, new SegmentedControl({"Price", "Watch", "News"}), {10, 60, 300, 32});
    segments->setTitleColor(QColor(0, 0, 0, 100));
    segments->setTitleColor(QColor(0, 0, 0, 200), true);
    segments->setSelectedSegmentIndex(0);
    struct Case {
        double position, shown;
        int alpha0, alpha1;
    };
    const Case cases[] = {{0.25, 0.25, 175, 125}, {0.5, 0.5, 150, 150}, {1.5, 1.5, 100, 150}, {-3, 0, 200, 100}, {7, 2, 100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        segments->setSelectionPosition(c.position);
        EXPECT_DOUBLE_EQ(segments->selectionPosition(), c.shown);
        EXPECT_NEAR(segments->drawnTitleColor(0).alpha(), c.alpha0, 1);
        EXPECT_NEAR(segments->drawnTitleColor(1).alpha(), c.alpha1, 1);
    }
    EXPECT_EQ(segments->selectedSegmentIndex(), 0) << "a swipe alone selects nothing";
    segments->setSelectedSegmentIndex(1);
    EXPECT_DOUBLE_EQ(segments->selectionPosition(), 1);
    EXPECT_EQ(segments->drawnTitleColor(1), QColor(0, 0, 0, 200));
    segments->setSelectionPosition(1.5);
    f.tap({10 + 250, 76});
    EXPECT_EQ(segments->selectedSegmentIndex(), 2);
    EXPECT_DOUBLE_EQ(segments->selectionPosition(), 2);
}

// A white selected segment on a white card still stands out from the other segment.
TEST(Controls, TheSelectedSegmentShowsOnAnyBackground) {
    View root;
    root.setFrame({0, 0, 220, 40});
    root.setBackgroundColor(Qt::white);
    auto* segments = place(root, new SegmentedControl({QString(), QString()}), {10, 4, 200, 32});
    segments->setBackgroundColor(QColor(255, 255, 255, 13));
    segments->setSelectedSegmentTintColor(Qt::white);
    segments->setSelectedSegmentIndex(0);
    QImage picture(root.frame().size().toSize(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    root.render(&picture);
    // Along a line just inside the bottom of each segment: the selected one draws an edge.
    int selectedInk = 0, otherInk = 0;
    for (int x = 15; x < 105; ++x) selectedInk += qGray(picture.pixel(x, 34)) < 250;
    for (int x = 115; x < 205; ++x) otherInk += qGray(picture.pixel(x, 34)) < 250;
    EXPECT_GT(selectedInk, 40);
    EXPECT_EQ(otherInk, 0);
}

TEST(Controls, SliderTickMarksAndTheirValueRules) {
    Finger f;
    auto* slider = place(f.root, new Slider, {10, 110, 228, 31});
    EXPECT_TRUE(slider->tickCentres().isEmpty());
    // Five marks from end to end (the thumb's centre runs from 14 to 214); values stay continuous.
    slider->setTrackConfiguration(SliderTrackConfiguration{5, 0, 0, 1, false});
    const QList<QPointF> ticks = slider->tickCentres();
    ASSERT_EQ(ticks.size(), 5);
    EXPECT_EQ(ticks.front().x(), 14);
    EXPECT_EQ(ticks[2].x(), 114);
    EXPECT_EQ(ticks.back().x(), 214);
    f.down({10 + 14 + 60, 125});
    f.up({10 + 14 + 60, 125});
    EXPECT_NEAR(slider->value(), 0.3, 1e-9);
    // Marks only: the nearest mark; an enabled range holds the value inside it.
    slider->setTrackConfiguration(SliderTrackConfiguration{5, 0, 0, 1, true});
    EXPECT_EQ(slider->value(), 0.25);
    slider->setTrackConfiguration(SliderTrackConfiguration{5, 0, 0.5, 0.75, false});
    EXPECT_EQ(slider->value(), 0.5);
    slider->setValue(1);
    EXPECT_EQ(slider->value(), 0.75);
    // Right to left the first mark is at the right end, and so is the value 0.
    slider->setTrackConfiguration(SliderTrackConfiguration{5, 0, 0, 1, false});
    slider->setValue(0);
    f.root.setSemanticDirection(LayoutDirection::RightToLeft);
    EXPECT_EQ(slider->tickCentres().front().x(), 214);
    EXPECT_EQ(slider->thumbCentre().x(), 214);
    // The fill takes the minimum-track colour over the tint.
    slider->setTintColor(Qt::red);
    EXPECT_EQ(slider->fillColor(), QColor(Qt::red));
    slider->setMinimumTrackTintColor(Qt::blue);
    EXPECT_EQ(slider->fillColor(), QColor(Qt::blue));
}

TEST(Controls, TextFieldHooksKeyboardKindsAndEvents) {
    Finger f;
    auto* field = place(f.root, new TextField, {10, 10, 300, 40});
    std::vector<QString> texts;
    field->textValues().subscribe([&](const QString& t) { texts.push_back(t); }).disposed(f.bag);
    // A maximum length of 6 through the change hook.
    field->shouldChangeCharacters = [field](int, int length, const QString& replacement) {
        return field->text().size() - length + replacement.size() <= 6;
    };
    field->setKeyboardType(KeyboardType::DecimalPad);
    QTest::keyClicks(field->lineEdit(), "12a.5,3x4567");
    EXPECT_EQ(field->text(), "12.534");
    EXPECT_EQ(texts.front(), "");
    EXPECT_EQ(texts.back(), "12.534");
    field->setText("99"); // from code: no event, no hook
    EXPECT_EQ(texts.back(), "12.534");
    field->setKeyboardType(KeyboardType::PhonePad);
    field->setText("");
    QTest::keyClicks(field->lineEdit(), "+44 20");
    EXPECT_EQ(field->text(), "+4420");
    int returns = 0;
    field->returnPressed().subscribe([&] { ++returns; }).disposed(f.bag);
    field->shouldReturn = [] { return false; };
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(returns, 0);
    field->shouldReturn = {};
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(returns, 1);
    field->setSecureTextEntry(true);
    EXPECT_EQ(field->lineEdit()->echoMode(), QLineEdit::Password);
}

// A hook that sets the text itself and refuses the edit (a field that keeps its value within
// limits): typing shows the hook's text, text() reads it at once, and the caret stands at its end.
TEST(Controls, TextFieldHookThatReplacesTheTextItself) {
    Finger f;
    auto* field = place(f.root, new TextField, {10, 10, 300, 40});
    field->setKeyboardType(KeyboardType::NumberPad);
    std::vector<QString> seen;
    field->shouldChangeCharacters = [field, &seen](int start, int length, const QString& replacement) {
        QString next = field->text();
        next.replace(start, length, replacement);
        const QString clamped = QString::number(std::min(next.toLongLong(), 500LL));
        field->setText(clamped);
        seen.push_back(field->text());
        return false;
    };
    QTest::keyClicks(field->lineEdit(), "34");
    EXPECT_EQ(field->text(), "34");
    EXPECT_EQ(field->lineEdit()->text(), "34");
    QTest::keyClick(field->lineEdit(), Qt::Key_Home);
    QTest::keyClicks(field->lineEdit(), "9");
    EXPECT_EQ(field->text(), "500");
    EXPECT_EQ(field->lineEdit()->text(), "500");
    EXPECT_EQ(field->lineEdit()->cursorPosition(), 3);
    EXPECT_EQ(seen, (std::vector<QString>{"3", "34", "500"}));
}

// The clear button shows while its mode says so: by default only while the field is edited.
// A field of natural alignment puts typed Latin text (an address, a password) on the side the
// screen reads from, as its placeholder: at the right on a right-to-left screen; fixed alignments
// stay where they are.
TEST(Controls, ANaturalFieldAlignsTypedTextWithTheScreensDirection) {
    Finger f;
    for (const LayoutDirection direction : {LayoutDirection::LeftToRight, LayoutDirection::RightToLeft}) {
        f.root.setSemanticDirection(direction);
        const bool rtl = direction == LayoutDirection::RightToLeft;
        for (const TextAlignment alignment : {TextAlignment::Natural, TextAlignment::Left, TextAlignment::Right}) {
            auto* field = place(f.root, new TextField, {10, 10, 300, 40});
            field->setTextAlignment(alignment);
            field->setText("demo@brisvale.example");
            f.root.layoutIfNeeded();
            field->layoutIfNeeded();
            const bool right = alignment == TextAlignment::Right || (alignment == TextAlignment::Natural && rtl);
            // Where the text is drawn: the middle of its ink against the middle of the field.
            const QImage picture = field->lineEdit()->grab().toImage();
            double sum = 0;
            int count = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (qAlpha(picture.pixel(x, y)) > 128 && qGray(picture.pixel(x, y)) < 100) sum += x, ++count;
            ASSERT_GT(count, 0);
            EXPECT_EQ(sum / count > picture.width() / 2.0, right) << int(alignment) << " rtl " << rtl;
            delete field;
        }
    }
}

// An empty field shows its placeholder while it is being edited too, centred ones included,
// and hides it once something is typed.
TEST(Controls, AFocusedEmptyFieldShowsItsPlaceholderWhateverItsAlignment) {
    Finger f;
    f.root.show();
    QApplication::setActiveWindow(&f.root);
    const QColor placeholder(255, 0, 0);
    const auto placeholderInk = [&](TextField* field) {
        const QImage picture = field->lineEdit()->grab().toImage();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++count;
            }
        return count;
    };
    for (const TextAlignment alignment : {TextAlignment::Center, TextAlignment::Left}) {
        auto* field = place(f.root, new TextField, {10, 10, 300, 40});
        field->setTextAlignment(alignment);
        field->setPlaceholder("2~120");
        field->setPlaceholderColor(placeholder);
        field->becomeFirstResponder();
        ASSERT_TRUE(field->isFirstResponder());
        EXPECT_GT(placeholderInk(field), 0) << int(alignment);
        QTest::keyClicks(field->lineEdit(), "7");
        EXPECT_EQ(placeholderInk(field), 0) << int(alignment);
        delete field;
    }
}

TEST(Controls, TheClearButtonFollowsItsModeAndEditing) {
    Finger f;
    f.root.show();
    QApplication::setActiveWindow(&f.root);
    auto* other = place(f.root, new TextField, {10, 60, 300, 40});
    struct Case {
        std::optional<ViewMode> mode;
        bool idle, editing;
    };
    const Case cases[] = {
        {std::nullopt, false, false},
        {ViewMode::Never, false, false},
        {ViewMode::WhileEditing, false, true},
        {ViewMode::UnlessEditing, true, false},
        {ViewMode::Always, true, true},
    };
    for (const Case& c : cases) {
        auto* field = place(f.root, new TextField, {10, 10, 300, 40});
        field->setText("abc");
        if (c.mode) field->setClearButtonMode(*c.mode);
        const int mode = c.mode ? int(*c.mode) : -1;
        EXPECT_EQ(field->lineEdit()->isClearButtonEnabled(), c.idle) << mode;
        field->becomeFirstResponder();
        ASSERT_TRUE(field->isFirstResponder());
        EXPECT_EQ(field->lineEdit()->isClearButtonEnabled(), c.editing) << mode;
        other->becomeFirstResponder();
        EXPECT_EQ(field->lineEdit()->isClearButtonEnabled(), c.idle) << mode;
        delete field;
    }
}

// A field takes the keys when it is tapped or asked to, never because the view that had them went
// away or the window came back to the front: the keyboard would rise over a screen just opened.
TEST(Controls, AFieldDoesNotTakeTheFocusThatAnotherViewLetGo) {
    Finger f;
    f.root.show();
    QApplication::setActiveWindow(&f.root);
    auto* field = place(f.root, new TextField, {10, 10, 300, 40});
    auto* text = place(f.root, new TextView, {10, 110, 300, 80});
    auto* leaving = place(f.root, new TextField, {10, 60, 300, 40});
    leaving->becomeFirstResponder();
    ASSERT_TRUE(leaving->isFirstResponder());
    leaving->setHidden(true);
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_FALSE(text->findChild<QPlainTextEdit*>()->hasFocus());
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&f.root);
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_FALSE(text->findChild<QPlainTextEdit*>()->hasFocus());
    field->becomeFirstResponder();
    EXPECT_TRUE(field->isFirstResponder()) << "asked, it takes them";
}

// The knob sits at the trailing end when on: on the right left to right, on the left right to left.
TEST(Controls, TheSwitchKnobSitsAtTheTrailingEndWhenOn) {
    struct Case {
        LayoutDirection direction;
        bool on;
        bool knobOnTheLeft;
    };
    const Case cases[] = {
        {LayoutDirection::LeftToRight, false, true},
        {LayoutDirection::LeftToRight, true, false},
        {LayoutDirection::RightToLeft, false, false},
        {LayoutDirection::RightToLeft, true, true},
    };
    for (const Case& c : cases) {
        View root;
        root.setFrame({0, 0, 100, 60});
        root.setSemanticDirection(c.direction);
        auto* sw = place(root, new Switch, {0, 0, 51, 31});
        sw->setOnTintColor(Qt::blue);
        sw->setOn(c.on);
        const QImage picture = sw->grab().toImage();
        const QColor left = picture.pixelColor(15, 15), right = picture.pixelColor(36, 15);
        const QColor knob = c.knobOnTheLeft ? left : right, track = c.knobOnTheLeft ? right : left;
        const int at = int(c.direction == LayoutDirection::RightToLeft) * 2 + int(c.on);
        EXPECT_EQ(knob, QColor(Qt::white)) << at;
        EXPECT_NE(track, QColor(Qt::white)) << at;
    }
}

TEST(Controls, BindersSetPropertiesWhileTheViewLives) {
    Finger f;
    auto* label = place(f.root, new Label, {0, 0, 100, 20});
    rx::PublishSubject<QString> titles;
    titles.asObservable().bind(textBinder(label)).disposed(f.bag);
    titles.onNext("Equity");
    EXPECT_EQ(label->text(), "Equity");
    delete label;
    titles.onNext("after"); // nothing to set any more, and no crash
}

TEST(Gestures, TapsLongPressAndDoubleTapInVirtualTime) {
    Finger f;
    auto* card = place(f.root, new View, {0, 0, 375, 300});
    auto* single = new TapGestureRecognizer;
    auto* twice = new TapGestureRecognizer;
    twice->numberOfTapsRequired = 2;
    auto* hold = new LongPressGestureRecognizer;
    card->addGestureRecognizer(single);
    f.root.addGestureRecognizer(twice);
    card->addGestureRecognizer(hold);
    // Taps and double taps may both be recognised here.
    twice->shouldRecognizeSimultaneously = [](auto*, auto*) { return true; };
    std::vector<State> holds;
    int singles = 0, doubles = 0;
    single->addAction([&](GestureRecognizer*) { ++singles; });
    twice->events().subscribe([&](GestureRecognizer*) { ++doubles; }).disposed(f.bag);
    hold->addAction([&](GestureRecognizer* g) { holds.push_back(g->state()); });
    f.tap({50, 50});
    EXPECT_EQ(singles, 1);
    f.wait(100);
    f.tap({52, 50});
    EXPECT_EQ(doubles, 1);
    f.wait(1000);
    f.tap({50, 50});
    f.wait(400); // too slow for a double tap
    f.tap({50, 50});
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(singles, 4);
    f.wait(1000);
    // Long press: not before its minimum duration; a held press beats the tap.
    f.down({60, 60});
    f.wait(499);
    EXPECT_TRUE(holds.empty());
    f.wait(2);
    f.move({62, 61});
    f.up({62, 61});
    EXPECT_EQ(holds, (std::vector<State>{State::Began, State::Changed, State::Ended}));
    EXPECT_EQ(singles, 4);
    // Moving too far before it begins makes it fail.
    holds.clear();
    f.down({60, 60});
    f.move({90, 60});
    f.wait(600);
    f.up({90, 60});
    EXPECT_TRUE(holds.empty());
}

TEST(Gestures, PanTranslatesAndCancelsTheButtonUnderIt) {
    Finger f;
    auto* sheet = place(f.root, new View, {0, 400, 375, 412});
    auto* button = place(*sheet, new Button("Close"), {10, 10, 80, 40});
    auto* pan = new PanGestureRecognizer;
    sheet->addGestureRecognizer(pan);
    std::vector<State> states;
    std::vector<QPointF> translations;
    QPointF velocity;
    pan->addAction([&](GestureRecognizer* g) {
        states.push_back(g->state());
        velocity = static_cast<PanGestureRecognizer*>(g)->velocity();
        translations.push_back(static_cast<PanGestureRecognizer*>(g)->translation());
    });
    int taps = 0, cancels = 0;
    button->tap().subscribe([&] { ++taps; }).disposed(f.bag);
    button->controlEvent(ControlEvent::TouchCancel).subscribe([&] { ++cancels; }).disposed(f.bag);
    f.down({30, 420});
    f.move({30, 425}); // within the hysteresis: nothing yet
    EXPECT_TRUE(states.empty());
    f.wait(16);
    f.move({30, 440});
    f.wait(16);
    f.move({30, 456});
    f.up({30, 456});
    EXPECT_EQ(states, (std::vector<State>{State::Began, State::Changed, State::Ended}));
    EXPECT_EQ(translations.back(), QPointF(0, 36));
    EXPECT_NEAR(velocity.y(), 16 / 0.016, 1); // points per second over the last move
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(cancels, 1);
    f.tap({30, 420}); // a plain tap still reaches the button
    EXPECT_EQ(taps, 1);
}

TEST(Gestures, PinchFromTheWheelAndSwipes) {
    Finger f;
    auto* chart = place(f.root, new View, {0, 0, 375, 400});
    auto* pinch = new PinchGestureRecognizer;
    auto* swipe = new SwipeGestureRecognizer;
    swipe->direction = SwipeGestureRecognizer::Left;
    chart->addGestureRecognizer(pinch);
    chart->addGestureRecognizer(swipe);
    std::vector<std::pair<State, double>> scales;
    pinch->addAction([&](GestureRecognizer* g) { scales.push_back({g->state(), static_cast<PinchGestureRecognizer*>(g)->scale()}); });
    f.ctrlWheel({100, 100}, 1);
    f.ctrlWheel({100, 100}, 1);
    f.wait(299);
    ASSERT_EQ(scales.size(), 2u);
    f.wait(2);
    ASSERT_EQ(scales.size(), 3u);
    EXPECT_EQ(scales[0].first, State::Began);
    EXPECT_NEAR(scales[1].second, 1.21, 1e-9);
    EXPECT_EQ(scales[2].first, State::Ended);
    int swipes = 0;
    swipe->addAction([&](GestureRecognizer*) { ++swipes; });
    f.down({300, 200});
    f.wait(100);
    f.up({200, 205});
    EXPECT_EQ(swipes, 1);
    f.down({200, 200});
    f.up({300, 200}); // the wrong way
    f.down({300, 200});
    f.wait(800);
    f.up({200, 200}); // too slow
    EXPECT_EQ(swipes, 1);
}

#include "kit/controller/Window.h"
#include "sys/Device.h"

TEST(Gestures, TwoFingerTouchPinches) {
    auto scheduler = rx::TestScheduler::make();
    Clock::Mock mock(scheduler);
    Window window;
    auto* photo = new View;
    window.addSubview(photo);
    photo->setFrame({0, 0, 375, 400});
    auto* pinch = new PinchGestureRecognizer;
    photo->addGestureRecognizer(pinch);
    std::vector<std::pair<State, double>> seen;
    pinch->addAction([&](GestureRecognizer* g) { seen.push_back({g->state(), static_cast<PinchGestureRecognizer*>(g)->scale()}); });
    window.show();
    QPointingDevice* device = QTest::createTouchDevice();
    QTest::touchEvent(&window, device).press(0, {100, 200}).press(1, {200, 200});
    QTest::touchEvent(&window, device).move(0, {50, 200}).move(1, {250, 200});
    QTest::touchEvent(&window, device).release(0, {50, 200}).release(1, {250, 200});
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, State::Began);
    EXPECT_EQ(seen[1].first, State::Changed);
    EXPECT_NEAR(seen[1].second, 2.0, 1e-9);
    EXPECT_EQ(seen[2].first, State::Ended);

    // A pinch refused at its start stays silent for the rest of that touch.
    seen.clear();
    pinch->shouldBegin = [](GestureRecognizer*) { return false; };
    QTest::touchEvent(&window, device).press(0, {100, 200}).press(1, {200, 200});
    QTest::touchEvent(&window, device).move(0, {50, 200}).move(1, {250, 200});
    QTest::touchEvent(&window, device).release(0, {50, 200}).release(1, {250, 200});
    EXPECT_TRUE(seen.empty());
    sys::Device::resetProfile();
}

// An outer pan waiting for an inner one, as a pager waits for a row's swipe guard: the inner
// recognising fails the outer; the inner failing lets the outer go on from where it was held.
TEST(Gestures, ARecogniserThatRequiresAnotherToFailWaitsForItsFailureAndFailsWhenItWins) {
    for (const bool innerTakes : {true, false}) {
        SCOPED_TRACE(innerTakes ? "inner recognises" : "inner fails");
        Finger f;
        auto* outer = place(f.root, new View, {0, 0, 375, 812});
        auto* inner = place(*outer, new View, {0, 100, 375, 60});
        auto* outerPan = new PanGestureRecognizer;
        auto* innerPan = new PanGestureRecognizer;
        outer->addGestureRecognizer(outerPan);
        inner->addGestureRecognizer(innerPan);
        innerPan->shouldBegin = [innerTakes](GestureRecognizer*) { return innerTakes; };
        // Both would run together were it not for the requirement.
        outerPan->shouldRecognizeSimultaneously = [](GestureRecognizer*, GestureRecognizer*) { return true; };
        outerPan->requireToFail(innerPan);
        std::vector<State> outerStates, innerStates;
        outerPan->addAction([&](GestureRecognizer* g) { outerStates.push_back(g->state()); });
        innerPan->addAction([&](GestureRecognizer* g) { innerStates.push_back(g->state()); });
        f.down({200, 130});
        f.wait(16);
        f.move({170, 130});
        f.wait(16);
        f.move({150, 130});
        f.up({150, 130});
        if (innerTakes) {
            EXPECT_EQ(innerStates, (std::vector<State>{State::Began, State::Changed, State::Ended}));
            EXPECT_TRUE(outerStates.empty());
        } else {
            EXPECT_TRUE(innerStates.empty());
            EXPECT_EQ(outerStates, (std::vector<State>{State::Began, State::Changed, State::Ended}));
        }
    }
}

// A held-back recogniser goes ahead once the one it waits on fails later in the same touch.
TEST(Gestures, AHeldBackTapGoesAheadWhenThePanItWaitsOnFailsAtTheEnd) {
    Finger f;
    auto* view = place(f.root, new View, {0, 0, 375, 812});
    auto* tap = new TapGestureRecognizer;
    auto* pan = new PanGestureRecognizer;
    view->addGestureRecognizer(tap);
    view->addGestureRecognizer(pan);
    tap->requireToFail(pan);
    int taps = 0;
    tap->addAction([&](GestureRecognizer* g) {
        if (g->state() == State::Ended) ++taps;
    });
    f.tap({100, 100});  // the pan never moved: it fails as the finger lifts, and the tap is heard
    EXPECT_EQ(taps, 1);
    f.down({100, 100});
    f.wait(16);
    f.move({100, 160});  // a drag: the pan wins and the tap never comes
    f.up({100, 160});
    EXPECT_EQ(taps, 1);
}
