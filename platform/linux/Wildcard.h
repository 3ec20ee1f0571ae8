#pragma once

#include <QString>

// True when pattern holds "*" or "?".
bool HasWildcard(const QString& pattern);

// Windows name matching: "*" any run of characters, "?" one character, case ignored.
// A pattern that ends in ".*" also matches the names without that dot, so "*.*" matches
// every name. An empty pattern matches every name.
bool WildcardMatch(const QString& pattern, const QString& name);
