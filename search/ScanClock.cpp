#include "search/ScanClock.h"

#include <cmath>

namespace mervo {

// Days from 1970-01-01 to the given civil date (proleptic Gregorian calendar).
static std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + std::int64_t(doe) - 719468;
}

// 1899-12-30, day 0 of the original's date values, counted from 1970-01-01.
static constexpr std::int64_t kDayZero = -25569;
static constexpr int kSecondsPerHour = 3600;
static constexpr int kSecondsPerMinute = 60;
static constexpr double kSecondsPerDay = 86400.0;
// The last moment of a day as a fraction of it (23:59:59).
static constexpr double kLastMomentOfDay = 0.99999;

std::tm LocalTime(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

double LocalDateTime(std::time_t t) {
    const std::tm tm = LocalTime(t);
    const std::int64_t days = DaysFromCivil(tm.tm_year + 1900, unsigned(tm.tm_mon + 1), unsigned(tm.tm_mday));
    const int seconds = tm.tm_hour * kSecondsPerHour + tm.tm_min * kSecondsPerMinute + tm.tm_sec;
    return double(days - kDayZero) + seconds / kSecondsPerDay;
}

double EndOfToday(std::time_t now) {
    return std::floor(LocalDateTime(now)) + kLastMomentOfDay;
}

std::int64_t AgeInDays(double endOfToday, std::time_t fileTime) {
    return std::int64_t(std::trunc(endOfToday - LocalDateTime(fileTime)));
}

}  // namespace mervo
