/*
 * Tests how Settings tells its subscribers of changes. Each change, or each outermost
 * changeTogether, produces one notification naming the settings whose values end up different,
 * each given as its descriptor's section and name.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace melvore {
namespace {

// The settings each notification named, as "section/name".
using Names = std::vector<std::string>;

// Members initialise in declaration order, so settings and told exist before watching subscribes a
// callback that uses them.
class SettingsNotifications : public ::testing::Test {
protected:
    Settings settings;
    std::vector<Names> told;
    Subscription watching = settings.subscribe([this](const ChangedSettings& changed) {
        Names names;
        for (const SettingDescriptor* setting : changed.settings()) {
            names.push_back(std::string(setting->section) + '/' + std::string(setting->name));
        }
        told.push_back(names);
    });
};

TEST_F(SettingsNotifications, EachChangeIsToldWithTheSettingsItLeftDifferent) {
    settings.change([](SettingsRecord& record) {
        record.velocity = 100;
        record.chordHeaderFont.colour = 0xFF;
    });
    // Setting velocity to the value it already has still notifies, with an empty list.
    settings.change([](SettingsRecord& record) { record.velocity = 100; });
    EXPECT_EQ(told, (std::vector<Names>{{"Display/chdhdr_fnt_col", "Misc/vel"}, {}}));
}

TEST_F(SettingsNotifications, ChangesMadeTogetherAreToldOnceWhenTheOutermostEnds) {
    settings.changeTogether([this] {
        settings.change([](SettingsRecord& record) { record.german = true; });
        settings.changeTogether([this] {
            settings.change([](SettingsRecord& record) { record.includeHistory = false; });
            settings.change([](SettingsRecord& record) { record.htmlFontIndex = 1; });
        });
        // htmlFontIndex goes to 1 and then back to its default of 4, so it is not named: the list
        // compares the state before and after the outermost call, not each step.
        settings.change([](SettingsRecord& record) { record.htmlFontIndex = 4; });
        EXPECT_TRUE(told.empty());
    });
    EXPECT_EQ(told, (std::vector<Names>{{"Misc/deutsch", "Settings/inc_his"}}));

    // An empty changeTogether sends nothing at all, unlike a plain change that alters nothing.
    settings.changeTogether([] {});
    EXPECT_EQ(told.size(), 1U) << "no change, nothing told";

    // The exception leaves changeTogether. The change after it is told on its own, which shows the
    // grouping did not stay open.
    EXPECT_THROW(settings.changeTogether([] { throw std::runtime_error("step failed"); }),
                 std::runtime_error);
    settings.change([](SettingsRecord& record) { record.german = false; });
    EXPECT_EQ(told.back(), Names{"Misc/deutsch"}) << "a failed step leaves later changes told";
}

}  // namespace
}  // namespace melvore
