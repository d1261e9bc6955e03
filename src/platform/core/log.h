#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quorvane {

/// Debug lines tell the small steps that only one looking for a fault wants; info lines tell what happened. A fault is
/// an error that escaped to a boundary: the game goes on, but a test fails.
enum class LogLevel { Debug, Info, Warning, Error, Fault };

namespace Log {

void Write(LogLevel level, std::string_view text);

/// Lines below this level are not printed. Warnings and worse are printed at first.
void SetPrintedLevel(LogLevel level);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

void Fault(std::string_view place, const std::exception& error);

} // namespace Log

/// While it lives, hears every line before older listeners do. A line that it takes (returns true) goes no further.
class LogListener {
public:
    using Handler = std::function<bool(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Handler handler_;
};

/// The error boundary: runs `step`, and logs what it throws together with the place, so that the frame can go on.
/// `place` is a text, or a callable that makes one only when it is needed.
template <class Place, class Step>
void Guarded(const Place& place, Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        if constexpr (std::is_invocable_v<Place>)
            Log::Fault(place(), error);
        else
            Log::Fault(place, error);
    }
}

} // namespace Quorvane
