/*
 * Answers which apps are installed by reading a text file in the data folder with one package id
 * per line. The file is read again on each query, so nothing is cached here, and a file that
 * cannot be opened gives an empty list.
 */
#include <algorithm>
#include <fstream>

#include "app/Application.h"
#include "sdk/AndroidBridge.h"

namespace sdk {
namespace {
std::string Trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    // "\tcom.a \r" has its first kept character at 1 and its last at 5, so 5 characters remain:
    // "com.a".
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}
}  // namespace

std::vector<AndroidBridge::PackageInfo> AndroidBridge::GetInstalledPackages() {
    std::vector<PackageInfo> packages;
    std::ifstream file(app::Application::persistentDataPath() + "/" + kInstalledPackagesFile);
    for (std::string line; std::getline(file, line);)
        if (std::string id = Trimmed(line); !id.empty()) packages.push_back({std::move(id)});
    return packages;
}

bool AndroidBridge::IsAppInstalled(const std::string& packageName) {
    const auto packages = GetInstalledPackages();
    return std::any_of(packages.begin(), packages.end(),
                       [&packageName](const PackageInfo& p) { return p.packageName == packageName; });
}

}  // namespace sdk
