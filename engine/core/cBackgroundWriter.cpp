/*
 * Saves files on one worker thread, taking jobs from a deque guarded by a single mutex. Save
 * replaces a waiting job of the same path or appends a new one. Run pops a job, marks it busy,
 * writes the file with the lock released, then counts the success or records the failed path.
 * Flush waits on idle until the queue is empty and nothing is busy. The destructor sets stopping,
 * and Run drains the queue before it returns.
 */
#include "engine/core/cBackgroundWriter.h"

#include <algorithm>

#include "engine/core/AtomicFile.h"
#include "engine/core/cLog.h"

namespace Engine {

// worker is the last member declared, so every member Run touches is built before the thread
// starts.
cBackgroundWriter::cBackgroundWriter() : worker([this] { Run(); }) { running = this; }

// Whatever was handed over is written before the thread ends.
cBackgroundWriter::~cBackgroundWriter() {
    // Cleared first, so FlushIfRunning no longer reaches this writer while it shuts down.
    running = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    worker.join();
}

void cBackgroundWriter::Save(const std::string& path, std::string bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto waiting =
            std::find_if(queue.begin(), queue.end(), [&path](const sJob& job) { return job.path == path; });
        if (waiting != queue.end()) {
            // The waiting job keeps its place in the queue: A(v1),B followed by Save(A,v2) gives
            // A(v2),B. A job already popped is not replaced; the new one is queued after it.
            waiting->bytes = std::move(bytes);
        } else {
            queue.push_back({path, std::move(bytes)});
        }
    }
    wake.notify_one();
}

void cBackgroundWriter::Flush() {
    std::unique_lock<std::mutex> lock(mutex);
    // busy covers a job that has been popped but is still being written, when the queue alone
    // already looks empty.
    idle.wait(lock, [this] { return queue.empty() && !busy; });
}

void cBackgroundWriter::FlushIfRunning() {
    if (cBackgroundWriter* writer = running) writer->Flush();
}

std::vector<std::string> cBackgroundWriter::ReportFailures() {
    std::vector<std::string> taken;
    {
        std::lock_guard<std::mutex> lock(mutex);
        taken.swap(failures);
    }
    for (const std::string& path : taken) LogError("Failed to save file: " + path);
    return taken;
}

size_t cBackgroundWriter::Written() const {
    std::lock_guard<std::mutex> lock(mutex);
    return written;
}

void cBackgroundWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        // This is reached only when stopping is set and the queue is empty, so every job queued
        // before then is still written.
        if (queue.empty()) return;
        sJob job = std::move(queue.front());
        queue.pop_front();
        busy = true;
        // The lock is released during the write, so Save and the other calls never wait on the
        // disk.
        lock.unlock();
        const bool saved = WriteFileAtomically(job.path, job.bytes);
        lock.lock();
        busy = false;
        if (saved) {
            ++written;
        } else {
            failures.push_back(job.path);
        }
        if (queue.empty()) idle.notify_all();
    }
}

}  // namespace Engine
