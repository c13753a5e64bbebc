// Process-wide metrics in the Prometheus text format: lock-free counters, gauges and latency
// histograms, labelled families for rare events, and a registry of writers that a scrape runs.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace server::metrics {

class Counter {
 public:
  void add(std::uint64_t n = 1) { value_.fetch_add(n, std::memory_order_relaxed); }
  std::uint64_t value() const { return value_.load(std::memory_order_relaxed); }

 private:
  std::atomic<std::uint64_t> value_{0};
};

class Gauge {
 public:
  void add(std::int64_t n) { value_.fetch_add(n, std::memory_order_relaxed); }
  void set(std::int64_t n) { value_.store(n, std::memory_order_relaxed); }
  std::int64_t value() const { return value_.load(std::memory_order_relaxed); }

 private:
  std::atomic<std::int64_t> value_{0};
};

// Upper bounds of the latency buckets, in seconds (100 µs to 2.5 s; +Inf is implied).
inline constexpr std::array<double, 14> kLatencyBoundsS = {
    0.0001, 0.00025, 0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025, 0.05, 0.1, 0.25, 0.5, 1.0, 2.5};

// A latency histogram over kLatencyBoundsS.
class Histogram {
 public:
  void observe_us(std::int64_t microseconds);
  std::uint64_t count() const { return total_.load(std::memory_order_relaxed); }
  // Writes the _bucket, _sum and _count lines of `name` with `labels` ("" or `a="b",c="d"`).
  void write(std::string& out, std::string_view name, std::string_view labels) const;

 private:
  std::array<std::atomic<std::uint64_t>, kLatencyBoundsS.size()> buckets_{};  // not cumulative
  std::atomic<std::uint64_t> total_{0};
  std::atomic<std::uint64_t> sum_us_{0};
};

// Counters told apart by one label's value, for events too rare to need a fixed slot (refused
// catches by reason). at() takes a lock.
class LabelledCounters {
 public:
  explicit LabelledCounters(std::string label) : label_(std::move(label)) {}
  void add(std::string_view value, std::uint64_t n = 1);
  void write(std::string& out, std::string_view name) const;

 private:
  std::string label_;
  mutable std::mutex mutex_;
  std::map<std::string, std::uint64_t, std::less<>> values_;
};

// "# HELP" and "# TYPE" lines.
void write_header(std::string& out, std::string_view name, std::string_view help, std::string_view type);
// One sample line; `labels` as for Histogram::write.
void write_sample(std::string& out, std::string_view name, std::string_view labels, double value);
// `value` escaped for a label value (backslash, double quote, line feed).
std::string escape_label(std::string_view value);

// The writers a scrape runs, in the order they were added. Thread-safe.
class Registry {
 public:
  using Writer = std::function<void(std::string&)>;
  static Registry& global();
  // Returns an id for remove(); a writer must stay valid until it is removed.
  int add(Writer writer);
  void remove(int id);
  std::string render() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<int, Writer>> writers_;
  int next_id_ = 1;
};

// The storage layer's figures: commit latency, conflict retries, writes waiting for a lane.
struct StoreMetrics {
  Histogram commit_latency;
  Counter conflict_retries;
  Gauge write_queue_depth;
};
StoreMetrics& store_metrics();

}  // namespace server::metrics
