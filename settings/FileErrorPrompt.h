#pragma once

class UserInterface;

// What the caller of AskFileErrorAction does next.
namespace FileErrorAction {
constexpr int Retry = 0;
constexpr int Ignore = 1;
constexpr int GiveUp = 2;
constexpr int Unknown = 3;  // no file error of ours, or an unexpected answer
}  // namespace FileErrorAction

// Describes a caught file error in a box titled "File Error" and turns the answer into a
// FileErrorAction. A number that is no file error shows nothing and gives Unknown.
int AskFileErrorAction(UserInterface& ui, int errorNumber);
