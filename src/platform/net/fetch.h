#pragma once

#include <stop_token>
#include <string>

#include "platform/net/http_request.h"

namespace harvelle {

/// Sends a request over http or https and blocks until the body has arrived, or until `stop` is requested.
/// Throws `std::runtime_error`, with a message fit to show, when the transfer fails or the status is an error.
std::string Fetch(const HttpRequest& request, const std::stop_token& stop);

/// Whether the host that a request to the address would reach is this machine.
bool IsLoopbackUrl(const std::string& url);

}  // namespace harvelle
