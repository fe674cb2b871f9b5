#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ombrin::test {

// A disk that does not answer some opens in one folder, for as long as this lives or until release():
// each open of a file there whose name `holds` picks (a file made with O_TMPFILE is named "#<inode>
// (deleted)") waits in the kernel, as it does on a frozen file system; every other open there goes on
// at once. Needs the system administrator's privilege (fanotify).
class HeldOpens
{
public:
    HeldOpens(const QString &folder, std::function<bool(const QString &name)> holds);
    ~HeldOpens();
    HeldOpens(const HeldOpens &) = delete;
    HeldOpens &operator=(const HeldOpens &) = delete;

    bool isHolding() const { return m_thread.joinable(); }
    // The opens held now.
    int held() const;
    // The disk answers: every held open goes on, and so does each later one.
    void release();

private:
    void allow(int fd) const;
    // The listener's thread: the opens are told here, and each is answered or held.
    void answer();

    const std::function<bool(const QString &)> m_holds;
    const int m_fanotify;
    const int m_wake;
    std::thread m_thread;
    std::atomic<bool> m_stop = false;
    mutable std::mutex m_mutex;
    bool m_released = false;
    std::vector<int> m_held;
};

} // namespace ombrin::test
