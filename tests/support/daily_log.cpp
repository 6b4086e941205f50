/*
 * Collects the files in the Log folder under a home folder, orders them by name and returns all
 * their lines in that order.
 */
#include "support/daily_log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace guitest {

std::vector<std::string> DailyLogLines(const std::string& home) {
    std::vector<std::string> files;
    const std::filesystem::path folder = std::filesystem::path(home) / "Log";
    if (std::filesystem::exists(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    // Date names sort lexically into day order, so the oldest day comes first.
    std::sort(files.begin(), files.end());  // one file per day, named by the date
    std::vector<std::string> lines;
    for (const auto& file : files) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    return lines;
}

}  // namespace guitest
