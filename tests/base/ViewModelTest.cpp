/*
 * Covers how long subscriptions and data live in the view models, and how signals pass through
 * them. A dispose bag belongs to a QObject or a view model, and replacing the bag or destroying
 * the owner ends the subscriptions in it. A subclass keeps its data in the base's shared private
 * object, which has to last until those subscriptions have ended. Refresh signals enter through
 * input subjects and leave on the matching outputs once the virtual clock is flushed.
 */
#include "Recorder.h"
#include "base/model/BVBaseRefresh.h"
#include "base/model/BVBaseViewModelPrivate.h"
#include "base/model/BVHasDisposeBag.h"
#include "base/model/BVRefreshViewModel.h"
#include "base/model/BVRefreshViewModelPrivate.h"
#include "base/model/BVViewModelProtocol.h"
#include "rx/DisposeBag.h"
#include "rx/Disposable.h"
#include "rx/TestScheduler.h"
#include "support/VirtualTime.h"

#include <QObject>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using basetest::Recorder;
using namespace std::chrono_literals;

namespace {

using bvtest::VirtualTime;

struct EchoViewModel : BVBaseViewModel {
    struct Input { rx::Observable<int> value; };
    struct Output { rx::Driver<int> doubled; };
    Output transform(const Input& in) { return {in.value.map([](int v) { return v * 2; }).asDriver(0)}; }
};
// Checked by the compiler, so a change that breaks the protocol stops the build.
static_assert(BVViewModelProtocol<EchoViewModel>);

// A list view model with data of its own, kept in the base's one `d`; it writes down what ends when.
class NotingViewModel : public BVRefreshViewModel {
public:
    // The subclass's Private is made here and handed to the base, which holds it as its data. The
    // notes vector is not owned and must outlive the view model, because Private's destructor
    // still writes to it.
    explicit NotingViewModel(std::vector<std::string>* notes) : BVRefreshViewModel(std::make_shared<Private>(notes)) {}

    // A subscription whose end reads the view model's data through a weak hold, as closures do.
    void keepSubscription() {
        const std::weak_ptr<Private> weak = sharedD<Private>();
        // Copied out of the data beforehand, so the closure can write its note even when lock()
        // gives null. A shared hold in place of the weak one would itself keep the data alive and
        // hide a wrong order.
        std::vector<std::string>* notes = d_func()->notes;
        disposeBag().insert(rx::Disposable::create([weak, notes] {
            notes->push_back(weak.lock() ? "subscription ended, data there" : "subscription ended, data gone");
        }));
    }
    // Typed as void because Private cannot be named outside the class; the caller only needs to
    // ask whether it has expired.
    std::weak_ptr<const void> weakData() const { return sharedD<Private>(); }

private:
    struct Private : BVRefreshViewModel::Private {
        explicit Private(std::vector<std::string>* notes) : notes(notes) {}
        ~Private() override { notes->push_back("data gone"); }
        std::vector<std::string>* notes;
    };
    // The cast relies on the constructor having passed this class's Private to the base; with any
    // other data object it would be undefined behaviour.
    Private* d_func() const { return static_cast<Private*>(viewModelPrivate()); }
};


} // namespace

TEST(DisposeBags, EachOwnerKeepsOneBagPerKindMadeOnFirstUse) {
    QObject owner;
    rx::DisposeBag& first = objectDisposeBag(&owner);
    EXPECT_EQ(&first, &objectDisposeBag(&owner));
    QObject other;
    EXPECT_NE(&first, &objectDisposeBag(&other));

    BVBaseViewModel vm;
    EXPECT_EQ(&vm.disposeBag(), &vm.disposeBag());
}

TEST(DisposeBags, AFreshBagEndsTheOldSubscriptionsAtOnceAndReleaseEndsTheRest) {
    rx::PublishSubject<int> subject;
    int received = 0;
    auto owner = std::make_unique<QObject>();
    subject.subscribe([&](int) { ++received; }).disposed(objectDisposeBag(owner.get()));
    subject.onNext(1);
    // Replacing the bag drops the old one and ends its subscription while the owner lives on, so
    // the 2 is not counted and received stays at 1.
    setObjectDisposeBag(owner.get(), rx::DisposeBag());
    subject.onNext(2);
    EXPECT_EQ(received, 1);

    subject.subscribe([&](int) { ++received; }).disposed(objectDisposeBag(owner.get()));
    // The second subscription sits in the replacement bag, which goes with the owner, so the 3
    // reaches no one either.
    owner.reset();
    subject.onNext(3);
    EXPECT_EQ(received, 1);
    EXPECT_FALSE(subject.hasObservers());

    auto vm = std::make_unique<BVBaseViewModel>();
    subject.subscribe([&](int) { ++received; }).disposed(vm->disposeBag());
    vm->setDisposeBag(rx::DisposeBag());
    EXPECT_FALSE(subject.hasObservers());
}

TEST(ViewModelData, TheDataOfASubclassLivesUntilItsSubscriptionsHaveEnded) {
    std::vector<std::string> notes;
    auto vm = std::make_unique<NotingViewModel>(&notes);
    vm->keepSubscription();
    const std::weak_ptr<const void> data = vm->weakData();
    vm.reset();
    // The order is what counts. Were the data destroyed before the bag, lock() would give null and
    // the notes would read "data gone", then "subscription ended, data gone".
    EXPECT_EQ(notes, (std::vector<std::string>{"subscription ended, data there", "data gone"}));
    EXPECT_TRUE(data.expired());
}

TEST(RefreshViewModel, HeaderPairsStayApartAndFooterStatesPassUnchanged) {
    VirtualTime time;
    BVRefreshViewModel vm;
    Recorder<rx::Unit> baseBegin, ownBegin, footerBegin;
    Recorder<BVFooterState> footerEnd;

    vm.refreshInputs.beginFooterRefresh.onNext({}); // nobody listens yet: lost
    baseBegin.subscribe(vm.baserefreshOutputs.headerRefreshRespond.asObservable());
    ownBegin.subscribe(vm.refreshOutputs.headerRefreshRespond.asObservable());
    footerBegin.subscribe(vm.refreshOutputs.footerRefreshRespond.asObservable());
    footerEnd.subscribe(vm.refreshOutputs.endFooterRefreshRespond.asObservable());

    // The base and the refresh view model each have a header pair of their own: a begin on
    // baseRefreshInputs raises only baseBegin, and one on refreshInputs only ownBegin.
    vm.baseRefreshInputs.beginHeaderRefresh.onNext({});
    time.flush();
    EXPECT_EQ(baseBegin.values.size(), 1u);
    EXPECT_EQ(ownBegin.values.size(), 0u);
    vm.refreshInputs.beginHeaderRefresh.onNext({});
    time.flush();
    EXPECT_EQ(baseBegin.values.size(), 1u);
    EXPECT_EQ(ownBegin.values.size(), 1u);
    // Still zero after two flushes: the footer begin sent before anyone subscribed is not
    // replayed.
    EXPECT_EQ(footerBegin.values.size(), 0u);

    // Sent with no flush in between, so the three states wait together and must still arrive one
    // by one, in order and unmerged.
    for (auto s : {BVFooterState::NoMoredData, BVFooterState::Default, BVFooterState::Hidden})
        vm.refreshInputs.endFooterRefresh.onNext(s);
    time.flush();
    EXPECT_EQ(footerEnd.values,
              (std::vector{BVFooterState::NoMoredData, BVFooterState::Default, BVFooterState::Hidden}));
}

TEST(RefreshViewModel, OutputsDeliverOnTheSharingScheduler) {
    VirtualTime time;
    EchoViewModel vm;
    rx::PublishSubject<int> input;
    Recorder<int> out;
    out.subscribe(vm.transform({input.asObservable()}).doubled.asObservable());
    input.onNext(4);
    // The 4 has already entered the stream, but the driver delivers only on the scheduler's turn;
    // the doubled 8 arrives with the flush.
    EXPECT_TRUE(out.values.empty()) << "nothing before the main thread's turn";
    time.flush();
    EXPECT_EQ(out.values, std::vector{8});
}
