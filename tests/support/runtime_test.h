#pragma once

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/runtime.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace Quillo {

/// A fresh runtime at 60 frames a second. An error in the log that the test has not taken fails it.
class RuntimeTest : public testing::Test, public Tracked {
protected:
    static constexpr double kFrameTime = 1.0 / 60;

    void TearDown() override
    {
        m_runtime.reset();
        for (const std::string& error : TakeLog(Log::Level::Error))
            ADD_FAILURE() << "logged: " << error;
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            m_runtime->Step(kFrameTime);
    }

    void RunFor(double seconds) { Frames(int(std::lround(seconds / kFrameTime))); }

    /// A new active object with one component.
    template <class T>
    T& Spawn(Transform* parent = nullptr)
    {
        return Object::Create("Object", parent).Add<T>();
    }

    /// The same, with `author` filling the component's fields before its hooks run.
    template <class T, std::invocable<T&> Author>
    T& Spawn(Author author, Transform* parent = nullptr)
    {
        return Object::Build("Object", parent, [&](Object& root) { author(root.Add<T>()); }).template Get<T>();
    }

    /// The texts logged at that level since they were last taken.
    std::vector<std::string> TakeLog(Log::Level level) { return std::exchange(m_log[level], {}); }

private:
    std::map<Log::Level, std::vector<std::string>> m_log;
    Log::ScopedSink m_sink{[this](const Log::Entry& entry) { m_log[entry.level].push_back(entry.text); }};

protected:
    std::optional<Runtime> m_runtime{std::in_place};
};

inline testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f)
{
    if (Distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x, actual.y,
                                                      actual.z, expected.x, expected.y, expected.z);
}

}  // namespace Quillo
