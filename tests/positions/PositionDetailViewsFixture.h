#pragma once

// The positions fixture on a phone window whose root is a plain screen, with the quick-close switch and the
// advice's setting cleared before and after each test, for the detail page's and the close flow's view tests.
#include "PositionsFixture.h"
#include "base/sheet/BVPanModal.h"
#include "foundation/keys/BVUserDefaults.h"
#include "foundation/models/trade/BVPSPositionItemModel.h"
#include "kit/anim/Clock.h"
#include "kit/controller/ViewController.h"
#include "kit/controller/Window.h"
#include "positions/closing/BVClosePositionAlertViewController.h"
#include "positions/keys/BVPositionsUserDefaultsKeys.h"
#include "shared/keys/BVSharedUserDefaultsKeys.h"
#include "sys/JSON.h"

#include <QCoreApplication>
#include <chrono>
#include <memory>


struct DetailViewsTest : bvtest::PositionsFixture {
    kit::Clock::Mock clockMock{time.scheduler};
    std::unique_ptr<kit::Window> window;
    kit::ViewController* root = nullptr;

    void SetUp() override {
        PositionsFixture::SetUp();
        window = std::make_unique<kit::Window>();
        root = new kit::ViewController;
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::quickClose);
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::positionIntroViewShow);
    }
    void TearDown() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::quickClose);
        BVUserDefaults::set(QVariant(), BVUserDefaultsKey::positionIntroViewShow);
    }
    void run(int ms = 1000) {
        time.scheduler->advanceBy(std::chrono::milliseconds(ms));
        window->layoutIfNeeded();
    }
    BVClosePositionAlertViewController* presentCloseSheet() {
        auto* sheet = new BVClosePositionAlertViewController(services());
        sheet->model = BVPSPositionItemModel(sys::JSON(bvtest::positionOrder("W1", "7", "1", "1", 1.1)));
        presentPanModal(root, sheet);
        run();
        return sheet;
    }
};
