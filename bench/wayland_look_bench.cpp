// What the look at the compositor's globals costs at start-up: connect,
// one roundtrip, disconnect, against the compositor in WAYLAND_DISPLAY.
// Run it inside a Wayland session (or with WAYLAND_DISPLAY naming a
// headless compositor's socket).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "window/session_platform.h"

namespace {

void CompositorLook(benchmark::State& state) {
  bool offered = false;
  for (auto _ : state) {
    offered = irotsumi::CompositorOffersBell();
    benchmark::DoNotOptimize(offered);
  }
  state.SetLabel(offered ? "the compositor offers the bell" : "no bell");
}
BENCHMARK(CompositorLook)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("WAYLAND_DISPLAY") == nullptr) {
    std::cerr << "wayland-look-bench: WAYLAND_DISPLAY is not set; nothing to measure\n";
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
