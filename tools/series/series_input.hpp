// Where a series' days come from: the network workflow's job folders (jobs/<job>/ with
// dovra.out, dovra.lst and, kept or not, tarsel.out), or a list of result files with their
// dates; each day named by its station and dated by its reference date.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace dovra::series {

// One day's result file.
struct DayFile {
  std::string station;
  std::int64_t mjd = 0;          // Modified Julian Day of its reference date
  std::filesystem::path result;  // dovra.out
  std::string origin;            // for messages: "job rov1_2024070" or "days.txt:3"
};

// Every job folder (each folder directly in `jobs`, in name order) that holds a dovra.out.
// - Date: the reference date of the job's dovra.lst, else of its tarsel.out's first record;
//   refused when neither gives one or the two disagree.
// - Station: the job name without the suffix "_YYYYDDD" that dovra-jobs gives it; a job name
//   without that suffix: station 2 of tarsel.out's header, else the job name.
// A job folder without dovra.out (a job not run, or failed before dovra) and one whose
// dovra.lst lacks "End of Processing" (dovra stopped; its results are partial) are skipped,
// each with a line in `notices`. False, with a one-line `error`, when `jobs` is not a readable
// folder, a job cannot be dated, or no job holds a result.
bool gather_job_folders(const std::filesystem::path& jobs, std::vector<DayFile>& days,
                        std::vector<std::string>& notices, std::string& error);

// The lines of a day list: "PATH DATE", the date YYYY-MM-DD the line's last word and the path
// everything before it (so a path may hold blanks), relative to the list's folder; blank lines
// and lines starting with '#' skipped. Station: station 2 of the tarsel.out beside the file,
// else the list's file name without its extension. False, with a one-line `error` naming the
// line, for a malformed line, a file that does not exist, a date that disagrees with the
// dovra.lst beside the file, and a station's date that does not follow its previous one
// (out of order or repeated).
bool gather_day_list(const std::filesystem::path& list, std::vector<DayFile>& days,
                     std::string& error);

// The days by station, each station's in date order. False, with `error`, when a station has
// two results for one date, or a station name cannot name the output files (letters, digits,
// '.', '_' and '-', not starting with '.').
bool group_by_station(std::vector<DayFile> days,
                      std::map<std::string, std::vector<DayFile>>& stations, std::string& error);

}  // namespace dovra::series
