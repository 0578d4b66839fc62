/*
 * Checks that the device identifier belongs to a data folder, and that a country code can be cut
 * out of a locale name. Identity calls take no folder argument: they work against whichever
 * headless host is alive, so each host sits in its own block and is gone before the next one
 * starts. The scratch folder outlives them and carries the identifier from one run to the next.
 */
#include "app/DeviceIdentity.h"

#include <gtest/gtest.h>

#include "fixtures/ScratchFolder.h"
#include "host/HeadlessHost.h"

namespace {

host::HostOptions In(const std::filesystem::path& dir) {
    host::HostOptions options;
    options.dataDir = dir;
    return options;
}

TEST(DeviceIdentity, MadeOncePerInstallAndKeptInTheDataFolder) {
    fixtures::ScratchFolder data;
    std::string first;
    {
        host::HeadlessHost host(In(data.path()));
        first = app::DeviceIdentity::UniqueIdentifier();
        EXPECT_EQ(first.size(), 32u);
        EXPECT_EQ(app::DeviceIdentity::UniqueIdentifier(), first);
        EXPECT_EQ(app::DeviceIdentity::SecureSettingsId().size(), 16u);
    }
    {
        host::HeadlessHost again(In(data.path()));
        EXPECT_EQ(app::DeviceIdentity::UniqueIdentifier(), first) << "stable across runs";
    }
    {
        // This host gets default options and not the scratch folder, so it stands for a separate
        // install.
        host::HeadlessHost other;
        EXPECT_NE(app::DeviceIdentity::UniqueIdentifier(), first) << "another install, another identifier";
    }
    // The stored file is overwritten while no host is running. The next host must replace the
    // unreadable content with a full 32-character identifier and then keep returning that one.
    fixtures::ScratchFolder::Write(data.File(app::DeviceIdentity::kFileName), "garbage");
    host::HeadlessHost damaged(In(data.path()));
    std::string remade = app::DeviceIdentity::UniqueIdentifier();
    EXPECT_EQ(remade.size(), 32u);
    EXPECT_EQ(app::DeviceIdentity::UniqueIdentifier(), remade);
}

TEST(DeviceIdentity, CountryFromTheLocale) {
    // The country is what follows the underscore, up to a dot or an at sign, in capitals:
    // "pt_BR@euro" gives "BR" and "de_de" gives "DE". Digits are not taken as a country, so
    // "en_123" gives nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"en_IN.UTF-8", "IN"}, {"de_de", "DE"}, {"pt_BR@euro", "BR"}, {"fr", ""}, {"C", ""}, {"", ""}, {"en_123", ""},
    };
    for (auto [locale, country] : cases) EXPECT_EQ(app::DeviceIdentity::CountryFromLocale(locale), country) << locale;
}

}  // namespace
