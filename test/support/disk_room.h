// A disk that is nearly full, for as long as this object lasts: no file of the process may grow beyond the
// room left, and a write past it fails with the system's "File too large".
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace parlemo {

class DiskRoom {
public:
  explicit DiskRoom(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit room{bytes, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &room);
  }
  DiskRoom(const DiskRoom&) = delete;
  DiskRoom& operator=(const DiskRoom&) = delete;
  ~DiskRoom() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
  rlimit usual_{};
};

}  // namespace parlemo
