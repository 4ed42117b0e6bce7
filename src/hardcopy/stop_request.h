#pragma once

namespace glimwork {

// Whether the program has been told to stop (a signal), asked by the printer
// between bytes and while it waits for a device: a hardcopy to a printer
// that answers slowly is abandoned at once instead of being finished first.
class StopRequest {
 public:
  virtual ~StopRequest() = default;
  virtual bool StopRequested() = 0;
};

}  // namespace glimwork
