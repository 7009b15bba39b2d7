/*
 * Fans each log line out to a process-wide list of sinks held by plain pointer. A sink must not
 * add or remove sinks from within write, since log is then walking that list.
 */
#include "platform/engine/log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace engine {
namespace {
std::vector<LogSink*>& sinks() {
    // Built on first use, so sinks can be installed during static initialisation.
    static std::vector<LogSink*> all;
    return all;
}
}  // namespace

void ConsoleSink::write(std::string_view line) {
    // The explicit length is needed because a string_view may lack a terminating null.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

FileSink::FileSink(std::string path) : path_(std::move(path)) {}

void FileSink::write(std::string_view line) {
    std::ofstream out(path_, std::ios::app);
    out << line << '\n';
}

void CaptureSink::write(std::string_view line) {
    lines_.emplace_back(line);
}

std::vector<std::string> CaptureSink::takeNew() {
    // With 3 lines taken and 2 written since, this copies the last two and taken_ becomes 5.
    std::vector<std::string> fresh(lines_.begin() + static_cast<long>(taken_), lines_.end());
    taken_ = lines_.size();
    return fresh;
}

bool CaptureSink::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

void CaptureSink::clear() {
    lines_.clear();
    // Must be reset with the lines, or takeNew would start past the end.
    taken_ = 0;
}

void log(std::string_view line) {
    for (LogSink* sink : sinks()) sink->write(line);
}

void notice(std::string_view line) {
    log(line);
    const bool onConsole = std::any_of(sinks().begin(), sinks().end(),
                                       [](LogSink* sink) { return dynamic_cast<ConsoleSink*>(sink); });
    if (!onConsole) ConsoleSink().write(line);
}

void addLogSink(LogSink* sink) {
    sinks().push_back(sink);
}

void removeLogSink(LogSink* sink) {
    std::erase(sinks(), sink);
}

}  // namespace engine
