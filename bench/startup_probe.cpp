// startup-probe --offscreen PROGRAM [ARGS...]: starts the program (bench/offscreen_start.cpp) on the offscreen
//   platform, where it prints the CLOCK_MONOTONIC ms of its first frame, and reports the same line with the mapped
//   time 0.
// startup-probe X Y RRGGBB PROGRAM [ARGS...]: starts the program on the X display and reports, in one line,
//   <ms until its window is mapped> <ms until the window's pixel (X, Y) shows the colour> <VmRSS kB> <VmHWM kB>
//   <private kB>
// the memory read half a second after that first frame; private memory is the process's own pages (Private_Clean
// and Private_Dirty of /proc/<pid>/smaps_rollup). Pages of a shared library or a font file count in as
// Private_Clean while no other process maps them, so a face that only this program opens counts the pages it reads.
// Then it ends the program. Used by bench/startup.sh.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

extern char** environ;

namespace {

double nowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

long statusField(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
  }
  return -1;
}

// The pixel's colour as 0xRRGGBB, or -1 when the window cannot be read yet.
long pixelAt(xcb_connection_t* x, xcb_window_t window, int px, int py) {
  xcb_get_image_cookie_t cookie = xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, px, py, 1, 1, ~0u);
  xcb_get_image_reply_t* reply = xcb_get_image_reply(x, cookie, nullptr);
  if (!reply) return -1;
  long colour = -1;
  if (xcb_get_image_data_length(reply) >= 4) {
    const uint8_t* d = xcb_get_image_data(reply);  // depth 24/32, least significant byte first: B G R X
    colour = (long(d[2]) << 16) | (long(d[1]) << 8) | d[0];
  }
  free(reply);
  return colour;
}

long privateKb(pid_t pid) {
  std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
  std::string line;
  long total = 0;
  while (std::getline(rollup, line)) {
    if (line.rfind("Private_Clean:", 0) == 0 || line.rfind("Private_Dirty:", 0) == 0) {
      total += std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
    }
  }
  return total;
}

int fail(const char* what, pid_t pid) {
  std::fprintf(stderr, "startup-probe: %s\n", what);
  if (pid > 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  return 1;
}

}  // namespace

// The offscreen measurement: the time until the program's own report of its first frame.
int offscreen(char* argv[]) {
  int out[2];
  if (pipe(out) != 0) return fail("no pipe", 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const double start = nowMs();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0) return fail("cannot start", 0);
  close(out[1]);
  std::string line;
  char c = 0;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  if (line.empty()) return fail("no report of a first frame", pid);
  const double painted = std::strtod(line.c_str(), nullptr) - start;
  usleep(500000);
  const long rss = statusField(pid, "VmRSS");
  const long hwm = statusField(pid, "VmHWM");
  const long own = privateKb(pid);
  std::printf("0 %.1f %ld %ld %ld\n", painted, rss, hwm, own);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return 0;
}

int main(int argc, char* argv[]) {
  if (argc >= 3 && std::strcmp(argv[1], "--offscreen") == 0) return offscreen(argv + 2);
  if (argc < 5) {
    std::fprintf(stderr, "usage: startup-probe X Y RRGGBB PROGRAM [ARGS...]\n");
    return 2;
  }
  const int px = std::atoi(argv[1]);
  const int py = std::atoi(argv[2]);
  const long wanted = std::strtol(argv[3], nullptr, 16);

  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) return fail("no X display", 0);
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);

  const double start = nowMs();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[4], nullptr, nullptr, argv + 4, environ) != 0) return fail("cannot start", 0);

  // Its window being mapped.
  xcb_window_t window = 0;
  pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
  while (!window) {
    if (nowMs() - start > 20000) return fail("no window within 20 s", pid);
    xcb_generic_event_t* event = xcb_poll_for_event(x);
    if (!event) {
      poll(&fd, 1, 100);
      if (waitpid(pid, nullptr, WNOHANG) == pid) return fail("the program ended before it showed a window", 0);
      continue;
    }
    if ((event->response_type & ~0x80) == XCB_MAP_NOTIFY) {
      auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
      if (!map->override_redirect) window = map->window;
    }
    free(event);
  }
  const double mapped = nowMs() - start;

  // Its first frame: the chosen pixel takes the chosen colour.
  while (pixelAt(x, window, px, py) != wanted) {
    if (nowMs() - start > 20000) return fail("no first frame within 20 s", pid);
    usleep(500);
  }
  const double painted = nowMs() - start;

  usleep(500000);
  const long rss = statusField(pid, "VmRSS");
  const long hwm = statusField(pid, "VmHWM");
  const long own = privateKb(pid);
  std::printf("%.1f %.1f %ld %ld %ld\n", mapped, painted, rss, hwm, own);

  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  xcb_disconnect(x);
  return 0;
}
