/* Preloaded (LD_PRELOAD) into a program that a probe starts in a Wayland
 * session, where the probe cannot watch the screen as it does on its own
 * Xvfb: the program tells the probe itself when it handed its first frame
 * to the display server. The moment (CLOCK_MONOTONIC, nanoseconds, eight
 * bytes) is written once to the descriptor named by
 * IROTSUMI_FIRST_FRAME_FD, which is then closed.
 *
 * A frame counts when a Wayland surface that has a buffer attached is
 * committed, or, for a program that started on X11 (through Xwayland),
 * when the toolkit first puts pixels to the X server. The same library is
 * preloaded into every program a row compares, so its own small cost falls
 * on both. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client-core.h>
#include <xcb/xcb.h>

#define EXPORTED __attribute__((visibility("default")))

enum { kNoDescriptor = -1 };
static int report_fd = kNoDescriptor;

__attribute__((constructor)) static void TakeDescriptor(void) {
  const char* named = getenv("IROTSUMI_FIRST_FRAME_FD");
  if (named != NULL) {
    char* end = NULL;
    const long fd = strtol(named, &end, 10);
    if (end != named && *end == '\0' && fd > 2 && fd < 1024) {
      report_fd = (int)fd;
      /* Nothing the program starts inherits the descriptor or the preload. */
      fcntl(report_fd, F_SETFD, FD_CLOEXEC);
    }
  }
  unsetenv("IROTSUMI_FIRST_FRAME_FD");
  unsetenv("LD_PRELOAD");
}

static void ReportFrame(void) {
  const int fd = __atomic_exchange_n(&report_fd, kNoDescriptor, __ATOMIC_ACQ_REL);
  if (fd == kNoDescriptor) return;
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const int64_t ns = (int64_t)now.tv_sec * 1000000000 + now.tv_nsec;
  if (write(fd, &ns, sizeof ns) != (ssize_t)sizeof ns) {
    /* The probe sees the descriptor close without a moment: no frame. */
  }
  close(fd);
}

/* The real function, from `library`. The toolkit's platform plugins load
 * their libraries privately (dlopen, RTLD_LOCAL), where RTLD_NEXT does not
 * look; the library is loaded by then, as its caller needs it. */
static void* Next(const char* name, const char* library) {
  void* found = dlsym(RTLD_NEXT, name);
  if (found != NULL) return found;
  void* loaded = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
  return loaded == NULL ? NULL : dlsym(loaded, name);
}

/* --- Wayland ------------------------------------------------------------- */

/* A proxy begins with its object, whose first member is its interface: the
 * layout libwayland has kept since 1.0 (wl_proxy_get_interface came only in
 * 1.22). */
static const struct wl_interface* InterfaceOf(struct wl_proxy* proxy) {
  return *(const struct wl_interface* const*)proxy;
}

/* The surfaces with a buffer attached; a window has one or two. */
enum { kMostSurfaces = 16 };
static struct wl_proxy* surfaces_with_buffer[kMostSurfaces];

static void NoteAttach(struct wl_proxy* surface, const void* buffer) {
  for (int k = 0; k < kMostSurfaces; ++k) {
    if (surfaces_with_buffer[k] == surface) {
      if (buffer == NULL) surfaces_with_buffer[k] = NULL;
      return;
    }
  }
  if (buffer == NULL) return;
  for (int k = 0; k < kMostSurfaces; ++k) {
    if (surfaces_with_buffer[k] == NULL) {
      surfaces_with_buffer[k] = surface;
      return;
    }
  }
}

static int HasBuffer(struct wl_proxy* surface) {
  for (int k = 0; k < kMostSurfaces; ++k)
    if (surfaces_with_buffer[k] == surface) return 1;
  return 0;
}

/* wl_surface's requests: attach(buffer, x, y) is 1, commit() is 6. */
enum { kAttach = 1, kCommit = 6 };

static void Watch(struct wl_proxy* proxy, uint32_t opcode, const union wl_argument* args) {
  if (report_fd == kNoDescriptor || strcmp(InterfaceOf(proxy)->name, "wl_surface") != 0) return;
  if (opcode == kAttach) NoteAttach(proxy, args[0].o);
  if (opcode == kCommit && HasBuffer(proxy)) ReportFrame();
}

typedef struct wl_proxy* (*MarshalArrayFlags)(struct wl_proxy*, uint32_t,
                                              const struct wl_interface*, uint32_t, uint32_t,
                                              union wl_argument*);

EXPORTED struct wl_proxy* wl_proxy_marshal_array_flags(struct wl_proxy* proxy, uint32_t opcode,
                                                       const struct wl_interface* interface,
                                                       uint32_t version, uint32_t flags,
                                                       union wl_argument* args) {
  static MarshalArrayFlags next;
  if (next == NULL)
    next = (MarshalArrayFlags)Next("wl_proxy_marshal_array_flags", "libwayland-client.so.0");
  Watch(proxy, opcode, args);
  return next(proxy, opcode, interface, version, flags, args);
}

/* The variadic form that generated protocol code calls: its arguments are
 * read by the request's signature, as libwayland reads them, and passed on
 * as an array. */
enum { kMostArguments = 20 };

EXPORTED struct wl_proxy* wl_proxy_marshal_flags(struct wl_proxy* proxy, uint32_t opcode,
                                                 const struct wl_interface* interface,
                                                 uint32_t version, uint32_t flags, ...) {
  union wl_argument args[kMostArguments];
  memset(args, 0, sizeof args);
  const char* signature = InterfaceOf(proxy)->methods[opcode].signature;
  va_list list;
  va_start(list, flags);
  int count = 0;
  for (const char* kind = signature; *kind != '\0' && count < kMostArguments; ++kind) {
    switch (*kind) {
      case 'i':
        args[count++].i = va_arg(list, int32_t);
        break;
      case 'u':
        args[count++].u = va_arg(list, uint32_t);
        break;
      case 'f':
        args[count++].f = va_arg(list, wl_fixed_t);
        break;
      case 's':
        args[count++].s = va_arg(list, const char*);
        break;
      case 'o': /* an object, or a new one the request makes */
      case 'n':
        args[count++].o = va_arg(list, struct wl_object*);
        break;
      case 'a':
        args[count++].a = va_arg(list, struct wl_array*);
        break;
      case 'h':
        args[count++].h = va_arg(list, int32_t);
        break;
      default:
        break; /* a version digit, or '?' for nullable */
    }
  }
  va_end(list);
  return wl_proxy_marshal_array_flags(proxy, opcode, interface, version, flags, args);
}

/* --- X11 ----------------------------------------------------------------- */

/* The toolkit's X11 backing store puts its pixels by one of these. */
typedef xcb_void_cookie_t (*CopyArea)(xcb_connection_t*, xcb_drawable_t, xcb_drawable_t,
                                      xcb_gcontext_t, int16_t, int16_t, int16_t, int16_t, uint16_t,
                                      uint16_t);

EXPORTED xcb_void_cookie_t xcb_copy_area(xcb_connection_t* c, xcb_drawable_t src,
                                         xcb_drawable_t dst, xcb_gcontext_t gc, int16_t src_x,
                                         int16_t src_y, int16_t dst_x, int16_t dst_y,
                                         uint16_t width, uint16_t height) {
  static CopyArea next;
  if (next == NULL) next = (CopyArea)Next("xcb_copy_area", "libxcb.so.1");
  const xcb_void_cookie_t cookie = next(c, src, dst, gc, src_x, src_y, dst_x, dst_y, width, height);
  ReportFrame();
  return cookie;
}

typedef xcb_void_cookie_t (*ShmPutImage)(xcb_connection_t*, xcb_drawable_t, xcb_gcontext_t,
                                         uint16_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                                         int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t,
                                         uint32_t);

EXPORTED xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t drawable,
                                             xcb_gcontext_t gc, uint16_t total_width,
                                             uint16_t total_height, uint16_t src_x, uint16_t src_y,
                                             uint16_t src_width, uint16_t src_height, int16_t dst_x,
                                             int16_t dst_y, uint8_t depth, uint8_t format,
                                             uint8_t send_event, uint32_t shmseg, uint32_t offset) {
  static ShmPutImage next;
  if (next == NULL) next = (ShmPutImage)Next("xcb_shm_put_image", "libxcb-shm.so.0");
  const xcb_void_cookie_t cookie =
      next(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height, dst_x,
           dst_y, depth, format, send_event, shmseg, offset);
  ReportFrame();
  return cookie;
}

/* xcb_image_put's own type is in xcb/xcb_image.h; only its pointer is
 * passed on here. */
typedef xcb_void_cookie_t (*ImagePut)(xcb_connection_t*, xcb_drawable_t, xcb_gcontext_t, void*,
                                      int16_t, int16_t, uint8_t);

EXPORTED xcb_void_cookie_t xcb_image_put(xcb_connection_t* c, xcb_drawable_t drawable,
                                         xcb_gcontext_t gc, void* image, int16_t x, int16_t y,
                                         uint8_t left_pad) {
  static ImagePut next;
  if (next == NULL) next = (ImagePut)Next("xcb_image_put", "libxcb-image.so.0");
  const xcb_void_cookie_t cookie = next(c, drawable, gc, image, x, y, left_pad);
  ReportFrame();
  return cookie;
}
