// Shared set-up of the server benchmarks that call the dispatcher directly: a scratch database
// of either backend, multipart forms, and a signed-in player.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "server/api/dispatch.h"
#include "server/core/tables.h"
#include "server/store/store.h"

namespace server::bench {

inline constexpr std::int64_t kNowMs = 1798020000000;  // 2026-12-23 10:00 UTC, ground 1 runs
inline constexpr const char* kContentType = "multipart/form-data; boundary=bench";

// A multipart body of the fields.
std::string form(const std::map<std::string, std::string>& fields);

// A fresh database of `backend` ("sqlite", or "postgresql" in a new schema of
// SALTLINE_BENCH_PG_URL); empty when PostgreSQL is not configured. Removed on destruction.
class ScratchDatabase {
 public:
  ScratchDatabase(const std::string& backend, const std::string& name);
  ~ScratchDatabase();
  const std::string& url() const { return url_; }

 private:
  std::string url_;
  std::filesystem::path dir_;
};

// The tables, a connection, a dispatcher at kNowMs (or on `clock`) and one signed-in player.
struct Game {
  explicit Game(const std::string& url, api::Clock clock = {});
  api::Reply call(const std::map<std::string, std::string>& fields) const;

  core::GameTables tables;
  std::unique_ptr<store::Database> db;
  std::unique_ptr<store::Connection> conn;
  std::unique_ptr<api::Dispatcher> dispatcher;
  std::string no, token;
};

}  // namespace server::bench
