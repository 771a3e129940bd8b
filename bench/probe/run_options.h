#pragma once

#include <cstdlib>
#include <string>

namespace probe {

// The options every probe takes.
struct RunOptions {
  int settle_ms = 0;       // wait after the first frame before measuring
  int timeout_ms = 10000;  // for the first frame
  bool show_output = false;
  bool key_values = false;
  bool session_bus = true;  // a private bus; false: none, and none launched
};

// Takes argv[k] into `options` when it is one of theirs (--settle-ms MS,
// --timeout-ms MS, --show-output, --key-values, --no-session-bus), moving k
// past its value.
inline bool TakeRunOption(int argc, char* argv[], int& k, RunOptions& options) {
  const std::string arg = argv[k];
  const bool has_value = k + 1 < argc;
  if (arg == "--settle-ms" && has_value)
    options.settle_ms = std::atoi(argv[++k]);
  else if (arg == "--timeout-ms" && has_value)
    options.timeout_ms = std::atoi(argv[++k]);
  else if (arg == "--show-output")
    options.show_output = true;
  else if (arg == "--key-values")
    options.key_values = true;
  else if (arg == "--no-session-bus")
    options.session_bus = false;
  else
    return false;
  return true;
}

}  // namespace probe
