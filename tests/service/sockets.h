#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>

#include <array>
#include <string>

#include "platform/system/file_descriptor.h"

namespace harvelle {

inline sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<std::uint16_t>(port)),
            .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

/// What arrives up to and with `ending`, or without one until the peer closes.
inline std::string Receive(const FileDescriptor& connection, std::string_view ending = {}) {
    std::string text;
    std::array<char, 4096> buffer{};
    while (ending.empty() || !text.ends_with(ending)) {
        const ssize_t count = recv(connection.Get(), buffer.data(), buffer.size(), 0);
        if (count <= 0) break;
        text.append(buffer.data(), static_cast<size_t>(count));
    }
    return text;
}

/// Sends bytes that no decent client would to the loopback port in `url`, and returns the whole answer.
inline std::string Exchange(const std::string& url, std::string_view bytes) {
    const FileDescriptor connection(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_in address = Loopback(std::stoi(url.substr(url.rfind(':') + 1)));
    if (connect(connection.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return {};
    send(connection.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return Receive(connection);
}

}  // namespace harvelle
