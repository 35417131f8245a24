#include "base/orderform/OrderFormStyle.h"

#include "base/display/DesignValues.h"
#include "base/display/InterfaceStyle.h"
#include "base/display/ScreenMetrics.h"
#include "base/screen/OwningViewController.h"
#include "foundation/routing/BVURLNavigator.h"
#include "base/palette/BasePalette.h"
#include "foundation/formatting/TextHelpers.h"
#include "base/text/AppFont.h"
#include "kit/text/Label.h"
#include "kit/View.h"
#include "kit/image/Image.h"
#include "kit/image/ImageView.h"
#include "kit/control/Stepper.h"
#include "kit/control/TextField.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include "kit/controller/ViewController.h"
#include "kit/gesture/Gestures.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/list/TableView.h"
#include "kit/list/TableViewDataSource.h"
#include "sys/Localization.h"

namespace {

// Design lengths of the shared order-form parts, scaled to the screen width where used.
struct OrderFormPartsStyle {
    // The down arrow of a choice row
    double arrowTrailing = 16;
    double arrowWidth = 16;
    double arrowHeight = 9;
    // A choice sheet
    double sheetTitleFont = Design::subtitleFont;
    double sheetTitleTop = 16;
    double sheetListTop = 42;
};
constexpr OrderFormPartsStyle kOrderFormParts{};

} // namespace

namespace OrderFormStyle {

kit::View* addBottomHairline(kit::View* parent, double inset) {
    auto* line = new kit::View;
    kit::themeBackgroundColor(line, GlobalPicker::themeLineFaint());
    parent->addSubview(line);
    line->makeConstraints([&](kit::ConstraintMaker& make) {
        make.leading().equalToSuperview().offset(scaledToWidth(inset));
        make.trailing().equalToSuperview().offset(-scaledToWidth(inset));
        make.bottom().equalToSuperview();
        make.height().equalTo(1.0 / line->devicePixelRatioF());
    });
    return line;
}

void followTheme(kit::Stepper* stepper) {
    bindInterfaceStyle(stepper, [stepper](bool dark) {
        stepper->setAppearance(dark ? kit::Stepper::Appearance::Dark : kit::Stepper::Appearance::Light);
    });
}

void openGlossary(kit::View* view, const QString& titleKey, const QString& textKey) {
    const QString route = appendingQueryItems(QStringLiteral("bv://page/keywords"),
                                              {{QStringLiteral("a"), sys::localized(titleKey)}, {QStringLiteral("b"), sys::localized(textKey)}});
    BVURLNavigator::shared().open(route, view ? owningViewController(view) : nullptr);
}

kit::Label* addLabel(kit::View* parent, const QString& text, double size, kit::FontWeight weight, double alpha) {
    auto* label = new kit::Label(text);
    label->setFont(appFont(scaledToWidth(size), weight));
    kit::themeTextColor(label, alpha < 1 ? GlobalPicker::themeTextPrimary().withAlpha(alpha) : GlobalPicker::themeTextPrimary());
    parent->addSubview(label);
    return label;
}

kit::ImageView* addChoiceArrow(kit::View* parent, kit::View* centredOn) {
    auto* arrow = new kit::ImageView(kit::Image::named(QStringLiteral("level_arrow_down")).withRenderingMode(kit::Image::RenderingMode::Template));
    kit::Theme::bind(arrow, QStringLiteral("arrowTint"), [arrow](int index) {
        arrow->setTintColor(GlobalPicker::themeTintChoiceArrow().at(index));
    });
    parent->addSubview(arrow);
    arrow->makeConstraints([centredOn](kit::ConstraintMaker& make) {
        make.trailing().equalToSuperview().offset(-scaledToWidth(kOrderFormParts.arrowTrailing));
        if (centredOn) make.centerY().equalTo(centredOn->anchors().centerY());
        else make.centerY().equalToSuperview();
        make.size().equalTo(QSizeF(scaledToWidth(kOrderFormParts.arrowWidth), scaledToWidth(kOrderFormParts.arrowHeight)));
    });
    return arrow;
}

void onTap(kit::View* view, std::function<void()> action) {
    auto* tap = new kit::TapGestureRecognizer;
    tap->addAction([action = std::move(action)](kit::GestureRecognizer* recogniser) {
        if (recogniser->state() == kit::GestureRecognizer::State::Ended) action();
    });
    view->addGestureRecognizer(tap);
}

kit::TableView* buildChoiceSheet(kit::View* view, const QString& titleKey, kit::TableViewDataSource* source,
                                 kit::TableViewDelegate* delegate) {
    kit::themeBackgroundColor(view, GlobalPicker::themeBackgroundElevatedAlt());
    auto* title = addLabel(view, sys::localized(titleKey), kOrderFormParts.sheetTitleFont, kit::FontWeight::Medium);
    title->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(scaledToWidth(kOrderFormParts.sheetTitleTop));
        make.centerX().equalToSuperview();
    });
    auto* table = new kit::TableView;
    table->setBackgroundColor(Qt::transparent);
    table->setSeparatorsVisible(false);
    table->setDataSource(source);
    table->setTableDelegate(delegate);
    view->addSubview(table);
    table->makeConstraints([](kit::ConstraintMaker& make) {
        make.leading().trailing().bottom().equalToSuperview();
        make.top().equalToSuperview().offset(scaledToWidth(kOrderFormParts.sheetListTop));
    });
    return table;
}

kit::TextField* addNumberField(kit::View* parent, double size) {
    auto* field = new kit::TextField;
    field->setFont(appFont(scaledToWidth(size), kit::FontWeight::Semibold));
    kit::Theme::bind(field, QStringLiteral("fieldText"), [field](int index) { field->setTextColor(GlobalPicker::themeTextPrimary().at(index)); });
    kit::themeKeyboardAppearance(field);
    parent->addSubview(field);
    return field;
}

} // namespace OrderFormStyle
