// Writes the page's own files from the window's design into a folder:
// index.html, irotsumi.css, manifest.webmanifest, and shown-text.txt, the
// characters to keep in the face's subset.
//   write-page FOLDER FONT-FILE ICON-NAME SIZE...
// or prints what the browser tests expect of the page, as JSON:
//   write-page --facts
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "page_document.h"
#include "page_facts.h"

namespace {

bool Write(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 2 && std::string(argv[1]) == "--facts") {
    std::fputs(irotsumi::page::PageFacts().c_str(), stdout);
    return 0;
  }
  if (argc < 4) {
    std::fprintf(stderr, "usage: write-page FOLDER FONT-FILE ICON-NAME SIZE... | --facts\n");
    return 2;
  }
  const std::string folder = argv[1];
  std::vector<int> sizes;
  for (int k = 4; k < argc; ++k) sizes.push_back(std::atoi(argv[k]));
  using namespace irotsumi::page;
  const bool written = Write(folder + "/index.html", PageHtml(argv[2])) &&
                       Write(folder + "/irotsumi.css", PageCss(argv[2])) &&
                       Write(folder + "/manifest.webmanifest",
                             Manifest(argv[3], sizes.data(), static_cast<int>(sizes.size()))) &&
                       Write(folder + "/shown-text.txt", ShownText());
  return written ? 0 : 1;
}
