// The test classes that run inside the game, found by their markers: a class is marked as a test case by its entry in
// `ListDeviceTests` (device_tests.cpp), and each of its tests by a line under that entry.
//
//     void ListDeviceTests(DeviceTestList& tests) {
//         tests.Case<LanternTests>("LanternTests").Test("TestLighting", &LanternTests::TestLighting);
//     }
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/debug/tests/base_test.h"

namespace Client {

class TestRecorder;

struct DeviceTest {
    /// "Class.Method".
    std::string Name;
    std::function<std::unique_ptr<BaseTest>(TestRecorder&)> Create;
    std::function<Engine::Routine(BaseTest&)> Run;
};

class DeviceTestList {
public:
    template <std::derived_from<BaseTest> T>
    class CaseMarker {
    public:
        CaseMarker(DeviceTestList& list, std::string name) : _list(list), _name(std::move(name)) {}

        CaseMarker& Test(const std::string& method, Engine::Routine (T::*run)()) {
            _list._tests.push_back({.Name = _name + "." + method,
                                    .Create = [](TestRecorder& recorder) -> std::unique_ptr<BaseTest> {
                                        return std::make_unique<T>(recorder);
                                    },
                                    .Run = [run](BaseTest& test) { return (static_cast<T&>(test).*run)(); }});
            return *this;
        }

    private:
        DeviceTestList& _list;
        std::string _name;
    };

    template <std::derived_from<BaseTest> T>
    CaseMarker<T> Case(std::string name) {
        return CaseMarker<T>(*this, std::move(name));
    }

    /// In the order of the markers.
    const std::vector<DeviceTest>& Tests() const { return _tests; }

private:
    std::vector<DeviceTest> _tests;
};

/// Every test class of the game.
void ListDeviceTests(DeviceTestList& tests);

} // namespace Client
