#pragma once

#include <signal.h>

#include <cstdio>
#include <exception>

namespace irotsumi::bench {

// The shared entry of the probes: parse the arguments, then run with any
// failure reported under the probe's name. A closed pipe on our output
// must not leave the children behind: the write fails and the destructors
// stop them.
template <typename Settings, typename Parse, typename Usage, typename Run>
int ProbeMain(const char* name, int argc, char* argv[], Parse parse, Usage usage, Run run) {
  Settings settings;
  if (!parse(argc, argv, settings)) {
    usage();
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);
  try {
    return run(settings);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", name, error.what());
    return 1;
  }
}

}  // namespace irotsumi::bench
