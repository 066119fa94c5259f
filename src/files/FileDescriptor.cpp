#include "files/FileDescriptor.h"

#include <unistd.h>

FileDescriptor::~FileDescriptor()
{
  Close();
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

bool FileDescriptor::Close()
{
  if (fd_ < 0) return true;
  // Closed even when close reports an error: retrying could close a descriptor reused meanwhile.
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  return closed;
}
