#pragma once
// A spawned program whose standard input is a pipe from us; its standard error is kept in memory
// so a failure can be reported with the program's own words.
#include <sys/types.h>

#include <span>
#include <string>
#include <vector>

namespace audiogen {

class FileDescriptor {
public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { reset(); }

  int get() const { return fd_; }
  int release();
  void reset();

private:
  int fd_ = -1;
};

// Callers ignore SIGPIPE, so a child that stops reading makes write() throw.
class ChildProcess {
public:
  // Starts `arguments[0]`, looked up on PATH.
  explicit ChildProcess(const std::vector<std::string>& arguments);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Waits for the child if `finish` was never called, so no zombie is left behind.
  ~ChildProcess();

  // Writes all bytes to the child's standard input.
  void write(std::span<const std::byte> bytes);
  // Closes standard input, waits, and throws with the child's standard error unless it exited 0.
  void finish();

private:
  int wait();
  std::string capturedErrors() const;

  std::string program_;
  pid_t pid_ = -1;
  FileDescriptor input_;
  FileDescriptor errors_;
};

}  // namespace audiogen
