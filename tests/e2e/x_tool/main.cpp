// A small X client for the end-to-end tests: what xdotool cannot do.
//   x_tool close WINDOW            ask the window to close (WM_DELETE_WINDOW)
//   x_tool offer-clipboard FILE    put FILE's text on the clipboard until a
//                                  client has pasted it once (at most 60 s)
//   x_tool fingerprint X Y W H     print a fingerprint of a screen rectangle
//   x_tool pixel X Y               print the screen's pixel at X, Y as "R G B"
//   x_tool check-board X Y N       compare the board of the client area at
//                                  X, Y with a fresh set-up of puzzle N
//   x_tool watch-bells             print "watching", then "bell" for each
//                                  bell the X server rings, until killed
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bell_watch.h"
#include "board_check.h"
#include "clipboard_owner.h"
#include "close_window.h"
#include "screen_pixels.h"
#include "x_display.h"

namespace {

using irotsumi::e2e::XDisplay;

int Number(const char* text) {
  return static_cast<int>(std::strtol(text, nullptr, 0));
}

int Usage() {
  std::cerr << "usage: x_tool close WINDOW | offer-clipboard FILE | fingerprint X Y W H |"
               " pixel X Y | check-board X Y PUZZLE | watch-bells\n";
  return 2;
}

int Run(const std::vector<std::string>& args) {
  if (args.empty()) return Usage();
  const XDisplay display;
  const std::string& command = args[0];
  if (command == "close" && args.size() == 2) {
    irotsumi::e2e::RequestClose(display, static_cast<xcb_window_t>(Number(args[1].c_str())));
    return 0;
  }
  if (command == "offer-clipboard" && args.size() == 2) {
    std::ifstream file(args[1], std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const std::size_t given = irotsumi::e2e::OfferClipboardText(
        display, text.str(), std::chrono::seconds(60), [] { std::cout << "ready" << std::endl; });
    std::cout << "pasted " << given << " bytes" << std::endl;
    return given == text.str().size() ? 0 : 1;
  }
  if (command == "fingerprint" && args.size() == 5) {
    const irotsumi::e2e::ScreenPixels screen(display, Number(args[1].c_str()),
                                             Number(args[2].c_str()), Number(args[3].c_str()),
                                             Number(args[4].c_str()));
    std::printf("%016llx\n", static_cast<unsigned long long>(screen.Fingerprint()));
    return 0;
  }
  if (command == "pixel" && args.size() == 3) {
    const int x = Number(args[1].c_str());
    const int y = Number(args[2].c_str());
    const std::uint32_t rgb = irotsumi::e2e::ScreenPixels(display, x, y, 1, 1).At(x, y);
    std::printf("%u %u %u\n", rgb >> 16, (rgb >> 8) & 0xFFu, rgb & 0xFFu);
    return 0;
  }
  if (command == "check-board" && args.size() == 4) {
    const std::vector<std::string> differences = irotsumi::e2e::BoardDifferences(
        display, Number(args[1].c_str()), Number(args[2].c_str()), Number(args[3].c_str()));
    for (const std::string& line : differences) std::cout << line << '\n';
    return differences.empty() ? 0 : 1;
  }
  if (command == "watch-bells" && args.size() == 1) {
    irotsumi::e2e::WatchBells(
        display, [] { std::cout << "watching" << std::endl; },
        [] { std::cout << "bell" << std::endl; });
    return 0;
  }
  return Usage();
}

}  // namespace

int main(int argc, char* argv[]) {
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& error) {
    std::cerr << "x_tool: " << error.what() << '\n';
    return 2;
  }
}
