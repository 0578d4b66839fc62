/*
 * Appends tab-separated lines to a log in the data folder and reads them back. Write opens and
 * closes the file within each call, so a following Read finds the line without a separate flush.
 */
#include "sdk/EventLog.h"

#include <fstream>

#include "app/Application.h"
#include "engine/Log.h"

namespace sdk {
namespace {

// One line per call, whatever the event's text holds.
std::string OneLine(std::string text) {
    // A line break left in the text would make Read return one call as two lines. "a\r\nb" becomes
    // "a  b", with one space for each character replaced.
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

std::string EventLog::Path() { return app::Application::persistentDataPath() + "/" + kFileName; }

void EventLog::Write(const std::string& service, const std::string& what) {
    if (!app::Application::persistentDataUsable()) return;  // said once already
    std::ofstream out(Path(), std::ios::app | std::ios::binary);
    if (!out) {
        engine::LogWarning("sdk: cannot write ", Path());
        return;
    }
    out << service << '\t' << OneLine(what) << '\n';
}

std::vector<std::string> EventLog::Read() { return Read(app::Application::persistentDataPath()); }

std::vector<std::string> EventLog::Read(const std::string& dataDir) {
    std::vector<std::string> lines;
    std::ifstream in(dataDir + "/" + kFileName, std::ios::binary);
    // A file that does not exist yet gives no lines.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace sdk
