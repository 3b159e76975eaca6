#pragma once

#include <QString>

namespace platform {

// The folder of the running program.
QString ProgramFolder();

// For a program that works on the files of another, and for tests, which run on a copy.
void SetProgramFolder(const QString& folder);

// The absolute path of what a Windows path means here: backslashes separate, and letter case does not matter. A
// relative path starts at `folder`, or at the current directory. What does not exist yet keeps its spelling.
QString ResolvePath(const QString& path, const QString& folder = {});

// ResolvePath from the program's folder.
QString ProgramFile(const QString& name);

// ResolvePath for a program, named with or without ".exe". Empty when there is no such program.
QString ResolveProgram(const QString& name, const QString& folder = {});

}  // namespace platform
