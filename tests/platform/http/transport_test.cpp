// The transport against a recording server: the form on the wire, replies with their status,
// failures told apart from replies, the stall and size limits, and settle().
#include "platform/http/transport.h"

#include <gtest/gtest.h>

#include <boost/asio.hpp>

#include <set>
#include <thread>

#include "recording_server.h"

namespace {

using namespace std::chrono_literals;
using platform::http::Request;
using platform::http::Transport;
using testing_http::CannedReply;
using testing_http::RecordingServer;

// Posts a form through the transport, mostly to a RecordingServer, and checks the exchange and
// what arrived on the wire. The usual order is to queue the reply, call post(), drive the transfer
// with settle() or engine frames, and then read the exchange; a request that finds the queue empty
// would get the default reply. Failures are provoked by a closed port, a refused address, a silent
// server and a reply over the size limit. The form's last value mixes Korean text, separators and
// a line break followed by dashes, so encoding and boundary handling are tested along with field
// order.
Request form_request(const std::string& url) {
  return Request{
      url, {{"command", "9"}, {"version", "zof225"}, {"no", "17"}, {"text", "한국어 a:b;c,d\r\n--x"}}, {}};
}

// A port on 127.0.0.1 that nothing listens on.
unsigned short closed_port() {
  boost::asio::io_context io;
  // Port 0 makes the system pick a free port. The acceptor closes on return, which leaves that
  // number with no listener.
  boost::asio::ip::tcp::acceptor a(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
  return a.local_endpoint().port();
}

TEST(Transport, PostsFieldsInOrderWithHeadersAndReadsTheReply) {
  RecordingServer server;
  server.queue("1234:0:5");
  Transport transport;
  Request request = form_request(server.url());
  request.headers.push_back("Authorization: Bearer s3cret");
  auto exchange = transport.post(request);
  ASSERT_TRUE(transport.settle(10s));

  ASSERT_TRUE(exchange->finished());
  EXPECT_FALSE(exchange->failed()) << exchange->error();
  EXPECT_EQ(exchange->http_status(), 200);
  EXPECT_EQ(exchange->body(), "1234:0:5");

  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].target, "/zof_server.php");
  EXPECT_EQ(requests[0].header("authorization"), "Bearer s3cret");
  // Compares the beginning alone, since the boundary that follows is not fixed by the test.
  EXPECT_EQ(requests[0].header("content-type").rfind("multipart/form-data; boundary=", 0), 0u);
  const testing_http::Fields expected = {
      {"command", "9"}, {"version", "zof225"}, {"no", "17"}, {"text", "한국어 a:b;c,d\r\n--x"}};
  EXPECT_EQ(requests[0].fields, expected);
}

TEST(Transport, ReportsTheStatusOfErrorReplies) {
  RecordingServer server;
  server.queue(CannedReply{401, "token missing"});
  server.queue(CannedReply{500, ""});
  Transport transport;
  auto first = transport.post(form_request(server.url()));
  auto second = transport.post(form_request(server.url()));
  ASSERT_TRUE(transport.settle(10s));
  // An error status is still a reply: failed() is for exchanges that got none, and the caller
  // reads 401 or 500 from http_status().
  EXPECT_FALSE(first->failed());
  EXPECT_FALSE(second->failed());
  // Which request got which reply depends on arrival; both statuses must be reported.
  std::multiset<long> statuses = {first->http_status(), second->http_status()};
  EXPECT_EQ(statuses, (std::multiset<long>{401, 500}));
}

TEST(Transport, NoServerIsANetworkFailure) {
  Transport transport;
  auto exchange =
      transport.post(form_request("http://127.0.0.1:" + std::to_string(closed_port()) + "/zof_server.php"));
  ASSERT_TRUE(transport.settle(10s));
  EXPECT_TRUE(exchange->failed());
  // Status 0 goes with a missing reply and cannot be mistaken for an HTTP status.
  EXPECT_EQ(exchange->http_status(), 0);
  EXPECT_TRUE(exchange->body().empty());
  EXPECT_FALSE(exchange->error().empty());
}

TEST(Transport, RefusedAddressFailsAtOnceWithoutConnecting) {
  Transport transport;
  auto exchange = transport.post(form_request("http://game.example.com/zof_server.php"));
  EXPECT_TRUE(exchange->finished());
  EXPECT_TRUE(exchange->failed());
  EXPECT_NE(exchange->error().find("https://"), std::string::npos);
  EXPECT_EQ(transport.in_flight(), 0u);
}

TEST(Transport, AStalledServerEndsInAFailure) {
  RecordingServer server;
  // The server reads the request and keeps the connection open, so it is the stall limit that has
  // to end the transfer.
  server.queue(CannedReply{.hang = true});
  platform::http::Limits limits;
  limits.stall_window_s = 1;
  limits.stall_bytes_per_s = 100'000;  // the request itself is far below this rate
  Transport transport(limits);
  auto exchange = transport.post(form_request(server.url()));
  ASSERT_TRUE(transport.settle(20s));
  EXPECT_TRUE(exchange->failed());
  // One recorded request shows that the stalled post was not sent a second time.
  EXPECT_EQ(server.request_count(), 1u);
}

TEST(Transport, SettleGivesUpAfterItsWaitAndKeepsTheTransfer) {
  RecordingServer server;
  server.queue(CannedReply{.hang = true});
  Transport transport;
  auto exchange = transport.post(form_request(server.url()));
  // A false return means that time ran out. The transfer is not cancelled by it, hence the
  // exchange is unfinished and still counted in flight.
  EXPECT_FALSE(transport.settle(200ms));
  EXPECT_FALSE(exchange->finished());
  EXPECT_EQ(transport.in_flight(), 1u);
}

TEST(Transport, AnOverlongReplyIsAFailure) {
  RecordingServer server;
  // Twice the limit of 1000 bytes set below.
  server.queue(std::string(2000, 'x'));
  platform::http::Limits limits;
  limits.max_reply_bytes = 1000;
  Transport transport(limits);
  auto exchange = transport.post(form_request(server.url()));
  ASSERT_TRUE(transport.settle(10s));
  EXPECT_TRUE(exchange->failed());
  // The part received before the limit was hit is not handed out as a body.
  EXPECT_TRUE(exchange->body().empty());
}

TEST(Transport, TheFrameLoopFinishesTransfers) {
  RecordingServer server;
  // The delayed reply goes to whichever request arrives first, so the test waits for the slow one
  // to arrive before posting the quick one.
  server.queue(CannedReply{200, "slow", 100ms});
  server.queue(CannedReply{200, "quick"});
  engine::Engine engine;
  Transport transport;
  transport.attach(engine);
  EXPECT_EQ(Transport::of(engine), &transport);

  auto slow = transport.post(form_request(server.url()));
  // Transfers move on only when polled: run frames until the first request has arrived.
  for (int i = 0; i < 2000 && server.request_count() == 0; ++i) {
    engine.frame();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_EQ(server.request_count(), 1u);
  auto quick = transport.post(form_request(server.url()));
  // No settle() here: running engine frames has to be enough to finish both, because the transport
  // is attached.
  for (int i = 0; i < 2000 && !(slow->finished() && quick->finished()); ++i) {
    engine.frame();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(slow->body(), "slow");
  EXPECT_EQ(quick->body(), "quick");
  EXPECT_EQ(transport.in_flight(), 0u);
}

TEST(Transport, DetachesFromItsEngineWhenDestroyed) {
  engine::Engine engine;
  {
    // The inner scope destroys the transport while its engine lives on.
    Transport transport;
    transport.attach(engine);
  }
  EXPECT_EQ(Transport::of(engine), nullptr);
  engine.frame();  // must not reach the destroyed transport
}

}  // namespace

namespace {

TEST(Transport, InSettledRunsAReplyIsReportedOnlyAtTheNextSettle) {
  RecordingServer server;
  server.queue("fast");
  Transport transport;
  // Separates the end of a transfer from its being reported: polling may do the first, but the
  // second waits for settle().
  transport.set_finish_at_settle_only(true);
  auto exchange = transport.post(form_request(server.url()));
  // However quickly the server answers, polling alone never finishes the exchange.
  for (int i = 0; i < 200 && transport.in_flight() > 0; ++i) {
    transport.on_poll();
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_EQ(transport.in_flight(), 0u) << "the transfer itself has ended";
  EXPECT_FALSE(exchange->finished());
  // Nothing is left to transfer, so this call has just the held-back result to report.
  ASSERT_TRUE(transport.settle(10s));
  ASSERT_TRUE(exchange->finished());
  EXPECT_EQ(exchange->body(), "fast");
}

}  // namespace
