#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where debug-log lines go. Sinks are called in the order they were added.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(std::string_view line) = 0;
};

/// Writes the debug log to standard error.
class ConsoleSink : public LogSink {
public:
    void write(std::string_view line) override;
};

/// Appends the debug log to a file, one line a line.
class FileSink : public LogSink {
public:
    explicit FileSink(std::string path);
    void write(std::string_view line) override;

private:
    std::string path_;
};

/// Keeps every line in memory, for tests and the automation driver.
class CaptureSink : public LogSink {
public:
    void write(std::string_view line) override;
    const std::vector<std::string>& lines() const { return lines_; }
    /// Lines written since the previous call of takeNew().
    std::vector<std::string> takeNew();
    bool contains(std::string_view text) const;
    void clear();

private:
    std::vector<std::string> lines_;
    size_t taken_ = 0;
};

/// Writes one line to every installed sink.
void log(std::string_view line);
/// Logs a line the player must see (lost or unsaved progress): it also goes to standard error when no
/// console sink shows the log there already.
void notice(std::string_view line);

/// Installs a sink; the caller keeps it alive until removeLogSink.
void addLogSink(LogSink* sink);
void removeLogSink(LogSink* sink);

/// Installs a capture sink for the lifetime of the object.
class ScopedLogCapture : public CaptureSink {
public:
    ScopedLogCapture() { addLogSink(this); }
    ~ScopedLogCapture() override { removeLogSink(this); }
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
};

}  // namespace engine
