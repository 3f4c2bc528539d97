// The fixed names of the four files of a run, which the companion programs write and read too.
#pragma once

#include <string_view>

namespace dovra {

constexpr std::string_view LISTING_FILE = "dovra.lst";
constexpr std::string_view OBSERVATION_FILE = "tarsel.out";
constexpr std::string_view ORBIT_FILE = "orbit.sp3";
constexpr std::string_view RESULT_FILE = "dovra.out";

}  // namespace dovra
