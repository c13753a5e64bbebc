// The metric primitives, the text format and the registry.
#include "server/metrics/metrics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace server::metrics {
namespace {

// Collects figures in atomics or under a mutex and renders them as text on request.
// Registry::render runs the registered writers in turn, each appending to one string through
// write_header and write_sample, and every sample value passes through format_number. The storage
// figures are registered when the global registry is first used, so they come first in its output.
std::string format_number(double value) {
  if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
  char text[64];
  // Whole numbers below 1e15 print in full, so a count of 12345678901 keeps all its digits; %.9g
  // would round it to 1.23456789e+10. Fractions such as 0.00025 take the other branch.
  if (value == std::floor(value) && std::fabs(value) < 1e15)
    std::snprintf(text, sizeof text, "%.0f", value);
  else
    std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// Appends the bucket bound to labels that may be empty: a="b" becomes a="b",le="0.5", and no
// labels gives just le="0.5".
std::string with_le(std::string_view labels, std::string_view le) {
  std::string out(labels);
  if (!out.empty()) out += ',';
  out += "le=\"";
  out += le;
  out += '"';
  return out;
}

void write_store_metrics(std::string& out) {
  const StoreMetrics& m = store_metrics();
  write_header(out, "saltline_db_commit_seconds", "Time a database commit took", "histogram");
  m.commit_latency.write(out, "saltline_db_commit_seconds", "");
  write_header(out, "saltline_db_conflict_retries_total",
               "Transactions run again after a serialization failure, deadlock or busy database", "counter");
  write_sample(out, "saltline_db_conflict_retries_total", "",
               static_cast<double>(m.conflict_retries.value()));
  write_header(out, "saltline_db_write_queue_depth", "Write commands waiting for their write lane", "gauge");
  write_sample(out, "saltline_db_write_queue_depth", "", static_cast<double>(m.write_queue_depth.value()));
}

}  // namespace

void Histogram::observe_us(std::int64_t microseconds) {
  const double seconds = static_cast<double>(std::max<std::int64_t>(0, microseconds)) / 1e6;
  // Finds the first bound not below the value, so a value equal to a bound counts in that bucket:
  // 250 µs goes to 0.00025 and 300 µs to 0.0005. Above 2.5 s no bucket matches, and the
  // observation shows only in the total and the sum.
  const auto bucket = std::lower_bound(kLatencyBoundsS.begin(), kLatencyBoundsS.end(), seconds);
  if (bucket != kLatencyBoundsS.end())
    buckets_[static_cast<std::size_t>(bucket - kLatencyBoundsS.begin())].fetch_add(1,
                                                                                   std::memory_order_relaxed);
  total_.fetch_add(1, std::memory_order_relaxed);
  // The sum is kept in whole microseconds, so an integer atomic is enough; write() turns it into
  // seconds. Negative durations count as 0 here as well as in the bucket choice.
  sum_us_.fetch_add(static_cast<std::uint64_t>(std::max<std::int64_t>(0, microseconds)),
                    std::memory_order_relaxed);
}

void Histogram::write(std::string& out, std::string_view name, std::string_view labels) const {
  const std::string bucket_name = std::string(name) + "_bucket";
  std::uint64_t cumulative = 0;
  for (std::size_t i = 0; i < kLatencyBoundsS.size(); ++i) {
    // Each stored bucket holds only its own observations, while the format wants every le line to
    // include the smaller ones: stored 2, 0, 3 is written as 2, 2, 5.
    cumulative += buckets_[i].load(std::memory_order_relaxed);
    write_sample(out, bucket_name, with_le(labels, format_number(kLatencyBoundsS[i])),
                 static_cast<double>(cumulative));
  }
  const std::uint64_t total = total_.load(std::memory_order_relaxed);
  // A scrape during an observation may see the total before its bucket: never below the buckets.
  write_sample(out, bucket_name, with_le(labels, "+Inf"), static_cast<double>(std::max(total, cumulative)));
  write_sample(out, std::string(name) + "_sum", labels,
               static_cast<double>(sum_us_.load(std::memory_order_relaxed)) / 1e6);
  write_sample(out, std::string(name) + "_count", labels, static_cast<double>(std::max(total, cumulative)));
}

void LabelledCounters::add(std::string_view value, std::uint64_t n) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The map's transparent comparison looks up the string_view directly; a string is built only for
  // a label value seen for the first time.
  auto it = values_.find(value);
  if (it == values_.end()) it = values_.emplace(std::string(value), 0).first;
  it->second += n;
}

void LabelledCounters::write(std::string& out, std::string_view name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& [value, count] : values_)
    write_sample(out, name, label_ + "=\"" + escape_label(value) + "\"", static_cast<double>(count));
}

void write_header(std::string& out, std::string_view name, std::string_view help, std::string_view type) {
  out += "# HELP ";
  out += name;
  out += ' ';
  out += help;
  out += "\n# TYPE ";
  out += name;
  out += ' ';
  out += type;
  out += '\n';
}

void write_sample(std::string& out, std::string_view name, std::string_view labels, double value) {
  out += name;
  if (!labels.empty()) {
    out += '{';
    out += labels;
    out += '}';
  }
  out += ' ';
  out += format_number(value);
  out += '\n';
}

std::string escape_label(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  // Working character by character keeps the added backslashes from being escaped again.
  for (char c : value) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '"')
      out += "\\\"";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

Registry& Registry::global() {
  // Allocated once and never deleted, so threads still running while the process exits can go on
  // using it.
  static Registry* registry = [] {
    auto* r = new Registry;
    r->add(write_store_metrics);
    return r;
  }();
  return *registry;
}

int Registry::add(Writer writer) {
  std::lock_guard<std::mutex> lock(mutex_);
  writers_.emplace_back(next_id_, std::move(writer));
  // Ids only count up, so the id of a removed writer is not handed out again.
  return next_id_++;
}

void Registry::remove(int id) {
  std::lock_guard<std::mutex> lock(mutex_);
  writers_.erase(
      std::remove_if(writers_.begin(), writers_.end(), [id](const auto& w) { return w.first == id; }),
      writers_.end());
}

std::string Registry::render() const {
  // The lock is held while the writers run, so remove() returns only once no render is using the
  // writer. A writer must not call add(), remove() or render() on the same registry: it would
  // deadlock.
  std::lock_guard<std::mutex> lock(mutex_);
  std::string out;
  for (const auto& [id, writer] : writers_) writer(out);
  return out;
}

StoreMetrics& store_metrics() {
  static StoreMetrics* metrics = new StoreMetrics;
  return *metrics;
}

}  // namespace server::metrics
