/*
 * Turns the command line into an Options value or throws std::invalid_argument with a message for
 * the user. A single pass over the arguments matches each flag and, where one is needed, consumes
 * the following argument as its value. Checks on one value's form happen during that pass; rules
 * that relate options to each other wait until it is over, so the order in which options are given
 * does not matter. A value option given twice keeps the later value.
 */
#include "app/Options.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "platform/ads/AdSettings.h"

namespace blz {
namespace {

// Reads the whole text as one number of type T, or throws naming the flag. std::from_chars ignores
// the locale and skips no leading spaces, and for an unsigned T it refuses a minus sign, so a
// negative seed is an error rather than a huge number.
template <class T>
T number(const std::string& flag, const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Both tests are needed: ec reports empty, non-numeric or overflowing text, while ptr short of
  // the end reveals trailing characters. "12abc" parses as 12 without an error, but ptr stops at
  // the "a".
  if (ec != std::errc() || ptr != end)
    throw std::invalid_argument(flag + " needs a number, got \"" + text + "\"");
  return value;
}

std::pair<int, int> size(const std::string& flag, const std::string& text) {
  // Splits at the first "x": "1560x720" gives 1560 and 720. A second "x" stays in the height, so
  // "800x600x2" fails in number() on "600x2". A missing side leaves an empty text, which fails
  // there too.
  const auto x = text.find('x');
  if (x == std::string::npos)
    throw std::invalid_argument(flag + " needs WIDTHxHEIGHT, got \"" + text + "\"");
  const int width = number<int>(flag, text.substr(0, x));
  const int height = number<int>(flag, text.substr(x + 1));
  // Each side is tested by itself against its own limits, so 320x8192 passes although its shape is
  // unusual.
  if (width < 320 || height < 240 || width > 8192 || height > 8192)
    throw std::invalid_argument(flag + " must be between 320x240 and 8192x8192, got \"" + text +
                                "\"");
  return {width, height};
}

// Every option of the program starts with "--", bar -h. A value that must start so (a file
// named "--x") is written "./--x".
bool isFlag(const std::string& arg) {
  return arg.starts_with("--") || arg == "-h";
}

}  // namespace

Options Options::parse(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // A reference to this element, bound before value() moves i on, so error messages still name
    // the option after its value has been consumed.
    const std::string& flag = args[i];
    // The next flag is not a value: "--scene --data-dir X" lacks the scene.
    auto value = [&]() -> const std::string& {
      // A lone minus sign does not make a flag, so "--frames -5" takes -5 as its value here and is
      // refused by the range check after the loop.
      if (i + 1 >= args.size() || isFlag(args[i + 1]))
        throw std::invalid_argument(flag + " needs a value");
      // Advancing i is what keeps the loop from treating the value as the next option. Call this
      // once per option, since a second call would consume another argument.
      return args[++i];
    };
    // An empty name would quietly fall back to a default folder or file.
    auto name = [&]() -> const std::string& {
      // Goes through value() first, so a missing argument and an empty one get different messages.
      const std::string& text = value();
      if (text.empty()) throw std::invalid_argument(flag + " needs a name, got an empty one");
      return text;
    };
    if (flag == "--headless")
      o.headless = true;
    else if (flag == "--fast")
      o.fast = true;
    else if (flag == "--autoplay")
      o.autoplay = true;
    else if (flag == "--novice")
      o.novice = true;
    else if (flag == "--decline")
      o.decline = true;
    else if (flag == "--garage")
      o.garage = true;
    else if (flag == "--stand-still")
      o.standStill = true;
    else if (flag == "--offline")
      o.offline = true;
    else if (flag == "--no-splash-wait")
      o.skipSplashWait = true;
    else if (flag == "--unseen-work")
      o.skipUnseenWork = false;
    else if (flag == "--safe-area")
      o.simulatePhone = true;
    else if (flag == "--debug-view")
      o.debugView = true;
    else if (flag == "--window")
      o.windowSize = size(flag, value());
    else if (flag == "--help" || flag == "-h")
      o.help = true;
    else if (flag == "--ads") {
      // Stored before it is checked; a bad mode throws, so the half-filled options never reach the
      // caller.
      o.adsMode = value();
      if (!AdSettings::isMode(*o.adsMode))
        throw std::invalid_argument("--ads needs fill, nofill, fail or slow, got \"" + *o.adsMode +
                                    "\"");
    } else if (flag == "--scene")
      o.scene = name();
    else if (flag == "--frames")
      o.frames = number<int>(flag, value());
    else if (flag == "--level")
      o.level = number<int>(flag, value());
    else if (flag == "--seed")
      o.seed = number<std::uint64_t>(flag, value());
    else if (flag == "--data-dir")
      o.dataDir = std::filesystem::path(name());
    else if (flag == "--content-dir")
      o.contentDir = std::filesystem::path(name());
    else if (flag == "--screenshot")
      o.screenshot = std::filesystem::path(name());
    else if (flag == "--record")
      o.record = std::filesystem::path(name());
    else if (flag == "--replay")
      o.replay = std::filesystem::path(name());
    else if (flag == "--frame-stats")
      o.frameStats = std::filesystem::path(name());
    else if (flag == "--soak")
      o.soakLevels = number<int>(flag, value());
    else if (flag == "--monkey")
      o.monkeyEvents = number<std::uint64_t>(flag, value());
    else if (flag == "--scene-scale")
      o.sceneScale = number<float>(flag, value());
    else if (flag == "--quality") {
      // The text is kept by reference for the message, as parse() leaves only an empty result when
      // the name is unknown.
      const std::string& text = value();
      o.quality = RenderQualityNames::parse(text);
      if (!o.quality)
        throw std::invalid_argument("--quality needs low, medium or high, got \"" + text + "\"");
    } else if (flag == "--at")
      o.screenshotAt = number<double>(flag, value());
    else
      throw std::invalid_argument("unknown option " + flag);
  }
  // Written as a negated "in range" test so that NaN is refused as well: every comparison with NaN
  // is false, while a plain "below or above" test would let it through.
  if (o.sceneScale && !(*o.sceneScale >= kMinSceneScale && *o.sceneScale <= 1))
    throw std::invalid_argument("--scene-scale must be from 0.25 to 1, got " +
                                std::to_string(*o.sceneScale));
  // Zero is accepted: it is a count of frames like others, and only values below it are turned
  // away.
  if (o.frames && *o.frames < 0) throw std::invalid_argument("--frames must not be negative");
  // Counts how many drivers were chosen, so a single comparison covers each pair and all three
  // together. A soak count is tested for presence, not value, so "--soak 0" still counts here.
  if ((o.monkeyEvents ? 1 : 0) + (o.autoplay ? 1 : 0) + (o.soakLevels ? 1 : 0) > 1)
    throw std::invalid_argument("--monkey, --autoplay and --soak each drive the game; give one");
  if (o.novice && !o.autoplay) throw std::invalid_argument("--novice goes with --autoplay");
  // A given level, whatever its number, skips the way from the splash, and with it the questions
  // this option answers.
  if (o.decline && (!o.autoplay || o.level))
    throw std::invalid_argument(
        "--decline goes with --autoplay without --level (the way from the splash asks the "
        "first-start questions)");
  // The same pair of conditions as for --decline: the garage is reached from the splash, which a
  // given level passes by. The two options may be combined.
  if (o.garage && (!o.autoplay || o.level))
    throw std::invalid_argument(
        "--garage goes with --autoplay without --level (the bot's way from the splash)");
  // Unlike the two checks above, this one requires a level. It also excludes --novice, which asks
  // for driving where this asks for none.
  if (o.standStill && (!o.autoplay || !o.level || o.novice))
    throw std::invalid_argument("--stand-still goes with --autoplay --level N");
  // Zero and negative counts end here, so code that sees a soak count can rely on at least one
  // level.
  if (o.soakLevels && *o.soakLevels < 1)
    throw std::invalid_argument("--soak needs 1 level or more");
  // --novice, --decline, --garage and --stand-still need no mention, because the checks above
  // already tie each of them to --autoplay, which is refused here.
  if (o.replay && (o.record || o.monkeyEvents || o.autoplay || o.level || o.seed != 1 || o.offline))
    throw std::invalid_argument(
        "--replay takes the seed, scene, level and preferences from the recording; give it only "
        "with --headless, --fast, --content-dir, --data-dir or --scene (the recording's scene "
        "file)");
  // Both ends are included. Without --level the option stays empty and the range is not looked at,
  // so an absent level remains distinct from a wrong one.
  if (o.level && (*o.level < kFirstLevel || *o.level > kLastLevel))
    throw std::invalid_argument("--level must be from " + std::to_string(kFirstLevel) + " to " +
                                std::to_string(kLastLevel) + ", got " + std::to_string(*o.level));
  return o;
}

// Adjacent string literals are joined into one constant, so the returned pointer stays valid for
// the whole run and the caller must not free it. The text is kept by hand: an option added to
// parse() needs its entry here, and limits quoted here, such as 1 to 10 or 0.25 to 1, have to
// follow the checks above.
const char* Options::usage() {
  return "usage: blazeline [options]\n"
         "  --headless            no window and no sound device\n"
         "  --scene NAME|FILE     start in this scene instead of the first of the build list\n"
         "  --frames N            stop after N frames\n"
         "  --level N             play level N (1 to 10)\n"
         "  --autoplay            the bot plays the level of --level; without it, a new\n"
         "                        player's way from the splash (consent, menu, level\n"
         "                        selection, the first-run demo) to the end of level 1\n"
         "  --novice              with --autoplay: the bot drives as a beginner, from the\n"
         "                        screen alone, late and unsteady (seeded by --seed)\n"
         "  --decline             with --autoplay (no --level): the bot answers DECLINE to\n"
         "                        the privacy and personalised-ads questions\n"
         "  --garage              with --autoplay (no --level): the bot answers the first-start\n"
         "                        questions, opens the garage and stays there\n"
         "  --stand-still         with --autoplay --level N: the bot answers the call and the\n"
         "                        briefing, then leaves the truck standing until the clock\n"
         "                        runs out (the failure card)\n"
         "  --fast                no frame pacing in a headless run, a screenshot or a\n"
         "                        recording: as fast as the machine can\n"
         "  --seed N              seed of the game's random numbers\n"
         "  --offline             start with no internet connection\n"
         "  --ads MODE            the ad network's answers: fill, nofill, fail or slow\n"
         "  --data-dir DIR        where preferences, logs and analytics are kept\n"
         "  --content-dir DIR     where scenes and templates are read from\n"
         "  --screenshot FILE     write a PNG of the frame at --at SECONDS of game time, then "
         "exit\n"
         "  --at SECONDS          game time of the screenshot\n"
         "  --scene-scale S       draw the 3D scene at S (0.25 to 1) of the window's resolution\n"
         "                        (the UI stays sharp); the default is 0.5 on a software\n"
         "                        renderer, 1 otherwise\n"
         "  --quality Q           low, medium or high for this run (the settings screens store\n"
         "                        the player's choice; a software renderer starts on low)\n"
         "  --frame-stats FILE    at exit, write how long frames took (median, p90, p99, worst)\n"
         "                        and when the first picture showed (the monotonic clock)\n"
         "  --no-splash-wait      skip the splash screen's wait\n"
         "  --record FILE         write every input event, the seed and the starting preferences\n"
         "                        to FILE, with digests of the state\n"
         "  --soak LEVELS         the bot plays LEVELS levels in a row in one run, all ten in\n"
         "                        turn from --level, noting the memory after each\n"
         "  --monkey EVENTS       random input (taps, drags, keys, gamepad, focus, size) from\n"
         "                        the seed; reports stalls and a stuck game, exit 1 on either\n"
         "  --replay FILE         play FILE back frame for frame and check its digests (exit 0\n"
         "                        when they match, 1 naming the first difference)\n"
         "  --unseen-work         headless, still mix the sound and lay out the UI (to compare)\n"
         "  --window WxH          the window's size in pixels for this run (1560x720 is 19.5:9)\n"
         "  --safe-area           show a phone's notch and rounded corners and keep the UI clear\n"
         "                        of them (also the setting engine.display.simulatePhone = 1)\n"
         "  --debug-view          start with the debug view on (F4 toggles it): markers,\n"
         "                        colliders, triggers, navigation mesh and camera frusta\n";
}

}  // namespace blz
