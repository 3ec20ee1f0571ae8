#pragma once

#include <chrono>
#include <string>

// Text through a pipe between a test and a child it forked.

// Writes all of text to fd; stops at the first error.
void WriteAll(int fd, const std::string& text);
// Reads one byte from fd into byte; false when fd ends or fails first.
bool ReadByte(int fd, char& byte);
// Reads fd to its end into text; false when the deadline came first.
bool ReadToEnd(int fd, std::chrono::steady_clock::time_point until, std::string& text);
