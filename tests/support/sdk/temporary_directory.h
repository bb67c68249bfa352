// A fresh directory on the real disk that is removed, with its contents, at the end of a test.
#pragma once

#include <string>
#include <string_view>

namespace Vantor {

class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& Path() const { return _path; }
    std::string PathOf(std::string_view name) const;

private:
    std::string _path;
};

} // namespace Vantor
