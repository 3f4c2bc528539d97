// Console output with the deferred line break.
#include "ending/console.hpp"

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace dovra {
namespace {

// True while a console line has been shown without the line break that ends it.
volatile sig_atomic_t console_line_open = 0;

}  // namespace

void write_all_to(int fd, std::string_view text) noexcept {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

void close_console_line() noexcept {
  if (console_line_open) {
    write_all_to(STDOUT_FILENO, "\r\n");
    console_line_open = 0;
  }
}

void reset_console() noexcept { console_line_open = 0; }

void write_console_text(std::string_view text) noexcept {
  close_console_line();
  write_all_to(STDOUT_FILENO, text);
}

void write_console_record(std::string_view record) {
  close_console_line();
  write_all_to(STDOUT_FILENO, record.empty() ? record : record.substr(1));
  console_line_open = 1;
}

}  // namespace dovra
