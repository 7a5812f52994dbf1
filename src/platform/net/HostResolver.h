#pragma once
#include <sys/socket.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {

// Name resolution that never blocks the main thread: numeric addresses are
// taken as they are, names go to getaddrinfo_a and are polled. A resolver
// dropped while its lookup still runs parks the lookup until the library is
// done with it, so nothing it writes to is freed early.
class HostResolver {
 public:
  enum class State { Pending, Done, Failed };

  struct Address {
    sockaddr_storage storage{};
    socklen_t length = 0;
    int family = 0;
  };

  HostResolver(const std::string& host, int port);
  ~HostResolver();
  HostResolver(const HostResolver&) = delete;
  HostResolver& operator=(const HostResolver&) = delete;

  // Looks whether the lookup ended, waiting for it at most maxWaitMs.
  State poll(double maxWaitMs = 0);
  State state() const { return state_; }
  // Stream addresses in the order the system prefers them.
  const std::vector<Address>& addresses() const { return addresses_; }
  const std::string& error() const { return error_; }

  // Lookups still running after their resolver was dropped.
  static size_t parkedCount();

  struct Job;

 private:
  State state_ = State::Pending;
  std::unique_ptr<Job> job_;
  std::vector<Address> addresses_;
  std::string error_;
};

}  // namespace platform
