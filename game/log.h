#pragma once
// The application's log: `log` writes one "[LOG]" line of its arguments; a
// true argument is followed by a blank, a false one (absent, false, 0, NaN,
// empty text) is written as its text form without one. `trace` writes a plain
// debug line. Both go to the debug sink (standard output unless replaced).

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

// Where debug lines go; tests replace it to read them.
std::function<void(const std::string&)>& debugSink();

// Writes one debug line.
void trace(const std::string& line);

// The text form of a number as the log writes it: whole numbers without a
// fraction, "NaN" for not-a-number.
std::string numberText(double value);

namespace detail {

struct LogPart {
    std::string text;
    bool truthy;
};

inline LogPart logPart(std::string_view s) { return {std::string(s), !s.empty()}; }
inline LogPart logPart(const char* s) {
    return s ? logPart(std::string_view(s)) : LogPart{"null", false};
}
inline LogPart logPart(const std::string& s) { return logPart(std::string_view(s)); }
inline LogPart logPart(bool b) { return {b ? "true" : "false", b}; }
inline LogPart logPart(std::nullptr_t) { return {"null", false}; }
inline LogPart logPart(std::nullopt_t) { return {"null", false}; }
template <class T>
requires std::is_arithmetic_v<T> LogPart logPart(T n) {
    double d = double(n);
    return {numberText(d), !(d == 0 || std::isnan(d))};
}
template <class T>
LogPart logPart(const std::optional<T>& o) {
    return o ? logPart(*o) : LogPart{"null", false};
}

inline void appendLogPart(std::string& line, const LogPart& part) {
    line += part.text;
    if (part.truthy) line += ' ';
}

}  // namespace detail

template <class... Args>
void log(const Args&... args) {
    std::string line = "[LOG] ";
    (detail::appendLogPart(line, detail::logPart(args)), ...);
    trace(line);
}

}  // namespace game
