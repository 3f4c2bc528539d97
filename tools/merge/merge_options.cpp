// Parsing dovra-merge's command line with CLI11.
#include "merge_options.hpp"

#include <CLI/CLI.hpp>

#include "tools/common/station_position.hpp"
#include "tools/common/text_fields.hpp"

namespace dovra::merge {

namespace {

// Builds "OPTION VALUE: EXPECTED" without a line end; main adds the program name before it and the
// newline after it.
std::string usage_error(const std::string& option, const std::string& value,
                        const std::string& expected) {
  return option + " " + tools::quoted_excerpt(value, '\'') + ": " + expected;
}

// A station position from X,Y,Z (`xyz`) or LAT,LON,H (`geodetic`), at most one of them given;
// false with `message` set on a usage error.
bool parse_station_position(const char* xyz_option, const std::string& xyz,
                            const char* geodetic_option, const std::string& geodetic,
                            std::optional<Vec3>& position, std::string& source,
                            std::string& message) {
  // Empty text stands for an option not given. With both empty, the two parsing steps below are
  // skipped and `position` is left as it was.
  if (!xyz.empty() && !geodetic.empty()) {
    message = std::string(xyz_option) + " and " + geodetic_option + " exclude each other";
    return false;
  }
  std::string why;
  // The assignment is part of the test: the parsed value goes straight into `position`, and an
  // empty result takes the error branch with the reason in `why`.
  if (!xyz.empty() && !(position = tools::parse_earth_fixed_position(xyz, why))) {
    message = usage_error(xyz_option, xyz, why);
    // Points someone who gave degrees to the other option. This matches the wording of the
    // parser's message, so a change of that phrase would silently drop the hint.
    if (why.find("latitude, longitude") != std::string::npos) {
      message += "; give those with " + std::string(geodetic_option);
    }
    return false;
  }
  if (!geodetic.empty() && !(position = tools::parse_geodetic_position(geodetic, why))) {
    message = usage_error(geodetic_option, geodetic, why);
    return false;
  }
  // The geodetic source carries its text, for example "--base-geodetic 47.1,8.5,400", while the
  // X,Y,Z source is the option name alone.
  source = xyz.empty() ? geodetic_option + (" " + geodetic) : xyz_option;
  return true;
}

// The GPS L1 code types: RINEX 2's C1 and P1, RINEX 3's C1 with a tracking-mode letter.
bool is_first_frequency_code(const std::string& code) {
  // The two-character names pass only as whole strings; in RINEX 3 form the third character must
  // be in the list. So C1 and C1W pass, while C2W (another band) and c1c (lower case) do not.
  if (code == "C1" || code == "P1") return true;
  return code.size() == 3 && code.starts_with("C1") &&
         std::string_view("CWPYSLXM").find(code[2]) != std::string_view::npos;
}

// Seconds as whole nanoseconds, positive.
std::optional<std::int64_t> parse_seconds(const std::string& text) {
  const auto value = parse_decimal_nanoseconds(text);
  // Zero is refused along with negative values because an interval of 0 in MergeOptions means the
  // data's own spacing.
  if (!value || *value <= 0) return std::nullopt;
  return value;
}

}  // namespace

// Works in two stages: CLI11 splits the command line, then the checks below convert the text
// values and test the combinations, stopping at the first error. `options` is filled along the
// way, so after USAGE_ERROR it may be partly set and must not be used.
CommandLineOutcome parse_merge_options(int argc, const char* const* argv, MergeOptions& options,
                                       std::string& message) {
  CLI::App app{
      "Merges two receivers' RINEX observation files into dovra's tarsel.out and, given precise "
      "orbits (--orbit) or broadcast ephemerides (--nav), writes orbit.sp3.",
      "dovra-merge"};
  // Every option takes one value; a repeated single-value option keeps its last value.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.set_version_flag("-V,--version", std::string("dovra-merge ") + DOVRA_VERSION);
  // Taken as text and converted after the parse, so that the error can quote the option with its
  // value. An empty string counts as not given.
  std::string base_position, rover_position, start, end, interval, tolerance, excluded;
  std::vector<std::string> excluded_lists;
  double mask = 0.0;
  app.add_option("BASE_OBS", options.base_path, "station 1 (held fixed): RINEX observation file")
      ->required();
  app.add_option("ROVER_OBS", options.rover_path, "station 2: RINEX observation file")->required();
  // expected(1) gives each occurrence one value, so that "-o a.sp3 BASE ROVER" does not swallow
  // the two observation files; take_all replaces the TakeLast default, so that "-o a.sp3 -o b.sp3"
  // keeps both.
  app.add_option("-o,--orbit", options.orbit_paths,
                 "precise orbits (SP3-a/c/d); repeat to join days")
      ->expected(1)
      ->take_all();
  app.add_option("-n,--nav", options.nav_paths,
                 "broadcast ephemerides (RINEX 2 or 3 GPS navigation), tabulated every 15 min")
      ->expected(1)
      ->take_all();
  std::string base_geodetic, rover_geodetic;
  app.add_option("-b,--base-position", base_position,
                 "X,Y,Z (m, Earth-fixed) of the base instead of APPROX POSITION XYZ");
  app.add_option("--base-geodetic", base_geodetic,
                 "LAT,LON,H (degrees, metres above the WGS 84 ellipsoid) of the base instead");
  app.add_option("--base-sinex", options.base_stations_path,
                 "SINEX or station list file: the base's position under its MARKER NAME, moved by "
                 "its velocity to the observation day, instead");
  app.add_flag("--base-at-marker", options.base_at_marker,
              "hold the base at its marker position (header or option) as it is: do not add the "
              "header's ANTENNA: DELTA H/E/N (by default the base is held at its antenna "
              "reference point)");
  app.add_option("-r,--rover-position", rover_position,
                 "X,Y,Z (m) of the rover's a-priori point instead of APPROX POSITION XYZ");
  app.add_option("--rover-geodetic", rover_geodetic,
                 "LAT,LON,H of the rover's a-priori point instead");
  app.add_option("-s,--start", start, "first epoch, GPS time: YYYY-MM-DD[Thh:mm[:ss]]");
  app.add_option("-e,--end", end, "last epoch, GPS time");
  app.add_option("-i,--interval", interval, "epoch interval in seconds (decimates; default: data's)");
  app.add_option("-t,--tolerance", tolerance,
                 "largest distance (s) of a time tag from its grid time (default 0.1 or a quarter "
                 "of the interval)");
  app.add_option("-c,--code", options.code,
                 "first-frequency code type (C1C, C1W, ...; RINEX 2: C1, P1); default C1C, or "
                 "C1 then P1 in RINEX 2");
  // Occurrences are gathered here and each may itself hold a comma-separated list, which is split
  // after the parse.
  app.add_option("-x,--exclude", excluded_lists, "satellites to leave out: G14,G27")
      ->expected(1)
      ->take_all();
  // The option is kept so that count() can tell "-m 0" from no mask at all, which `mask` alone, 0
  // in both cases, cannot.
  auto* mask_option = app.add_option("-m,--elevation-mask", mask,
                                     "elevation mask at the base in degrees (needs orbits)");
  // Writes straight into the options, so the default there stands when this is absent. Double
  // differences use one satellite as reference: 13 satellites give 12.
  app.add_option("-k,--max-satellites", options.max_satellites,
                 "most satellites per epoch (default 13: dovra takes at most 12 double "
                 "differences)");
  std::string smooth_mode;
  double smooth_window = 0.0, snr_mask = 0.0;
  auto* smooth_option = app.add_option(
      "--smooth", smooth_window,
      "smooth the codes with the carrier over a window of SECONDS (100 for 1-s data, 300-600 for "
      "30-s data); off by default");
  app.add_option("--smooth-mode", smooth_mode,
                 "hatch (the L1 carrier, default) or divergence-free (L1 and L2, needs L2 at every "
                 "epoch)");
  // Kept for count() as well, since 0 dB-Hz is an accepted mask.
  auto* snr_option = app.add_option(
      "--snr-mask", snr_mask,
      "leave out satellite records whose S1 (dB-Hz, of the code's signal) is below DBHZ at either "
      "station");
  std::string input_limit, memory_limit;
  app.add_option("--input-limit", input_limit,
                 "most bytes one compressed input may decompress to (default 4G; K, M, G, T "
                 "suffixes); given, it also lifts the limit of 200 times the file's size");
  app.add_option("--memory-limit", memory_limit,
                 "most bytes of observations and orbits a merge may hold (default 2G)");
  app.add_flag("--keep-orbit", options.keep_orbit,
              "without --orbit or --nav, keep the folder's orbit.sp3 even when it does not "
              "cover the observations");
  app.add_option("-C,--directory", options.directory,
                 "write into DIR (created if needed) instead of the current directory");
  // CLI11 reports help and version as exceptions derived from ParseError, so their handlers must
  // come before the one for ParseError, or both would end as usage errors.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    message = app.help();
    return CommandLineOutcome::EXIT_SUCCESS_NOW;
  } catch (const CLI::CallForVersion&) {
    // Ends with a newline because main prints this text as it stands.
    message = std::string("dovra-merge ") + DOVRA_VERSION + "\n";
    return CommandLineOutcome::EXIT_SUCCESS_NOW;
  } catch (const CLI::ParseError& error) {
    message = error.what();
    return CommandLineOutcome::USAGE_ERROR;
  }

  // CLI11 is not told of the exclusions between options, so each is tested by hand from here on.
  if (!options.orbit_paths.empty() && !options.nav_paths.empty()) {
    message = "--orbit and --nav exclude each other: give precise orbits or broadcast ephemerides";
    return CommandLineOutcome::USAGE_ERROR;
  }
  if (!options.base_stations_path.empty() && (!base_position.empty() || !base_geodetic.empty())) {
    message = "--base-sinex excludes --base-position and --base-geodetic: give the base once";
    return CommandLineOutcome::USAGE_ERROR;
  }
  // The base is checked first and || stops at its error, so `message` is not overwritten by one
  // about the rover.
  if (!parse_station_position("--base-position", base_position, "--base-geodetic", base_geodetic,
                              options.base_position, options.base_position_source, message) ||
      !parse_station_position("--rover-position", rover_position, "--rover-geodetic",
                              rover_geodetic, options.rover_position, options.rover_position_source,
                              message)) {
    return CommandLineOutcome::USAGE_ERROR;
  }
  // As with the positions, the result is stored and tested in one step; without the option,
  // `start` stays empty.
  if (!start.empty() && !(options.start = parse_calendar_text(start))) {
    message = usage_error("--start", start, "expected YYYY-MM-DD[Thh:mm[:ss]]");
    return CommandLineOutcome::USAGE_ERROR;
  }
  if (!end.empty() && !(options.end = parse_calendar_text(end))) {
    message = usage_error("--end", end, "expected YYYY-MM-DD[Thh:mm[:ss]]");
    return CommandLineOutcome::USAGE_ERROR;
  }
  // Equal times pass, which leaves a window of a single instant. With only one end given there is
  // nothing to compare.
  if (options.start && options.end && *options.end < *options.start) {
    message = "--end is before --start";
    return CommandLineOutcome::USAGE_ERROR;
  }
  if (!interval.empty()) {
    const auto value = parse_seconds(interval);
    if (!value) {
      message = usage_error("--interval", interval, "expected a positive number of seconds");
      return CommandLineOutcome::USAGE_ERROR;
    }
    options.interval = *value;
  }
  if (!tolerance.empty()) {
    const auto value = parse_decimal_nanoseconds(tolerance);
    // Zero is allowed here, unlike for the interval. Negative values are refused, which also keeps
    // -1 free to mean that no tolerance was given.
    if (!value || *value < 0) {
      message = usage_error("--tolerance", tolerance, "expected seconds, zero or more");
      return CommandLineOutcome::USAGE_ERROR;
    }
    options.tolerance = *value;
  }
  // An empty code is left alone, since it selects the default type.
  if (!options.code.empty() && !is_first_frequency_code(options.code)) {
    message = usage_error("--code", options.code,
                          "expected a first-frequency (L1) code type, C1C, C1W, C1P, C1Y, C1S, "
                          "C1L, C1X or C1M (RINEX 2: C1 or P1): dovra solves L1 code ranges");
    return CommandLineOutcome::USAGE_ERROR;
  }
  for (const std::string& list : excluded_lists) {
    // A view into `list`, which outlives it, so that the items are cut without copying. For
    // "G14,27" the first pass takes "G14" and stores 14, and the second takes "27", finds no comma
    // and ends the loop.
    std::string_view rest = list;
    while (true) {
      const std::size_t comma = rest.find(',');
      // Without a comma, `comma` is npos and substr returns all that remains, so the last item
      // needs no case of its own.
      std::string_view item = rest.substr(0, comma);
      // The letter is optional and only G or g is dropped; the letter of another satellite system
      // stays in the item.
      if (!item.empty() && (item.front() == 'G' || item.front() == 'g')) item.remove_prefix(1);
      const auto prn = tools::parse_integer<int>(item);
      // GPS satellites are numbered 1 to 32. One bad item refuses the command and the message
      // quotes the whole list it stood in.
      if (!prn || *prn < 1 || *prn > 32) {
        message = usage_error("--exclude", list, "expected GPS satellites such as G14,G27");
        return CommandLineOutcome::USAGE_ERROR;
      }
      options.excluded.push_back(*prn);
      if (comma == std::string_view::npos) break;
      // Skips the item and its comma: in "G14,27" the comma is at 3, so four characters go and
      // "27" is left.
      rest.remove_prefix(comma + 1);
    }
  }
  if (mask_option->count() > 0) {
    // Written as a negated range so that NaN is refused too: every comparison with NaN is false,
    // and a test for mask < -90 or mask > 90 would let it pass.
    if (!(mask >= -90.0 && mask <= 90.0)) {
      message = "--elevation-mask: expected degrees between -90 and 90";
      return CommandLineOutcome::USAGE_ERROR;
    }
    // An elevation is computed from the satellite's position, so a mask is refused when neither
    // source of orbits is given.
    if (options.orbit_paths.empty() && options.nav_paths.empty()) {
      message = "--elevation-mask needs orbits: give --orbit or --nav";
      return CommandLineOutcome::USAGE_ERROR;
    }
    options.elevation_mask_degrees = mask;
  }
  if (smooth_option->count() > 0) {
    // The negated form refuses NaN here as well. Zero is an error when given, as smoothing is
    // turned off by leaving the option out; 86400 s is one day.
    if (!(smooth_window > 0.0 && smooth_window <= 86400.0)) {
      message = "--smooth: expected a window of seconds, more than 0 and at most 86400";
      return CommandLineOutcome::USAGE_ERROR;
    }
    options.smooth_window = smooth_window;
  }
  if (!smooth_mode.empty()) {
    if (smooth_mode == "hatch") {
      options.smooth_mode = SmoothingMode::HATCH;
    } else if (smooth_mode == "divergence-free") {
      options.smooth_mode = SmoothingMode::DIVERGENCE_FREE;
    } else {
      message = usage_error("--smooth-mode", smooth_mode, "expected hatch or divergence-free");
      return CommandLineOutcome::USAGE_ERROR;
    }
    // Relies on smooth_window having been stored by the block above, so the two must stay in this
    // order. Even the default mode, named explicitly, is refused without a window.
    if (!options.smooth_window) {
      message = "--smooth-mode needs --smooth SECONDS";
      return CommandLineOutcome::USAGE_ERROR;
    }
  }
  if (snr_option->count() > 0) {
    if (!(snr_mask >= 0.0 && snr_mask <= 100.0)) {
      message = "--snr-mask: expected dB-Hz between 0 and 100";
      return CommandLineOutcome::USAGE_ERROR;
    }
    // Stored only when the option was given; otherwise the optional stays empty, which differs
    // from a mask of 0.
    options.snr_mask = snr_mask;
  }
  if (!input_limit.empty()) {
    const auto bytes = tools::parse_byte_size(input_limit);
    if (!bytes) {
      message = usage_error("--input-limit", input_limit, "expected a size such as 8G or 500M");
      return CommandLineOutcome::USAGE_ERROR;
    }
    // The ratio of 0 turns the ratio test off in the decompressed stream, leaving the given size
    // as the only bound. With 500M, a 1 MiB file may therefore expand past 200 times its size, up
    // to that limit. The value is only stored here: it has to reach set_input_limits before an
    // input is opened.
    options.input_limits = InputLimits{*bytes, 0.0};
  }
  if (!memory_limit.empty()) {
    const auto bytes = tools::parse_byte_size(memory_limit);
    if (!bytes) {
      message = usage_error("--memory-limit", memory_limit, "expected a size such as 4G");
      return CommandLineOutcome::USAGE_ERROR;
    }
    options.memory_limit = *bytes;
  }
  // The flag concerns an orbit file already in the folder, so it is refused together with options
  // that supply orbits.
  if (options.keep_orbit && (!options.orbit_paths.empty() || !options.nav_paths.empty())) {
    message = "--keep-orbit is for a merge without --orbit or --nav";
    return CommandLineOutcome::USAGE_ERROR;
  }
  // Tested without asking whether the option was given, since the default of 13 lies within the
  // range. The upper end equals the number of satellites --exclude knows.
  if (options.max_satellites < 1 || options.max_satellites > 32) {
    message = "--max-satellites: expected 1 to 32";
    return CommandLineOutcome::USAGE_ERROR;
  }
  return CommandLineOutcome::RUN;
}

}  // namespace dovra::merge
