// What the Wayland session's start costs the game: loading its Wayland
// module (with libwayland-client and libffi), and the look at the
// compositor's globals through it: connect, one roundtrip, disconnect,
// against the compositor in WAYLAND_DISPLAY. Run it inside a Wayland
// session (or with WAYLAND_DISPLAY naming a headless compositor's socket).
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdlib>
#include <iostream>

#include "window/session/wayland_module.h"

namespace {

// The module built beside this benchmark, loaded as the game loads it, and
// unloaded again untimed: with nothing else holding them, its libraries go
// with it each time, so each load maps and binds them anew.
void ModuleLoad(benchmark::State& state) {
  for (auto _ : state) {
    void* module = dlopen(IROTSUMI_WAYLAND_MODULE_FILE, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      state.SkipWithError(dlerror());
      break;
    }
    state.PauseTiming();
    dlclose(module);
    state.ResumeTiming();
  }
}
BENCHMARK(ModuleLoad)->Unit(benchmark::kMicrosecond);

void CompositorLook(benchmark::State& state) {
  const irotsumi::WaylandModule* wayland =
      irotsumi::LoadWaylandModule(IROTSUMI_WAYLAND_MODULE_FILE);
  if (wayland == nullptr) {
    state.SkipWithError("the Wayland module did not load");
    return;
  }
  bool offered = false;
  for (auto _ : state) {
    offered = wayland->compositor_offers_bell();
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
