#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

// Whether the test command says a mount can be made here (variable=1, as root): a test that
// cannot make it then fails instead of skipping.
inline bool MountRequired(const char* variable)
{
  const char* value = std::getenv(variable);
  return value != nullptr && std::string_view(value) == "1";
}

// A file system a test mounts for as long as it runs: whether it could, else why not.
class TestMount
{
public:
  TestMount(const TestMount&) = delete;
  TestMount& operator=(const TestMount&) = delete;

  bool IsMounted() const { return mounted_; }
  const std::string& Reason() const { return reason_; }

protected:
  explicit TestMount(const std::string& mountPoint) : mountPoint_(mountPoint) {}
  ~TestMount() = default;

  std::string mountPoint_;
  bool mounted_ = false;
  std::string reason_;
};

#define ASSERT_MOUNTED(mount)                                                                                \
  do {                                                                                                       \
    if (!(mount).IsMounted()) {                                                                              \
      if (MountRequired((mount).kRequiredBy))                                                                \
        FAIL() << (mount).Reason() << " (" << (mount).kRequiredBy << " is set)";                             \
      GTEST_SKIP() << (mount).Reason();                                                                      \
    }                                                                                                        \
  } while (false)
