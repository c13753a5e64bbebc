// initdb, pg_ctl start and stop (as the postgres user when run as root) for PgCluster.
#include "pg_cluster.h"

#include <arpa/inet.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <stdexcept>

namespace server::test {
namespace {

// Runs a private PostgreSQL server by calling its own command-line tools. The constructor finds
// the binaries, makes a folder and calls start(), which creates the data directory, picks a port
// and launches the server. url() builds the connection string from that port, and admin() opens
// and closes one connection per call. The destructor stops the server before it deletes the folder
// holding the data, logs and socket.
std::string postgres_bin() {
  std::string best;
  std::error_code ec;
  // With ec passed, a missing directory yields an empty loop instead of an exception, so best
  // stays empty and the clearer error below is thrown.
  for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec))
    if (std::filesystem::exists(entry.path() / "bin" / "initdb") && entry.path().string() > best)
      best = entry.path().string();
  if (best.empty()) throw std::runtime_error("PostgreSQL is not installed (scripts/setup.sh installs it)");
  return best + "/bin";
}

// A command as the postgres user when we are root (initdb refuses root).
std::string as_postgres(const std::string& command) {
  return getuid() == 0 ? "runuser -u postgres -- " + command : command;
}

void run(const std::string& command, const std::string& what) {
  if (std::system(command.c_str()) != 0) throw std::runtime_error(what + " failed: " + command);
}

}  // namespace

std::uint16_t free_port() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  // sin_port stays 0 from the initialiser, which makes the kernel choose an unused port;
  // getsockname then reads it back.
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

PgCluster::PgCluster() : bin_(postgres_bin()) {
  std::random_device rd;
  dir_ = (std::filesystem::temp_directory_path() /
          ("saltline-pg-" + std::to_string(getpid()) + "-" + std::to_string(rd() % 1000000)))
             .string();
  std::filesystem::create_directories(dir_);
  // The destructor does not run for an object whose constructor threw, so the folder has to be
  // removed here.
  try {
    start();
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
    throw;
  }
}

void PgCluster::start() {
  // As root the folder was just created by root, but initdb and the server run as postgres and
  // must write in it.
  if (getuid() == 0) run("chown postgres:postgres '" + dir_ + "'", "chown");
  run(as_postgres("'" + bin_ + "/initdb' -D '" + dir_ + "/data' -U postgres --auth=trust -E UTF8 " +
                  "--locale=C.UTF-8 > '" + dir_ + "/initdb.log' 2>&1"),
      "initdb");
  port_ = free_port();
  // -w waits up to 60 seconds for the server to be ready, so callers can connect once the
  // constructor returns. fsync=off gives up crash durability, which data deleted at the end does
  // not need.
  run(as_postgres("'" + bin_ + "/pg_ctl' -D '" + dir_ + "/data' -l '" + dir_ + "/server.log' -w -t 60 -o \"" +
                  "-c listen_addresses=127.0.0.1 -p " + std::to_string(port_) + " -k '" + dir_ +
                  "' -c fsync=off -c max_connections=60\" start > /dev/null"),
      "pg_ctl start");
}

PgCluster::~PgCluster() {
  std::system(
      as_postgres("'" + bin_ + "/pg_ctl' -D '" + dir_ + "/data' -m immediate stop > /dev/null 2>&1").c_str());
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

std::string PgCluster::url(std::uint16_t via_port) const {
  return "postgresql://postgres@127.0.0.1:" + std::to_string(via_port ? via_port : port_) + "/postgres";
}

std::string PgCluster::admin(const std::string& sql) const {
  PGconn* conn = PQconnectdb(url().c_str());
  if (PQstatus(conn) != CONNECTION_OK) {
    const std::string error = PQerrorMessage(conn);
    PQfinish(conn);
    throw std::runtime_error("cannot reach the throwaway PostgreSQL: " + error);
  }
  PGresult* r = PQexec(conn, sql.c_str());
  const ExecStatusType status = PQresultStatus(r);
  std::string value;
  if (status == PGRES_TUPLES_OK && PQntuples(r) > 0) value = PQgetvalue(r, 0, 0);
  // Copied into a string because PQclear frees the text libpq returned.
  const std::string error = PQresultErrorMessage(r);
  PQclear(r);
  PQfinish(conn);
  if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) throw std::runtime_error(sql + ": " + error);
  return value;
}

}  // namespace server::test
