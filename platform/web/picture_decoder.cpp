/*
 * Runs picture decoding on a worker thread fed by a queue. decode() queues a shared job, run()
 * fills it in, and ready() tells the caller when its pixels may be read. One mutex guards the
 * queue, the stop flag and the jobs' results.
 */
#include "platform/web/picture_decoder.h"

#include <chrono>

namespace web {

PictureDecoder::PictureDecoder() : thread_([this] { run(); }) {}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Waits for a decode under way; jobs still queued are left without becoming ready.
    thread_.join();
}

std::shared_ptr<PictureDecoder::Job> PictureDecoder::decode(std::string encoded) {
    auto job = std::make_shared<Job>();
    job->encoded = std::move(encoded);
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(job);
    }
    wake_.notify_one();
    return job;
}

bool PictureDecoder::ready(const Job& job) {
    std::lock_guard lock(mutex_);
    return job.ready;
}

void PictureDecoder::waitForAny(int milliseconds) {
    std::unique_lock lock(mutex_);
    finished_.wait_for(lock, std::chrono::milliseconds(milliseconds));
}

void PictureDecoder::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        std::shared_ptr<Job> job = queue_.front();
        queue_.pop_front();
        // Decoding runs unlocked so that decode() and ready() need not wait for it; the results
        // are stored under the lock again.
        lock.unlock();
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(job->encoded.data());
        auto pixels = engine::Texture::decode({bytes, job->encoded.size()});
        lock.lock();
        job->pixels = std::move(pixels);
        job->encoded.clear();
        job->ready = true;
        finished_.notify_all();
    }
}

}  // namespace web
