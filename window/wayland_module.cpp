#include "wayland_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace irotsumi {

std::string WaylandModuleBeside(const std::string& program) {
  const std::filesystem::path path(program);
  if (!path.is_absolute() || !path.has_parent_path()) return {};
  return (path.parent_path() / IROTSUMI_WAYLAND_MODULE_FROM_PROGRAM).lexically_normal().string();
}

const WaylandModule* LoadWaylandModule(const std::string& path) {
  // An absolute path alone: a bare name would let LD_LIBRARY_PATH choose.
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
    return error ? nullptr : LoadWaylandModule(WaylandModuleBeside(program.string()));
  }();
  return module;
}

}  // namespace irotsumi
