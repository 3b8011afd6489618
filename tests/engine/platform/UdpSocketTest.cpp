// The datagram socket, on 127.0.0.1 only, with ports the system picks.

#include "engine/platform/cUdpSocket.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

const std::vector<std::uint8_t> kHello = {'h', 'e', 'l', 'l', 'o'};

TEST(UdpSocket, ADatagramArrivesWithTheSendersAddressAndPort) {
    cUdpSocket receiver;
    cUdpSocket sender;
    // Port zero asks the system for any free port; LocalPort then tells which one was given.
    ASSERT_EQ(receiver.Bind(0), cUdpSocket::eBindResult::Bound);
    ASSERT_EQ(sender.Bind(0), cUdpSocket::eBindResult::Bound);
    ASSERT_TRUE(sender.SendTo("127.0.0.1", receiver.LocalPort(), kHello.data(), kHello.size()));
    std::optional<cUdpSocket::Datagram> got;
    // Receive does not wait, so polling up to 100 times, 1 ms apart, gives the datagram about 100
    // ms to cross the loopback.
    for (int wait = 0; wait < 100 && !got; ++wait, usleep(1000)) got = receiver.Receive(2000);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->bytes, kHello);
    EXPECT_EQ(got->address, "127.0.0.1");
    EXPECT_EQ(got->port, sender.LocalPort());
}

TEST(UdpSocket, ReceiveNeverWaitsForADatagram) {
    cUdpSocket socket;
    ASSERT_EQ(socket.Bind(0), cUdpSocket::eBindResult::Bound);
    EXPECT_FALSE(socket.Receive(2000).has_value());
}

TEST(UdpSocket, APortAlreadyBoundIsNotBoundTwice) {
    cUdpSocket first;
    ASSERT_EQ(first.Bind(0), cUdpSocket::eBindResult::Bound);
    cUdpSocket second;
    // Binding the port the first socket holds must fail, and the failure leaves the second socket
    // closed rather than half open.
    EXPECT_EQ(second.Bind(first.LocalPort()), cUdpSocket::eBindResult::NotBound);
    EXPECT_FALSE(second.IsOpen());
}

TEST(UdpSocket, OnlyDottedAddressesAreSentTo) {
    cUdpSocket socket;
    ASSERT_EQ(socket.Bind(0), cUdpSocket::eBindResult::Bound);
    EXPECT_FALSE(socket.SendTo("not an address", 9, kHello.data(), kHello.size()));
    cUdpSocket closed;
    // A socket never bound is closed, so sending from it fails even to a good address.
    EXPECT_FALSE(closed.SendTo("127.0.0.1", socket.LocalPort(), kHello.data(), kHello.size()));
}

// With standard input closed the socket is given descriptor 0, and is as good as any.
TEST(UdpSocket, ASocketOnDescriptorZeroIsOpenAndWorks) {
    // Keeps a copy of standard input, so descriptor 0 can be closed and freed for the socket and
    // put back afterwards.
    const int saved_input = dup(0);
    ASSERT_GE(saved_input, 0);
    close(0);
    cUdpSocket receiver;
    const bool bound = receiver.Bind(0) == cUdpSocket::eBindResult::Bound;
    // F_GETFD succeeds only when descriptor 0 is in use again, which after the close above means
    // the receiver's socket took it.
    const bool on_zero = fcntl(0, F_GETFD) != -1;
    cUdpSocket sender;
    sender.Bind(0);
    const bool sent = sender.SendTo("127.0.0.1", receiver.LocalPort(), kHello.data(), kHello.size());
    std::optional<cUdpSocket::Datagram> got;
    for (int wait = 0; wait < 100 && !got; ++wait, usleep(1000)) got = receiver.Receive(2000);
    const bool open = receiver.IsOpen();
    receiver.Close();
    // Standard input is restored before any assertion, because a failing ASSERT returns at once
    // and would leave descriptor 0 taken.
    dup2(saved_input, 0);
    close(saved_input);
    ASSERT_TRUE(bound);
    ASSERT_TRUE(on_zero) << "the socket took descriptor 0";
    EXPECT_TRUE(open);
    EXPECT_TRUE(sent);
    EXPECT_TRUE(got.has_value());
}

}  // namespace
}  // namespace Engine
