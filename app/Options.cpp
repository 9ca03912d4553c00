/*
 * Turns the command line into an Options value and answers two questions that follow from it: how
 * many frames the run lasts, and whether an output file can be written. Parsing makes one pass
 * over the arguments, then checks the pairs of options that contradict each other. The first
 * problem ends it with no value and a message in the caller's error string. The frame limit is
 * worked out separately, because it can depend on the last frame of a replay, which the caller
 * passes in.
 */
#include "app/Options.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>

#include "engine/platform/DataDir.h"

namespace app {

namespace {
// Accepts a whole decimal number from 0 up. from_chars skips no spaces and takes no plus sign, the
// test against end refuses leftovers as in "12x", and empty or overflowing text comes back as an
// error. A refused text may still have changed out ("12x" leaves 12 there), so use out only after
// true.
bool ParseCount(const std::string& text, long& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end && out >= 0;
}
}  // namespace

// Nothing ties this text to the parser below or to the key table of DesktopControls, so a change
// to either has to be repeated here by hand.
std::string Usage() {
  return "usage: riverbound [options]\n"
         "  --help            show this help and exit\n"
         "  --version         show the version and exit\n"
         "  --data-dir DIR    keep settings and logs in DIR (default: $XDG_DATA_HOME/riverbound,\n"
         "                    else ~/.local/share/riverbound)\n"
         "  --headless        no window and no sound (null backends)\n"
         "  --frames N        run N frames, then exit (default: 1)\n"
         "  --scene NAME      start in scene NAME of the build list, or in the scene file NAME when it "
         "ends\n"
         "                    in .json (default: the first scene of the build list)\n"
         "  --level N         start with level N chosen (1 to 15); with --scene Gameplay, play it at once\n"
         "  --mute            no sound\n"
         "  --offline         behave as if no network were reachable\n"
         "  --screenshot FILE draw offscreen (SDL_VIDEODRIVER=offscreen when there is no display) and "
         "write\n"
         "                    the last frame as a PNG after --frames N (default 1)\n"
         "  --replay FILE     play a recorded input script (JSON lines or an array of\n"
         "                    {\"frame\": N, \"control\": NAME, \"action\": \"press\"|\"release\"}), with "
         "fixed\n"
         "                    frame times; {\"frame\": N, \"control\": \"Lever\", \"action\": \"set\", "
         "\"value\": V}\n"
         "                    puts the throttle lever at V (within its range, 0 to 1) as a drag does;\n"
         "                    a bad file stops the run with status 2, naming the line\n"
         "  --record FILE     write the controls pressed in this run, and the lever's mouse drags, to\n"
         "                    FILE in the --replay format\n"
         "  --autoplay N      let the autopilot drive level N (1) to its goal with the player's controls;\n"
         "                    prints 'level N: won in S s' and exits 0, or why it failed and exits 1; "
         "with\n"
         "                    --replay the replay works the screens and the run lasts as long as it\n"
         "  --print-state     print the final state of the run and its hash\n"
         "  --verbose         show every log line on the terminal (without it only warnings and errors\n"
         "                    appear there); riverbound.log in the data folder always gets every line\n"
         "\n"
         "keys: W/S or Up/Down move the throttle lever, A/D or Left/Right press the Left/Right pedals,\n"
         "Space fires, C switches between ship and cannon, J/L and I/K (held) turn and tilt the cannon,\n"
         "Z/X zoom its sight, V switches the camera's view (CamBtn), R/F (held) raise and lower the\n"
         "lifter's forks, P pauses and resumes, Escape is the back key, F5 switches full screen; in a truck\n"
         "W/S or Up/Down hold its gas and brake pedals (TruckGas, TruckBrake), A/D steer and H lowers its\n"
         "tow hook (HookBtn); on the menus and dialogs (the briefing too) the arrows move the focus and\n"
         "Return or Enter presses; the mouse is the first finger on the on-screen controls.\n"
         "game pad: left stick or D-pad steers, the shoulder buttons (and D-pad up/down) move the lever or\n"
         "hold the truck's pedals, right trigger fires, Y switches ship and cannon, X the camera's view,\n"
         "right stick aims (or, held up or down, raises and lowers the lifter's forks), Start pauses and\n"
         "resumes, B is the back key; on the menus the D-pad or the left stick moves the focus and A\n"
         "presses. Unplugging the pad in use pauses the level. Replays name the controls, whichever device\n"
         "pressed them.\n"
         "replay controls: Gas Brake Left Right TruckGas TruckBrake LeverUp LeverDown Fire Cannon Back "
         "Pause\n"
         "(Lever: set), or the name of an object with a button (LiftRaiseBtn, LiftLowerBtn,\n"
         "LevelCompleteDialogNextBtn, ...)\n";
}

// args must hold the options alone: a program name at the front would be refused as an unknown
// option. When an option is repeated, the last value wins. error is written only on failure and is
// not cleared on success.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  o.dataDir = engine::DefaultDataDir();
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and moves i onto it, so the loop's own step then lands
    // on the next option. Whatever stands there is taken, even if it looks like an option:
    // "--scene --mute" names a scene "--mute". At the end of the list it sets error and returns
    // null.
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + ": needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad option later in the line still makes the whole parse
      // fail.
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
      // The range test also makes the narrowing to int below lossless.
      if (!ParseCount(*v, n) || n < 1 || n > 15) {
        error = "--level: '" + *v + "' is not a level (1 to 15)";
        return std::nullopt;
      }
      o.level = static_cast<int>(n);
    } else if (a == "--frames") {
      const std::string* v = value("a number of frames");
      if (!v) return std::nullopt;
      long n = 0;
      // Zero passes here, unlike for the levels, which start at 1.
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
    } else if (a == "--screenshot" || a == "--replay" || a == "--record") {
      const std::string* v = value("a file name");
      if (!v) return std::nullopt;
      if (v->empty()) {
        // a was bound before value() moved i, so it still names the option and not the file.
        error = a + ": the file name is empty";
        return std::nullopt;
      }
      (a == "--screenshot" ? o.screenshot : a == "--replay" ? o.replay : o.record) = *v;
    } else if (a == "--autoplay") {
      const std::string* v = value("a level number");
      if (!v) return std::nullopt;
      long n = 0;
      if (!ParseCount(*v, n) || n < 1 || n > 15) {
        error = "--autoplay: '" + *v + "' is not a level (1 to 15)";
        return std::nullopt;
      }
      o.autoplay = static_cast<int>(n);
    } else if (a == "--print-state") {
      o.printState = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else {
      error = a + ": unknown option";
      return std::nullopt;
    }
  }
  // Pairs are checked only after the loop, so the order in which the options were given makes no
  // difference.
  if (o.screenshot && o.headless) {
    error = "--screenshot: draws with the OpenGL renderer, which --headless leaves out";
    return std::nullopt;
  }
  // Naming the same level twice is fine: "--autoplay 3 --level 3" passes, "--autoplay 3 --level 4"
  // does not.
  if (o.autoplay && o.level && *o.level != *o.autoplay) {
    error = "--autoplay " + std::to_string(*o.autoplay) + " plays level " + std::to_string(*o.autoplay) +
            ", not the --level " + std::to_string(*o.level) + " given";
    return std::nullopt;
  }
  return o;
}

// No value means the run has no frame limit. The order of the tests is the precedence: an explicit
// --frames beats a replay, and a replay beats --autoplay, so with both the replay sets the length.
std::optional<long> FrameLimit(const Options& o, std::optional<int64_t> lastReplayFrame) {
  if (o.frames) return o.frames;
  // A replay runs a second past its last press, so what the press started can be seen.
  constexpr long kAfterLastPress = 60;
  if (lastReplayFrame) {
    // The clamp keeps the cast in range where long is narrower than 64 bits, and counts a negative
    // frame as 0.
    const long last =
        static_cast<long>(std::clamp<int64_t>(*lastReplayFrame, 0, std::numeric_limits<long>::max()));
    // Compared before adding, since signed overflow is undefined. A last press at frame 120 gives
    // 180; one within 60 of the largest long gives that largest value.
    return last > std::numeric_limits<long>::max() - kAfterLastPress ? std::numeric_limits<long>::max()
                                                                     : last + kAfterLastPress;
  }
  // Must come before the two one-frame cases, or an autopilot run with --headless or --screenshot
  // would end after a single frame.
  if (o.autoplay) return std::nullopt;
  if (o.screenshot) return 1;
  if (o.headless) return 1;
  return std::nullopt;
}

// Finds out by opening the file, and returns an empty string when that works. Missing parent
// folders are not created, so they show up as a failure to open.
std::string WhyNotWritable(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) return "is a folder";
  // Has to be asked before the open below, which creates a missing file.
  const bool existed = std::filesystem::exists(file, ec);
  {
    // Append mode leaves the contents of an existing file as they are; plain output mode would
    // empty it. The inner block closes the stream before the file is removed.
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) return std::string("cannot be written (") + std::strerror(errno) + ")";
  }
  // Takes away only the empty file the trial itself made.
  if (!existed) std::filesystem::remove(file, ec);
  return {};
}

}  // namespace app
