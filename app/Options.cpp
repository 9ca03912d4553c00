#include "app/Options.h"

#include <charconv>

#include "engine/platform/DataDir.h"

namespace app {

namespace {
bool ParseCount(const std::string& text, long& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end && out >= 0;
}
}  // namespace

std::string Usage() {
  return "usage: riverbound [options]\n"
         "  --help            show this help and exit\n"
         "  --version         show the version and exit\n"
         "  --data-dir DIR    keep settings and logs in DIR (default: $XDG_DATA_HOME/riverbound,\n"
         "                    else ~/.local/share/riverbound)\n"
         "  --headless        no window and no sound (null backends)\n"
         "  --frames N        run N frames, then exit (default: 1)\n"
         "  --scene NAME      start in scene NAME of the build list, or in the scene file NAME when it ends\n"
         "                    in .json (default: the first scene of the build list)\n"
         "  --level N         start with level N chosen (1 to 15); with --scene Gameplay, play it at once\n"
         "  --mute            no sound\n"
         "  --offline         behave as if no network were reachable\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  o.dataDir = engine::DefaultDataDir();
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + ": needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--data-dir") {
      const std::string* v = value("a folder");
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = "--data-dir: the folder name is empty";
        return std::nullopt;
      }
      o.dataDir = *v;
    } else if (a == "--mute") {
      o.mute = true;
    } else if (a == "--offline") {
      o.offline = true;
    } else if (a == "--level") {
      const std::string* v = value("a level number");
      if (!v) return std::nullopt;
      long n = 0;
      if (!ParseCount(*v, n) || n < 1 || n > 15) {
        error = "--level: '" + *v + "' is not a level (1 to 15)";
        return std::nullopt;
      }
      o.level = static_cast<int>(n);
    } else if (a == "--frames") {
      const std::string* v = value("a number of frames");
      if (!v) return std::nullopt;
      long n = 0;
      if (!ParseCount(*v, n)) {
        error = "--frames: '" + *v + "' is not a number of frames (0 or more)";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--scene") {
      const std::string* v = value("a scene name or a scene file");
      if (!v) return std::nullopt;
      if (v->empty()) {
        error = "--scene: the scene name is empty";
        return std::nullopt;
      }
      o.scene = *v;
    } else {
      error = a + ": unknown option";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
