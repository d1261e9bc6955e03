#include "platform/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Quorvane {
namespace {

// The log belongs to the process: it is in use before the first world and after the last.
LogLevel printedLevel = LogLevel::Warning;

std::vector<const LogListener::Handler*>& Handlers() {
    static std::vector<const LogListener::Handler*> handlers;
    return handlers;
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // Pictures are decoded on threads of their own too.
    static std::mutex writing;
    const std::scoped_lock lock(writing);
    for (size_t i = Handlers().size(); i-- > 0;) {
        if ((*Handlers()[i])(level, text))
            return;
    }
    static constexpr const char* kLabels[] = {"debug", "info", "warning", "error", "fault"};
    if (level >= printedLevel)
        std::fputs(fmt::format("[{}] {}\n", kLabels[static_cast<int>(level)], text).c_str(), stderr);
}

void Log::SetPrintedLevel(LogLevel level) {
    printedLevel = level;
}

void Log::Fault(std::string_view place, const std::exception& error) {
    Write(LogLevel::Fault, fmt::format("{}: {}", place, error.what()));
}

LogListener::LogListener(Handler handler) : handler_(std::move(handler)) {
    Handlers().push_back(&handler_);
}

LogListener::~LogListener() {
    std::erase(Handlers(), &handler_);
}

} // namespace Quorvane
