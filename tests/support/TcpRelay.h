#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

// A TCP relay on a loopback port to another port, in a thread of its own,
// that a test can cut like a network cable: the till's connection to the
// Firebird server goes through it, so a test can drop the connection, keep
// the server out of reach for a while, or lose the server's answer to one
// request (a commit whose acknowledgement never arrives).
class TcpRelay
{
public:
    explicit TcpRelay(quint16 targetPort);
    ~TcpRelay();
    TcpRelay(const TcpRelay &) = delete;
    TcpRelay &operator=(const TcpRelay &) = delete;

    // The port the relay listens on; 0 when it could not listen.
    quint16 port() const { return m_port; }

    // Closes every relayed connection and refuses new ones until restore().
    void cut();
    void restore();
    // From now on the server's answers are not passed on, and a moment after
    // the first one both ends of its connection are closed: the request
    // reached the server (a commit is done there) but its answer never
    // reaches the client. Later connections are relayed as usual.
    void loseNextAnswer() { m_loseNextAnswer = true; }

private:
    struct Pair
    {
        int client = -1;
        int server = -1;
        bool losing = false; // the server's answers are dropped
        std::chrono::steady_clock::time_point closeAt {};
    };
    void run();
    void closeAll();

    quint16 m_targetPort;
    quint16 m_port = 0;
    int m_listener = -1;
    std::atomic<bool> m_stop {false};
    std::atomic<bool> m_cut {false};
    std::atomic<bool> m_loseNextAnswer {false};
    std::mutex m_mutex;
    std::vector<Pair> m_pairs;
    std::thread m_thread;
};
