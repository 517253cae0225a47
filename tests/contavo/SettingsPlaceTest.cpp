/*
 * Checks what happens when there is no usable place for the settings file: the path comes back
 * empty with a message on standard error, reading from it gives defaults, and writing to it
 * reports an error. ScopedEnv objects set up the environment and undo the change when they go out
 * of scope.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "contavo/settings/SettingsFile.h"
#include "kit/files/FileIo.h"

namespace brindle {
namespace {

// Sets or clears an environment variable for one test, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as the literals used here do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SettingsPlace, WithoutAHomeTheSettingsAreSkippedWithAWord) {
    const ScopedEnv home("HOME", nullptr);
    const ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    ::testing::internal::CaptureStderr();
    const std::string path = SettingsPathFor("/nonexistent-brindle-folder/contavo");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(path, "") << "never a file at the root of the file system";
    EXPECT_EQ(said, "contavo: HOME is not set: the settings are not kept\n");
    // The empty place reads as defaults and is never written.
    EXPECT_EQ(ReadSettings(path).labelUnits, Settings{}.labelUnits);
    EXPECT_NE(WriteSettings(path, Settings{}), "");

    // Locals are destroyed in reverse order, so this one first unsets HOME again, and then the
    // outer guard puts the original value back.
    const ScopedEnv relative("HOME", "relative/home");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(SettingsPathFor("/nonexistent-brindle-folder/contavo"), "");
    EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace brindle
