#pragma once

#include <memory>

namespace ombrin {

// A cancellation flag shared between a running coroutine and whoever may stop it. Copies share the
// flag; the coroutine checks it after each suspension.
class TaskCancellation
{
public:
    void cancel() { *m_flag = true; }
    bool isCancelled() const { return *m_flag; }

private:
    std::shared_ptr<bool> m_flag = std::make_shared<bool>(false);
};

} // namespace ombrin
