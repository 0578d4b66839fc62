#pragma once
// Package ids of the store: two or more dot-separated parts, each a letter
// followed by letters, digits or underscores, at most kMaxLength in all.
// Ids from a remote document are checked before they become preference
// keys, store addresses or file lookups.

#include <string>

class PackageId {
public:
    static constexpr std::size_t kMaxLength = 255;
    static bool IsValid(const std::string& id);
};
