#pragma once

// An open file descriptor that is closed when it goes, whatever way the code leaves: a
// failed save or an exception never leaves a descriptor behind.
class FileDescriptor
{
public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  // Closes it now and says whether the file system took every byte written (a network file
  // system may only report a failed write here).
  bool Close();

private:
  int fd_;
};
