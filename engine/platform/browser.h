// Opening an address in the user's browser, mail program or store.
#pragma once

#include <QAnyStringView>
#include <QUrl>
#include <functional>

namespace Engine::Browser {

/// The address reaches the other program as one argument, never through a shell. One that is not an absolute URL, or
/// that nothing opens, is logged as a warning.
void Open(QAnyStringView address);
/// As `Open`, and false when nothing opened the address.
bool TryOpen(QAnyStringView address);

/// Replaces the desktop's way of opening, for tests. The opener tells whether it succeeded.
void SetOpener(std::function<bool(const QUrl&)> opener);

} // namespace Engine::Browser
