#include "sdk/AndroidBridge.h"

#include <string>

#include "sdk/EventLog.h"

namespace sdk {

void AndroidBridge::Vibrate(int milliseconds) { EventLog::Write("android", "vibrate " + std::to_string(milliseconds) + " ms"); }

}  // namespace sdk
