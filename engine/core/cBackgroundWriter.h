#pragma once
// cBackgroundWriter: saves files on a thread of its own, so that a save asked
// for in the middle of play never makes a frame wait for the disk.
//
// Save(path, bytes) hands the whole new content of a file over and returns at
// once; the writer thread replaces the file atomically (AtomicFile.h), so a
// crash at any moment leaves the old or the new content whole. Saves of one
// path keep their order, and a save still waiting when a newer one of the
// same path arrives is dropped for it: the file only ever goes forward.
//
// Flush() waits until everything handed over so far is written or has
// failed; the process's shut-down and the few saves whose caller needs the
// outcome at once wait this way. The log is not made for two threads, so the
// writer thread never logs: failures are kept, each with its path, until the
// main thread reports them (ReportFailures, every frame and after a Flush).

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Singleton.h"

namespace Engine {

class cBackgroundWriter : public Singleton<cBackgroundWriter> {
    friend class Singleton<cBackgroundWriter>;

public:
    ~cBackgroundWriter();

    // Queues the content of path; the file is replaced soon, off this thread.
    void Save(const std::string& path, std::string bytes);
    // Waits until every save queued so far is written or has failed.
    void Flush();
    // Flush on the writer when there is one; safe at any time, also while the process exits
    // and its services are being destroyed.
    static void FlushIfRunning();
    // Logs "Error: Failed to save file: " and the path for each save that failed since the
    // last report, and gives those paths back. Main thread only.
    std::vector<std::string> ReportFailures();
    // How many saves have been written (and not dropped for a newer one) since start.
    size_t Written() const;

private:
    cBackgroundWriter();

    struct sJob {
        std::string path;
        std::string bytes;
    };

    void Run();

    // The live writer, or null; plain data, so it stays readable to the process's very end.
    static inline std::atomic<cBackgroundWriter*> running{nullptr};

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<sJob> queue;
    std::vector<std::string> failures;
    size_t written = 0;
    bool busy = false;
    bool stopping = false;
    std::thread worker;
};

}  // namespace Engine
