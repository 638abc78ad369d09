/*
 * Checks that UseOffscreenPlatformWithoutDisplay chooses the offscreen Qt platform only when no
 * X11 or Wayland display is named and QT_QPA_PLATFORM is not already set. Each case runs inside a
 * PlatformEnvironment, so the process environment is the same before and after the test.
 */
#include "report/HeadlessPlatform.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

// Sets the three variables for one case and puts them back afterwards.
class PlatformEnvironment {
public:
    PlatformEnvironment() {
        for (const char* name : Names)
            m_saved.push_back({qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    ~PlatformEnvironment() {
        for (std::size_t i = 0; i < std::size(Names); ++i)
            m_saved[i].first ? qputenv(Names[i], m_saved[i].second) : qunsetenv(Names[i]);
    }
    static void Set(const char* name, const char* value) {
        value != nullptr ? qputenv(name, QByteArray(value)) : qunsetenv(name);
    }

private:
    static constexpr const char* Names[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    // One entry per element of Names, at the same index: whether the variable was set, and its
    // value. The flag makes a variable that was unset come back unset rather than set to an empty
    // value.
    std::vector<std::pair<bool, QByteArray>> m_saved;
};

TEST(HeadlessPlatformTest, OffscreenOnlyWithoutDisplayAndWithoutTheUsersChoice) {
    const struct {
        const char* platform;
        const char* display;
        const char* wayland;
        const char* expected; // null: left unset
    } cases[] = {
        {nullptr, nullptr, nullptr, "offscreen"},
        {nullptr, ":0", nullptr, nullptr},
        {nullptr, nullptr, "wayland-0", nullptr},
        {"xcb", nullptr, nullptr, "xcb"},
    };
    for (const auto& c : cases) {
        // Built before the three Set calls so that it saves the outer values; its destructor
        // restores them at the end of each iteration.
        PlatformEnvironment environment;
        PlatformEnvironment::Set("QT_QPA_PLATFORM", c.platform);
        PlatformEnvironment::Set("DISPLAY", c.display);
        PlatformEnvironment::Set("WAYLAND_DISPLAY", c.wayland);
        UseOffscreenPlatformWithoutDisplay();
        if (c.expected == nullptr)
            EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
        else
            EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray(c.expected));
    }
}

} // namespace
