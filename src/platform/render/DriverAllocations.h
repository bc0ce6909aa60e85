#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace blz {

// Mesa's software driver keeps a few bytes from context creation and shader compilation until
// the process ends. In sanitized builds the leak checker is told to look away while one of
// these objects lives, so the driver's allocations do not hide leaks of our own.
class DriverAllocations {
 public:
  // Written out in every build, so a guard that nobody reads is not an unused variable; it
  // does its work only where the leak checker runs.
  DriverAllocations() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
#endif
  }
  ~DriverAllocations() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
  }
  DriverAllocations(const DriverAllocations&) = delete;
  DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace blz
