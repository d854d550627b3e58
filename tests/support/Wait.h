// Running the event loop from a test, and readable Qt values in failure messages.
#pragma once

#include <QString>

#include <gtest/gtest.h>

#include <functional>

/// Handles what is queued, and what that queues, including deferred deletions.
void settle();

/// Runs the event loop until the condition holds; false if it has not after a generous while. The
/// Clock does not move meanwhile when it is a manual one.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// Ends the test when the condition never comes true.
#define WAIT_FOR(...) ASSERT_TRUE(eventually([&] { return bool(__VA_ARGS__); })) << #__VA_ARGS__

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QLatin1String& text, std::ostream* out)
{
    PrintTo(QString(text), out);
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}
