/*
 * Relays TCP from an ephemeral loopback port to a target port, on a thread that polls the listener
 * and both ends of each relayed connection every 50 ms. m_pairs is shared between that thread and
 * cut() and closeAll() under m_mutex. The thread polls and reads a copy without holding the lock.
 * It locks only to add, mark or remove pairs.
 */
#include "TcpRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int connectTo(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Blocking connect to loopback; a refused target yields -1 and the caller drops the client.
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}
}

TcpRelay::TcpRelay(quint16 targetPort) : m_targetPort(targetPort)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // sin_port is zero, so the kernel chooses a port that getsockname reads back; on failure no
    // thread starts and port() stays 0.
    if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0 || ::listen(m_listener, 16) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        ::close(m_listener);
        m_listener = -1;
        return;
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { run(); });
}

TcpRelay::~TcpRelay()
{
    // The thread sees the flag within one poll timeout, and is joined before closeAll so it no
    // longer touches the descriptors being closed.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    closeAll();
    if (m_listener >= 0)
        ::close(m_listener);
}

void TcpRelay::cut()
{
    // The flag is set first so new accepts are refused. shutdown leaves the descriptors valid for
    // the thread's copy; its next read returns 0 and it closes them.
    m_cut = true;
    std::lock_guard lock(m_mutex);
    for (Pair &pair : m_pairs) {
        // A shut-down socket tells the peer at once; the thread closes it.
        ::shutdown(pair.client, SHUT_RDWR);
        ::shutdown(pair.server, SHUT_RDWR);
    }
}

void TcpRelay::restore()
{
    // Only new connections pass again; the cut ones stay gone.
    m_cut = false;
}

void TcpRelay::closeAll()
{
    std::lock_guard lock(m_mutex);
    for (const Pair &pair : m_pairs) {
        ::close(pair.client);
        ::close(pair.server);
    }
    m_pairs.clear();
}

void TcpRelay::run()
{
    char buffer[65536];
    while (!m_stop) {
        std::vector<pollfd> fds;
        std::vector<Pair> pairs;
        {
            std::lock_guard lock(m_mutex);
            // Pairs added after this copy are polled from the next round; client i sits at fds
            // index 1+2i and its server at 2+2i.
            pairs = m_pairs;
        }
        fds.push_back({m_listener, POLLIN, 0});
        for (const Pair &pair : pairs) {
            fds.push_back({pair.client, POLLIN, 0});
            fds.push_back({pair.server, POLLIN, 0});
        }
        // A timeout goes on too: a connection losing its answers closes on time.
        if (::poll(fds.data(), fds.size(), 50) < 0)
            continue;
        if (fds[0].revents & POLLIN) {
            const int client = ::accept(m_listener, nullptr, nullptr);
            if (client >= 0) {
                const int server = m_cut ? -1 : connectTo(m_targetPort);
                if (server < 0) {
                    ::close(client); // a cut cable: the connection is refused
                } else {
                    std::lock_guard lock(m_mutex);
                    m_pairs.push_back({client, server});
                }
            }
        }
        std::vector<size_t> closing;
        for (size_t i = 0; i < pairs.size(); ++i) {
            const Pair &pair = pairs[i];
            bool close = false;
            for (int side = 0; side < 2 && !close; ++side) {
                const pollfd &fd = fds[1 + 2 * i + side];
                // A hangup or error is read as well, so read returns 0 or -1 and the pair closes.
                if (!(fd.revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                const ssize_t n = ::read(fd.fd, buffer, sizeof buffer);
                if (n <= 0) {
                    close = true;
                } else if (side == 1 && (pair.losing || m_loseNextAnswer.exchange(false))) {
                    // The answer is dropped; the connection goes a little
                    // later, once the server has surely done the request.
                    if (!pair.losing) {
                        std::lock_guard lock(m_mutex);
                        for (Pair &p : m_pairs)
                            if (p.client == pair.client) {
                                p.losing = true;
                                // The mark goes on m_pairs, not the copy, so later rounds see
                                // losing and closeAt.
                                p.closeAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
                            }
                    }
                } else {
                    const int to = side == 0 ? pair.server : pair.client;
                    ssize_t sent = 0;
                    while (sent < n) {
                        // MSG_NOSIGNAL turns a send to a closed peer into an error instead of a
                        // SIGPIPE.
                        const ssize_t k = ::send(to, buffer + sent, size_t(n - sent), MSG_NOSIGNAL);
                        if (k <= 0) {
                            close = true;
                            break;
                        }
                        sent += k;
                    }
                }
            }
            if (pair.losing && std::chrono::steady_clock::now() >= pair.closeAt)
                close = true;
            if (close)
                closing.push_back(i);
        }
        if (!closing.empty()) {
            std::lock_guard lock(m_mutex);
            for (size_t i : closing) {
                // Copied before erasing; the pair is found in m_pairs by its client descriptor,
                // since indexes there can differ from the copy's.
                const Pair pair = pairs[i];
                ::close(pair.client);
                ::close(pair.server);
                for (auto it = m_pairs.begin(); it != m_pairs.end(); ++it)
                    if (it->client == pair.client) {
                        m_pairs.erase(it);
                        break;
                    }
            }
        }
    }
}
