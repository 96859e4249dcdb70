/*
 * Checks whom a broadcast reaches and what the messengers refuse. Hearers add their mark to one
 * shared trace, either when called or through the answers they return, so its text gives both the
 * listeners reached and their order. The first test changes the listeners during and between
 * broadcasts; the second uses integer keys and expects exceptions.
 */
#include "foundation/bus/messenger.hpp"

#include <gmock/gmock.h>

#include "engine/scripts/script.hpp"
#include "support/driver.hpp"

namespace parapet {
namespace {

std::string trace;

class Hearer final : public Script {
public:
    explicit Hearer(char mark) : mark_(mark) {}

    // Runs in the middle of a broadcast, which lets a test change the listeners while they are
    // being called.
    std::function<void()> Meanwhile = [] {};

    void Hear(int) {
        trace += mark_;
        Meanwhile();
    }

    char Answer() const { return mark_; }

private:
    char mark_;
};

Hearer& NewHearer(char mark) {
    return Scenes::Root().Add("hearer").Attach<Hearer>(mark);
}

std::string Heard() {
    // Some of these broadcasts reach nobody, which must not throw here.
    Messenger<int>::Broadcast("key", 0, MessengerMode::DONT_REQUIRE_LISTENER);
    return std::exchange(trace, "");
}

TEST(Messenger, CallsASnapshotInOrderAndForgetsOwnersThatAreGone) {
    Driver game;
    Hearer& a = NewHearer('a');
    Hearer& b = NewHearer('b');
    Hearer& c = NewHearer('c');
    for (Hearer* hearer : {&a, &b, &a})
        Messenger<int>::AddListener("key", hearer, &Hearer::Hear);
    // The list is a, b, a, and one removal takes off one entry, the last: ab remains, not ba.
    Messenger<int>::RemoveListener("key", &a, &Hearer::Hear);
    a.Meanwhile = [&] {
        Messenger<int>::RemoveListener("key", &b, &Hearer::Hear);
        Messenger<int>::Listen("key", &c, &Hearer::Hear);
    };
    // Although a removes b and adds c while being called, this broadcast still follows the list it
    // began with. The change shows in the next one.
    EXPECT_EQ(Heard(), "ab");

    a.Self().Destroy();
    game.Frames();
    EXPECT_EQ(Heard(), "c");
    c.SetEnabled(false);
    EXPECT_EQ(Heard(), "");
}

TEST(Messenger, RefusesMissingListenersAndOtherSignatures) {
    const Driver game;
    using Table = MessengerInternalInt;
    Hearer& a = NewHearer('a');
    EXPECT_THAT([] { MessengerInt<>::Broadcast(-7); }, testing::ThrowsMessage<Table::BroadcastException>(
                                                           "Broadcasting message -7 but no listener found."));
    EXPECT_THROW(MessengerInt<int>::RemoveListener(1, &a, &Hearer::Hear), Table::ListenerException);

    MessengerInt<>::AddListener(1, &a, &Hearer::Answer);
    MessengerInt<>::AddListener(1, &NewHearer('b'), &Hearer::Answer);
    // Key 1 now belongs to listeners that take nothing and return a char, so one taking an int is
    // refused.
    EXPECT_THROW(MessengerInt<int>::AddListener(1, &a, &Hearer::Hear), Table::ListenerException);
    // Not requiring a listener does not excuse a wrong signature: these listeners return a char.
    EXPECT_THROW(MessengerInt<>::Broadcast(1, MessengerModeInt::DONT_REQUIRE_LISTENER),
                 Table::BroadcastException);
    // Each answer is handed to the callback in listening order.
    MessengerInt<>::Broadcast<char>(1, [](char answer) { trace += answer; });
    EXPECT_EQ(trace, "ab");
}

}  // namespace
}  // namespace parapet
