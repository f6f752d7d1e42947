#pragma once
// Dates as the scanner compares and prints them: local wall-clock time, counted in days
// with the time of day as a fraction, the way the original platform's date values were.
#include <cstdint>
#include <ctime>

namespace mervo {

// Local date and time of t as days since 1899-12-30 plus the fraction of the day.
double LocalDateTime(std::time_t t);

// Today's local date + 0.99999: the scanner's "end of today".
double EndOfToday(std::time_t now);

// Whole days (truncated towards zero) from a file's time stamp to the end of today:
// a file written today has age 0, one written yesterday age 1.
std::int64_t AgeInDays(double endOfToday, std::time_t fileTime);

// Local broken-down time of t.
std::tm LocalTime(std::time_t t);

}  // namespace mervo
