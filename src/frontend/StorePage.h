#pragma once
// Opens an app's page in the store. The store's address comes from the
// settings ("storePageAddress", the app id is appended); without one, or
// with an empty app id, nothing opens (logged) and Open is false.

#include <string>

class StorePage {
public:
    static bool Open(const std::string& appId);
};
