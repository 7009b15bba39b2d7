#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/texture.h"

namespace web {

/// Decodes downloaded pictures on one worker thread, so the frame only hands bytes over and takes pixels back.
class PictureDecoder {
public:
    /// A decode asked for: the file's bytes in, the pixels (none if it did not decode) out once `ready`.
    struct Job {
        std::string encoded;
        std::optional<engine::PixelPicture> pixels;
        bool ready = false;
    };

    PictureDecoder();
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    std::shared_ptr<Job> decode(std::string encoded);
    /// True once the job is over; its pixels may then be taken.
    bool ready(const Job& job);
    /// Waits up to `milliseconds` for any job to end.
    void waitForAny(int milliseconds);

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<std::shared_ptr<Job>> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace web
