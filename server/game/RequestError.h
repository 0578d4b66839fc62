#pragma once
// A request refused with an HTTP status (400, 403, 413, ...): thrown while a
// request is handled, it rolls its transaction back and becomes a JSON error
// reply, {"result":false,"error":<message>}.

#include <stdexcept>
#include <string>

namespace game {

class RequestError : public std::runtime_error {
public:
    RequestError(int status, const std::string& message) : std::runtime_error(message), status_(status) {}
    int status() const { return status_; }

private:
    int status_;
};

}  // namespace game
