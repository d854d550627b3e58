#pragma once

#include <QString>

/// A constant text, such as a member of an enumeration of words. It compares with and converts to
/// QString, and needs no initialisation at start-up.
using Word = QLatin1String;
