// The serving figures a scrape reports: requests per command and outcome with their latency,
// open connections, sign-ups, chat lines and refused catches by reason.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "server/core/context.h"
#include "server/metrics/metrics.h"

namespace server::api {

enum class Outcome {
  ok,
  version_rejected,
  bad_request,
  unauthorized,
  banned,
  rate_limited,
  server_error,
  count
};
std::string_view outcome_name(Outcome outcome);
// The outcome of a reply: its status, and "101" as the version refusal.
Outcome outcome_of(int status, std::string_view body);

class RequestMetrics {
 public:
  static RequestMetrics& global();
  // `command` is the command's name, "" for a request that named none (404, unreadable HTTP).
  void record(std::string_view command, Outcome outcome, std::int64_t microseconds);
  // What a committed command did.
  void record_events(const core::CommandEvents& events);
  metrics::Gauge& open_connections() { return open_connections_; }
  void write(std::string& out) const;

 private:
  static constexpr std::size_t kSlots = 64;  // command numbers 1..38, 0 = none
  struct Slot {
    std::array<metrics::Counter, static_cast<std::size_t>(Outcome::count)> outcomes;
    metrics::Histogram latency;
  };
  RequestMetrics();
  std::array<Slot, kSlots> slots_;
  metrics::Gauge open_connections_;
  metrics::Counter signups_, chat_lines_;
  metrics::LabelledCounters refusals_{"reason"};
};

}  // namespace server::api
