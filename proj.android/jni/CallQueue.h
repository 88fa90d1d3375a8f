#pragma once
// Work handed to the frame loop's thread. The Java side calls in from its UI thread, its ad threads or its GL
// thread as it pleases; everything it asks is posted here and carried out at the start of the next frame.

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace velmora::jni {

class CallQueue {
public:
    void post(std::function<void()> call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }
    // On the frame loop's thread. A call posted meanwhile waits for the next run.
    void run() {
        std::vector<std::function<void()>> due;
        {
            std::lock_guard lock(mutex_);
            due.swap(calls_);
        }
        for (auto& call : due) call();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> calls_;
};

}  // namespace velmora::jni
