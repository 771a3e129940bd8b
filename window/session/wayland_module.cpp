#include "wayland_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace irotsumi {
namespace {

// Where the module stands: IROTSUMI_WAYLAND_MODULE_FROM_PROGRAM from the
// folder of `program`, the program's real path. Empty where `program` is no
// absolute path.
std::string WaylandModuleBeside(const std::filesystem::path& program) {
  if (!program.is_absolute() || !program.has_parent_path()) return {};
  return (program.parent_path() / IROTSUMI_WAYLAND_MODULE_FROM_PROGRAM).lexically_normal().string();
}

}  // namespace

const WaylandModule* LoadWaylandModule(const std::string& path) {
  // An absolute path alone: a bare name would be looked for along
  // LD_LIBRARY_PATH, a relative one in the current folder.
  if (path.empty() || path.front() != '/') return nullptr;
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) return nullptr;
  using Entry = const WaylandModule* (*)();
  auto entry = reinterpret_cast<Entry>(dlsym(module, IROTSUMI_WAYLAND_MODULE_ENTRY));
  if (entry == nullptr) {
    dlclose(module);
    return nullptr;
  }
  return entry();
}

const WaylandModule* ThisProgramsWaylandModule() {
  // The program's own file, from the kernel: not from the environment, the
  // command line or the current folder.
  static const WaylandModule* const module = [] {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? nullptr : LoadWaylandModule(WaylandModuleBeside(program));
  }();
  return module;
}

}  // namespace irotsumi
