#include "net/Sha1.h"

#include "net/Digest.h"

namespace net {

std::string Sha1::Hex(std::string_view data) { return Digest::Sha1Hex(data); }

}  // namespace net
