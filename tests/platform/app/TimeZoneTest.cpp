/*
 * Checks that the short name of a zone's standard time is found from a TZ value, from system files
 * or, failing both, as UTC. The reader takes its file locations as a parameter, so most tests
 * point it at a scratch folder holding tiny zone files. The last test goes through the device
 * context instead and so depends on the real environment. Throughout, the name comes from the
 * start of a POSIX rule, such as "IST" from "IST-5:30".
 */
#include "app/TimeZone.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "app/AppContext.h"
#include "fixtures/ScopedEnv.h"
#include "fixtures/ScratchFolder.h"

using app::TimeZone;

namespace {

// A zone file reduced to what the reader uses: the magic, the version and
// the closing POSIX rule.
std::string ZoneFile(const std::string& rule) { return std::string("TZif2") + std::string(40, '\0') + "\n" + rule + "\n"; }

class TimeZoneTest : public ::testing::Test {
protected:
    fixtures::ScratchFolder folder;
    // The paths are built from the folder, so the folder has to be declared first.
    TimeZone::Sources sources{folder.File("zoneinfo"), folder.File("localtime"), folder.File("timezone")};

    // Only the zone folder is filled here. The localtime and timezone files stay absent, so each
    // test decides which system source exists.
    void SetUp() override {
        std::filesystem::create_directories(folder.path() / "zoneinfo/Asia");
        fixtures::ScratchFolder::Write(folder.File("zoneinfo/Asia/Kolkata"), ZoneFile("IST-5:30"));
        fixtures::ScratchFolder::Write(folder.File("zoneinfo/Asia/Dubai"), ZoneFile("<+04>-4"));
        // Bait just above the zone folder: a lookup that followed the dots in "Asia/../../outside"
        // would land here and answer "BAD".
        fixtures::ScratchFolder::Write(folder.File("outside"), ZoneFile("BAD0"));
    }
};

TEST_F(TimeZoneTest, NamesTheStandardTimeOfTheZoneInTz) {
    // A value that matches no zone file is read as a rule, whose leading letters are the name;
    // this is how the path with dots ends as "Asia". Names in angle brackets may hold signs and
    // digits, so "<+04>-4" gives "+04". With no name at all, as in "5", the answer is UTC.
    const std::pair<const char*, const char*> cases[] = {
        {"Asia/Kolkata", "IST"},
        {":Asia/Kolkata", "IST"},
        {"Asia/Dubai", "+04"},
        {"IST-5:30", "IST"},                          // a POSIX rule, no file needed
        {"EST5EDT,M3.2.0,M11.1.0", "EST"},
        {"<+0530>-5:30", "+0530"},
        {"", "UTC"},
        {"Asia/../../outside", "Asia"},              // never leaves the zone folder
        {"5", "UTC"},
    };
    for (const auto& [tz, expected] : cases) EXPECT_EQ(TimeZone::StandardName(tz, sources), expected) << tz;
    EXPECT_EQ(TimeZone::StandardName(folder.File("zoneinfo/Asia/Kolkata").c_str(), sources), "IST");
}

TEST_F(TimeZoneTest, WithoutTzReadsTheSystemZone) {
    EXPECT_EQ(TimeZone::StandardName(nullptr, sources), "UTC");  // nothing configured

    // This file holds a zone name and not zone data. The line break has to be dropped before the
    // name is looked up in the zone folder.
    fixtures::ScratchFolder::Write(folder.File("timezone"), "Asia/Dubai\n");
    EXPECT_EQ(TimeZone::StandardName(nullptr, sources), "+04");

    // /etc/localtime wins over /etc/timezone; a link to the zone file works.
    std::filesystem::create_symlink(folder.File("zoneinfo/Asia/Kolkata"), folder.File("localtime"));
    EXPECT_EQ(TimeZone::StandardName(nullptr, sources), "IST");
}

TEST_F(TimeZoneTest, DamagedZoneFilesReadAsUtc) {
    // Each text breaks the format in its own way: nothing at all, a bare magic, version 1 without
    // a rule, a rule with no closing line break, and a wrong magic before a believable "IST". The
    // timezone file is absent, so UTC is the only answer left.
    const std::string damaged[] = {"", "TZif", "TZif1 no rule\n", "TZif2 no newline", "not a zone file\nIST\n"};
    for (const auto& contents : damaged) {
        fixtures::ScratchFolder::Write(folder.File("localtime"), contents);
        EXPECT_EQ(TimeZone::StandardName(nullptr, sources), "UTC") << contents;
    }
}

TEST(TimeZoneEnvironment, TheDeviceContextReadsTz) {
    fixtures::ScopedEnv env;
    env.Set("TZ", "IST-5:30");
    EXPECT_EQ(app::AppContext().timeZoneStandardName, "IST");
    // The system's zone files are not installed on every machine, so the checks by zone name run
    // only where they exist.
    if (std::filesystem::exists("/usr/share/zoneinfo/Asia/Kolkata")) {
        env.Set("TZ", "Asia/Kolkata");
        EXPECT_EQ(app::AppContext().timeZoneStandardName, "IST");
        // London observes summer time, but the standard name is asked for, so the result is GMT in
        // any season.
        env.Set("TZ", "Europe/London");
        EXPECT_EQ(app::AppContext().timeZoneStandardName, "GMT");
    }
}

}  // namespace
