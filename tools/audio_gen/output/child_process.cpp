/*
 * Runs an external program fed through a pipe, with its standard error captured in an in-memory
 * file for error messages. The caller writes bytes, then calls finish, which closes the pipe so
 * the child reads end of input, reaps it and checks its exit status; the destructor closes and
 * reaps if finish was skipped.
 */
#include "output/child_process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

extern char** environ;

namespace audiogen {
namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + std::strerror(errno)); }

struct SpawnActions {
  SpawnActions() { posix_spawn_file_actions_init(&actions); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  posix_spawn_file_actions_t actions;
};

}  // namespace

// The self check stops self-assignment from closing the descriptor it would keep; the source is
// left at -1.
FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    reset();
    fd_ = other.release();
  }
  return *this;
}

int FileDescriptor::release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

void FileDescriptor::reset() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) : program_(arguments.at(0)) {
  // Close-on-exec from the start: children spawned by other threads must not inherit our pipe,
  // or this child would never see the end of its input.
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) fail("pipe");
  // This copy is closed here when the constructor returns, so once input_ closes no writer is left
  // and the child's stdin reaches end of input.
  FileDescriptor readEnd(fds[0]);
  input_ = FileDescriptor(fds[1]);
  errors_ = FileDescriptor(::memfd_create("child-stderr", MFD_CLOEXEC));
  if (errors_.get() < 0) fail("memfd_create");

  SpawnActions spawn;
  posix_spawn_file_actions_adddup2(&spawn.actions, readEnd.get(), STDIN_FILENO);
  posix_spawn_file_actions_addopen(&spawn.actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&spawn.actions, errors_.get(), STDERR_FILENO);

  std::vector<char*> argv;
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const int rc = ::posix_spawnp(&pid_, program_.c_str(), &spawn.actions, nullptr, argv.data(), environ);
  // posix_spawnp returns its error instead of setting errno, so it is copied there for fail to
  // format.
  if (rc != 0) {
    pid_ = -1;
    errno = rc;
    fail("cannot start " + program_);
  }
}

ChildProcess::~ChildProcess() {
  input_.reset();
  if (pid_ > 0) wait();
}

void ChildProcess::write(std::span<const std::byte> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(input_.get(), bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("writing to " + program_ + " failed (" + capturedErrors() + ")");
    }
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
}

void ChildProcess::finish() {
  input_.reset();
  const int status = wait();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(program_ + " failed: " + capturedErrors());
}

// Retries after signals; any other waitpid failure gives -1. Clearing pid_ keeps the destructor
// from waiting again after finish.
int ChildProcess::wait() {
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0) {
    if (errno != EINTR) {
      status = -1;
      break;
    }
  }
  pid_ = -1;
  return status;
}

std::string ChildProcess::capturedErrors() const {
  std::string text;
  char chunk[512];
  ssize_t n;
  off_t offset = 0;
  // Reading by offset from 0 gets everything the child wrote, whatever file offset its writes left
  // behind.
  while ((n = ::pread(errors_.get(), chunk, sizeof chunk, offset)) > 0) {
    text.append(chunk, static_cast<std::size_t>(n));
    offset += n;
  }
  return text.empty() ? "no message" : text;
}

}  // namespace audiogen
