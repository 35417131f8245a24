/*
 * Builds the list shared by the settings screens and cuts its links to the screen again. make()
 * adds the list to the screen's view, so that view has to be available by then, and ties its
 * layout to the window's orientation. detach() belongs in the screen's destruction, and
 * setInfoImage() works on a button independently of the list.
 */
#include "account/settings/BVSettingsList.h"

#include "base/collection/RightToLeftFlowLayout.h"
#include "base/display/ScreenMetrics.h"
#include "kit/collection/CollectionView.h"
#include "kit/collection/CollectionViewDataSource.h"
#include "kit/collection/CollectionViewFlowLayout.h"
#include "kit/control/Button.h"
#include "kit/controller/ViewController.h"
#include "kit/image/Image.h"
#include "kit/layout/ConstraintMaker.h"
#include "kit/theme/Theme.h"
#include "kit/controller/Window.h"
#include "foundation/palette/SurfaceColors.h"
#include "foundation/palette/TextColors.h"

#include <QPointer>

namespace BVSettingsList {

kit::CollectionView* make(kit::ViewController* screen, kit::CollectionViewDataSource* dataSource, kit::CollectionViewDelegate* delegate,
                          std::function<void()> turned) {
    auto* list = new kit::CollectionView(std::make_unique<RightToLeftFlowLayout>());
    kit::themeBackgroundColor(list, GlobalPicker::themeBackgroundPage());
    list->setAlwaysBounceVertical(true);
    list->setDataSource(dataSource);
    list->setCollectionDelegate(delegate);
    screen->view()->addSubview(list);
    list->makeConstraints([](kit::ConstraintMaker& make) {
        make.top().equalToSuperview().offset(navigationBarTotalHeight());
        make.leading().trailing().bottom().equalToSuperview();
    });
    // Without a key window at this moment the list gets no orientation handling.
    if (kit::Window* window = kit::Window::keyWindow()) {
        QPointer<kit::CollectionView> guarded(list);
        // The screen is the connection's context, so the connection ends with it. The list may go
        // earlier, which the guarded pointer covers.
        QObject::connect(window, &kit::Window::orientationChanged, screen, [guarded, turned](kit::Orientation) {
            // Runs before the invalidation, so sizes that the caller updates here are ready for
            // the new layout.
            if (turned) turned();
            if (guarded) guarded->collectionViewLayout()->invalidateLayout();
        });
    }
    return list;
}

void detach(kit::CollectionView* list) {
    if (!list) return;
    list->setDataSource(nullptr);
    list->setCollectionDelegate(nullptr);
}

void setInfoImage(kit::Button* button) {
    button->setBackgroundImage(kit::Image::named(QStringLiteral("secFloor_dialog")).withRenderingMode(kit::Image::RenderingMode::Template));
    // The binding hands over the theme's index, which picks the matching entry of the colour list.
    // The tint shows because the image is a template.
    kit::Theme::bind(button, QStringLiteral("infoTint"), [button](int index) { button->setTintColor(GlobalPicker::themeTextPrimary().at(index)); });
}

} // namespace BVSettingsList
