#pragma once
// Runs a function on a thread with a small stack, the size a phone's UI thread may have, so a
// recursion that a desktop's 8 MiB stack would hide crashes the test instead.
#include <pthread.h>

#include <functional>
#include <stdexcept>

namespace recordtest {

inline constexpr std::size_t kPhoneStackBytes = 1024 * 1024;

inline void runOnSmallStack(const std::function<void()>& work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kPhoneStackBytes);
    pthread_t thread;
    auto body = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    const int failed = pthread_create(&thread, &attributes, body, const_cast<std::function<void()>*>(&work));
    pthread_attr_destroy(&attributes);
    if (failed) throw std::runtime_error("pthread_create failed");
    pthread_join(thread, nullptr);
}

}  // namespace recordtest
