#pragma once

#include <stdexcept>
#include <string>

namespace blz {

// Raised when code follows a handle to an object or component that has been destroyed. The
// engine catches it at the boundary of every callback, so the frame goes on.
class MissingObjectError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A scene or template file that cannot be loaded. The message names the file, the object path
// and the field, on one line.
class SceneLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value in a content file that does not fit its field; the loader adds file, object and field.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace blz
