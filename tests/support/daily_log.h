// Reading back the daily log that the program writes into a per-user folder.
#ifndef TESTS_SUPPORT_DAILY_LOG_H
#define TESTS_SUPPORT_DAILY_LOG_H

#include <string>
#include <vector>

namespace guitest {

// Every line of the daily log file(s) in `home`/Log, oldest day first;
// empty when there is no log folder.
std::vector<std::string> DailyLogLines(const std::string& home);

}  // namespace guitest

#endif
