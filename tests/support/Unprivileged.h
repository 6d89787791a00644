#pragma once
// Permission cases for tests that may run as root, for whom no file is read-only: the case runs
// in a child process that has given up root for the unprivileged user "nobody" (65534), as
// `setpriv --reuid=65534 --regid=65534 --clear-groups` would. Its folder is handed to that user
// first. A failed expectation in the child fails the test.
//
//   if (auto why = unprivileged::Run(dir, [&] { ... EXPECT_...; })) GTEST_SKIP() << *why;
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace unprivileged {

inline constexpr uid_t kNobody = 65534;
inline constexpr int kCannotDrop = 77;

// Runs body as an unprivileged user; returns why that is impossible (the test is then skipped)
// or nothing once the body has run, its failures reported.
inline std::optional<std::string> Run(const std::filesystem::path& folder, const std::function<void()>& body) {
  const bool root = ::geteuid() == 0;
  if (root) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
      if (::lchown(entry.path().c_str(), kNobody, kNobody) != 0) return "cannot hand " + entry.path().string() + " to nobody";
    if (::chown(folder.c_str(), kNobody, kNobody) != 0)
      return "cannot hand " + folder.string() + " to nobody: " + std::strerror(errno);
  }
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return std::string("cannot fork: ") + std::strerror(errno);
  if (child == 0) {
    if (root && (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
                 ::setresuid(kNobody, kNobody, kNobody) != 0 || ::geteuid() == 0)) {
      std::fprintf(stderr, "cannot become nobody: %s\n", std::strerror(errno));
      std::fflush(nullptr);
      ::_exit(kCannotDrop);
    }
    body();
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDrop)
    return "this system does not let root become the user nobody (65534), so permissions cannot be tested";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unprivileged part failed (status " << status << ")";
  return std::nullopt;
}

}  // namespace unprivileged
